// Routines: when they run, when they wait, when they stop.
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/routines/routine_scheduler.h"
#include "engine/time/time.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

// Starts coroutines on a bare behaviour, steps the engine frame by frame and checks what they did
// and when. The small routines write label@frame entries to one shared trace, cleared before each
// test, or count ticks through a pointer. Starting a routine runs it at once up to its first wait;
// later steps carry it on.
class Host : public Behaviour {};

std::vector<std::string> trace;

void Note(std::string what) { trace.push_back(std::move(what) + "@" + std::to_string(Time::frameCount())); }

// The label is taken by value so that the coroutine keeps its own copy across the waits; a
// reference to a caller's temporary would dangle. With zero frames, begin and end fall in the same
// frame.
Routine Frames(std::string label, int frames) {
  Note(label + ".begin");
  for (int i = 0; i < frames; ++i) co_await NextFrame{};
  Note(label + ".end");
}

Routine Seconds(std::string label, float seconds) {
  co_await WaitForSeconds(seconds);
  Note(label);
}

Routine RealSeconds(std::string label, float seconds) {
  co_await WaitForSecondsRealtime(seconds);
  Note(label);
}

Routine Parent() {
  Note("parent.begin");
  co_await Frames("child", 2);
  Note("parent.after");
}

// Counts before it waits, so starting it already gives one tick. The counter belongs to the caller
// and must outlive the running routine.
Routine Forever(int* ticks) {
  for (;;) {
    ++*ticks;
    co_await NextFrame{};
  }
}

// Waits first so that the exception comes up when the routine is resumed, not inside
// StartCoroutine.
Routine Failing() {
  co_await NextFrame{};
  throw std::runtime_error("boom");
}

class RoutineTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    trace.clear();
    host = &GameObject::Create("host").AddComponent<Host>();
  }
  Host* host = nullptr;
};

using Trace = std::vector<std::string>;

TEST_F(RoutineTest, StartRunsToTheFirstWaitAtOnceThenOncePerFrame) {
  Step();  // frame 1
  host->StartCoroutine(Frames("r", 2));
  EXPECT_EQ(trace, (Trace{"r.begin@1"}));
  Step(2);
  EXPECT_EQ(trace, (Trace{"r.begin@1", "r.end@3"}));
  EXPECT_EQ(RoutineScheduler::RunningCount(), 0u);
}

TEST_F(RoutineTest, NestedRoutineHandsBackInTheFrameItEnds) {
  Step();
  host->StartCoroutine(Parent());
  Step(2);
  EXPECT_EQ(trace, (Trace{"parent.begin@1", "child.begin@1", "child.end@3", "parent.after@3"}));
}

TEST_F(RoutineTest, TimeScaleZeroFreezesGameTimeWaitsButNotRealTimeWaits) {
  Time::timeScale(0.0f);
  host->StartCoroutine(Seconds("game", 0.5f));
  host->StartCoroutine(RealSeconds("real", 0.5f));
  // Sixty frames of 1/60 s: the real-time wait ends in frame 30 while the game clock stands still.
  // The game wait then needs 30 frames at full scale, 61 to 90.
  StepSeconds(1.0);
  EXPECT_EQ(trace, (Trace{"real@30"}));
  Time::timeScale(1.0f);
  StepSeconds(0.5);
  EXPECT_EQ(trace, (Trace{"real@30", "game@90"}));
}

TEST_F(RoutineTest, WaitForSecondsEndsInTheFrameTheTimeIsReached) {
  host->StartCoroutine(Seconds("half", 0.5f));  // 30 frames of 1/60 s
  Step(29);
  EXPECT_TRUE(trace.empty());
  Step();
  EXPECT_EQ(trace, (Trace{"half@30"}));
}

TEST_F(RoutineTest, WaitUntilIsCheckedOncePerFrame) {
  int checks = 0;
  bool open = false;
  // Pointers are passed as parameters, which the coroutine keeps; captures would live in the
  // lambda object and be lost if that went first.
  auto waiter = [](int* counter, bool* flag) -> Routine {
    co_await WaitUntil([=] {
      ++*counter;
      return *flag;
    });
    Note("open");
  };
  host->StartCoroutine(waiter(&checks, &open));
  Step(3);
  EXPECT_EQ(checks, 3);
  open = true;
  Step();
  EXPECT_EQ(trace, (Trace{"open@4"}));
}

TEST_F(RoutineTest, DeactivatingOrDestroyingStopsRoutinesButDisablingDoesNot) {
  int ticks = 0;
  host->StartCoroutine(Forever(&ticks));
  host->enabled(false);
  Step(2);
  EXPECT_EQ(ticks, 3) << "a disabled behaviour's routines go on";

  host->gameObject().SetActive(false);
  Step(2);
  EXPECT_EQ(ticks, 3);
  host->gameObject().SetActive(true);
  Step();
  EXPECT_EQ(ticks, 3) << "a stopped routine does not come back with its object";

  // Ticks stand at 3, so this start makes 4. Destruction does not stop the routine at once: the
  // next step makes 5, and host must not be used after that.
  host->StartCoroutine(Forever(&ticks));
  Destroy(host->gameObject());
  Step(2);
  EXPECT_EQ(ticks, 5) << "one tick at start, one in the frame of the destroy";
  EXPECT_EQ(RoutineScheduler::RunningCount(), 0u);
}

TEST_F(RoutineTest, StopByHandleByNameOrAll) {
  int a = 0, b = 0, c = 0;
  const RoutineHandle first = host->StartCoroutine(Forever(&a));
  host->StartCoroutine("WaitAndShow", Forever(&b));
  host->StartCoroutine(Forever(&c));
  host->StopCoroutine(first);
  host->StopCoroutine("WaitAndShow");
  Step();
  EXPECT_EQ((std::vector<int>{a, b, c}), (std::vector<int>{1, 1, 2}));
  EXPECT_FALSE(RoutineScheduler::IsRunning(first));
  host->StopAllCoroutines();
  Step();
  EXPECT_EQ(c, 2);
  host->StopCoroutine(first);  // stale handle: harmless
}

TEST_F(RoutineTest, RoutineOnAnInactiveObjectDoesNotStart) {
  host->gameObject().SetActive(false);
  EXPECT_FALSE(host->StartCoroutine(Frames("r", 1)));
  // Frames notes its beginning before it waits, so an empty trace shows that the body was not
  // entered.
  EXPECT_TRUE(trace.empty());
  EXPECT_TRUE(log.Contains(log::Level::Error, "Routine '' not started: object 'host' is inactive"));
}

TEST_F(RoutineTest, AFailingRoutineIsLoggedAndEnds) {
  host->StartCoroutine("Failing", Failing());
  Step(2);
  EXPECT_TRUE(log.Contains(log::Level::Error, "Routine 'Failing' failed: boom"));
  EXPECT_EQ(RoutineScheduler::RunningCount(), 0u);
}

TEST_F(RoutineTest, ARoutineMayStopItself) {
  auto selfStopping = [](Host* owner) -> Routine {
    co_await NextFrame{};
    // Called from inside the running coroutine, so the stop must not free its frame before it next
    // suspends.
    owner->StopAllCoroutines();
    Note("after stop");  // runs on until the next wait, then never again
    co_await NextFrame{};
    Note("never");
  };
  host->StartCoroutine(selfStopping(host));
  Step(3);
  EXPECT_EQ(trace, (Trace{"after stop@1"}));
}

}  // namespace
}  // namespace engine
