/*
 * Turns play requests into voices on the current backend, held by id: one for the clip and a list
 * for the one-shots. Play and PlayOneShot pass through CanPlay and then start a voice; the volume,
 * pitch, loop and mute setters store a value and let ApplySettings push it to the voices still
 * held. Stop drops them all, and serves disabling and destruction too. A voice can end in the
 * backend without notice, so a held id may be stale and IsPlaying has to be asked.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_file_error.h"
#include "engine/audio/audio_output.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"

namespace engine {

// The voice ids and the start time keep their defaults: with a shared id, one source could stop
// the other's sound.
AudioSource::AudioSource(const AudioSource& other)
    : Behaviour(other),
      clip_(other.clip_),
      volume_(other.volume_),
      pitch_(other.pitch_),
      loop_(other.loop_),
      mute_(other.mute_) {}

AudioSource::~AudioSource() { Stop(); }

void AudioSource::clip(std::shared_ptr<const AudioClip> value) {
  if (value == clip_) return;
  AudioOutput::backend().Stop(clipVoice_);
  clipVoice_ = kNoVoice;
  // A time chosen for the old clip may lie beyond the end of the new one.
  startTime_ = 0.0f;
  clip_ = std::move(value);
}

void AudioSource::volume(float value) {
  if (std::isnan(value)) {
    log::Error("AudioSource \"{0}\": volume cannot be NaN; it stays {1}", objectName(), volume_);
    return;
  }
  volume_ = std::clamp(value, 0.0f, 1.0f);
  ApplySettings();
}

void AudioSource::pitch(float value) {
  // Written as a negated test so that NaN, which compares false, is refused along with 0 and
  // negatives; isfinite adds infinity.
  if (!(value > 0.0f) || !std::isfinite(value)) {
    log::Error("AudioSource \"{0}\": pitch must be above 0, not {1}; it stays {2}", objectName(), value, pitch_);
    return;
  }
  pitch_ = value;
  ApplySettings();
}

void AudioSource::loop(bool value) {
  loop_ = value;
  ApplySettings();
}

void AudioSource::mute(bool value) {
  mute_ = value;
  ApplySettings();
}

void AudioSource::Play() {
  // Checked before the Stop below, so a refused Play leaves the clip's current sound running.
  if (!CanPlay(clip_)) return;
  AudioBackend& backend = AudioOutput::backend();
  backend.Stop(clipVoice_);
  clipVoice_ = backend.Start(clip_, ClipSettings(), startTime_);
  // The start time is used up by this play; the next one begins at 0 unless the time is set again.
  startTime_ = 0.0f;
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale) {
  if (std::isnan(volumeScale)) {
    log::Error("AudioSource \"{0}\": a one-shot's volume scale cannot be NaN", objectName());
    return;
  }
  if (!CanPlay(oneShot)) return;
  // Pruning here keeps the list from growing with every one-shot a long-lived source plays.
  ForgetEndedOneShots();
  const float scale = std::clamp(volumeScale, 0.0f, 1.0f);
  const VoiceId voice = AudioOutput::backend().Start(std::move(oneShot), OneShotSettings(scale), 0.0f);
  // The scale is kept so that a later volume change can work out the gain again: volume 0.5 with
  // scale 0.4 gives 0.2.
  if (voice != kNoVoice) oneShots_.push_back({voice, scale});
}

void AudioSource::Stop() {
  AudioBackend& backend = AudioOutput::backend();
  backend.Stop(clipVoice_);
  clipVoice_ = kNoVoice;
  for (const OneShot& oneShot : oneShots_) backend.Stop(oneShot.voice);
  oneShots_.clear();
}

bool AudioSource::isPlaying() const {
  const AudioBackend& backend = AudioOutput::backend();
  if (backend.IsPlaying(clipVoice_)) return true;
  return std::any_of(oneShots_.begin(), oneShots_.end(),
                     [&](const OneShot& oneShot) { return backend.IsPlaying(oneShot.voice); });
}

float AudioSource::time() const {
  const AudioBackend& backend = AudioOutput::backend();
  return backend.IsPlaying(clipVoice_) ? backend.Position(clipVoice_) : startTime_;
}

void AudioSource::time(float seconds) {
  if (clip_ == nullptr) {
    log::Error("AudioSource \"{0}\": there is no clip to set the time of", objectName());
    return;
  }
  float length = 0.0f;
  try {
    length = clip_->length();
  } catch (const AudioFileError& error) {
    log::Error("AudioSource \"{0}\" cannot seek in {1}", objectName(), error.what());
    return;
  }
  // Refuses NaN as well, and the exact length: a clip of 2 s accepts 1.99 but not 2.
  if (!(seconds >= 0.0f && seconds < length)) {
    log::Error("AudioSource \"{0}\": time {1} lies outside \"{2}\", which lasts {3} s", objectName(), seconds,
               clip_->name(), length);
    return;
  }
  AudioBackend& backend = AudioOutput::backend();
  if (backend.IsPlaying(clipVoice_)) {
    backend.Seek(clipVoice_, seconds);
  } else {
    startTime_ = seconds;
  }
}

bool AudioSource::CanPlay(const std::shared_ptr<const AudioClip>& candidate) const {
  if (!isActiveAndEnabled()) {
    log::Warning("AudioSource \"{0}\" is disabled or inactive and cannot play", objectName());
    return false;
  }
  if (candidate == nullptr) {
    log::Warning("AudioSource \"{0}\" has no clip to play", objectName());
    return false;
  }
  try {
    // The result is dropped; asking makes an unreadable file throw here, where it is logged,
    // rather than in the backend's Start.
    candidate->seconds();
  } catch (const AudioFileError& error) {
    log::Error("AudioSource \"{0}\" cannot play {1}", objectName(), error.what());
    return false;
  }
  return true;
}

// Mute is sent as gain 0 while volume_ keeps its value, so unmuting restores it.
VoiceSettings AudioSource::ClipSettings() const { return {mute_ ? 0.0f : volume_, pitch_, loop_}; }

VoiceSettings AudioSource::OneShotSettings(float volumeScale) const {
  return {mute_ ? 0.0f : volume_ * volumeScale, pitch_, false};
}

void AudioSource::ApplySettings() {
  AudioBackend& backend = AudioOutput::backend();
  backend.Apply(clipVoice_, ClipSettings());
  ForgetEndedOneShots();
  for (const OneShot& oneShot : oneShots_) backend.Apply(oneShot.voice, OneShotSettings(oneShot.volumeScale));
}

void AudioSource::ForgetEndedOneShots() {
  const AudioBackend& backend = AudioOutput::backend();
  std::erase_if(oneShots_, [&](const OneShot& oneShot) { return !backend.IsPlaying(oneShot.voice); });
}

const std::string& AudioSource::objectName() const { return gameObject().name(); }

}  // namespace engine
