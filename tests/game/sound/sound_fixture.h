// SoundTest: a sound manager as the game scene lays it out: a "Sounds"
// object holding the manager, its effect channels and its music channel on
// child objects of their own, and the effects "button" and "StickerPop".
// Everything plays through the loopback device. Each effect holds one steady
// level, so the output's mean tells how many effects are playing at once.
#pragma once

#include <cmath>
#include <functional>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "game/sound/sound_manager.h"
#include "tests/engine/audio/audio_fixture.h"

namespace game::testing {

inline constexpr float kEffectLevel = 0.1f;

class SoundTest : public engine::testing::LoopbackAudioTest {
 protected:
  // Builds the manager with `channels` effect channels; `more` adds to the
  // scene (and may change the manager's fields) before anything wakes.
  SoundManager& BuildSounds(int channels = 2, const std::function<void(SoundManager&)>& more = {}) {
    LoadTestScene([&](engine::Scene&) {
      root = &engine::GameObject::Create("Sounds");
      sounds = &root->AddComponent<SoundManager>();
      for (int i = 0; i < channels; ++i) {
        engine::GameObject& effects = engine::GameObject::Create("Sfx" + std::to_string(i), root->transform());
        sounds->_sfxSource.push_back(&effects.AddComponent<engine::AudioSource>());
      }
      engine::GameObject& musicObject = engine::GameObject::Create("Music", root->transform());
      sounds->_musicSource = &musicObject.AddComponent<engine::AudioSource>();
      sounds->_sfxs = {Effect("button"), Effect("StickerPop")};
      if (more) more(*sounds);
    });
    return *sounds;
  }

  static SoundManager::Clip Effect(const std::string& name) {
    return engine::testing::SteadyClip(kEffectLevel, 1.0f, name);
  }

  engine::AudioSource& channel(std::size_t index) const { return *sounds->_sfxSource.at(index); }
  engine::AudioSource& music() const { return *sounds->_musicSource; }

  // How many effects the player hears playing together now.
  static int EffectsHeard() {
    return static_cast<int>(std::lround(engine::testing::Mean(Hear(0.05f)) / kEffectLevel));
  }

  engine::GameObject* root = nullptr;
  SoundManager* sounds = nullptr;
};

}  // namespace game::testing
