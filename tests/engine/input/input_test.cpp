// Input: fed events become touches and keys frame by frame. Each story is a
// table of frames: what the player did before the frame, and what the game
// reads during it.
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <vector>

namespace engine {
namespace {

// Gives phases readable names, so that a failed comparison prints words and not numbers. The
// switch has no default, which lets the compiler warn when a phase is added without a name.
const char* PhaseName(TouchPhase phase) {
  switch (phase) {
    case TouchPhase::Began:
      return "Began";
    case TouchPhase::Moved:
      return "Moved";
    case TouchPhase::Stationary:
      return "Stationary";
    case TouchPhase::Ended:
      return "Ended";
    case TouchPhase::Canceled:
      return "Canceled";
  }
  return "?";
}

struct Frame {
  // Runs before the frame begins; left null when nothing happens in between.
  std::function<void()> feed;
  std::vector<Touch> expected;
};

// Input keeps its state in statics shared by the whole program, so it is reset on both sides of
// each test to stop fingers and keys leaking from one into another.
class InputTest : public ::testing::Test {
 protected:
  void SetUp() override { Input::Reset(); }
  void TearDown() override { Input::Reset(); }

  // Feeds the events first and then calls `BeginFrame`, which is what turns them into the state
  // the game reads. Frames build on each other, so a row's expectation depends on all the rows
  // before it.
  static void Play(const std::vector<Frame>& frames) {
    for (std::size_t f = 0; f < frames.size(); ++f) {
      SCOPED_TRACE(::testing::Message() << "frame " << f + 1);
      if (frames[f].feed) frames[f].feed();
      Input::BeginFrame();
      ExpectTouches(frames[f].expected);
    }
  }

