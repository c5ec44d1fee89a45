// Reading and writing WAV files (RIFF "WAVE", integer PCM). Reading accepts
// 8- and 16-bit samples, mono or stereo, and skips chunks it does not need
// (LIST, fact, cue ...); 8-bit samples are widened to 16 bits. Writing gives
// plain 16-bit PCM.
//
// Every problem throws AudioFileError naming the file and what was wrong.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/pcm_sound.h"

namespace engine {

// Decodes the bytes of a WAV file; `source` names them in errors.
PcmSound ParseWav(std::span<const std::uint8_t> bytes, const std::string& source);
PcmSound ReadWavFile(const std::filesystem::path& file);

// The bytes of a 16-bit PCM WAV file holding `sound`; a sound that is not
// playable (PcmSound::Problem) throws std::invalid_argument.
std::vector<std::uint8_t> EncodeWav(const PcmSound& sound);
void WriteWavFile(const std::filesystem::path& file, const PcmSound& sound);

}  // namespace engine
