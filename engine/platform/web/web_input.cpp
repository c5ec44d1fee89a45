/*
 * Carries browser events to the engine in two steps. The handlers, registered by Listen with the
 * WebInput as their user pointer, turn DOM events into Queue calls, which convert the position to
 * pixels and settle the touch id there and then. Feed later replays the queue in order. The held
 * state, heldFingers_ and mouseHeld_, changes while queueing, so between two Feeds it runs ahead
 * of what Input has been told.
 */
#include "engine/platform/web/web_input.h"

#include <emscripten/html5.h>

#include <algorithm>
#include <utility>

#include "engine/input/input.h"
#include "engine/platform/web/web_key_map.h"
#include "engine/screen/screen.h"

namespace engine {
namespace {

// Finger ids are counted from one above this, so the mouse and a finger never share an id.
constexpr int kMouseTouchId = 0;
constexpr int kLeftButton = 0;

WebInput& From(void* user) { return *static_cast<WebInput*>(user); }

// Positions are the page's (clientX/Y): the canvas fills the page from its
// top-left corner, and a finger or pointer dragged off the canvas is still
// followed, through the handlers on the whole window.
Vector2 ClientPosition(long x, long y) { return {static_cast<float>(x), static_cast<float>(y)}; }

EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* event, void* user) {
  WebInput& input = From(user);
  const WebInput::Phase phase = type == EMSCRIPTEN_EVENT_TOUCHSTART ? WebInput::Phase::Press
                                : type == EMSCRIPTEN_EVENT_TOUCHMOVE  ? WebInput::Phase::Move
                                : type == EMSCRIPTEN_EVENT_TOUCHEND   ? WebInput::Phase::Release
                                                                      : WebInput::Phase::Cancel;
  for (int i = 0; i < event->numTouches; ++i) {
    const EmscriptenTouchPoint& touch = event->touches[i];
    // The event also lists fingers that did not change. Without this skip, a second finger landing
    // would press the first one again.
    if (!touch.isChanged) continue;
    input.QueueTouch(phase, static_cast<int>(touch.identifier), ClientPosition(touch.clientX, touch.clientY));
  }
  // A lifted finger is what the browser counts as the player's gesture.
  if (type == EMSCRIPTEN_EVENT_TOUCHEND) input.NoteGesture();
  return EM_TRUE;  // no scrolling, zooming or made-up mouse events
}

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* event, void* user) {
  WebInput& input = From(user);
  const Vector2 position = ClientPosition(event->clientX, event->clientY);
  switch (type) {
    case EMSCRIPTEN_EVENT_MOUSEDOWN:
      if (event->button != kLeftButton) return EM_FALSE;
      input.NoteGesture();
      input.QueueMouse(WebInput::Phase::Press, position);
      return EM_TRUE;
    case EMSCRIPTEN_EVENT_MOUSEUP:
      if (event->button != kLeftButton) return EM_FALSE;
      input.QueueMouse(WebInput::Phase::Release, position);
      // Heard on the whole window, so the click may belong to something else on the page and is
      // left to it.
      return EM_FALSE;
    default:
      input.QueueMouse(WebInput::Phase::Move, position);
      return EM_FALSE;
  }
}

EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* event, void* user) {
  WebInput& input = From(user);
  input.NoteGesture();
  // The browser repeats keydown while a key is held; only the first counts as a press.
  if (type == EMSCRIPTEN_EVENT_KEYDOWN && event->repeat) return EM_FALSE;
  input.QueueKey(KeyCodeFromDom(event->key, event->code), type == EMSCRIPTEN_EVENT_KEYDOWN);
  return EM_FALSE;  // the browser's own shortcuts (reload, zoom) keep working
}

// Puts the handlers on the canvas and the window, or takes them off (user nullptr).
void Listen(const char* canvas, WebInput* input) {
  // A null callback takes the registered handler off, so one list of calls serves both ways.
  const auto on = [input](auto handler) { return input != nullptr ? handler : nullptr; };
  emscripten_set_touchstart_callback(canvas, input, EM_FALSE, on(OnTouch));
  emscripten_set_touchmove_callback(canvas, input, EM_FALSE, on(OnTouch));
  emscripten_set_touchend_callback(canvas, input, EM_FALSE, on(OnTouch));
  emscripten_set_touchcancel_callback(canvas, input, EM_FALSE, on(OnTouch));
  emscripten_set_mousedown_callback(canvas, input, EM_FALSE, on(OnMouse));
  // Only the press is bound to the canvas: with move and release on the window, a drag that ends
  // outside it still lets go of touch 0.
  emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, input, EM_FALSE, on(OnMouse));
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, input, EM_FALSE, on(OnMouse));
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, input, EM_FALSE, on(OnKey));
  emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, input, EM_FALSE, on(OnKey));
}

}  // namespace

