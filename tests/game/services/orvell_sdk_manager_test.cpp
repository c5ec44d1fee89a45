// The start scene's promotion manager: which answers of the plug-in take the
// player on to the game, that the switch happens once whatever follows, that
// a video promotion silences the game until then, and that the game goes on
// by itself when the plug-in never answers.
#include "game/services/orvell_sdk_manager.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "game/services/orvell_java_names.h"
#include "game/services/orvell_promo.h"
#include "game/sound/sound_manager.h"
#include "tests/game/services/scripted_java_bridge.h"
#include "tests/support/engine_test.h"

namespace game::orvell {
namespace {

namespace names = java;

// Runs the start scene's manager and watches whether and when it switches to the scene registered
// as "Game". StartWith chooses the plug-in, loads the manager's scene and steps once, which makes
// the manager request the promotion; Answer and Close work only after that, since they look up the
// proxies of that request. Their effect shows only after a further step. gameBuilds counts how
// often the game scene was built, which reveals a second switch that InGame alone would miss.
class OrvellSDKManagerTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::SceneManager::Register("Game", [this](engine::Scene&) {
      ++gameBuilds;
      engine::GameObject::Create("Game content");
    });
  }

  void StartWith(testing::ScriptedJavaBridge* nativePlugin) {
    // Must come before the scene is stepped, because the manager requests the promotion from
    // whichever plug-in is set at its start. Null selects the desktop simulation.
    OrvellPromo::UseNativePlugin(nativePlugin);
    LoadTestScene([this](engine::Scene&) {
      manager = &engine::GameObject::Create("OrvellSDKManager").AddComponent<OrvellSDKManager>();
    });
    Step();  // the manager starts and requests the promotion
  }

  void Answer(int result) { plugin.Last(names::SHOW_PROMOTION).proxy(0).Invoke(names::ON_RESULT, result); }
  void Close() { plugin.Last(names::SHOW_PROMOTION).proxy(1).Invoke(names::ON_CALLBACK, {}); }
  bool InGame() const { return engine::SceneManager::GetActiveScene().name() == "Game"; }

  testing::ScriptedJavaBridge plugin;
  OrvellSDKManager* manager = nullptr;
  int gameBuilds = 0;
};

TEST_F(OrvellSDKManagerTest, TheDesktopSimulationGoesToTheGameATenthOfASecondLater) {
  StartWith(nullptr);
  EXPECT_TRUE(log.Contains(engine::log::Level::Info, "OrvellPromotionController > START"));
  EXPECT_TRUE(log.Contains(engine::log::Level::Info, "OrvellSDK > Promotion shown."));
  EXPECT_TRUE(log.Contains(engine::log::Level::Info,
                           "OrvellPromotionController > OnPromotionResult : Invoked. Result : PROMOTION_LOADED"));
  EXPECT_FALSE(InGame());
  // The simulation has already answered, so the delay is running: at 0.05 s the switch is still to
  // come, and with the next 0.1 s the total of 0.15 s is past the tenth of a second.
  StepSeconds(0.05);
  EXPECT_FALSE(InGame());
  StepSeconds(0.1);
  EXPECT_TRUE(InGame());
  EXPECT_EQ(gameBuilds, 1);
}

struct OutcomeCase {
  const char* what;
  int result;
  bool closed;
  bool goesToTheGame;
};

class PromotionOutcomes : public OrvellSDKManagerTest, public ::testing::WithParamInterface<OutcomeCase> {};

// Results 0 and 1 mean a promotion is on screen, so the switch waits for the close. Results 2, 3
// and 4 leave nothing to close and switch by themselves. Result 5 does not switch within the
// second tested.
TEST_P(PromotionOutcomes, GoToTheGameOnlyOnceThePromotionIsOver) {
  StartWith(&plugin);
  Answer(GetParam().result);
  // No frame runs between the answer and the close, so both reach the manager from the same wait,
  // result first.
  if (GetParam().closed) Close();
  // One second is well past the short switch delay and well short of the 8 s fallback, so a switch
  // seen here comes from the answer and not from the timeout.
  StepSeconds(1.0);
  EXPECT_EQ(InGame(), GetParam().goesToTheGame) << GetParam().what;
  EXPECT_EQ(gameBuilds, GetParam().goesToTheGame ? 1 : 0) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Results, PromotionOutcomes,
    ::testing::Values(OutcomeCase{"loaded, still showing", 0, false, false},
                      OutcomeCase{"loaded and closed", 0, true, true},
                      OutcomeCase{"video, still showing", 1, false, false},
                      OutcomeCase{"video and closed", 1, true, true},
                      OutcomeCase{"failed", 2, false, true}, OutcomeCase{"consent accepted", 3, false, true},
                      OutcomeCase{"consent refused", 4, false, true},
                      OutcomeCase{"already in progress", 5, false, false}),
    [](const auto& testCase) { return testing::TestName(testCase.param.what); });

