// AnimatorOverrideController: a controller's state machine playing other
// clips. Each override replaces, in every state that plays it, the base clip
// of that name; the states, transitions and parameters stay the base's. The
// game uses one per figure over the shared shadow controller.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator_controller.h"

namespace engine {

class AnimatorOverrideController final : public RuntimeAnimatorController {
 public:
  using ClipOverrides = std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>>;

  // A key of `overrides` that names no clip of `base` changes nothing (the
  // loader refuses such files).
  AnimatorOverrideController(std::string name, std::shared_ptr<const AnimatorController> base,
                             ClipOverrides overrides);

  const std::shared_ptr<const AnimatorController>& base() const { return base_; }
  const ClipOverrides& overrides() const { return overrides_; }

  const AnimatorController& stateMachine() const override { return *base_; }
  const std::shared_ptr<const AnimationClip>& ClipOf(std::size_t stateIndex) const override;

 private:
  std::shared_ptr<const AnimatorController> base_;
  ClipOverrides overrides_;
  std::vector<std::shared_ptr<const AnimationClip>> clips_;  // per state of the base, overrides applied
};

}  // namespace engine
