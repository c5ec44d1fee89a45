// PcmSound: decoded sound as the mixer wants it: signed 16-bit samples,
// interleaved by channel (left, right, left, ... for stereo).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct PcmSound {
  std::vector<std::int16_t> samples;
  int channels = 1;         // 1 (mono) or 2 (stereo)
  int frequency = 44100;    // sample frames per second

  // Sample frames: one sample per channel.
  std::size_t frames() const { return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0; }
  // Playing time at pitch 1.
  double seconds() const { return frequency > 0 ? static_cast<double>(frames()) / frequency : 0.0; }
  // What keeps this from being a playable sound, or empty when it is one.
  std::string Problem() const;
};

}  // namespace engine
