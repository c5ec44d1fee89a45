/*
 * Holds the one backend that sounds play on and swaps it whole: silent at first, OpenAL's while a
 * device is open, silent again after Close. Both ways of opening close the old output first, then
 * install the new one through Use, which carries the listener's volume over. The openAl pointer
 * refers to the same object as backend, but only while that object is OpenAL's, and so answers
 * hasDevice and Render.
 */
#include "engine/audio/audio_output.h"

#include <memory>
#include <stdexcept>

#include "engine/audio/audio_listener.h"
#include "engine/audio/openal/open_al_audio_backend.h"
#include "engine/audio/silent/silent_audio_backend.h"
#include "engine/core/static_reset.h"
#include "engine/log/log.h"

namespace engine {
namespace {

struct OutputState {
  std::unique_ptr<AudioBackend> backend = std::make_unique<SilentAudioBackend>();
  OpenAlAudioBackend* openAl = nullptr;  // the backend, when it is OpenAL's
  bool reportedNoDevice = false;
};

// Never destroyed: sources torn down at exit, in whatever order the statics
// holding them go, still find an output to stop their sounds on.
OutputState& state() {
  static auto* const output = new OutputState();
  return *output;
}

}  // namespace

bool AudioOutput::OpenDevice(const std::string& deviceName) {
  // Closing first also means that a failed open leaves the silent backend in place.
  Close();
  std::unique_ptr<OpenAlAudioBackend> device = OpenAlAudioBackend::OpenDevice(deviceName);
  if (device == nullptr) {
    if (!state().reportedNoDevice) {
      StaticReset::Register(&AudioOutput::ForgetReportedDevice);
      log::Warning("No audio device ({0}): the game plays without sound",
                   deviceName.empty() ? std::string("system default") : "\"" + deviceName + "\"");
      state().reportedNoDevice = true;
    }
    return false;
  }
  // Taken before the move below empties device.
  state().openAl = device.get();
  Use(std::move(device));
  return true;
}

void AudioOutput::OpenLoopback(int frequency) {
  Close();
  std::unique_ptr<OpenAlAudioBackend> loopback = OpenAlAudioBackend::OpenLoopback(frequency);
  state().openAl = loopback.get();
  Use(std::move(loopback));
}

void AudioOutput::Close() {
  // The old device goes before another opens: OpenAL has one current context.
  state().openAl = nullptr;
  state().backend.reset();
  Use(std::make_unique<SilentAudioBackend>());
}

bool AudioOutput::hasDevice() { return state().openAl != nullptr; }

std::vector<float> AudioOutput::Render(int frames) {
  // A real device sets openAl too, hence the second test.
  if (state().openAl == nullptr || !state().openAl->isLoopback()) {
    throw std::logic_error("AudioOutput::Render needs the loopback device: call AudioOutput::OpenLoopback first");
  }
  return state().openAl->Render(frames);
}

void AudioOutput::Update(double realSeconds) { state().backend->Update(realSeconds); }

AudioBackend& AudioOutput::backend() { return *state().backend; }

void AudioOutput::Use(std::unique_ptr<AudioBackend> backend) {
  state().backend = std::move(backend);
  // A new backend has not been told the volume, which may have been set long before it opened.
  state().backend->SetMasterGain(AudioListener::volume());
}

void AudioOutput::ForgetReportedDevice() { state().reportedNoDevice = false; }

}  // namespace engine
