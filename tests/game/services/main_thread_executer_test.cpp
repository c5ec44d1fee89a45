// The executer runs the plug-in's answers on the main thread, in the frame:
// whatever is queued while it runs waits for the next frame and is never
// lost, and answers from many threads each run once, in each thread's order.
#include "game/services/main_thread_executer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "game/services/android_proxies.h"
#include "tests/support/engine_test.h"

namespace game::orvell {
namespace {

// Work is queued through the static RunInUpdate, either directly or by a result proxy invoked on
// other threads, and runs when the test steps a frame. The tests note what ran, in which order and
// on which thread. The executer has to be initialised on the main thread before anything is
// queued, which the fixture does after loading an empty scene.
class MainThreadExecuterTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    LoadTestScene([](engine::Scene&) {});
    MainThreadExecuter::Initialize();
  }
};

TEST_F(MainThreadExecuterTest, LivesOnOneHiddenObjectKeptAcrossSceneLoads) {
  MainThreadExecuter* executer = MainThreadExecuter::instance();
  ASSERT_NE(executer, nullptr);
  // A repeated Initialize must keep the existing executer, since a second one would have a
  // separate object.
  MainThreadExecuter::Initialize();
  EXPECT_EQ(MainThreadExecuter::instance(), executer);
  EXPECT_EQ(executer->gameObject().name(), MainThreadExecuter::OBJECT_NAME);
  EXPECT_EQ(executer->gameObject().scene().name(), "DontDestroyOnLoad");
}

TEST_F(MainThreadExecuterTest, AnActionQueuedByARunningActionRunsInTheNextFrame) {
  std::vector<int> ran;
  MainThreadExecuter::RunInUpdate([&ran] {
    ran.push_back(1);
    // The inner action outlives the one that queued it, but its reference is to the test's own
    // vector, so it stays valid in the next frame.
    MainThreadExecuter::RunInUpdate([&ran] { ran.push_back(3); });
  });
  MainThreadExecuter::RunInUpdate([&ran] { ran.push_back(2); });
  Step();
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
  Step();
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
  // A third frame with nothing queued shows that actions are removed once they have run.
  Step();
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

TEST_F(MainThreadExecuterTest, AnswersFromFourThreadsEachRunOnceOnTheMainThreadInEachThreadsOrder) {
  constexpr int kThreads = 4;
  constexpr int kAnswersPerThread = 250;
  const std::thread::id mainThread = std::this_thread::get_id();
  std::vector<std::vector<int>> heard(kThreads);
  // This flag and the vectors in "heard" have no lock; they rely on the callbacks running on the
  // main thread.
  bool allOnMainThread = true;
  std::vector<std::shared_ptr<AndroidIntResultProxy>> proxies;
  for (int thread = 0; thread < kThreads; ++thread) {
    // The thread number is copied because the loop variable changes, while the shared results are
    // captured by reference.
    proxies.push_back(std::make_shared<AndroidIntResultProxy>([&, thread](int answer) {
      allOnMainThread = allOnMainThread && std::this_thread::get_id() == mainThread;
      heard[static_cast<std::size_t>(thread)].push_back(answer);
    }));
  }

  std::atomic<int> finished = 0;
  std::vector<std::thread> nativeSide;
  for (int thread = 0; thread < kThreads; ++thread) {
    nativeSide.emplace_back([&, thread] {
      for (int answer = 0; answer < kAnswersPerThread; ++answer)
        proxies[static_cast<std::size_t>(thread)]->Invoke(java::ON_RESULT, answer);
      // Counted only after the thread's last answer has been handed over, so a count of four means
      // that all 1000 are queued or already run.
      ++finished;
    });
  }
  // The frames run while the answers arrive, as in the game.
  while (finished < kThreads) Step();
  for (std::thread& thread : nativeSide) thread.join();
  // Answers queued after the last frame of the loop began are still waiting, and this frame runs
  // them.
  Step();

  // Each thread must be heard as 0 to 249 without gaps or repeats; how the threads interleave is
  // left open.
  std::vector<int> inOrder(kAnswersPerThread);
  for (int answer = 0; answer < kAnswersPerThread; ++answer) inOrder[static_cast<std::size_t>(answer)] = answer;
  for (int thread = 0; thread < kThreads; ++thread)
    EXPECT_EQ(heard[static_cast<std::size_t>(thread)], inOrder) << "thread " << thread;
  EXPECT_TRUE(allOnMainThread);
}

}  // namespace
}  // namespace game::orvell
