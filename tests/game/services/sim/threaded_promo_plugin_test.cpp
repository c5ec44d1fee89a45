// The desktop's plug-in answers on its own thread once its delay has passed
// on the engine's clock, and the game hears the answers on the main thread:
// the consent window of a first launch, the promotion's card and its close,
// a second request while one runs.
#include "game/services/sim/threaded_promo_plugin.h"

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/time/time.h"
#include "game/services/orvell_java_names.h"
#include "game/services/orvell_promo.h"
#include "tests/support/engine_test.h"

namespace game::sim {
namespace {

using orvell::OrvellPromo;

// Runs ThreadedPromoPlugin behind OrvellPromo and records, in order, what the game's events
// deliver. A request goes through OrvellPromo to the plug-in, AdvanceClock lets its thread send
// what has come due, and the next engine frame raises the events, whose subscribers append to
// `heard`. Tests therefore request or answer, settle, and only then read `heard`. The witness
// proxy skips OrvellPromo and its frame, to look at the plug-in's own timing and thread.
class ThreadedPromoPluginTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    LoadTestScene([](engine::Scene&) {});
    const std::thread::id mainThread = std::this_thread::get_id();
    // Each subscriber below captures its own copy of this lambda, since the local one ends with
    // SetUp.
    const auto hear = [this, mainThread](std::string what) {
      heard.push_back(std::move(what));
      // Latches: one call on another thread leaves it false for the rest of the test. It is also
      // true when nothing was heard, so it means something only beside a check of `heard`.
      onMainThread = onMainThread && std::this_thread::get_id() == mainThread;
    };
    OrvellPromo::onGDPRResult.Subscribe(
        [hear](orvell::OnGDPRResultArgs args) { hear(args.HasBeenAccepted ? "gdpr accepted" : "gdpr refused"); });
    OrvellPromo::onPromotionResult.Subscribe(
        [hear](orvell::OnPromotionResultArgs args) { hear("result " + std::to_string(args.PromotionResult)); });
    OrvellPromo::onPromotionClosed.Subscribe([hear] { hear("closed"); });
  }

  void Use(ThreadedPromoPlugin& plugin) { OrvellPromo::UseNativePlugin(&plugin); }
  // Lets the plug-in send what is due on the engine's clock, then runs the
  // frame that hears it.
  void Settle(ThreadedPromoPlugin& plugin) {
    // The clock goes first, so that answers due now are already sent when the frame runs. The
    // other way round they would wait for one more frame.
    plugin.AdvanceClock(engine::Time::realtimeSinceStartup());
    Step();
  }
  // Frames of `seconds` in all, the plug-in's clock advanced in each, as the
  // game's overlays advance it.
  void PlayFor(ThreadedPromoPlugin& plugin, double seconds) {
    const double until = engine::Time::realtimeSinceStartup() + seconds;
    // The slack absorbs rounding in the summed frame times: at 0.9999999999 of a wanted 1.0 the
    // loop stops instead of playing one more frame.
    while (engine::Time::realtimeSinceStartup() < until - 1e-9) {
      // Here the frame comes before the clock, the reverse of Settle, so the last time handed over
      // is the end time. An answer sent in that last round has not been through a frame yet.
      Step();
      plugin.AdvanceClock(engine::Time::realtimeSinceStartup());
    }
  }

  static PromoPluginSettings Settings(int promotionResult, bool consentAnswered) {
    PromoPluginSettings settings;
    settings.promotionResult = promotionResult;
    // With no delay an answer is due at the first clock advance, so a single Settle is enough. The
    // timing tests set 1.0 instead.
    settings.answerDelay = 0.0;
    settings.consentAnswered = consentAnswered;
    settings.consentAccepted = true;
    return settings;
  }

  std::vector<std::string> heard;
  bool onMainThread = true;
};

// A proxy handed straight to the plug-in: what it was sent, on which thread,
// and at what time of the plug-in's clock.
class WitnessProxy : public JavaProxy {
 public:
  WitnessProxy() : JavaProxy("witness") {}
  void Invoke(std::string_view, const JavaValue& argument) override {
    // Invoke runs on the plug-in's thread while the test reads through received() on the main
    // thread.
    const std::lock_guard<std::mutex> guard(lock);
    sentOn = std::this_thread::get_id();
    // An argument that is not an int leaves `sent` empty, and the optional keeps "nothing sent"
    // apart from a result of 0.
    if (const int* result = std::get_if<int>(&argument)) sent = *result;
  }
  std::optional<int> received() {
    const std::lock_guard<std::mutex> guard(lock);
    return sent;
  }

  std::mutex lock;
  std::optional<int> sent;
  std::thread::id sentOn;
};

TEST_F(ThreadedPromoPluginTest, AnswersWhenItsDelayHasPassedOnTheEnginesClockAndNotBefore) {
  PromoPluginSettings settings = Settings(2, true);
  settings.answerDelay = 1.0;
  ThreadedPromoPlugin plugin(settings);
  const auto result = std::make_shared<WitnessProxy>();
  plugin.FindClass(orvell::java::HELPER_CLASS)
      ->CallStatic(orvell::java::SHOW_PROMOTION, {result, std::make_shared<WitnessProxy>()});
  // Stops 0.05 s short of the due time, as the last frame may overshoot the end. The next 0.1 s
  // then carries the clock past 1 s.
  PlayFor(plugin, 0.95);
  EXPECT_EQ(result->received(), std::nullopt) << "due at 1 s of the engine's real time";
  PlayFor(plugin, 0.1);
  EXPECT_EQ(result->received(), 2) << "sent by the time the clock was handed 1 s";
  // Read without the lock, but after received() has returned the value: Invoke wrote both fields
  // under that lock, so the thread id is visible here as well.
  EXPECT_EQ(result->sentOn, plugin.answeringThread());
}

