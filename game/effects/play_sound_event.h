// PlaySoundEvent: a sound played at a moment of an animation clip (the event
// "PlaySound"): one of `sounds`, drawn at random, once over whatever its
// audio source plays. With no sounds it plays nothing and says so once.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/behaviour.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

class PlaySoundEvent : public engine::Behaviour {
 public:
  static constexpr const char* PLAY_SOUND = "PlaySound";

  engine::AudioSource* audioSource = nullptr;  // on the same object, added on creation if absent
  std::vector<std::shared_ptr<const engine::AudioClip>> sounds;  // set by the scene

  void PlaySound();

 protected:
  void Awake() override;

 private:
  bool silenceReported_ = false;
};

}  // namespace game
