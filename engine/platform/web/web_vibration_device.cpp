#include "engine/platform/web/web_vibration_device.h"

#include <emscripten.h>

namespace engine {
namespace {

// Browsers refuse (and say so in the console) to vibrate for a page the
// player has not touched yet.
EM_JS(int, PageCanVibrate, (), {
  if (typeof navigator === "undefined" || typeof navigator.vibrate !== "function") return false;
  return !navigator.userActivation || navigator.userActivation.hasBeenActive;
});
EM_JS(void, Vibrate, (int milliseconds), { navigator.vibrate(milliseconds); });

}  // namespace

bool WebVibrationDevice::connected() const { return PageCanVibrate() != 0; }

void WebVibrationDevice::Play(const Rumble& rumble) {
  if (rumble.milliseconds <= 0 || (rumble.lowFrequency <= 0.0f && rumble.highFrequency <= 0.0f)) return;
  if (connected()) Vibrate(rumble.milliseconds);
}

}  // namespace engine
