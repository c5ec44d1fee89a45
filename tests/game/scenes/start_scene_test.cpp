// The game's start as a player meets it: the splash, the consent window on
// the first launch only, then the promotion card, then one switch to the
// game, whose settings panel can open the consent window again; and the game
// going on by itself when the promotion plug-in never answers.
#include "game/scenes/start_scene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/find_objects.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/runtime/runtime.h"
#include "engine/settings/stored_settings.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/scenes/game_scene_assets.h"
#include "game/scenes/scene_names.h"
#include "game/scenes/splash_screen.h"
#include "game/services/orvell_sdk_manager.h"
#include "game/services/sim/promo_consent_memory.h"
#include "game/services/sim/promo_overlays.h"
#include "tests/support/engine_test.h"
#include "tests/support/temporary_folder.h"

namespace game::scenes {
namespace {

namespace fs = std::filesystem;
using Showing = sim::PromoOverlays::Showing;

// The build passes a file's path in KAGEE_SHADOW_SETUP, and only the folder holding it is kept,
// which Launch hands to GameSceneAssets::Load.
const fs::path kScenesFolder = fs::path(KAGEE_SHADOW_SETUP).parent_path();
// Both paths start below the root object named Canvas, as Element looks them up.
constexpr const char* kSettingsButton = "HUD/Settings/Button";
constexpr const char* kPrivacyButton = "HUD/Settings/Panel/Privacy";

// Runs the real start scene with a simulated promotion plug-in. A test calls Launch with the
// plug-in's settings, then steps frames and taps until the active scene is the game. Settings live
// in a file in the case's own folder, so Relaunch can drop everything held in memory and still
// find what the player answered.
class StartSceneTest : public engine::testing::EngineTest {
 protected:
  // The settings file is closed before the fixture's members are destroyed, so it is no longer
  // open when the temporary folder goes.
  void TearDown() override {
    engine::StoredSettings::Close();
    EngineTest::TearDown();
  }

  // The game from its start, on the settings kept in the case's folder.
  void Launch(const sim::PromoPluginSettings& promotion) {
    engine::StoredSettings::Open(folder / "settings.db");
    std::string error;
    assets = GameSceneAssets::Load({kScenesFolder, KAGEE_BAKED_CONTENT}, error);
    ASSERT_NE(assets, nullptr) << error;
    // The scenes take the loaded assets by reference, so `assets` must outlive them. Registration
    // comes before LoadScene, which finds the start scene by name.
    RegisterScenes(*assets, {}, promotion);
    engine::SceneManager::LoadScene(kStartScene);
  }
  // The player leaves and comes back: a new process's game on the same settings.
  void Relaunch(const sim::PromoPluginSettings& promotion) {
    engine::Runtime::SetApplicationPaused(true);
    engine::StoredSettings::Close();
    // The runtime is reset while the assets still exist, because the registered scenes refer to
    // them; only then are they freed and loaded anew. `folder` is left alone, which is what
    // carries the settings over.
    engine::Runtime::Reset();
    assets.reset();
    Launch(promotion);
  }

  // Looked up afresh on each call, so no reference goes stale across a Relaunch. The overlays must
  // already exist, since the result is dereferenced unchecked.
  static sim::PromoOverlays& Overlays() { return *engine::FindObjectOfType<sim::PromoOverlays>(); }
  static bool InGame() { return engine::SceneManager::GetActiveScene().name() == kGameScene; }
  // Null when no root Canvas of the active scene has the path, so a test can wait for an element
  // to appear.
  static engine::GameObject* Element(const std::string& path) {
    for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
      if (root->name() == "Canvas")
        if (engine::Transform* found = root->transform().Find(path)) return &found->gameObject();
    return nullptr;
  }

  // Frames until `done` holds, `seconds` at most; false if it never did.
  template <typename Condition>
  bool StepUntil(Condition done, double seconds) {
    // `done` is tested before each step, so a condition that already holds costs no frame. It runs
    // once more for the return value, so it must bear being called again after it has held.
    for (int frame = 0; frame < static_cast<int>(seconds / kFrameTime) && !done(); ++frame) Step();
    return done();
  }
  // A finger's tap at the middle of `object`, as a player's.
  void Tap(engine::GameObject& object) {
    // Corners 0 and 2 are opposite, so their mean is the middle: (100, 40) and (180, 80) give
    // (140, 60). Press and release each get a frame of their own, so the interface sees the finger
    // down before it sees it lifted.
    const auto corners = engine::RectTransform::Of(object).GetWorldCorners();
    Press(0, engine::Vector2((corners[0] + corners[2]) * 0.5f));
    Step();
    Release(0);
    Step();
  }

  // A player who has not answered yet is shown the consent window, answers
  // it, then closes the promotion card.
  void AnswerThenCloseTheCard(bool accept) {
    // A failed ASSERT leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
    // stop the test as well.
    ASSERT_TRUE(StepUntil([] { return Overlays().showing() == Showing::ConsentWindow; }, 2.0));
    Tap((accept ? Overlays().acceptButton() : Overlays().refuseButton()).gameObject());
    ASSERT_TRUE(StepUntil([] { return Overlays().showing() == Showing::PromotionCard; }, 2.0));
    Tap(Overlays().closeButton().gameObject());
  }