TEST_F(ThreadedPromoPluginTest, AClockHandedNoTimeSendsNothingAheadOfIt) {
  PromoPluginSettings settings = Settings(2, true);
  settings.answerDelay = 1.0;
  ThreadedPromoPlugin plugin(settings);
  Use(plugin);
  OrvellPromo::RequestOrvellPromo();
  StepSeconds(3.0);  // the engine's clock runs, but nobody hands it to the plug-in
  EXPECT_TRUE(heard.empty());
  Settle(plugin);
  EXPECT_EQ(heard, std::vector<std::string>{"result 2"}) << "heard in the frame after the clock reached it";
  EXPECT_TRUE(onMainThread);
}

TEST_F(ThreadedPromoPluginTest, AnswersOnItsOwnThreadAndTheGameHearsOnTheMainThread) {
  ThreadedPromoPlugin plugin(Settings(0, true));
  Use(plugin);
  // Without this, hearing everything on the main thread would prove nothing about the hand-over
  // between threads.
  EXPECT_NE(plugin.answeringThread(), std::this_thread::get_id());
  OrvellPromo::RequestOrvellPromo();
  Settle(plugin);
  EXPECT_EQ(heard, std::vector<std::string>{"result 0"});
  EXPECT_TRUE(plugin.cardShowing());
  plugin.CloseCard();
  // The card is gone as soon as CloseCard returns, while the game hears "closed" only after the
  // next Settle.
  EXPECT_FALSE(plugin.cardShowing());
  Settle(plugin);
  EXPECT_EQ(heard, (std::vector<std::string>{"result 0", "closed"}));
  EXPECT_TRUE(onMainThread);
}

// `heard` is the full expected list up to the moment the card shows; the later "closed" is checked
// apart.
struct FirstLaunchCase {
  bool accepted;
  std::vector<std::string> heard;
};

class ThreadedPromoPluginFirstLaunch : public ThreadedPromoPluginTest,
                                       public ::testing::WithParamInterface<FirstLaunchCase> {};

TEST_P(ThreadedPromoPluginFirstLaunch, AsksForConsentBeforeTheCard) {
  ThreadedPromoPlugin plugin(Settings(0, false));
  Use(plugin);
  OrvellPromo::RequestOrvellPromo();
  Settle(plugin);
  EXPECT_TRUE(plugin.consentWindowShowing());
  EXPECT_FALSE(plugin.cardShowing());
  EXPECT_TRUE(heard.empty());
  // Empty means not answered yet, which is different from false, a refusal.
  EXPECT_EQ(plugin.consentAnswer(), std::nullopt);
  plugin.AnswerConsent(GetParam().accepted);
  EXPECT_EQ(plugin.consentAnswer(), GetParam().accepted);
  Settle(plugin);
  // The consent answer is heard before the promotion's result, and the choice changes that result:
  // 3 when accepted, 4 when refused. The card follows in both cases.
  EXPECT_EQ(heard, GetParam().heard);
  EXPECT_FALSE(plugin.consentWindowShowing());
  EXPECT_TRUE(plugin.cardShowing());
  plugin.CloseCard();
  Settle(plugin);
  EXPECT_EQ(heard.back(), "closed");
  EXPECT_TRUE(onMainThread);
}

INSTANTIATE_TEST_SUITE_P(Answers, ThreadedPromoPluginFirstLaunch,
                         ::testing::Values(FirstLaunchCase{true, {"gdpr accepted", "result 3"}},
                                           FirstLaunchCase{false, {"gdpr refused", "result 4"}}),
                         [](const auto& testCase) { return testCase.param.accepted ? "Accepted" : "Refused"; });

TEST_F(ThreadedPromoPluginTest, ASecondRequestWhileOneRunsIsAnsweredAlreadyInProgress) {
  ThreadedPromoPlugin plugin(Settings(0, true));
  Use(plugin);
  OrvellPromo::RequestOrvellPromo();
  // Made before the clock is advanced, so the first request is still unanswered even with a delay
  // of zero. Its own answer, 5, comes after the first one's 0.
  OrvellPromo::RequestOrvellPromo();
  Settle(plugin);
  EXPECT_EQ(heard, (std::vector<std::string>{"result 0", "result 5"}));
}

TEST_F(ThreadedPromoPluginTest, AFailedPromotionShowsNoCard) {
  ThreadedPromoPlugin plugin(Settings(2, true));
  Use(plugin);
  OrvellPromo::RequestOrvellPromo();
  Settle(plugin);
  EXPECT_EQ(heard, std::vector<std::string>{"result 2"});
  EXPECT_FALSE(plugin.cardShowing());
  // Called on purpose with no card up: it must not queue a "closed".
  plugin.CloseCard();
  Settle(plugin);
  EXPECT_EQ(heard, std::vector<std::string>{"result 2"}) << "no card, no close";
}

TEST_F(ThreadedPromoPluginTest, TheConsentButtonsWindowIsAnsweredWithThePlayersChoice) {
  ThreadedPromoPlugin plugin(Settings(0, true));
  Use(plugin);
  OrvellPromo::ShowGDPR();
  Settle(plugin);
  ASSERT_TRUE(plugin.consentWindowShowing());
  // The settings say consent was already given, so hearing a refusal shows that the new choice is
  // what gets reported. No result follows, because no promotion was requested.
  plugin.AnswerConsent(false);
  Settle(plugin);
  EXPECT_EQ(heard, std::vector<std::string>{"gdpr refused"});
}

}  // namespace
}  // namespace game::sim