TEST_F(OrvellSDKManagerTest, AConsentAnswerFollowedByACloseSwitchesToTheGameOnce) {
  StartWith(&plugin);
  Answer(OnPromotionResultArgs::__PROMOTION_GDPR_ACCEPTED);
  // Delivers the consent answer by itself, so the close arrives when a switch is already under
  // way.
  Step();
  Close();
  StepSeconds(2.0);
  EXPECT_TRUE(log.Contains(engine::log::Level::Info,
                           "OrvellPromotionController > OnGDPRResult : Invoked. Accepted : True"));
  EXPECT_TRUE(log.Contains(engine::log::Level::Info, "OrvellPromotionController > OnPromotionClosed : Invoked."));
  EXPECT_EQ(log.Count("OrvellSDKManager > LoadScene1"), 1);
  // The shorter text is also part of every "LoadScene1" message, so one of each counts as 1 + 1 =
  // 2.
  EXPECT_EQ(log.Count("OrvellSDKManager > LoadScene"), 2)
      << "LoadScene1 and LoadScene, once each";
  EXPECT_TRUE(InGame());
  EXPECT_EQ(gameBuilds, 1);
}

TEST_F(OrvellSDKManagerTest, AVideoPromotionSilencesTheGameUntilTheSwitch) {
  StartWith(&plugin);
  Answer(OnPromotionResultArgs::PROMOTION_LOADED_WITH_VIDEO);
  Step();
  // The mute is expected as soon as the result is delivered, while the video is still up. The
  // check after the switch makes sure it is lifted again, or the game would stay silent.
  EXPECT_EQ(SoundManager::muters().size(), 1u);
  Close();
  StepSeconds(1.0);
  EXPECT_TRUE(InGame());
  EXPECT_TRUE(SoundManager::muters().empty());
}

TEST_F(OrvellSDKManagerTest, WithNoResultAfterEightSecondsOfRealTimeTheGameGoesOn) {
  StartWith(&plugin);
  // With a timeout of 8 s this stops at about 7.8 s, just before the fallback; the next 0.5 s
  // leads to about 8.3 s, past it.
  StepSeconds(OrvellSDKManager::NO_RESULT_TIMEOUT - 0.2);
  EXPECT_FALSE(InGame());
  StepSeconds(0.5);
  EXPECT_TRUE(InGame());
  EXPECT_TRUE(log.Contains(engine::log::Level::Warning, "No promotion result after 8 s"));
  // The plug-in still holds the proxies of the first request, so it can answer after the game has
  // moved on; the switch count must stay at 1.
  Answer(OnPromotionResultArgs::PROMOTION_LOADED);
  Close();
  StepSeconds(1.0);
  EXPECT_EQ(log.Count("OrvellSDKManager > LoadScene1"), 1) << "a late answer switches nothing again";
}

TEST_F(OrvellSDKManagerTest, AResultInTimeStopsTheFallback) {
  StartWith(&plugin);
  Answer(OnPromotionResultArgs::PROMOTION_LOADED);
  // Waits about 9 s, a second beyond the timeout. The result alone must cancel the fallback, since
  // no close was sent.
  StepSeconds(OrvellSDKManager::NO_RESULT_TIMEOUT + 1.0);
  EXPECT_FALSE(InGame()) << "the card is still up: the player closes it";
  EXPECT_FALSE(log.Contains(engine::log::Level::Warning, "No promotion result"));
}

}  // namespace
}  // namespace game::orvell
