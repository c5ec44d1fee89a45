// Asynchronous events: the raiser waits for the slowest listener.
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/time/time.h"
#include "game/core/async_event_extensions.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

using engine::Routine;

// The duration is a by-value parameter, so the coroutine frame holds its own copy for as long as
// the wait lasts.
Routine WaitSeconds(float seconds) { co_await engine::WaitForSeconds(seconds); }
Routine WaitOneFrame() { co_await engine::NextFrame{}; }

class AsyncEventTest : public engine::testing::EngineTest {
 protected:
  // -1 stands for not completed. Frame counts start at 0, so a completion before the first step is
  // still told apart.
  int completedAtFrame = -1;
  void Complete() { completedAtFrame = static_cast<int>(engine::Time::frameCount()); }
};

TEST_F(AsyncEventTest, ContinuationWaitsForTheSlowestListener) {
  AsyncEventHandler<> e;
  e.Subscribe([] { return WaitSeconds(0.5f); });
  e.Subscribe([] { return WaitSeconds(2.0f); });
  e.Subscribe([] { return WaitOneFrame(); });
  AsyncEventExtensions::Raise(e, [this] { Complete(); });
  // 2 s less one frame is 119 frames, so the single step that follows reaches the frame in which
  // the longest wait ends.
  StepSeconds(2.0 - 1.0 / 60.0);
  EXPECT_EQ(completedAtFrame, -1) << "never before the 2 s listener has ended";
  Step();
  // 2 s at 60 frames a second. Listeners run one after another would need 0.5 s and a further
  // frame on top, so this number also shows that they run side by side.
  EXPECT_EQ(completedAtFrame, 120);
}

TEST_F(AsyncEventTest, ListenerWithoutRoutineCountsAsOneFrame) {
  AsyncEventHandler<> e;
  // An empty Routine gives the raiser nothing to wait for, yet the continuation comes in the next
  // frame and not inside Raise.
  e.Subscribe([] { return Routine{}; });
  AsyncEventExtensions::Raise(e, [this] { Complete(); });
  EXPECT_EQ(completedAtFrame, -1);
  Step();
  EXPECT_EQ(completedAtFrame, 1);
}

TEST_F(AsyncEventTest, EmptyEventCompletesAtOnceWithoutCallingAnything) {
  AsyncEventHandler<> e;
  AsyncEventExtensions::Raise(e, [this] { Complete(); });
  // No step was made: with no listeners the continuation runs within the call to Raise.
  EXPECT_EQ(completedAtFrame, 0);
}

TEST_F(AsyncEventTest, ArgumentsReachEveryListenerInSubscriptionOrder) {
  AsyncEventHandler<bool> onFigureFinished;
  std::vector<std::string> calls;
  onFigureFinished.Subscribe([&](bool v) {
    calls.push_back(std::string("first:") + (v ? "true" : "false"));
    return WaitOneFrame();
  });
  onFigureFinished.Subscribe([&](bool v) {
    calls.push_back(std::string("second:") + (v ? "true" : "false"));
    return Routine{};
  });
  AsyncEventExtensions::Raise(onFigureFinished, true, [this] { Complete(); });
  // Checked without a step, so the listeners have to be called during Raise itself. Only the
  // waiting is spread over later frames.
  EXPECT_EQ(calls, (std::vector<std::string>{"first:true", "second:true"}));

  AsyncEventHandler<int, std::string> pair;
  pair.Subscribe([&](int n, std::string s) {
    calls.push_back(s + std::to_string(n));
    return Routine{};
  });
  // The empty last argument stands for no continuation; the listeners are called all the same.
  AsyncEventExtensions::Raise(pair, 7, "seven", {});
  EXPECT_EQ(calls.back(), "seven7");
}

TEST_F(AsyncEventTest, ListenersAddedDuringARaiseJoinTheNextOne) {
  AsyncEventHandler<> e;
  int lateCalls = 0;
  e.Subscribe([&] {
    e.Subscribe([&] {
      ++lateCalls;
      return Routine{};
    });
    return WaitOneFrame();
  });
  AsyncEventExtensions::Raise(e, {});
  EXPECT_EQ(lateCalls, 0);
  // Lets the first raise, whose listener takes one frame, come to its end before the next begins.
  Step(2);
  AsyncEventExtensions::Raise(e, {});
  // The second raise calls the listener added by the first and adds another one, which must wait
  // in turn. A count of 2 would mean that it had joined too early.
  EXPECT_EQ(lateCalls, 1);
}

// The raiser's own routine, run as a nested routine of a component.
class Raiser : public engine::Behaviour {
 public:
  AsyncEventHandler<> e;
  bool after = false;
  Routine RaiseAndMark() {
    co_await AsyncEventExtensions::Raise(e);
    after = true;
  }
};

TEST_F(AsyncEventTest, RaiseAsARoutineAndListenersSurviveTheRaiser) {
  Raiser& raiser = engine::GameObject::Create("raiser").AddComponent<Raiser>();
  bool listenerDone = false;
  // The lambda captures nothing and takes the flag's address as a parameter. Parameters are copied
  // into the coroutine frame, while captures stay in the lambda object and could be gone when the
  // routine resumes.
  auto listener = [](bool* done) -> Routine {
    co_await engine::WaitForSeconds(0.1f);
    *done = true;
  };
  raiser.e.Subscribe([&] { return listener(&listenerDone); });
  raiser.StartCoroutine(raiser.RaiseAndMark());
  StepSeconds(0.1);
  EXPECT_TRUE(raiser.after);

  raiser.after = false;
  raiser.StartCoroutine(raiser.RaiseAndMark());
  // Cleared after the start without harm: the new listener needs 0.1 s and no step has been made
  // since.
  listenerDone = false;
  engine::Destroy(raiser.gameObject());
  // From here on the raiser may be destroyed, so the test reads nothing but its own local flag.
  StepSeconds(0.2);
  EXPECT_TRUE(listenerDone) << "the listener runs on the shared host, not on the raiser";
}

}  // namespace
}  // namespace game
