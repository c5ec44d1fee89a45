// The desktop backend in a real offscreen window: it opens with no display,
// refuses what it must, and turns SDL's events (pushed as the system would
// send them) into the engine's touches, keys, screen size, pause and quit.
#include "engine/platform/sdl/sdl_platform.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/log/log_capture.h"
#include "engine/screen/screen.h"
#include "tests/engine/platform/offscreen_window.h"

namespace engine {
namespace {

// Keeps the pause calls in the order they came, so a pause sent twice shows up as an extra entry.
class PauseRecorder : public Behaviour {
 public:
  std::vector<bool> pauses;

 protected:
  void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
};

// SDL_PushEvent wants a mutable pointer and copies the event into its queue, so a by-value
// parameter is enough. It returns 1 when the event was queued, 0 when a filter dropped it and a
// negative number on an error. A failed ASSERT leaves this helper, not the test that called it.
void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

// Positions are window pixels counted down from the top, as SDL reports them. `which` tells a real
// mouse from SDL_TOUCH_MOUSEID, the mouse SDL imitates from a finger.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event event{};
  event.type = type;
  event.button.button = button;
  event.button.which = which;
  event.button.x = x;
  event.button.y = y;
  return event;
}

SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
  SDL_Event event{};
  event.type = SDL_MOUSEMOTION;
  event.motion.which = which;
  event.motion.x = x;
  event.motion.y = y;
  return event;
}

// Unlike the mouse, a finger's x and y are fractions of the window from its top left corner, 0 to
// 1. The default device is a value other than SDL_MOUSE_TOUCHID, so it counts as a real touch
// screen.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID device = 7) {
  SDL_Event event{};
  event.type = type;
  event.tfinger.touchId = device;
  event.tfinger.fingerId = finger;
  event.tfinger.x = x;
  event.tfinger.y = y;
  return event;
}

SDL_Event Key(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
  SDL_Event event{};
  event.type = type;
  event.key.keysym.sym = key;
  event.key.repeat = repeat;
  return event;
}

// For a size change data1 and data2 are the new width and height; the focus and close events leave
// them at 0.
SDL_Event Window(SDL_WindowEventID what, int data1 = 0, int data2 = 0) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = static_cast<Uint8>(what);
  event.window.data1 = data1;
  event.window.data2 = data2;
  return event;
}

// Looks a touch up by its number because the order of Input::touches() is not part of what these
// tests check. The result is a copy, or nullopt when no touch has that number this frame.
std::optional<Touch> TouchOf(int fingerId) {
  for (const Touch& touch : Input::touches())
    if (touch.fingerId == fingerId) return touch;
  return std::nullopt;
}

class SdlPlatformTest : public testing::OffscreenWindowTest {
 protected:
  void SetUp() override {
    OffscreenWindowTest::SetUp();
    // A skip or a fatal failure in the base SetUp returns from that function alone, so this one
    // has to stop by itself before it uses a platform that was not opened.
    if (IsSkipped() || HasFatalFailure()) return;
    platform->PumpEvents();  // what the window said about itself on opening
    // This step uses up the opening events, so a test's first frame holds what the test pushed.
    Step();
  }

  // The events pushed so far, as the next frame sees them.
  void PumpAndStep() {
    // Pumping comes first: it takes the events off SDL's queue, and the step then makes them the
    // input of the new frame. The other way round, the checks would look at a frame from before
    // the events.
    platform->PumpEvents();
    Step();
  }
};

TEST_F(SdlPlatformTest, OpensWithoutADisplayAtItsDrawingSize) {
  EXPECT_TRUE(platform->hasWindow());
  EXPECT_EQ(Screen::width(), platform->drawableWidth());
  EXPECT_EQ(Screen::height(), platform->drawableHeight());
  EXPECT_EQ(Screen::width(), SmallWindow().width);  // no high-DPI scaling offscreen
  EXPECT_EQ(Screen::height(), SmallWindow().height);
  EXPECT_GE(platform->time(), 0.0);
  EXPECT_FALSE(platform->quitRequested());

  std::string error;
  // The fixture's own window is still open here, so a second Open has to give null and a reason.
  EXPECT_EQ(SdlPlatform::Open(SmallWindow(), error), nullptr);
  EXPECT_NE(error.find("another window is open"), std::string::npos) << error;
}