// Keeps the selector's pointer, not a copy, and uses it again in ToPixel and the destructor, so
// the string must outlive this object.
WebInput::WebInput(const char* canvasSelector, std::function<void()> onFirstGesture)
    : canvas_(canvasSelector), onFirstGesture_(std::move(onFirstGesture)) {
  Listen(canvas_, this);
}

WebInput::~WebInput() { Listen(canvas_, nullptr); }

void WebInput::NoteGesture() {
  if (!onFirstGesture_) return;
  // Taken out first: the action runs once, even if it feeds input itself.
  const std::function<void()> action = std::exchange(onFirstGesture_, nullptr);
  action();
}

void WebInput::QueueTouch(Phase phase, int browserTouch, Vector2 cssPosition) {
  const Vector2 pixel = ToPixel(cssPosition);
  if (phase == Phase::Press) {
    queue_.push_back({Event::Kind::Touch, phase, NumberFinger(browserTouch), pixel});
    return;
  }
  const std::optional<int> touchId = HeldTouchId(browserTouch);
  if (!touchId) return;  // went down before the page listened
  queue_.push_back({Event::Kind::Touch, phase, *touchId, pixel});
  // Freed as soon as the lift is queued: a finger landing before the next Feed may take the same
  // id, and the queue's order still puts the old release ahead of the new press.
  if (phase == Phase::Release || phase == Phase::Cancel)
    std::erase_if(heldFingers_, [&](const HeldFinger& held) { return held.touchId == *touchId; });
}

void WebInput::QueueMouse(Phase phase, Vector2 cssPosition) {
  if (phase == Phase::Release && !mouseHeld_) return;  // pressed outside the canvas
  queue_.push_back({Event::Kind::Touch, phase, kMouseTouchId, ToPixel(cssPosition)});
  if (phase == Phase::Press) mouseHeld_ = true;
  if (phase == Phase::Release) mouseHeld_ = false;
}

void WebInput::QueueKey(KeyCode key, bool down) {
  if (key == KeyCode::None) return;
  queue_.push_back({.kind = Event::Kind::Key, .key = key, .down = down});
}

void WebInput::Feed() {
  for (const Event& event : queue_) {
    if (event.kind == Event::Kind::Key) {
      if (event.down)
        Input::PressKey(event.key);
      else
        Input::ReleaseKey(event.key);
      continue;
    }
    switch (event.phase) {
      case Phase::Press:
        Input::PressTouch(event.touchId, event.pixel);
        break;
      case Phase::Move:
        Input::MoveTouch(event.touchId, event.pixel);
        break;
      case Phase::Release:
        // ReleaseTouch takes no position, so the touch is first moved to where it lifted.
        Input::MoveTouch(event.touchId, event.pixel);
        Input::ReleaseTouch(event.touchId);
        break;
      case Phase::Cancel:
        Input::CancelTouch(event.touchId);
        break;
    }
  }
  queue_.clear();
}

// Feeds first, so a press still queued reaches Input before its cancel. With the held state
// emptied, a late touchend or mouseup from a touch cancelled here finds no match and is dropped.
void WebInput::CancelHeldTouches() {
  Feed();
  if (mouseHeld_) Input::CancelTouch(kMouseTouchId);
  mouseHeld_ = false;
  for (const HeldFinger& held : heldFingers_) Input::CancelTouch(held.touchId);
  heldFingers_.clear();
}

// With a canvas of 400 x 300 CSS pixels and a screen of 800 x 600, both scales are 2: the top-left
// point (0, 0) becomes (1, 599), and (0, 299) becomes (1, 1).
Vector2 WebInput::ToPixel(Vector2 cssPosition) const {
  double cssWidth = 0.0;
  double cssHeight = 0.0;
  emscripten_get_element_css_size(canvas_, &cssWidth, &cssHeight);
  // A canvas without a size would divide by zero below.
  if (cssWidth <= 0.0 || cssHeight <= 0.0) return {};
  const float scaleX = static_cast<float>(Screen::width() / cssWidth);
  const float scaleY = static_cast<float>(Screen::height() / cssHeight);
  // The centre of the CSS pixel, flipped to count from the bottom.
  return {(cssPosition.x + 0.5f) * scaleX, (static_cast<float>(cssHeight) - cssPosition.y - 0.5f) * scaleY};
}

std::optional<int> WebInput::HeldTouchId(int browserTouch) const {
  for (const HeldFinger& held : heldFingers_)
    if (held.browserTouch == browserTouch) return held.touchId;
  return std::nullopt;
}

// Searches upwards from 1 for the first id not held: with 1 and 3 down, a new finger gets 2. A
// browser touch already in the list keeps its id, so none is entered twice.
int WebInput::NumberFinger(int browserTouch) {
  if (const std::optional<int> held = HeldTouchId(browserTouch)) return *held;
  int touchId = kMouseTouchId + 1;
  while (std::any_of(heldFingers_.begin(), heldFingers_.end(),
                     [&](const HeldFinger& held) { return held.touchId == touchId; }))
    ++touchId;
  heldFingers_.push_back({browserTouch, touchId});
  return touchId;
}

}  // namespace engine
