// OpenAlAudioBackend: sounds through OpenAL Soft, on the system's output or on
// a loopback device. The loopback device reaches no speaker: Render mixes the
// next stretch of output on demand, so a test hears exactly what was played.
// Every voice is a flat (non-positional) sound: the game has no 3D audio.
//
// OpenAL itself stays in the .cpp file.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_backend.h"

namespace engine {

class OpenAlAudioBackend final : public AudioBackend {
 public:
  // The named output device, or the system's default for an empty name;
  // nullptr when there is no such device or it cannot be opened.
  static std::unique_ptr<OpenAlAudioBackend> OpenDevice(const std::string& deviceName);
  // A mono loopback device mixing at `frequency`; throws std::runtime_error
  // when the library cannot provide one.
  static std::unique_ptr<OpenAlAudioBackend> OpenLoopback(int frequency);
  ~OpenAlAudioBackend() override;
  OpenAlAudioBackend(const OpenAlAudioBackend&) = delete;
  OpenAlAudioBackend& operator=(const OpenAlAudioBackend&) = delete;

  VoiceId Start(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings, float offsetSeconds) override;
  void Stop(VoiceId voice) override;
  void Apply(VoiceId voice, const VoiceSettings& settings) override;
  bool IsPlaying(VoiceId voice) const override;
  float Position(VoiceId voice) const override;
  void Seek(VoiceId voice, float seconds) override;
  void SetMasterGain(float gain) override;
  void Update(double realSeconds) override;

  bool isLoopback() const;
  // The next `frames` samples of the loopback device's mono output, in [-1, 1].
  std::vector<float> Render(int frames);

 private:
  struct Device;
  explicit OpenAlAudioBackend(std::unique_ptr<Device> device);

  std::unique_ptr<Device> device_;
};

}  // namespace engine