TEST_F(SdlPlatformTest, RefusesToOpenAnythingButAWebAddress) {
  for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "https://example.org/a b", ""}) {
    EXPECT_FALSE(platform->OpenUrl(url)) << url;
  }
  // Four addresses were tried, the empty one included, and each must leave its own refusal in the
  // log.
  EXPECT_EQ(log.Count("OpenUrl refused"), 4);
  EXPECT_TRUE(log.Contains(log::Level::Error, "'file:///etc/passwd' is not an http or https address"));
}

TEST_F(SdlPlatformTest, AMouseDragIsTouchZeroInPixelsFromTheBottom) {
  Push(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20));
  PumpAndStep();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  // A mouse pixel is taken at its centre and y is turned to count from the bottom: pixel (10, 20)
  // becomes (10.5, 299.5) in a window 320 high.
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(10.5f, 320.0f - 20.5f));
  EXPECT_TRUE(Input::GetMouseButtonDown(0));

  Push(MouseMotion(30, 40));
  PumpAndStep();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  // The touch went from (10.5, 299.5) to (30.5, 279.5). Moving down the window makes y smaller,
  // hence the -20.
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(20.0f, -20.0f));

  Push(MouseButton(SDL_MOUSEBUTTONUP, 30, 40));
  PumpAndStep();
  // The ended touch is still listed in the frame of its release and is gone in the next, which the
  // count of 0 further down relies on.
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);

  // Only the left button drags; copies SDL makes of touch-screen fingers are not the mouse.
  Push(MouseButton(SDL_MOUSEBUTTONDOWN, 50, 50, SDL_BUTTON_RIGHT));
  Push(MouseButton(SDL_MOUSEBUTTONDOWN, 60, 60, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
  PumpAndStep();
  EXPECT_EQ(Input::touchCount(), 0);

  // Hovering moves the mouse position without a touch.
  Push(MouseMotion(70, 80));
  PumpAndStep();
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_EQ(Input::mousePosition(), Vector3(70.5f, 320.0f - 80.5f, 0.0f));
}

TEST_F(SdlPlatformTest, TouchScreenFingersGetTheirOwnTouchesAndNumbersAreReused) {
  Push(Finger(SDL_FINGERDOWN, 1001, 0.25f, 0.25f));
  Push(Finger(SDL_FINGERDOWN, 1002, 0.75f, 0.5f));
  Push(Finger(SDL_FINGERDOWN, 1003, 0.5f, 0.5f, SDL_MOUSE_TOUCHID));  // SDL's copy of the mouse
  PumpAndStep();
  ASSERT_EQ(Input::touchCount(), 2);
  ASSERT_TRUE(TouchOf(1) && TouchOf(2));
  // 0.25 of 180 is 45, and 0.25 down from the top of 320 is 240 from the bottom. Fingers get no
  // half-pixel shift, and their numbers start at 1 because 0 belongs to the mouse.
  EXPECT_EQ(TouchOf(1)->position, Vector2(45.0f, 240.0f));
  EXPECT_EQ(TouchOf(2)->position, Vector2(135.0f, 160.0f));

  Push(Finger(SDL_FINGERMOTION, 1002, 0.75f, 0.25f));
  Push(Finger(SDL_FINGERUP, 1001, 0.25f, 0.25f));
  PumpAndStep();
  EXPECT_EQ(TouchOf(1)->phase, TouchPhase::Ended);
  EXPECT_EQ(TouchOf(2)->phase, TouchPhase::Moved);
  EXPECT_EQ(TouchOf(2)->position, Vector2(135.0f, 240.0f));

  // The lifted finger's number goes to the next finger down; a finger never
  // seen going down is ignored.
  Push(Finger(SDL_FINGERDOWN, 1004, 0.1f, 0.9f));
  Push(Finger(SDL_FINGERMOTION, 999, 0.5f, 0.5f));
  PumpAndStep();
  // The two are finger 1002, still held as number 2, and finger 1004, which took number 1. Finger
  // 999 adds nothing.
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(TouchOf(1)->phase, TouchPhase::Began);
  // 0.1 of 180 is 18 and the remaining 0.1 of 320 is 32. Neither 0.1f nor 0.9f is exact in binary,
  // so the comparison allows a rounding error.
  EXPECT_FLOAT_EQ(TouchOf(1)->position.x, 18.0f);
  EXPECT_FLOAT_EQ(TouchOf(1)->position.y, 32.0f);
}

TEST_F(SdlPlatformTest, KeysBecomeKeyCodesAndRepeatsAreDropped) {
  Push(Key(SDL_KEYDOWN, SDLK_a));
  Push(Key(SDL_KEYDOWN, SDLK_ESCAPE));
  Push(Key(SDL_KEYDOWN, SDLK_3));
  Push(Key(SDL_KEYDOWN, SDLK_KP_PLUS));
  Push(Key(SDL_KEYDOWN, SDLK_KP_MINUS));
  PumpAndStep();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Alpha3));
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::KeypadPlus));
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::KeypadMinus));
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Minus)) << "the keypad's keys are their own";

  Push(Key(SDL_KEYUP, SDLK_a));
  Push(Key(SDL_KEYDOWN, SDLK_a, 1));  // the system repeating a held key after its release was queued
  PumpAndStep();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::A));
  // Had the repeat counted as a press, it would have put the key down again after its release in
  // the same frame.
  EXPECT_FALSE(Input::GetKey(KeyCode::A));
  // Escape went down a frame earlier and had no key-up, so it is still held.
  EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
}

