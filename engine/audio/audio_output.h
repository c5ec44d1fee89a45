// AudioOutput: where the game's sounds go. Until a device is opened, and
// whenever none can be, they play silently (keeping their time, so the game
// behaves the same); a missing device is said once in the log. Tests open
// OpenAL Soft's loopback device and Render what was played.
//
// The platform opens the device at start-up and closes it at exit; the
// runtime calls Update once per frame.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_backend.h"

namespace engine {

class AudioOutput {
 public:
  // Opens the named output device, or the system's default for an empty
  // name. Without it the game plays silently: false, and a warning the first
  // time. Sounds playing on the previous output stop.
  static bool OpenDevice(const std::string& deviceName = "");
  // Opens a mono loopback device mixing at `frequency`; throws
  // std::runtime_error when OpenAL Soft cannot provide one.
  static void OpenLoopback(int frequency = 44100);
  // Back to silent playback; sounds playing stop and the device is released.
  static void Close();
  // Whether sounds reach a device (a real one or the loopback).
  static bool hasDevice();

  // The next `frames` samples mixed by the loopback device, in [-1, 1];
  // throws std::logic_error when the loopback device is not the output.
  static std::vector<float> Render(int frames);

  // Once per frame, with the real seconds the frame took: forgets the sounds
  // that have ended.
  static void Update(double realSeconds);

  // What the sources play on: the open device, or the silent backend.
  static AudioBackend& backend();

 private:
  static void Use(std::unique_ptr<AudioBackend> backend);
  static void ForgetReportedDevice();
};

}  // namespace engine
