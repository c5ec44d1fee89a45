// Input: the touches and keys of the current frame.
//
// The platform (or a test script) feeds raw events between frames; the runtime
// calls BeginFrame at the top of each frame, which turns what was fed into
// this frame's view. Every change is seen for at least one frame: a touch that
// goes down and up between two frames is Began for one frame and Ended the
// next, and a key tapped between frames is down one frame and up the next.
// Events that would be lost that way wait for the following frame.
//
// The mouse is the finger 0; GetMouseButton and friends read that touch.
#pragma once

#include <span>

#include "engine/input/key_code.h"
#include "engine/input/touch.h"
#include "engine/math/vector.h"

namespace engine {

class Input {
 public:
  // ---- Reading, during a frame -----------------------------------------
  static int touchCount();
  // Throws std::out_of_range when index is not in [0, touchCount()).
  static Touch GetTouch(int index);
  // In the order the fingers went down; valid until the next BeginFrame.
  static std::span<const Touch> touches();

  // Held now / went down this frame / went up this frame. KeyCode::None is
  // never held; a value past the last key throws std::invalid_argument.
  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);

  // Where the mouse (finger 0) last was, pressed or hovering; z is 0.
  static Vector3 mousePosition();
  // Only button 0 is tracked (as finger 0); every other button reads false.
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  // Also true in the frame a press of finger 0 is cancelled.
  static bool GetMouseButtonUp(int button);

  // ---- Feeding, between frames -----------------------------------------
  // Positions are in pixels from the bottom-left. A move of finger 0 with no
  // touch down is the mouse hovering: it only updates mousePosition.
  static void PressTouch(int fingerId, Vector2 position);
  static void MoveTouch(int fingerId, Vector2 position);
  static void ReleaseTouch(int fingerId);
  static void CancelTouch(int fingerId);
  // Repeats of a held key are ignored. KeyCode::None is ignored.
  static void PressKey(KeyCode key);
  static void ReleaseKey(KeyCode key);

  // Turns the events fed since the last frame into this frame's touches and keys.
  static void BeginFrame();
  // Forgets every touch, key and pending event (tests call this between cases).
  static void Reset();
};

}  // namespace engine
