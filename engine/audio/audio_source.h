// AudioSource: a component that plays clips. It plays one clip of its own
// (Play, which may loop) and any number of one-shots over it (PlayOneShot,
// which never loop); its volume, pitch and mute apply to all of them at once,
// even while they play, and the listener's volume applies over that.
//
// A disabled source, or one on an inactive object, is silent: it stops when
// it is disabled and refuses to play until it is enabled again. Sounds play
// on AudioOutput's backend; when there is no device they play silently and
// still take their time, so isPlaying and time mean the same everywhere.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/core/behaviour.h"

namespace engine {

class AudioClip;

class AudioSource : public Behaviour {
 public:
  AudioSource() = default;
  // The same clip and settings, playing nothing.
  AudioSource(const AudioSource& other);
  ~AudioSource() override;

  const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
  // A different clip stops the one playing (one-shots play on).
  void clip(std::shared_ptr<const AudioClip> value);
  float volume() const { return volume_; }
  // Clamped to [0, 1]; NaN is refused with an error.
  void volume(float value);
  float pitch() const { return pitch_; }
  // Speed and pitch together (2 is an octave up, twice as fast); a value
  // that is not above 0 is refused with an error.
  void pitch(float value);
  bool loop() const { return loop_; }
  void loop(bool value);
  // A muted source plays on at volume 0, keeping its time.
  bool mute() const { return mute_; }
  void mute(bool value);

  // Plays the clip from the start (or from the time set while stopped),
  // cutting short the clip's previous play. Without a clip, or with one whose
  // file cannot be read, nothing plays and the log says why.
  void Play();
  // Plays `clip` once over whatever plays, at volume × volumeScale
  // (volumeScale clamped to [0, 1]).
  void PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale = 1.0f);
  // Stops the clip and every one-shot.
  void Stop();
  // Whether the clip or some one-shot is playing.
  bool isPlaying() const;

  // Seconds into the clip's play (wrapping when it loops); while stopped,
  // the time the next Play starts from.
  float time() const;
  // Seeks; a time outside [0, clip length) is refused with an error.
  void time(float seconds);

 protected:
  void OnDisable() override { Stop(); }

 private:
  struct OneShot {
    VoiceId voice = kNoVoice;
    float volumeScale = 1.0f;
  };

  // Refuses to play while disabled or without a playable clip, saying why.
  bool CanPlay(const std::shared_ptr<const AudioClip>& candidate) const;
  VoiceSettings ClipSettings() const;
  VoiceSettings OneShotSettings(float volumeScale) const;
  void ApplySettings();
  void ForgetEndedOneShots();
  const std::string& objectName() const;

  std::shared_ptr<const AudioClip> clip_;
  float volume_ = 1.0f;
  float pitch_ = 1.0f;
  bool loop_ = false;
  bool mute_ = false;
  float startTime_ = 0.0f;
  VoiceId clipVoice_ = kNoVoice;
  std::vector<OneShot> oneShots_;
};

}  // namespace engine