  static void ExpectTouches(const std::vector<Touch>& expected) {
    // Stops here when the counts differ, because `GetTouch` throws on an index past the end. The
    // ASSERT leaves only this helper; `Play` goes on to the next frame.
    ASSERT_EQ(Input::touchCount(), static_cast<int>(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i) {
      const Touch actual = Input::GetTouch(static_cast<int>(i));
      const Touch& want = expected[i];
      SCOPED_TRACE(::testing::Message() << "touch " << i);
      EXPECT_EQ(actual.fingerId, want.fingerId);
      EXPECT_STREQ(PhaseName(actual.phase), PhaseName(want.phase));
      EXPECT_EQ(actual.position, want.position);
      EXPECT_EQ(actual.deltaPosition, want.deltaPosition);
    }
  }
};

using enum TouchPhase;
const Vector2 kNoMove{0, 0};

// The delta is measured from the previous frame's position: (10, 10) to (15, 12) gives (5, 2). A
// held finger with no net movement is Stationary.
TEST_F(InputTest, OneFingerDragsAndLifts) {
  Play({
      {[] {
         Input::PressTouch(0, {10, 10});
       },
       {{0, {10, 10}, kNoMove, Began}}},
      {nullptr, {{0, {10, 10}, kNoMove, Stationary}}},
      {[] {
         Input::MoveTouch(0, {15, 12});
       },
       {{0, {15, 12}, {5, 2}, Moved}}},
      // Several moves in one frame add up to one delta.
      {[] {
         Input::MoveTouch(0, {20, 12});
         Input::MoveTouch(0, {25, 12});
       },
       {{0, {25, 12}, {10, 0}, Moved}}},
      {[] {
         // A move event to the place the finger already has is not movement, so the phase stays
         // Stationary.
         Input::MoveTouch(0, {25, 12});
       },
       {{0, {25, 12}, kNoMove, Stationary}}},
      // The last stretch of a drag still counts on the frame it ends.
      {[] {
         Input::MoveTouch(0, {30, 12});
         Input::ReleaseTouch(0);
       },
       {{0, {30, 12}, {5, 0}, Ended}}},
      {nullptr, {}},
  });
}

// A touch shows Began for one whole frame before it can end. The release waits for the next frame,
// while the move is folded into the starting position: Began at (6, 5) with no delta.
TEST_F(InputTest, QuickTapsBetweenFramesAreNotLost) {
  Play({
      {[] {
         Input::PressTouch(0, {5, 5});
         Input::MoveTouch(0, {6, 5});
         Input::ReleaseTouch(0);
       },
       {{0, {6, 5}, kNoMove, Began}}},
      {nullptr, {{0, {6, 5}, kNoMove, Ended}}},
      {nullptr, {}},
  });
}

// Four events for one finger need four frames: Began, Ended, Began, Ended. The second press must
// wait too, so the first two frames show (5, 5) and not yet (7, 7).
TEST_F(InputTest, ADoubleTapBetweenFramesPlaysOutOverFourFrames) {
  Play({
      {[] {
         Input::PressTouch(0, {5, 5});
         Input::ReleaseTouch(0);
         Input::PressTouch(0, {7, 7});
         Input::ReleaseTouch(0);
       },
       {{0, {5, 5}, kNoMove, Began}}},
      {nullptr, {{0, {5, 5}, kNoMove, Ended}}},
      {nullptr, {{0, {7, 7}, kNoMove, Began}}},
      {nullptr, {{0, {7, 7}, kNoMove, Ended}}},
      {nullptr, {}},
  });
}

// The order follows when fingers went down, not their ids, so finger 3 stays ahead of finger 1.
TEST_F(InputTest, TwoFingersAreListedInTheOrderTheyWentDown) {
  Play({
      {[] {
         Input::PressTouch(3, {100, 100});
       },
       {{3, {100, 100}, kNoMove, Began}}},
      {[] {
         // Finger 1's press is fed before finger 3's move, yet finger 3 is still listed first, as
         // it was already down.
         Input::PressTouch(1, {200, 50});
         Input::MoveTouch(3, {110, 100});
       },
       {{3, {110, 100}, {10, 0}, Moved}, {1, {200, 50}, kNoMove, Began}}},
      {[] {
         // The ended touch keeps its place for this one frame. After that finger 1 moves up to
         // index 0, so an index does not identify a finger across frames; `fingerId` does.
         Input::ReleaseTouch(3);
         Input::MoveTouch(1, {200, 40});
       },
       {{3, {110, 100}, kNoMove, Ended}, {1, {200, 40}, {0, -10}, Moved}}},
      {nullptr, {{1, {200, 40}, kNoMove, Stationary}}},
      // The finger that comes back goes down after the one still held.
      {[] {
         Input::PressTouch(3, {0, 0});
       },
       {{1, {200, 40}, kNoMove, Stationary}, {3, {0, 0}, kNoMove, Began}}},
  });
}

// A cancel works like a release, except for the phase: it keeps the last movement, (50, 50) to
// (60, 50), shows for one frame and is then gone.
TEST_F(InputTest, ACancelledTouchShowsOnceThenGoes) {
  Play({
      {[] {
         Input::PressTouch(2, {50, 50});
       },
       {{2, {50, 50}, kNoMove, Began}}},
      {[] {
         Input::MoveTouch(2, {60, 50});
         Input::CancelTouch(2);
       },
       {{2, {60, 50}, {10, 0}, Canceled}}},
      {nullptr, {}},
      // Pressed and cancelled between two frames: still seen down first.
      {[] {
         Input::PressTouch(2, {1, 1});
         Input::CancelTouch(2);
       },
       {{2, {1, 1}, kNoMove, Began}}},
      {nullptr, {{2, {1, 1}, kNoMove, Canceled}}},
      {nullptr, {}},
  });
}

TEST_F(InputTest, StrayEventsDoNotMakeTouches) {
  Play({
      {[] {
         // Finger 4 is not down, so none of these has a touch to act on and none may create one.
         Input::ReleaseTouch(4);
         Input::CancelTouch(4);
         Input::MoveTouch(4, {1, 1});
       },
       {}},
      // A second press without a release keeps the one touch down.
      {[] {
         Input::PressTouch(4, {2, 2});
       },
       {{4, {2, 2}, kNoMove, Began}}},
      {[] {
         // Treated as a move of the finger already down: (2, 2) to (3, 2) gives Moved with a delta
         // of (1, 0), not a second Began.
         Input::PressTouch(4, {3, 2});
       },
       {{4, {3, 2}, {1, 0}, Moved}}},
      {[] {
         // The second release finds nothing left to end, so there is one Ended frame and then an
         // empty list.
         Input::ReleaseTouch(4);
         Input::ReleaseTouch(4);
       },
       {{4, {3, 2}, kNoMove, Ended}}},
      {nullptr, {}},
  });
}

// Mouse button 0 and the mouse position follow finger 0. On the frame of a release the button is
// up and already no longer held, and the position stays where the finger last was.
TEST_F(InputTest, TheMouseIsFingerZero) {
  struct MouseFrame {
    std::function<void()> feed;
    bool held, down, up;
    Vector3 position;
  };
  const MouseFrame frames[] = {
      {[] {
         // A move with no finger down makes no touch, but it still moves the mouse.
         Input::MoveTouch(0, {40, 30});
       },
       false,
       false,
       false,
       {40, 30, 0}},  // hovering
      {[] {
         Input::PressTouch(0, {41, 30});
       },
       true,
       true,
       false,
       {41, 30, 0}},
      {[] {
         Input::MoveTouch(0, {50, 35});
       },
       true,
       false,
       false,
       {50, 35, 0}},
      {[] { Input::ReleaseTouch(0); }, false, false, true, {50, 35, 0}},
      {nullptr, false, false, false, {50, 35, 0}},
      {[] {
         // Finger 7 stays down through the remaining frames without affecting the button or the
         // position.
         Input::PressTouch(7, {1, 1});
       },
       false,
       false,
       false,
       {50, 35, 0}},  // another finger is not the mouse
      {[] {
         // Down and cancelled between two frames: the button reads as pressed now, and the cancel
         // appears as an ordinary button up in the next frame.
         Input::PressTouch(0, {9, 9});
         Input::CancelTouch(0);
       },
       true,
       true,
       false,
       {9, 9, 0}},
      {nullptr, false, false, true, {9, 9, 0}},
  };
  for (std::size_t f = 0; f < std::size(frames); ++f) {
    SCOPED_TRACE(::testing::Message() << "frame " << f + 1);
    if (frames[f].feed) frames[f].feed();
    Input::BeginFrame();
    EXPECT_EQ(Input::GetMouseButton(0), frames[f].held);
    EXPECT_EQ(Input::GetMouseButtonDown(0), frames[f].down);
    EXPECT_EQ(Input::GetMouseButtonUp(0), frames[f].up);
    EXPECT_EQ(Input::mousePosition(), frames[f].position);
    // No other button is ever pressed by a touch.
    EXPECT_FALSE(Input::GetMouseButton(1));
  }
}

// Down is true only on the frame a key goes from up to held, so the repeated press in the second
// row keeps it held without a new down. On the release frame the key is no longer held.
TEST_F(InputTest, KeysAreDownAndUpForOneFrameEach) {
  struct KeyFrame {
    std::function<void()> feed;
    bool held, down, up;
  };
  const KeyFrame frames[] = {
      {[] { Input::PressKey(KeyCode::Space); }, true, true, false},
      {[] { Input::PressKey(KeyCode::Space); }, true, false, false},  // the system's key repeat
      {nullptr, true, false, false},
      {[] { Input::ReleaseKey(KeyCode::Space); }, false, false, true},
      {nullptr, false, false, false},
      // Tapped between two frames: down one frame, up the next.
      {[] {
         // The key counts as held for this frame although its release has already arrived;
         // otherwise code that polls `GetKey` would miss the tap.
         Input::PressKey(KeyCode::Space);
         Input::ReleaseKey(KeyCode::Space);
       },
       true, true, false},
      {nullptr, false, false, true},
      {nullptr, false, false, false},
      // Tapped twice between two frames: the second tap waits for the first.
      {[] {
         // Four events play out over four frames, down, up, down, up, the same way as a double tap
         // of a finger.
         for (int tap = 0; tap < 2; ++tap) {
           Input::PressKey(KeyCode::Space);
           Input::ReleaseKey(KeyCode::Space);
         }
       },
       true, true, false},
      {nullptr, false, false, true},
      {nullptr, true, true, false},
      {nullptr, false, false, true},
      {nullptr, false, false, false},
  };
  for (std::size_t f = 0; f < std::size(frames); ++f) {
    SCOPED_TRACE(::testing::Message() << "frame " << f + 1);
    if (frames[f].feed) frames[f].feed();
    Input::BeginFrame();
    EXPECT_EQ(Input::GetKey(KeyCode::Space), frames[f].held);
    EXPECT_EQ(Input::GetKeyDown(KeyCode::Space), frames[f].down);
    EXPECT_EQ(Input::GetKeyUp(KeyCode::Space), frames[f].up);
    // A key that was never pressed must not pick up Space's state.
    EXPECT_FALSE(Input::GetKey(KeyCode::Return));
  }
}

// One touch is down, so 0 is the only valid index and 1 is the first past the end. The exception
// is caught by hand because its exact text is checked, not just its type.
TEST_F(InputTest, NamesWhatWasWrongWithABadRequest) {
  Input::PressTouch(0, {1, 1});
  Input::BeginFrame();
  try {
    Input::GetTouch(1);
    FAIL() << "expected std::out_of_range";
  } catch (const std::out_of_range& error) {
    EXPECT_STREQ(error.what(), "Input::GetTouch: index 1 is out of range; touchCount is 1");
  }
  EXPECT_THROW(Input::GetTouch(-1), std::out_of_range);
  EXPECT_THROW(Input::GetKey(KeyCode::Count), std::invalid_argument);
  // The bad key is refused when it is fed, not later when the frame begins.
  EXPECT_THROW(Input::PressKey(static_cast<KeyCode>(250)), std::invalid_argument);

  // `None` is accepted without an exception but never reads as held.
  Input::PressKey(KeyCode::None);
  Input::BeginFrame();
  EXPECT_FALSE(Input::GetKey(KeyCode::None));
}

// Leaves one touch and one key already taken up by a frame, and a second touch still waiting, so
// that both kinds of state have to be cleared.
TEST_F(InputTest, ResetForgetsTouchesKeysAndPendingEvents) {
  Input::PressTouch(0, {3, 3});
  Input::PressKey(KeyCode::A);
  Input::BeginFrame();
  Input::PressTouch(1, {4, 4});
  Input::Reset();
  // If Reset had kept the waiting press, this call would bring finger 1 down.
  Input::BeginFrame();
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_TRUE(Input::touches().empty());
  EXPECT_FALSE(Input::GetKey(KeyCode::A));
  // Back at the origin rather than at (3, 3), where finger 0 had put the mouse.
  EXPECT_EQ(Input::mousePosition(), Vector3(0.0f));
}

}  // namespace
}  // namespace engine
