// SdlRumbleDevice: the desktop's haptics device, a game controller's rumble
// through SDL2. Nothing needs to be plugged in at start: each impact looks
// for a controller, opens the first one found and keeps it until it is
// detached, then looks again. With no controller, or one without motors,
// an impact rumbles nothing.
//
// Installed once at start-up through Haptics::device. It starts SDL's
// game-controller subsystem itself and stops it when destroyed.
#pragma once

#include "engine/haptics/haptics_device.h"

struct _SDL_GameController;  // SDL_GameController, kept out of this header

namespace engine {

class SdlRumbleDevice final : public HapticsDevice {
 public:
  SdlRumbleDevice();
  ~SdlRumbleDevice() override;
  SdlRumbleDevice(const SdlRumbleDevice&) = delete;
  SdlRumbleDevice& operator=(const SdlRumbleDevice&) = delete;

  // A controller with motors is attached (opening it if it is new).
  bool connected() const override;
  void Play(const Rumble& rumble) override;

 private:
  // The open, attached controller: a detached one is closed and forgotten,
  // and without one the first controller found is opened. nullptr if none.
  _SDL_GameController* Controller() const;
  void Forget() const;

  bool started_ = false;  // SDL's game-controller subsystem is running
  mutable _SDL_GameController* controller_ = nullptr;
  mutable bool reportedRumbleFailure_ = false;  // said once per controller
};

}  // namespace engine