TEST_F(SdlPlatformTest, FocusPausesOnceAndCancelsHeldTouches) {
  PauseRecorder& recorder = GameObject::Create("Recorder").AddComponent<PauseRecorder>();
  Push(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10));
  Push(Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f));
  PumpAndStep();
  ASSERT_EQ(Input::touchCount(), 2);

  Push(Window(SDL_WINDOWEVENT_FOCUS_LOST));
  Push(Window(SDL_WINDOWEVENT_FOCUS_LOST));
  PumpAndStep();
  // Two focus losses in a row give one pause, since the second changes nothing.
  EXPECT_EQ(recorder.pauses, std::vector<bool>{true});
  for (const Touch& touch : Input::touches()) EXPECT_EQ(touch.phase, TouchPhase::Canceled) << touch.fingerId;

  Push(Window(SDL_WINDOWEVENT_FOCUS_GAINED));
  Push(Finger(SDL_FINGERUP, 5, 0.5f, 0.5f));  // the lift of a cancelled finger counts for nothing
  PumpAndStep();
  // The extra parentheses keep the macro from splitting its arguments at the comma inside the
  // braces.
  EXPECT_EQ(recorder.pauses, (std::vector<bool>{true, false}));
  // The mouse button was never released, yet its touch is gone as well: a cancelled touch does not
  // come back with the focus.
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(SdlPlatformTest, ResizingSetsTheScreenAndClosingAsksToQuit) {
  Push(Window(SDL_WINDOWEVENT_SIZE_CHANGED, 360, 640));
  PumpAndStep();
  EXPECT_EQ(Screen::width(), 360);
  EXPECT_EQ(Screen::height(), 640);

  Push(Window(SDL_WINDOWEVENT_SIZE_CHANGED, 0, 0));  // minimised: nothing to draw at
  PumpAndStep();
  // The width from the earlier resize stays in force after a size of 0.
  EXPECT_EQ(Screen::width(), 360);

  EXPECT_FALSE(platform->quitRequested());
  Push(Window(SDL_WINDOWEVENT_CLOSE));
  PumpAndStep();
  EXPECT_TRUE(platform->quitRequested());
}

// With neither a display nor a request for the offscreen driver, opening a
// window fails and says what to do instead.
TEST(SdlPlatformWithoutDisplayTest, FailsWithAMessageThatSaysWhy) {
  LogCapture log;
  struct SavedVariable {
    const char* name;
    std::optional<std::string> value;
  };
  // The values are copied into strings because the pointer getenv returns may go stale once the
  // environment changes.
  std::vector<SavedVariable> saved;
  for (const char* name : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(name);
    saved.push_back({name, value != nullptr ? std::optional<std::string>(value) : std::nullopt});
    unsetenv(name);
  }
  std::string error;
  std::unique_ptr<SdlPlatform> platform = SdlPlatform::Open(SdlPlatform::WindowDef{}, error);
  const bool opened = platform != nullptr;
  // The window is closed and the variables are put back before the skip and the checks below, so
  // that leaving the test early cannot change the environment for later tests. `opened` keeps the
  // answer.
  platform.reset();
  for (const SavedVariable& variable : saved)
    if (variable.value) setenv(variable.name, variable.value->c_str(), 1);
  if (opened) GTEST_SKIP() << "this machine has a display of its own (a console one)";
  EXPECT_NE(error.find("no display"), std::string::npos) << error;
  EXPECT_NE(error.find("SDL_VIDEODRIVER=offscreen"), std::string::npos) << error;
  // The text handed back to the caller must also be in the log as an error.
  EXPECT_TRUE(log.Contains(log::Level::Error, error));
}

}  // namespace
}  // namespace engine
