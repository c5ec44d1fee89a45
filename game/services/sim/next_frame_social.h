// NextFrameSocial: the social platform on the desktop. It finishes
// initialising on the frame after it was asked, as a real platform answers
// later, and writes each app activation to the game's log.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/routines/routine.h"
#include "game/services/sdk/social_sdk.h"

namespace game::sim {

class NextFrameSocial : public engine::Behaviour, public SocialSdk {
 public:
  bool IsInitialized() const override { return initialized_; }
  void Init(std::function<void()> onInitComplete) override;
  void ActivateApp() override;

  int activations() const { return activations_; }

 private:
  engine::Routine CompleteInit_CR();

  bool initialized_ = false;
  bool initializing_ = false;
  std::vector<std::function<void()>> onInitComplete_;
  int activations_ = 0;
};

}  // namespace game::sim
