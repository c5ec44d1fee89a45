/*
 * Queues raw touch and key events and turns them, once per BeginFrame, into the state the readers
 * see. The feeding calls only append to the pending lists; BeginFrame clears what lasted one
 * frame, then applies the events in order. An event that would overwrite a phase or edge set in
 * this same frame is held back, with the later events of that finger or key, and tried again next
 * frame. All of it lives in the one InputState behind state(), which takes no lock, so feeding,
 * BeginFrame and reading must not overlap across threads.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

enum class TouchEventKind { Press, Move, Release, Cancel };

struct TouchEvent {
  TouchEventKind kind;
  int fingerId;
  Vector2 position;
};

struct KeyEvent {
  KeyCode key;
  bool press;
};

struct InputState {
  std::vector<Touch> touches;
  // Where each touch stood when the frame began, parallel to `touches`.
  std::vector<Vector2> frameStartPositions;
  std::vector<TouchEvent> pendingTouches;
  std::vector<KeyEvent> pendingKeys;
  // Scratch lists of BeginFrame, kept so that a steady frame allocates nothing.
  std::vector<TouchEvent> waitingTouches;
  std::vector<int> waitingFingers;
  std::vector<KeyEvent> waitingKeys;
  // `held` lasts from frame to frame, while `down` and `up` are cleared at each BeginFrame. All
  // three are indexed by the key code's number.
  std::array<bool, kKeyCodeCount> held{};
  std::array<bool, kKeyCodeCount> down{};
  std::array<bool, kKeyCodeCount> up{};
  Vector2 mousePosition{0.0f};
};

InputState& state() {
  static InputState instance;
  return instance;
}

std::size_t CheckedKeyIndex(KeyCode key, const char* caller) {
  const auto index = static_cast<std::size_t>(key);
  // KeyCode::Count equals kKeyCodeCount and is refused here; None is index 0 and passes.
  if (index >= kKeyCodeCount) {
    throw std::invalid_argument(std::string(caller) + ": key code " + std::to_string(index) +
                                " is not a key (the last is " + std::to_string(kKeyCodeCount - 1) + ")");
  }
  return index;
}

bool IsFinished(const Touch& touch) { return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled; }

// Index of the finger's touch in this frame's list, or -1.
int FindTouch(const InputState& s, int fingerId) {
  for (std::size_t i = 0; i < s.touches.size(); ++i)
    if (s.touches[i].fingerId == fingerId) return static_cast<int>(i);
  return -1;
}

// Applies one event to this frame's touches. Returns false when the event
// must wait for the next frame, because the phase it would replace has not
// been seen for a frame yet.
bool ApplyTouchEvent(InputState& s, const TouchEvent& event) {
  const int index = FindTouch(s, event.fingerId);
  Touch* const touch = index < 0 ? nullptr : &s.touches[static_cast<std::size_t>(index)];
  switch (event.kind) {
    case TouchEventKind::Press:
      if (touch == nullptr) {
        s.touches.push_back({event.fingerId, event.position, Vector2(0.0f), TouchPhase::Began});
        s.frameStartPositions.push_back(event.position);
      } else if (IsFinished(*touch)) {
        // A finger has at most one touch in the list. The finished one must be seen this frame, so
        // the new press waits until BeginTouchFrame has removed it.
        return false;
      } else {
        touch->position = event.position;  // a press we missed the release of: the finger stays down
      }
      break;
    case TouchEventKind::Move:
      if (touch != nullptr && !IsFinished(*touch)) touch->position = event.position;
      break;
    case TouchEventKind::Release:
    case TouchEventKind::Cancel:
      if (touch == nullptr || IsFinished(*touch)) break;
      // For a press and release fed together, the first frame lists the touch as Began and keeps
      // the release waiting, the second makes it Stationary and then Ended, and the third removes
      // it.
      if (touch->phase == TouchPhase::Began) return false;
      touch->phase = event.kind == TouchEventKind::Release ? TouchPhase::Ended : TouchPhase::Canceled;
      // Set here because the last pass of BeginTouchFrame fills in the movement of Stationary
      // touches only. A release brings no position, so the touch ends where its last move left it.
      touch->deltaPosition = touch->position - s.frameStartPositions[static_cast<std::size_t>(index)];
      break;
  }
  // Releases and cancels are left out because they carry a zero position, which would throw the
  // mouse into the corner.
  if (event.fingerId == 0 && (event.kind == TouchEventKind::Press || event.kind == TouchEventKind::Move))
    s.mousePosition = event.position;
  return true;
}

// As ApplyTouchEvent, for keys.
bool ApplyKeyEvent(InputState& s, const KeyEvent& event) {
  if (event.key == KeyCode::None) return true;
  const auto k = static_cast<std::size_t>(event.key);
  if (event.press) {
    if (s.held[k]) return true;
    // A held key released and pressed again between two frames reads up in the first frame and
    // down in the second.
    if (s.up[k]) return false;
    s.held[k] = true;
    s.down[k] = true;
  } else {
    if (!s.held[k]) return true;
    if (s.down[k]) return false;
    s.held[k] = false;
    s.up[k] = true;
  }
  return true;
}

void BeginTouchFrame(InputState& s) {
  // Touches that ended or were cancelled were listed for their one frame.
  for (std::size_t i = s.touches.size(); i-- > 0;) {
    // Going from the back keeps the indexes still to be visited valid. Both lists lose the same
    // index, or later touches would be measured from another finger's start.
    if (IsFinished(s.touches[i])) {
      s.touches.erase(s.touches.begin() + static_cast<std::ptrdiff_t>(i));
      s.frameStartPositions.erase(s.frameStartPositions.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  for (std::size_t i = 0; i < s.touches.size(); ++i) {
    s.touches[i].phase = TouchPhase::Stationary;
    s.touches[i].deltaPosition = Vector2(0.0f);
    s.frameStartPositions[i] = s.touches[i].position;
  }

  // Once one event of a finger waits, the later ones of that finger wait too,
  // so each finger's events keep their order.
  s.waitingTouches.clear();
  s.waitingFingers.clear();
  for (const TouchEvent& event : s.pendingTouches) {
    const bool fingerWaits =
        std::find(s.waitingFingers.begin(), s.waitingFingers.end(), event.fingerId) != s.waitingFingers.end();
    if (fingerWaits || !ApplyTouchEvent(s, event)) {
      s.waitingTouches.push_back(event);
      if (!fingerWaits) s.waitingFingers.push_back(event.fingerId);
    }
  }
  // What waited becomes the head of the next frame's queue, ahead of anything fed later. The old
  // queue's storage is cleared and reused next frame.
  std::swap(s.pendingTouches, s.waitingTouches);

  for (std::size_t i = 0; i < s.touches.size(); ++i) {
    Touch& touch = s.touches[i];
    // A Began touch keeps its phase and a zero delta even if it was moved in the same frame. A
    // Stationary one moved from (10, 10) to (14, 10) and back stays Stationary, as only the net
    // movement counts.
    if (touch.phase != TouchPhase::Stationary) continue;
    touch.deltaPosition = touch.position - s.frameStartPositions[i];
    if (touch.deltaPosition != Vector2(0.0f)) touch.phase = TouchPhase::Moved;
  }
}

void BeginKeyFrame(InputState& s) {
  s.down.fill(false);
  s.up.fill(false);
  s.waitingKeys.clear();
  std::array<bool, kKeyCodeCount> keyWaits{};
  for (const KeyEvent& event : s.pendingKeys) {
    const auto k = static_cast<std::size_t>(event.key);
    if (keyWaits[k] || !ApplyKeyEvent(s, event)) {
      s.waitingKeys.push_back(event);
      keyWaits[k] = true;
    }
  }
  std::swap(s.pendingKeys, s.waitingKeys);
}

const Touch* MouseTouch() {
  const InputState& s = state();
  const int index = FindTouch(s, 0);
  return index < 0 ? nullptr : &s.touches[static_cast<std::size_t>(index)];
}

}  // namespace

// ---- Reading ---------------------------------------------------------------

int Input::touchCount() { return static_cast<int>(state().touches.size()); }

Touch Input::GetTouch(int index) {
  if (index < 0 || index >= touchCount()) {
    throw std::out_of_range("Input::GetTouch: index " + std::to_string(index) + " is out of range; touchCount is " +
                            std::to_string(touchCount()));
  }
  return state().touches[static_cast<std::size_t>(index)];
}

std::span<const Touch> Input::touches() { return state().touches; }

bool Input::GetKey(KeyCode key) { return state().held[CheckedKeyIndex(key, "Input::GetKey")]; }
bool Input::GetKeyDown(KeyCode key) { return state().down[CheckedKeyIndex(key, "Input::GetKeyDown")]; }
bool Input::GetKeyUp(KeyCode key) { return state().up[CheckedKeyIndex(key, "Input::GetKeyUp")]; }

Vector3 Input::mousePosition() { return Vector3(state().mousePosition, 0.0f); }

bool Input::GetMouseButton(int button) {
  const Touch* touch = button == 0 ? MouseTouch() : nullptr;
  return touch != nullptr && !IsFinished(*touch);
}

bool Input::GetMouseButtonDown(int button) {
  const Touch* touch = button == 0 ? MouseTouch() : nullptr;
  return touch != nullptr && touch->phase == TouchPhase::Began;
}

bool Input::GetMouseButtonUp(int button) {
  const Touch* touch = button == 0 ? MouseTouch() : nullptr;
  return touch != nullptr && IsFinished(*touch);
}

// ---- Feeding ---------------------------------------------------------------

void Input::PressTouch(int fingerId, Vector2 position) {
  state().pendingTouches.push_back({TouchEventKind::Press, fingerId, position});
}

void Input::MoveTouch(int fingerId, Vector2 position) {
  state().pendingTouches.push_back({TouchEventKind::Move, fingerId, position});
}

void Input::ReleaseTouch(int fingerId) {
  state().pendingTouches.push_back({TouchEventKind::Release, fingerId, Vector2(0.0f)});
}

void Input::CancelTouch(int fingerId) {
  state().pendingTouches.push_back({TouchEventKind::Cancel, fingerId, Vector2(0.0f)});
}

void Input::PressKey(KeyCode key) {
  // Checked when fed, because BeginKeyFrame and ApplyKeyEvent index their tables with the key
  // unchecked.
  CheckedKeyIndex(key, "Input::PressKey");
  state().pendingKeys.push_back({key, true});
}

void Input::ReleaseKey(KeyCode key) {
  CheckedKeyIndex(key, "Input::ReleaseKey");
  state().pendingKeys.push_back({key, false});
}

void Input::BeginFrame() {
  InputState& s = state();
  BeginTouchFrame(s);
  BeginKeyFrame(s);
}

// Replaces the lists as well, so a span taken from touches() must not be used afterwards.
void Input::Reset() { state() = InputState{}; }

}  // namespace engine