  engine::testing::TemporaryFolder folder;
  std::unique_ptr<GameSceneAssets> assets;
};

TEST_F(StartSceneTest, OnTheFirstLaunchTheConsentWindowThenTheCardThenOneSwitchToTheGame) {
  Launch({});
  Step();
  EXPECT_NE(engine::FindObjectOfType<SplashScreen>(), nullptr) << "the splash shows from the first frame";
  ASSERT_NO_FATAL_FAILURE(AnswerThenCloseTheCard(true));
  ASSERT_TRUE(StepUntil(&StartSceneTest::InGame, 2.0));
  // A further second in the game gives a second switch the time to show up in the log before the
  // count.
  StepSeconds(1.0);
  EXPECT_EQ(log.Count("OrvellSDKManager > LoadScene1"), 1) << "the answer and the close switch once";
  EXPECT_EQ(engine::StoredSettings::GetString(sim::PromoConsentMemory::KEY), "accepted");

  const double fadeOut =
      orvell::OrvellSDKManager::SPLASHSCREN_FADE_OUT_DELAY + orvell::OrvellSDKManager::SPLASHSCREN_FADE_OUT_DURATION;
  StepSeconds(fadeOut + 0.1);
  EXPECT_EQ(engine::FindObjectOfType<SplashScreen>(), nullptr) << "faded out and put away";
}

TEST_F(StartSceneTest, ASecondLaunchRemembersTheAnswerAndShowsOnlyTheCard) {
  Launch({});
  ASSERT_NO_FATAL_FAILURE(AnswerThenCloseTheCard(false));
  ASSERT_TRUE(StepUntil(&StartSceneTest::InGame, 2.0));

  Relaunch({});
  bool consentAsked = false;
  ASSERT_TRUE(StepUntil(
      [&] {
        // Once true it stays true, so a consent window seen in even one frame before the card is
        // remembered.
        consentAsked = consentAsked || Overlays().showing() == Showing::ConsentWindow;
        return Overlays().showing() == Showing::PromotionCard;
      },
      2.0));
  EXPECT_FALSE(consentAsked);
  // A missing answer reads as acceptance here and fails the check, so only a stored refusal
  // passes.
  EXPECT_FALSE(Overlays().plugin().consentAnswer().value_or(true)) << "the refusal of the first launch";
}

TEST_F(StartSceneTest, WithASilentPluginTheGameGoesOnAfterEightSecondsOfRealTime) {
  sim::PromoPluginSettings silent;
  // Far longer than the test runs, so only the timeout can bring the game in.
  silent.answerDelay = 60.0;
  Launch(silent);
  // The two checks straddle the timeout: at 8 s, the first falls at about 7.8 s and the second at
  // about 8.3 s.
  StepSeconds(orvell::OrvellSDKManager::NO_RESULT_TIMEOUT - 0.2);
  EXPECT_FALSE(InGame());
  EXPECT_EQ(Overlays().showing(), Showing::Nothing);
  StepSeconds(0.5);
  EXPECT_TRUE(InGame());
  EXPECT_TRUE(log.Contains(engine::log::Level::Warning, "No promotion result after 8 s"));
}

struct PrivacyCase {
  const char* what;
  bool inConsentCountry;
};

class StartScenePrivacy : public StartSceneTest, public ::testing::WithParamInterface<PrivacyCase> {};

TEST_P(StartScenePrivacy, TheSettingsPanelsPrivacyButtonReopensTheConsentWindowWhereThereIsOne) {
  sim::PromoPluginSettings promotion;
  promotion.inConsentCountry = GetParam().inConsentCountry;
  // With consent already answered and the promotion failing, the start needs no taps, and the wait
  // below goes straight to the game.
  promotion.consentAnswered = true;
  promotion.promotionResult = orvell::OnPromotionResultArgs::PROMOTION_FAILED_UNDEFINED_ERROR;
  Launch(promotion);
  ASSERT_TRUE(StepUntil([] { return InGame() && Element(kSettingsButton) != nullptr; }, 3.0));
  StepSeconds(0.2);
  engine::GameObject* privacy = Element(kPrivacyButton);
  ASSERT_NE(privacy, nullptr);
  // activeSelf reads the button's own flag, whatever its parents' state, as the panel has not been
  // opened yet.
  ASSERT_EQ(privacy->activeSelf(), GetParam().inConsentCountry) << "hidden outside the consent countries";
  if (!GetParam().inConsentCountry) return;

  Tap(*Element(kSettingsButton));
  StepSeconds(0.4);  // the panel unrolls
  Tap(*privacy);
  ASSERT_TRUE(StepUntil([] { return Overlays().showing() == Showing::ConsentWindow; }, 2.0));
  Tap(Overlays().refuseButton().gameObject());
  EXPECT_EQ(engine::StoredSettings::GetString(sim::PromoConsentMemory::KEY), "refused");
}

// The names become test name suffixes, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Countries, StartScenePrivacy,
                         ::testing::Values(PrivacyCase{"ConsentCountry", true}, PrivacyCase{"Elsewhere", false}),
                         [](const auto& testCase) { return std::string(testCase.param.what); });

}  // namespace
}  // namespace game::scenes
