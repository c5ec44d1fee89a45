// SilentAudioBackend: plays nothing out loud but keeps time as if it did, so
// a game without an audio device (or a headless test) sees its sounds start,
// loop and end exactly when they would be heard. A voice advances by the
// real time of each frame after the one it started in, times its pitch.
#pragma once

#include <map>
#include <memory>

#include "engine/audio/audio_backend.h"

namespace engine {

class SilentAudioBackend final : public AudioBackend {
 public:
  VoiceId Start(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings, float offsetSeconds) override;
  void Stop(VoiceId voice) override;
  void Apply(VoiceId voice, const VoiceSettings& settings) override;
  bool IsPlaying(VoiceId voice) const override;
  float Position(VoiceId voice) const override;
  void Seek(VoiceId voice, float seconds) override;
  void SetMasterGain(float gain) override { (void)gain; }
  void Update(double realSeconds) override;

 private:
  struct Voice {
    double length = 0.0;
    double position = 0.0;
    VoiceSettings settings;
    bool startedThisFrame = true;  // a sound started during a frame is first heard after it
  };

  std::map<VoiceId, Voice> voices_;
};

}  // namespace engine
