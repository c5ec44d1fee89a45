// The plug-in's overlays in the game window: they show the consent window and
// the promotion card exactly while the plug-in has them up, a player's taps on
// their buttons answer the plug-in, the answer is remembered for the next
// launch, and while either shows no touch reaches the game beneath.
#include "game/services/sim/promo_overlays.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/settings/stored_settings.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/services/orvell_promo.h"
#include "game/services/sim/promo_consent_memory.h"
#include "tests/support/engine_test.h"

namespace game::sim {
namespace {

using orvell::OrvellPromo;
using Showing = PromoOverlays::Showing;

// The fixture lays the overlays over a game canvas, subscribes to the plug-in's events and
// requests a promotion; the tests then step time and tap. Taps go in as touches, not as direct
// calls to a button's handler, so hit testing and the blocking of the game beneath are exercised
// too. What the plug-in raises collects in heard in order, and clicks that get through to the game
// add to gameClicks. The tests step a tenth of a second to either side of this delay to see the
// state before and after an answer.
constexpr double kAnswerDelay = 0.5;

class PromoOverlaysTest : public engine::testing::EngineTest {
 protected:
  // The overlays on a first launch in a consent country, over a game whose
  // one full-screen button counts its clicks; the promotion is requested.
  void Start(bool consentAnswered = false) {
    PromoPluginSettings settings;
    settings.answerDelay = kAnswerDelay;
    settings.consentAnswered = consentAnswered;
    // One flag sets both, so Start(true) stands for a player who accepted on an earlier run, and
    // the consent window is skipped.
    settings.consentAccepted = consentAnswered;
    LoadTestScene([this, &settings](engine::Scene&) {
      overlays = &PromoOverlays::Create(settings);
      engine::GameObject& game = engine::GameObject::Create("Game Canvas");
      game.AddComponent<engine::Canvas>();
      engine::GameObject& button = engine::GameObject::Create("Play", game.transform());
      engine::RectTransform& rect = engine::RectTransform::Of(button);
      // Anchors on opposite corners with no extra size stretch the button over the whole screen,
      // so a tap let through anywhere is counted.
      rect.anchorMin({0.0f, 0.0f});
      rect.anchorMax({1.0f, 1.0f});
      rect.sizeDelta({0.0f, 0.0f});
      button.AddComponent<engine::Image>();
      button.AddComponent<engine::Button>().onClick.Subscribe([this] { ++gameClicks; });
    });
    OrvellPromo::onGDPRResult.Subscribe(
        [this](orvell::OnGDPRResultArgs args) { heard.push_back(args.HasBeenAccepted ? "accepted" : "refused"); });
    OrvellPromo::onPromotionResult.Subscribe(
        [this](orvell::OnPromotionResultArgs args) { heard.push_back("result " + std::to_string(args.PromotionResult)); });
    OrvellPromo::onPromotionClosed.Subscribe([this] { heard.push_back("closed"); });
    // The request comes after the subscriptions, so nothing raised in reply can go unheard.
    OrvellPromo::RequestOrvellPromo();
  }

  // A finger's tap at the middle of `button`, as a player's.
  void Tap(const engine::Button& button) { Tap(Middle(button)); }
  void Tap(engine::Vector2 point) {
    // Down and up fall in separate frames, so the interface sees a press and then a release; a
    // whole tap therefore costs two frames.
    Press(0, point);
    Step();
    Release(0);
    Step();
  }
  static engine::Vector2 Middle(const engine::Button& button) {
    // Corners 0 and 2 are diagonal, so their average is the centre: (100, 200) and (300, 260) give
    // (200, 230).
    const auto corners = engine::RectTransform::Of(button.gameObject()).GetWorldCorners();
    return engine::Vector2((corners[0] + corners[2]) * 0.5f);
  }

