/*
 * Plays rumble on one game controller, looked for when it is needed and not at construction. Both
 * connected and Play go through Controller, which refreshes SDL's state, lets go of a detached
 * controller and opens the first one that will open. So even the const question whether one is
 * connected may open or close a controller.
 */
#include "engine/platform/sdl/sdl_rumble_device.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/log/log.h"

namespace engine {
namespace {

Uint16 MotorStrength(float strength) {
  // Clamped before scaling, since a value past 0xFFFF would wrap round in 16 bits: 1.5 gives
  // 65535, 0.5 gives 32768.
  return static_cast<Uint16>(std::lround(std::clamp(strength, 0.0f, 1.0f) * 0xFFFF));
}

const char* NameOf(SDL_GameController* controller) {
  const char* const name = SDL_GameControllerName(controller);
  return name != nullptr ? name : "unnamed";
}

}  // namespace

SdlRumbleDevice::SdlRumbleDevice() {
  started_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  if (!started_) log::Error("Game controllers cannot be used, so nothing will rumble: {0}", SDL_GetError());
}

SdlRumbleDevice::~SdlRumbleDevice() {
  // A failed start left nothing to close or quit.
  if (!started_) return;
  // After an SDL_Quit the controller is gone already, and closing it again would free it twice.
  if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) return;
  Forget();
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool SdlRumbleDevice::connected() const {
  SDL_GameController* const controller = Controller();
  // A controller without rumble motors counts as not connected.
  return controller != nullptr && SDL_GameControllerHasRumble(controller) == SDL_TRUE;
}

void SdlRumbleDevice::Play(const Rumble& rumble) {
  SDL_GameController* const controller = Controller();
  if (controller == nullptr) return;
  // A negative length must become 0 before the cast, or -1 would turn into more than four billion
  // milliseconds.
  const Uint32 milliseconds = static_cast<Uint32>(std::max(rumble.milliseconds, 0));
  if (SDL_GameControllerRumble(controller, MotorStrength(rumble.lowFrequency), MotorStrength(rumble.highFrequency),
                               milliseconds) == 0) {
    return;
  }
  // One warning per controller, so that repeated rumbles do not fill the log.
  if (reportedRumbleFailure_) return;
  log::Warning("Game controller \"{0}\" does not rumble: {1}", NameOf(controller), SDL_GetError());
  reportedRumbleFailure_ = true;
}

_SDL_GameController* SdlRumbleDevice::Controller() const {
  if (!started_) return nullptr;
  // Takes in plugs and unplugs even when no window pumps SDL's events (headless).
  SDL_GameControllerUpdate();
  if (controller_ != nullptr && SDL_GameControllerGetAttached(controller_) == SDL_FALSE) {
    log::Info("Game controller \"{0}\" was detached", NameOf(controller_));
    Forget();
  }
  // An open controller is kept until it is detached, even if others are plugged in meanwhile.
  if (controller_ != nullptr) return controller_;
  // SDL's index counts plain joysticks too, which the first check skips.
  for (int index = 0; index < SDL_NumJoysticks(); ++index) {
    if (SDL_IsGameController(index) == SDL_FALSE) continue;
    controller_ = SDL_GameControllerOpen(index);
    if (controller_ == nullptr) {
      log::Warning("Game controller {0} cannot be opened: {1}", index, SDL_GetError());
      continue;
    }
    log::Info("Game controller \"{0}\" connected", NameOf(controller_));
    return controller_;
  }
  return nullptr;
}

void SdlRumbleDevice::Forget() const {
  if (controller_ == nullptr) return;
  SDL_GameControllerClose(controller_);
  controller_ = nullptr;
  // The next controller gets a warning of its own.
  reportedRumbleFailure_ = false;
}

}  // namespace engine
