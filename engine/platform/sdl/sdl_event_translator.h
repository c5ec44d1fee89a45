// SdlEventTranslator: turns SDL's events into the engine's input, screen size,
// pause and quit. Positions become pixels of the drawing surface from the
// bottom-left, so a high-DPI window reports the same points the renderer draws.
//
//   mouse, left button        touch 0 (a drag is one touch; hovering moves the mouse position)
//   touch-screen fingers      touches 1, 2, …; a lifted finger's number is reused
//   keys                      the engine's key codes (repeats dropped)
//   focus lost / regained     application paused / resumed (held touches are cancelled)
//   window resized            the screen size, in pixels
//   window closed, quit       quitRequested()
//
// SDL copies every touch as a mouse event and can copy the mouse as a touch;
// those copies are dropped, so one finger is never two touches.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/vector.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

class SdlEventTranslator {
 public:
  explicit SdlEventTranslator(SDL_Window& window) : window_(window) {}

  void Translate(const SDL_Event& event);

  bool quitRequested() const { return quitRequested_; }
  bool paused() const { return paused_; }

 private:
  struct HeldFinger {
    std::int64_t device = 0;
    std::int64_t finger = 0;
    int touchId = 0;
  };

  void TranslateWindowEvent(const SDL_Event& event);
  void TranslateFinger(const SDL_Event& event);
  void SetPaused(bool paused);
  void CancelHeldTouches();
  void ResizeScreen(int windowWidth, int windowHeight);

  // Drawing-surface pixels per window point, along x and y.
  Vector2 PixelsPerPoint() const;
  // A point of the window (from its top-left) as a pixel from the bottom-left.
  Vector2 MousePixel(int x, int y) const;
  // A finger's position as a fraction of the window (from its top-left) as a pixel.
  Vector2 FingerPixel(float x, float y) const;

  // The touch that stands for a finger that is down, if it is.
  std::optional<int> HeldTouchId(std::int64_t device, std::int64_t finger) const;
  // The touch for a finger going down: its own if it is already held (its
  // lift was lost), else the lowest free number from 1 up.
  int NumberFinger(std::int64_t device, std::int64_t finger);

  SDL_Window& window_;
  std::vector<HeldFinger> heldFingers_;
  bool mouseHeld_ = false;
  bool paused_ = false;
  bool quitRequested_ = false;
};

}  // namespace engine
