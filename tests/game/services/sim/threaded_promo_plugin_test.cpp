// The desktop's plug-in answers on its own thread, after its delay, and the
// game hears the answers on the main thread: the consent window of a first
// launch, the promotion's card and its close, a second request while one runs.
#include "game/services/sim/threaded_promo_plugin.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "game/services/orvell_promo.h"
#include "tests/support/engine_test.h"

namespace game::sim {
namespace {

using orvell::OrvellPromo;

class ThreadedPromoPluginTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    LoadTestScene([](engine::Scene&) {});
    const std::thread::id mainThread = std::this_thread::get_id();
    const auto hear = [this, mainThread](std::string what) {
      heard.push_back(std::move(what));
      onMainThread = onMainThread && std::this_thread::get_id() == mainThread;
    };
    OrvellPromo::onGDPRResult.Subscribe(
        [hear](orvell::OnGDPRResultArgs args) { hear(args.HasBeenAccepted ? "gdpr accepted" : "gdpr refused"); });
    OrvellPromo::onPromotionResult.Subscribe(
        [hear](orvell::OnPromotionResultArgs args) { hear("result " + std::to_string(args.PromotionResult)); });
    OrvellPromo::onPromotionClosed.Subscribe([hear] { hear("closed"); });
  }

  void Use(ThreadedPromoPlugin& plugin) { OrvellPromo::UseNativePlugin(&plugin); }
  // Lets the plug-in send what is due, then runs the frame that hears it.
  void Settle(ThreadedPromoPlugin& plugin) {
    plugin.WaitUntilIdle();
    Step();
  }

  static PromoPluginSettings Settings(int promotionResult, bool consentAnswered) {
    PromoPluginSettings settings;
    settings.promotionResult = promotionResult;
    settings.answerDelay = 0.0;
    settings.consentAnswered = consentAnswered;
    settings.consentAccepted = true;
    return settings;
  }

  std::vector<std::string> heard;
  bool onMainThread = true;
};

TEST_F(ThreadedPromoPluginTest, AnswersOnItsOwnThreadAndTheGameHearsOnTheMainThread) {
  ThreadedPromoPlugin plugin(Settings(0, true));
  Use(plugin);
  EXPECT_NE(plugin.answeringThread(), std::this_thread::get_id());
  OrvellPromo::RequestOrvellPromo();
  Settle(plugin);
  EXPECT_EQ(heard, std::vector<std::string>{"result 0"});
  EXPECT_TRUE(plugin.cardShowing());
  plugin.CloseCard();
  EXPECT_FALSE(plugin.cardShowing());
  Settle(plugin);
  EXPECT_EQ(heard, (std::vector<std::string>{"result 0", "closed"}));
  EXPECT_TRUE(onMainThread);
}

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
  plugin.AnswerConsent(GetParam().accepted);
  Settle(plugin);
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
  plugin.AnswerConsent(false);
  Settle(plugin);
  EXPECT_EQ(heard, std::vector<std::string>{"gdpr refused"});
}

}  // namespace
}  // namespace game::sim
