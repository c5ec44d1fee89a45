// The WAV reader on fuzzed bytes: a playable sound or an AudioFileError.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "engine/audio/audio_file_error.h"
#include "engine/audio/wav_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    const engine::PcmSound sound = engine::ParseWav(std::span(data, size), "fuzzed.wav");
    if (!sound.Problem().empty()) std::abort();  // what reads must play
  } catch (const engine::AudioFileError&) {
  }
  return 0;
}
