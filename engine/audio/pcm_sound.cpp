/*
 * Names the first thing that makes a sound unplayable, testing channels before they serve as a
 * divisor.
 */
#include "engine/audio/pcm_sound.h"

#include <fmt/format.h>

namespace engine {

std::string PcmSound::Problem() const {
  if (channels != 1 && channels != 2) return fmt::format("{0} channels; only mono or stereo is supported", channels);
  if (frequency <= 0) return fmt::format("sample rate {0}; a positive rate is expected", frequency);
  if (samples.empty()) return "no samples";
  // Only stereo can fail here: 5 samples leave a left without its right.
  if (samples.size() % static_cast<std::size_t>(channels) != 0) {
    return fmt::format("{0} samples do not make whole stereo frames", samples.size());
  }
  return {};
}

}  // namespace engine