  PromoOverlays* overlays = nullptr;
  std::vector<std::string> heard;
  int gameClicks = 0;
};

// heard is everything the plug-in has raised by the time the card is up, in order; remembered is
// the text stored under the consent key.
struct AnswerCase {
  const char* button;
  bool accepted;
  std::vector<std::string> heard;
  const char* remembered;
};

class PromoOverlaysFirstLaunch : public PromoOverlaysTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(PromoOverlaysFirstLaunch, ShowTheConsentWindowThenTheCardAndPassTheTapsToThePlugin) {
  Start();
  // 0.4 s is short of the 0.5 s delay; the 0.2 s stepped below brings it to 0.6 s, just past.
  StepSeconds(kAnswerDelay - 0.1);
  EXPECT_EQ(overlays->showing(), Showing::Nothing) << "the plug-in has not answered yet";
  EXPECT_FALSE(overlays->gameObject().GetComponent<engine::Canvas>()->enabled());
  StepSeconds(0.2);
  ASSERT_EQ(overlays->showing(), Showing::ConsentWindow);
  EXPECT_EQ(engine::StoredSettings::HasKey(PromoConsentMemory::KEY), false);

  const bool accept = GetParam().accepted;
  Tap(accept ? overlays->acceptButton() : overlays->refuseButton());
  EXPECT_EQ(overlays->showing(), Showing::Nothing) << "the window goes with the answer";
  // The answer is stored as soon as the tap is done, before the plug-in's own delay has run, so a
  // player who quits at once is not asked again.
  EXPECT_EQ(engine::StoredSettings::GetString(PromoConsentMemory::KEY), GetParam().remembered);
  StepSeconds(kAnswerDelay + 0.1);
  EXPECT_EQ(heard, GetParam().heard);
  ASSERT_EQ(overlays->showing(), Showing::PromotionCard);

  Tap(overlays->closeButton());
  EXPECT_EQ(overlays->showing(), Showing::Nothing);
  StepSeconds(kAnswerDelay + 0.1);
  // The whole list was compared before the close, so the last entry is enough here.
  EXPECT_EQ(heard.back(), "closed");
  // The consent and close taps both landed above the full-screen game button, so a leak of either
  // would show here.
  EXPECT_EQ(gameClicks, 0);
}

INSTANTIATE_TEST_SUITE_P(Answers, PromoOverlaysFirstLaunch,
                         ::testing::Values(AnswerCase{"Accept", true, {"accepted", "result 3"}, "accepted"},
                                           AnswerCase{"Refuse", false, {"refused", "result 4"}, "refused"}),
                         [](const auto& testCase) { return std::string(testCase.param.button); });

TEST_F(PromoOverlaysTest, WhileTheCardShowsATouchAnywhereIsTheCardsAndTheGameGetsNone) {
  Start(true);
  StepSeconds(kAnswerDelay + 0.1);
  ASSERT_EQ(overlays->showing(), Showing::PromotionCard) << "no consent window for a player who has answered";
  Tap({10.0f, 10.0f});  // a corner of the screen, off the card
  Tap({270.0f, 480.0f});  // the middle of the card
  EXPECT_EQ(gameClicks, 0);
  EXPECT_EQ(overlays->showing(), Showing::PromotionCard) << "only the close button closes it";

  // The tap that closes the card must not count as a game click either: the total of 1 below comes
  // from the corner tap alone.
  Tap(overlays->closeButton());
  Tap({10.0f, 10.0f});
  EXPECT_EQ(gameClicks, 1) << "with the card gone the game takes touches again";
}

TEST_F(PromoOverlaysTest, AreMadeOncePerRunAndServeAsThePromotionPlugin) {
  Start(true);
  PromoPluginSettings other;
  other.inConsentCountry = false;
  EXPECT_EQ(&PromoOverlays::Create(other), overlays);
  EXPECT_TRUE(OrvellPromo::IsInGDPRCountry()) << "the first plug-in answers, with its own settings";
  // The overlays live outside the test scene they were created in, so loading another scene does
  // not take them away.
  EXPECT_EQ(overlays->gameObject().scene().name(), "DontDestroyOnLoad");
}

}  // namespace
}  // namespace game::sim
