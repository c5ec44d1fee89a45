// RandomExhaustAudioClip: a RandomExhaust of sounds, known by their clip names,
// so that the same sound does not come back too soon.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/core/random_exhaust.h"

namespace engine {
class AudioClip;
}

namespace game {

class RandomExhaustAudioClip : public RandomExhaust<std::shared_ptr<const engine::AudioClip>> {
 public:
  using Clips = std::vector<std::shared_ptr<const engine::AudioClip>>;

  RandomExhaustAudioClip() = default;
  RandomExhaustAudioClip(Clips elements, int exclusionCount, std::string key, int maxSaved)
      : RandomExhaust(std::move(elements), exclusionCount, std::move(key), maxSaved) {}
  RandomExhaustAudioClip(Clips elements, ExclusionMode mode, int exclusionCount, std::string key, int maxSaved)
      : RandomExhaust(std::move(elements), mode, exclusionCount, std::move(key), maxSaved) {}
};

}  // namespace game
