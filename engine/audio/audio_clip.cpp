/*
 * Holds a sound given in memory, or reads it from its file when first needed and keeps the
 * samples.
 */
#include "engine/audio/audio_clip.h"

#include <stdexcept>

#include "engine/audio/audio_file_error.h"
#include "engine/audio/audio_output.h"
#include "engine/audio/wav_file.h"

namespace engine {

AudioClip::AudioClip(std::string name, PcmSound sound) : name_(std::move(name)) {
  // Checked before the move, while `sound` is still whole.
  if (const std::string problem = sound.Problem(); !problem.empty()) {
    throw std::invalid_argument("audio clip \"" + name_ + "\": " + problem);
  }
  pcm_ = std::move(sound);
}

std::shared_ptr<const AudioClip> AudioClip::Load(const std::filesystem::path& file) {
  auto clip = std::make_shared<const AudioClip>(file.stem().string(), file);
  // Reading at once makes a bad file throw here, not at first use.
  clip->pcm();
  return clip;
}

const PcmSound& AudioClip::pcm() const {
  if (!pcm_) pcm_ = Read();
  return *pcm_;
}

double AudioClip::seconds() const {
  if (pcm_) return pcm_->seconds();
  if (AudioOutput::hasDevice()) return pcm().seconds();
  // Without a device only the length is kept and the samples are dropped.
  if (!seconds_) seconds_ = Read().seconds();
  return *seconds_;
}

PcmSound AudioClip::Read() const {
  // A failed read is remembered, so later calls throw the same problem without opening the file
  // again.
  if (loadError_) throw AudioFileError(file_.string(), *loadError_);
  try {
    return ReadWavFile(file_);
  } catch (const AudioFileError& error) {
    loadError_ = error.problem();
    throw;
  }
}

}  // namespace engine
