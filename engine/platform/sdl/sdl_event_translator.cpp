/*
 * Every SDL event enters through Translate, which deals with quit, mouse and keys itself and hands
 * window and finger events to their own methods. What comes out goes to Input, Screen and Runtime;
 * the object keeps just the quit and pause flags and a record of the touches now down. That
 * record, mouseHeld_ and heldFingers_, lets a pause cancel touches whose release may never arrive.
 * Mouse positions are scaled by sizes asked of SDL on the spot, finger positions by the size last
 * given to Screen.
 */
#include "engine/platform/sdl/sdl_event_translator.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "engine/input/input.h"
#include "engine/platform/sdl/sdl_key_map.h"
#include "engine/runtime/runtime.h"
#include "engine/screen/screen.h"

namespace engine {
namespace {

// Finger numbers start one above this, so the mouse and a finger never share a touch.
constexpr int kMouseTouchId = 0;

}  // namespace

void SdlEventTranslator::Translate(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      quitRequested_ = true;
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      // Where SDL sends a focus loss as well, the second of the two finds paused_ already set and
      // does nothing.
      SetPaused(true);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      SetPaused(false);
      break;
    case SDL_WINDOWEVENT:
      TranslateWindowEvent(event);
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
      Input::PressTouch(kMouseTouchId, MousePixel(event.button.x, event.button.y));
      mouseHeld_ = true;
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
      // Moved first, so the touch ends where the button came up even if no motion event reported
      // that point.
      Input::MoveTouch(kMouseTouchId, MousePixel(event.button.x, event.button.y));
      Input::ReleaseTouch(kMouseTouchId);
      mouseHeld_ = false;
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) break;
      Input::MoveTouch(kMouseTouchId, MousePixel(event.motion.x, event.motion.y));
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      TranslateFinger(event);
      break;
    case SDL_KEYDOWN:
      if (event.key.repeat == 0) Input::PressKey(KeyCodeFromSdl(event.key.keysym.sym));
      break;
    case SDL_KEYUP:
      Input::ReleaseKey(KeyCodeFromSdl(event.key.keysym.sym));
      break;
    default:
      break;
  }
}

void SdlEventTranslator::TranslateWindowEvent(const SDL_Event& event) {
  switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
      SetPaused(true);
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      SetPaused(false);
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      // SDL gives the new size in window points, not pixels; ResizeScreen does the scaling.
      ResizeScreen(event.window.data1, event.window.data2);
      break;
    case SDL_WINDOWEVENT_CLOSE:
      quitRequested_ = true;
      break;
    default:
      break;
  }
}

void SdlEventTranslator::TranslateFinger(const SDL_Event& event) {
  const SDL_TouchFingerEvent& finger = event.tfinger;
  if (finger.touchId == SDL_MOUSE_TOUCHID) return;
  const Vector2 position = FingerPixel(finger.x, finger.y);
  if (event.type == SDL_FINGERDOWN) {
    Input::PressTouch(NumberFinger(finger.touchId, finger.fingerId), position);
    return;
  }
  // A finger still down when a pause began has no entry either, as the cancelling emptied the
  // list: it is ignored until it is put down again.
  const std::optional<int> touchId = HeldTouchId(finger.touchId, finger.fingerId);
  if (!touchId) return;  // went down before the window saw it
  Input::MoveTouch(*touchId, position);
  if (event.type == SDL_FINGERUP) {
    Input::ReleaseTouch(*touchId);
    // Dropping the entry frees the number for the next finger that goes down.
    std::erase_if(heldFingers_, [&](const HeldFinger& held) { return held.touchId == *touchId; });
  }
}

void SdlEventTranslator::SetPaused(bool paused) {
  // Runtime hears of changes alone, however many events report the same state.
  if (paused == paused_) return;
  paused_ = paused;
  // A finger on the screen when the game leaves the foreground will never be
  // seen lifting: the game must not keep dragging it.
  if (paused) CancelHeldTouches();
  // Told last, so whatever the runtime does on a pause comes after the held touches are cancelled.
  Runtime::SetApplicationPaused(paused);
}

void SdlEventTranslator::CancelHeldTouches() {
  if (mouseHeld_) Input::CancelTouch(kMouseTouchId);
  mouseHeld_ = false;
  for (const HeldFinger& held : heldFingers_) Input::CancelTouch(held.touchId);
  heldFingers_.clear();
}

void SdlEventTranslator::ResizeScreen(int windowWidth, int windowHeight) {
  const Vector2 scale = PixelsPerPoint();
  // Adding 0.5 before the cast rounds to the nearest pixel: 541 points at a scale of 1.5 make
  // 811.5, which becomes 812.
  const int width = static_cast<int>(static_cast<float>(windowWidth) * scale.x + 0.5f);
  const int height = static_cast<int>(static_cast<float>(windowHeight) * scale.y + 0.5f);
  if (width > 0 && height > 0) Screen::SetSize(width, height);  // a minimised window has no size to draw at
}

Vector2 SdlEventTranslator::PixelsPerPoint() const {
  int windowWidth = 0;
  int windowHeight = 0;
  int drawableWidth = 0;
  int drawableHeight = 0;
  SDL_GetWindowSize(&window_, &windowWidth, &windowHeight);
  SDL_GL_GetDrawableSize(&window_, &drawableWidth, &drawableHeight);
  // Without usable sizes one point counts as one pixel, which also keeps the division below from
  // dividing by zero.
  if (windowWidth <= 0 || windowHeight <= 0 || drawableWidth <= 0 || drawableHeight <= 0) return Vector2(1.0f);
  return {static_cast<float>(drawableWidth) / static_cast<float>(windowWidth),
          static_cast<float>(drawableHeight) / static_cast<float>(windowHeight)};
}

// With 960 points of height and a scale of 2, the top row, y = 0, gives 1919 and the bottom row, y
// = 959, gives 1, so both stay inside the 1920 pixels.
Vector2 SdlEventTranslator::MousePixel(int x, int y) const {
  int windowHeight = 0;
  SDL_GetWindowSize(&window_, nullptr, &windowHeight);
  const Vector2 scale = PixelsPerPoint();
  // The centre of the point the pointer is on, flipped to count from the bottom.
  return {(static_cast<float>(x) + 0.5f) * scale.x,
          (static_cast<float>(windowHeight - y) - 0.5f) * scale.y};
}

// Fractions need no point scale: y = 0.25 on a screen 1920 pixels high gives 1440.
Vector2 SdlEventTranslator::FingerPixel(float x, float y) const {
  return {x * static_cast<float>(Screen::width()), (1.0f - y) * static_cast<float>(Screen::height())};
}

std::optional<int> SdlEventTranslator::HeldTouchId(std::int64_t device, std::int64_t finger) const {
  // Device and finger must both match, since two touch devices may use the same finger id.
  for (const HeldFinger& held : heldFingers_)
    if (held.device == device && held.finger == finger) return held.touchId;
  return std::nullopt;
}

int SdlEventTranslator::NumberFinger(std::int64_t device, std::int64_t finger) {
  // Returning here keeps one entry per finger, which the lookup and the erase on lifting rely on.
  if (const std::optional<int> held = HeldTouchId(device, finger)) return *held;
  int touchId = kMouseTouchId + 1;
  // With touches 1 and 3 held this stops at 2. The search ends at the latest one past the number
  // of held fingers.
  while (std::any_of(heldFingers_.begin(), heldFingers_.end(),
                     [&](const HeldFinger& other) { return other.touchId == touchId; }))
    ++touchId;
  heldFingers_.push_back({device, finger, touchId});
  return touchId;
}

}  // namespace engine
