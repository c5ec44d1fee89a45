// WebInput: the page's touches, mouse and keys, as the engine's input.
//
// The browser calls its handlers between animation frames; they only queue
// what happened, and Feed (from the platform's PumpEvents) hands the queue
// to engine::Input, so a frame sees exactly the events since the last one,
// as on the desktop. Each finger keeps one touch id from its touchstart to
// its touchend (ids 1, 2, … as they come, the lowest free one first); the
// mouse's left button is touch 0. Handled touches are kept from the page
// (no scrolling, no zoom, no mouse events made up from them).
//
// The first touch, click or key also runs the platform's first-gesture
// action, inside the browser's own handler: browsers start sound only there.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/input/key_code.h"
#include "engine/math/vector.h"

namespace engine {

class WebInput {
 public:
  // Listens on the canvas named by the CSS selector (and keys on the page).
  WebInput(const char* canvasSelector, std::function<void()> onFirstGesture);
  ~WebInput();
  WebInput(const WebInput&) = delete;
  WebInput& operator=(const WebInput&) = delete;

  // Hands every queued event to engine::Input, in order.
  void Feed();
  // Every touch held is cancelled (the page went to the background).
  void CancelHeldTouches();

  // For the browser's handlers, which reach the object through a pointer.
  enum class Phase { Press, Move, Release, Cancel };
  void QueueTouch(Phase phase, int browserTouch, Vector2 cssPosition);
  void QueueMouse(Phase phase, Vector2 cssPosition);
  void QueueKey(KeyCode key, bool down);
  void NoteGesture();

 private:
  struct Event {
    enum class Kind { Touch, Key } kind;
    Phase phase = Phase::Press;
    int touchId = 0;
    Vector2 pixel{};
    KeyCode key = KeyCode::None;
    bool down = false;
  };
  struct HeldFinger {
    int browserTouch;
    int touchId;
  };

  // Pixels from the bottom-left of the drawing surface for a point in CSS
  // pixels from the canvas's top-left.
  Vector2 ToPixel(Vector2 cssPosition) const;
  std::optional<int> HeldTouchId(int browserTouch) const;
  int NumberFinger(int browserTouch);

  const char* canvas_;
  std::function<void()> onFirstGesture_;
  std::vector<Event> queue_;
  std::vector<HeldFinger> heldFingers_;
  bool mouseHeld_ = false;
};

}  // namespace engine
