// AudioBackend: what plays the sounds. A voice is one sound playing: the
// backend starts it, changes its gain, pitch and looping while it plays, and
// forgets it once it has stopped (at the end of its clip, or told to). Asking
// about a voice it has forgotten is harmless: it is not playing, and changing
// it does nothing. Voice ids are never reused, not even by another backend,
// so an old id can never reach someone else's sound.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

namespace engine {

class AudioClip;

using VoiceId = std::uint64_t;
inline constexpr VoiceId kNoVoice = 0;

struct VoiceSettings {
  float gain = 1.0f;   // 0 to 1; a muted sound plays on at gain 0
  float pitch = 1.0f;  // speed and pitch factor, above 0
  bool loop = false;
};

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  // Plays `clip` (already loaded) from `offsetSeconds` into it; kNoVoice when
  // the backend has no voice left.
  virtual VoiceId Start(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings, float offsetSeconds) = 0;
  virtual void Stop(VoiceId voice) = 0;
  virtual void Apply(VoiceId voice, const VoiceSettings& settings) = 0;
  virtual bool IsPlaying(VoiceId voice) const = 0;
  // Seconds into the clip (wrapping when it loops); 0 for a voice not playing.
  virtual float Position(VoiceId voice) const = 0;
  virtual void Seek(VoiceId voice, float seconds) = 0;
  // The listener's gain, applied over every voice.
  virtual void SetMasterGain(float gain) = 0;
  // Once per frame: forgets the voices that have stopped; `realSeconds` is the
  // real time the frame took, for a backend that keeps the time itself.
  virtual void Update(double realSeconds) = 0;

 protected:
  static VoiceId IssueVoiceId() { return nextVoiceId_.fetch_add(1) + 1; }

 private:
  static inline std::atomic<VoiceId> nextVoiceId_{0};
};

}  // namespace engine
