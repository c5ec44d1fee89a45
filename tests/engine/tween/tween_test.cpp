// Single tweens: values, timing, loops, callbacks, killing and completing.
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>

#include "engine/math/color.h"
#include "tests/engine/tween/tween_fixture.h"

namespace engine {
namespace {

using testing::Journal;
using testing::TweenTest;

// Checks a tween's life through the fixture: FloatTo starts one on a float, Advance feeds it time,
// and the value, the handle and the journal are then compared with hand-worked results. Linear
// ease is set where a midway value matters, since the default is curved. Tables of cases call
// Tweens::Reset and put the value back before each row, because tweens and the fixture's float
// would otherwise carry over. Later tests change tweens from inside their own callbacks and use
// handles whose tween has ended.
TEST_F(TweenTest, DefaultEaseIsOutQuad) {
  // Out-quad is 1 - (1 - t)², so halfway through the time the value has covered 0.75 of the way
  // from 0 to 10.
  FloatTo(10.0f, 1.0f);
  Advance(0.5f);
  EXPECT_FLOAT_EQ(value, 7.5f);  // linear would be 5
}

TEST_F(TweenTest, ValuesOfEveryKindMoveBetweenStartAndEnd) {
  int coins = 0;
  Tweens::To([&] { return coins; }, [&](int v) { coins = v; }, 10, 1.0f).SetEase(Ease::Linear);
  Color color = Color::clear;
  Tweens::To([&] { return color; }, [&](Color c) { color = c; }, Color{1.0f, 0.5f, 0.2f, 1.0f}, 1.0f)
      .SetEase(Ease::Linear);
  Vector3 point{0.0f};
  Tweens::To([&] { return point; }, [&](Vector3 v) { point = v; }, Vector3(2.0f, -4.0f, 6.0f), 1.0f)
      .SetEase(Ease::Linear);

  // 0.26 is picked to tell rounding from truncation: cutting 2.6 off would give 2. The next step
  // brings the total to exactly half.
  Advance(0.26f);
  EXPECT_EQ(coins, 3);  // 2.6, rounded
  Advance(0.24f);
  EXPECT_EQ(coins, 5);
  EXPECT_EQ(color, (Color{0.5f, 0.25f, 0.1f, 0.5f}));
  EXPECT_EQ(point, Vector3(1.0f, -2.0f, 3.0f));
}

TEST_F(TweenTest, QuaternionsTurnTheShortWay) {
  const Vector3 up{0.0f, 1.0f, 0.0f};
  Quaternion rotation = glm::angleAxis(glm::radians(350.0f), up);
  // The short arc is 20 degrees, so a quarter of the time turns 5 degrees, to 355. The checks take
  // the absolute dot product because a quaternion and its negative are the same rotation.
  Tweens::To([&] { return rotation; }, [&](Quaternion q) { rotation = q; }, glm::angleAxis(glm::radians(10.0f), up),
             1.0f)
      .SetEase(Ease::Linear);

  Advance(0.25f);
  // 350 → 10 the short way passes 355, then 0 (not 270, then 180).
  EXPECT_NEAR(std::abs(glm::dot(rotation, glm::angleAxis(glm::radians(355.0f), up))), 1.0f, 1e-5f);
  Advance(0.25f);
  EXPECT_NEAR(std::abs(glm::dot(rotation, kIdentityRotation)), 1.0f, 1e-5f);
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEnds) {
  // OnStart records the value as it is when the callback fires, which shows whether the start was
  // read before or after the change below.
  FloatTo(10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f).OnStart([&] { journal.push_back(std::to_string(value)); });
  value = 4.0f;  // moved by someone else while the tween waits

  Advance(0.25f);
  EXPECT_TRUE(journal.empty());
  EXPECT_FLOAT_EQ(value, 4.0f);

  Advance(0.5f);  // the delay ends a quarter second into this frame
  EXPECT_EQ(TakeJournal(), Journal{std::to_string(4.0f)});
  // 0.75 seconds have passed and 0.5 were delay, so a quarter of the way from 4 to 10 is done:
  // 5.5. A start read at creation would give 2.5.
  EXPECT_FLOAT_EQ(value, 4.0f + 6.0f * 0.25f);
  Advance(0.75f);
  EXPECT_FLOAT_EQ(value, 10.0f);
  EXPECT_TRUE(journal.empty());  // started once only
}

TEST_F(TweenTest, CallbacksComeInOrder) {
  FloatTo(1.0f, 1.0f).OnStart(Note("start")).OnUpdate(Note("update")).OnComplete(Note("complete")).OnKill(Note("kill"));
  // The first update starts the tween, the second completes and kills it, and the third must add
  // nothing.
  Advance(0.5f, 3);
  EXPECT_EQ(TakeJournal(), (Journal{"start", "update", "update", "complete", "kill"}));
}

TEST_F(TweenTest, RelativeEndIsCountedFromTheStart) {
  value = 3.0f;
  // The end of 2 is taken as an offset, so the tween runs from 3 to 5.
  FloatTo(2.0f, 1.0f).SetRelative();
  Advance(1.0f);
  EXPECT_FLOAT_EQ(value, 5.0f);
}

TEST_F(TweenTest, TimeLeftOverRunsIntoTheNextLoop) {
  const Tween tween = FloatTo(10.0f, 1.0f).SetEase(Ease::Linear).SetLoops(3).OnComplete(Note("complete"));
  // 1.25 seconds is one whole loop plus 0.25, so the value is 2.5 in the second loop. At 2.75 it
  // is 7.5 in the third, and at 3.25 all loops are used up, so it rests on the end.
  Advance(1.25f);
  EXPECT_FLOAT_EQ(value, 2.5f);
  Advance(1.5f);
  EXPECT_FLOAT_EQ(value, 7.5f);
  EXPECT_TRUE(journal.empty());
  Advance(0.5f);
  EXPECT_FLOAT_EQ(value, 10.0f);
  EXPECT_EQ(TakeJournal(), Journal{"complete"});
  EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, EndlessYoyoGoesBackAndForthForever) {
  const Tween tween =
      FloatTo(10.0f, 1.0f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).OnComplete(Note("complete"));
  // 400 frames of 0.125 are 50 seconds, or 25 round trips. A step of 0.125 is exact in binary, so
  // the clock gathers no rounding error over the run.
  for (int frame = 1; frame <= 400; ++frame) {
    Advance(0.125f);
    const float cyclePosition = std::fmod(now, 2.0f);
    // The second half of each 2-second trip is mirrored: at 1.5 the expected value is 10 * (2 -
    // 1.5) = 5.
    const float expected = 10.0f * (cyclePosition <= 1.0f ? cyclePosition : 2.0f - cyclePosition);
    ASSERT_NEAR(value, expected, 1e-4f) << "at " << now << " s";
  }
  EXPECT_TRUE(tween.IsActive());
  EXPECT_TRUE(journal.empty());
  // Duration counts the loops by default and so is infinite here; passing false asks for a single
  // loop.
  EXPECT_TRUE(std::isinf(tween.Duration()));
  EXPECT_FLOAT_EQ(tween.Duration(false), 1.0f);
}

// Endless loops of no length could never use up a frame's time, so such a tween must finish in one
// update, on its end value and with a single completion. The microsecond case is held to the same
// rule: a 1/60 second frame would otherwise hold more than 16,000 of its loops.
TEST_F(TweenTest, ZeroLengthTweenCompletesAtOnceWhateverItsLoops) {
  struct Case {
    const char* name;
    float duration;
    int loops;
    LoopType type;
  };
  const Case cases[] = {
      {"no time, one loop", 0.0f, 1, LoopType::Restart},
      {"no time, three loops", 0.0f, 3, LoopType::Restart},
      {"no time, endless", 0.0f, -1, LoopType::Restart},
      {"a microsecond, endless yoyo", 1e-6f, -1, LoopType::Yoyo},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Tweens::Reset();
    value = 0.0f;
    FloatTo(10.0f, c.duration).SetLoops(c.loops, c.type).OnComplete(Note("complete"));
    Advance(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_EQ(TakeJournal(), Journal{"complete"});
    EXPECT_EQ(Tweens::ActiveCount(), 0);
  }
}

TEST_F(TweenTest, KillLeavesTheValueAndCompleteJumpsToTheEnd) {
  struct Case {
    bool complete;
    float expectedValue;
    Journal expectedJournal;
  };
  const Case cases[] = {
      {false, 5.0f, {"kill"}},
      {true, 10.0f, {"update", "complete", "kill"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.complete ? "kill(complete)" : "kill");
    Tweens::Reset();
    value = 0.0f;
    Tween tween = FloatTo(10.0f, 1.0f).SetEase(Ease::Linear);
    Advance(0.5f);
    // The callbacks are attached only after the half second has played, so the journal holds just
    // what Kill itself sets off.
    tween.OnUpdate(Note("update")).OnComplete(Note("complete")).OnKill(Note("kill"));
    tween.Kill(c.complete);
    EXPECT_FLOAT_EQ(value, c.expectedValue);
    EXPECT_EQ(TakeJournal(), c.expectedJournal);
    EXPECT_FALSE(tween.IsActive());
    // Another update proves that nothing keeps driving the value once the handle is inactive.
    Advance(0.25f);
    EXPECT_FLOAT_EQ(value, c.expectedValue);
  }
}

TEST_F(TweenTest, CompleteLandsWhereTheLastLoopWouldEnd) {
  struct Case {
    const char* name;
    int loops;
    LoopType type;
    float playedFirst;
    float expected;
  };
  // With a finite count the loop count decides where a yoyo ends: two loops finish at 0, three at
  // 10. An endless one has no last loop, so the current one is finished: 1.5 seconds is on the way
  // back to 0, 2.5 on the way out to 10.
  const Case cases[] = {
      {"yoyo, even loops: back at the start", 2, LoopType::Yoyo, 0.5f, 0.0f},
      {"yoyo, odd loops: at the end", 3, LoopType::Yoyo, 0.5f, 10.0f},
      {"restart: at the end", 2, LoopType::Restart, 0.5f, 10.0f},
      {"endless yoyo going back: the start", -1, LoopType::Yoyo, 1.5f, 0.0f},
      {"endless yoyo going out: the end", -1, LoopType::Yoyo, 2.5f, 10.0f},
      {"not yet started: the end", 1, LoopType::Restart, 0.0f, 10.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Tweens::Reset();
    value = 0.0f;
    const Tween tween = FloatTo(10.0f, 1.0f).SetEase(Ease::Linear).SetLoops(c.loops, c.type);
    // For the unstarted case no update runs at all, so Complete meets a tween that has never been
    // advanced.
    if (c.playedFirst > 0.0f) Advance(c.playedFirst);
    tween.Complete();
    EXPECT_FLOAT_EQ(value, c.expected);
    EXPECT_FALSE(tween.IsActive());
  }
}

TEST_F(TweenTest, KillByTargetStopsOnlyThatTargetsTweens) {
  float a = 0.0f;
  float b = 0.0f;
  // FloatTo sets no target, so the address is given here as the key that Kill and Complete look
  // up. Two tweens share &a to show that one call reaches both.
  FloatTo(a, 10.0f, 1.0f).SetTarget(&a).OnComplete(Note("a.complete"));
  FloatTo(a, 10.0f, 2.0f).SetTarget(&a).OnKill(Note("a2.kill"));
  FloatTo(b, 10.0f, 1.0f).SetTarget(&b).OnComplete(Note("b.complete"));
  Advance(0.5f);

  Tweens::Kill(&a);
  // The first tween on a has only a completion callback, so its silence shows that it was stopped
  // without being completed.
  EXPECT_EQ(TakeJournal(), Journal{"a2.kill"});
  EXPECT_EQ(Tweens::ActiveCount(), 1);
  const float aWhenKilled = a;
  Tweens::Complete(&b);
  EXPECT_EQ(TakeJournal(), Journal{"b.complete"});
  EXPECT_FLOAT_EQ(b, 10.0f);
  Advance(0.5f);
  EXPECT_FLOAT_EQ(a, aWhenKilled);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, RealTimeTweenMovesWhileGameTimeStands) {
  float gameTimed = 0.0f;
  float realTimed = 0.0f;
  FloatTo(gameTimed, 10.0f, 1.0f).SetEase(Ease::Linear);
  FloatTo(realTimed, 10.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
  // Update takes game time first and real time second. Advance passes the same number for both, so
  // the two clocks can be told apart only by calling Update directly.
  Tweens::Update(0.0f, 0.5f);  // a frame at time scale 0
  EXPECT_FLOAT_EQ(gameTimed, 0.0f);
  EXPECT_FLOAT_EQ(realTimed, 5.0f);
}

TEST_F(TweenTest, PausedTweenHoldsUntilPlayed) {
  const Tween tween = FloatTo(10.0f, 1.0f).SetEase(Ease::Linear);
  Advance(0.25f);
  tween.Pause();
  EXPECT_FALSE(tween.IsPlaying());
  // This half second must not count: only the quarters before and after the pause do, giving 0.5
  // elapsed and a value of 5.
  Advance(0.5f);
  EXPECT_FLOAT_EQ(value, 2.5f);
  tween.Play();
  Advance(0.25f);
  EXPECT_FLOAT_EQ(value, 5.0f);
  EXPECT_FLOAT_EQ(tween.Elapsed(), 0.5f);
}

TEST_F(TweenTest, ElapsedAndDurationCountLoopsButNotTheDelay) {
  const Tween tween = FloatTo(10.0f, 2.0f).SetLoops(3).SetDelay(1.0f);
  EXPECT_FLOAT_EQ(tween.Duration(), 6.0f);
  EXPECT_FLOAT_EQ(tween.Duration(false), 2.0f);
  Advance(0.5f);
  EXPECT_FLOAT_EQ(tween.Elapsed(), 0.0f);
  // Four seconds have now passed, one of them delay, leaving 3 elapsed. With loops of 2 seconds
  // that is 1 second into the second loop.
  Advance(3.5f);
  EXPECT_FLOAT_EQ(tween.Elapsed(), 3.0f);
  EXPECT_FLOAT_EQ(tween.Elapsed(false), 1.0f);
}

TEST_F(TweenTest, TweenKilledFromItsOwnUpdateStopsAtOnce) {
  // Declared before the tween is made because the callback captures it by reference; by the first
  // update it holds the finished handle.
  Tween tween;
  int updates = 0;
  // The callback owns heap state, so a use after free shows under the sanitizer.
  auto heavy = std::make_shared<std::string>("kept alive by the callback");
  tween = FloatTo(10.0f, 1.0f)
              .OnUpdate([&, heavy] {
                ++updates;
                tween.Kill();
                EXPECT_EQ(*heavy, "kept alive by the callback");
              })
              .OnComplete(Note("complete"))
              .OnKill(Note("kill"));
  // Drops the test's own share, so the string lives only as long as the callback does.
  heavy.reset();
  // Four quarters cover the full duration, so a tween that survived its kill would update again
  // and complete.
  Advance(0.25f, 4);
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(TakeJournal(), Journal{"kill"});
  EXPECT_FALSE(tween.IsActive());
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, CallbackMayReplaceItselfWhileRunning) {
  Tween tween;
  auto heavy = std::make_shared<std::string>("first");
  tween = FloatTo(10.0f, 1.0f).OnUpdate([&, heavy] {
    // Replaces the callback that is running at this moment; the line after it still reads a
    // capture of the old one. The new callback first runs on the second update.
    tween.OnUpdate(Note("second"));
    journal.push_back(*heavy);  // its captures must outlive the replacement
  });
  heavy.reset();
  Advance(0.25f, 2);
  EXPECT_EQ(TakeJournal(), (Journal{"first", "second"}));
}

TEST_F(TweenTest, CallbacksMayKillOthersAndMakeNewTweens) {
  float later = 0.0f;
  float made = 0.0f;
  // The first tween's update kills the one made after it, before its turn comes.
  Tween victim;
  // Made first, so it is updated first and its kill lands while the victim has not yet moved. On
  // the second update it kills through a handle that is already dead, which must do nothing.
  FloatTo(1.0f, 1.0f).OnUpdate([&] { victim.Kill(); }).OnComplete([&] { FloatTo(made, 20.0f, 1.0f); });
  victim = FloatTo(later, 10.0f, 1.0f);
  Advance(0.5f);
  EXPECT_FLOAT_EQ(later, 0.0f);
  EXPECT_FALSE(victim.IsActive());

  Advance(0.5f);  // the first completes and makes a new tween: it plays from the next update
  EXPECT_FLOAT_EQ(made, 0.0f);
  EXPECT_EQ(Tweens::ActiveCount(), 1);
  Advance(1.0f);
  EXPECT_FLOAT_EQ(made, 20.0f);
}

TEST_F(TweenTest, StaleHandleDoesNothing) {
  const Tween old = FloatTo(1.0f, 0.5f);
  Advance(0.5f);
  ASSERT_FALSE(old.IsActive());
  const Tween fresh = FloatTo(2.0f, 1.0f);  // likely reuses the old slot
  old.Kill();
  old.Complete();
  // The copy names the same finished tween. If its setters reached the fresh one, the 5-second
  // delay would keep the value from arriving at 2 below.
  Tween(old).SetDelay(5.0f).OnComplete(Note("old"));
  EXPECT_TRUE(fresh.IsActive());
  EXPECT_FLOAT_EQ(old.Elapsed(), 0.0f);
  Advance(1.0f);
  EXPECT_FLOAT_EQ(value, 2.0f);
  EXPECT_TRUE(journal.empty());

  // Taken across a Reset: handles from before it must neither come alive again nor equal a handle
  // made afterwards.
  const Tween beforeReset = FloatTo(3.0f, 1.0f);
  Tweens::Reset();
  const Tween afterReset = FloatTo(4.0f, 1.0f);
  EXPECT_FALSE(beforeReset.IsActive());
  EXPECT_FALSE(beforeReset == afterReset);
  EXPECT_TRUE(afterReset.IsActive());
}

TEST_F(TweenTest, BadInputIsReportedAndHarmless) {
  const Tween noGetter = Tweens::To<float>(
      nullptr, [](float) {}, 1.0f, 1.0f);
  EXPECT_FALSE(noGetter.IsActive());
  EXPECT_TRUE(log.Contains(log::Level::Error, "needs both a getter and a setter"));

  // A negative duration is reported and then treated as no length, so one short update reaches the
  // end and completes.
  FloatTo(10.0f, -1.0f).OnComplete(Note("complete"));
  EXPECT_TRUE(log.Contains(log::Level::Error, "duration must be a finite number of seconds"));
  Advance(0.01f);
  EXPECT_FLOAT_EQ(value, 10.0f);
  EXPECT_EQ(TakeJournal(), Journal{"complete"});

  // Both setters still return the tween after refusing their value, so the chain goes on and each
  // reports its own error.
  FloatTo(1.0f, 1.0f).SetLoops(-3).SetDelay(-2.0f);
  EXPECT_TRUE(log.Contains(log::Level::Error, "loop count must be -1 (endless) or at least 1; got -3"));
  EXPECT_TRUE(log.Contains(log::Level::Error, "delay must be a finite number of seconds"));

  Tweens::Kill(nullptr);
  EXPECT_TRUE(log.Contains(log::Level::Error, "need a target"));
}

}  // namespace
}  // namespace engine
