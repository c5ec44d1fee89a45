// AudioClip: a sound the game can play, known by name. Most clips name a WAV
// file under the assets, read the first time the sound is needed (or at
// Load), so listing a game's sounds costs nothing; a synthesised clip is made
// from samples in memory and has no file.
//
// Without an audio device nothing is heard, and only a clip's length matters
// (a silent sound keeps its time): asked for its length then, a clip reads
// its file for it and keeps the length, not the samples.
//
// A file that cannot be read throws AudioFileError, naming the file and what
// was wrong, wherever the sound is first needed; the error is kept, so the
// file is not read again on every attempt. Clips are used from the game
// thread only.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/audio/pcm_sound.h"

namespace engine {

class AudioClip {
 public:
  // A clip of the WAV file `file`, read when first needed.
  AudioClip(std::string name, std::filesystem::path file) : name_(std::move(name)), file_(std::move(file)) {}
  // A clip of `sound`; throws std::invalid_argument when it is not playable.
  AudioClip(std::string name, PcmSound sound);
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  // Reads `file` now, into a clip named after the file's stem.
  static std::shared_ptr<const AudioClip> Load(const std::filesystem::path& file);

  const std::string& name() const { return name_; }
  // Empty for a clip made in memory.
  const std::filesystem::path& file() const { return file_; }

  // The samples, reading the file first if it has not been read.
  const PcmSound& pcm() const;
  // Seconds it plays at pitch 1; with no audio device open, the samples read
  // for it are let go.
  double seconds() const;
  float length() const { return static_cast<float>(seconds()); }
  // Whether the file has been read successfully (if only for its length), or
  // the clip was made in memory.
  bool loaded() const { return pcm_.has_value() || seconds_.has_value(); }

 private:
  // The file's samples; throws AudioFileError (and keeps it) when it cannot be read.
  PcmSound Read() const;

  std::string name_;
  std::filesystem::path file_;
  mutable std::optional<PcmSound> pcm_;
  mutable std::optional<double> seconds_;         // the length, known without the samples
  mutable std::optional<std::string> loadError_;  // the file's problem, once it has failed
};

}  // namespace engine
