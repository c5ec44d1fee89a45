// The heads-up display of the real game: the sound and vibration toggles in
// the settings panel silence the game and keep their state when the game is
// closed and started again, the About button opens the game's page, and the
// reset button puts the figure back.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_listener.h"
#include "engine/haptics/haptics.h"
#include "engine/math/vector.h"
#include "engine/platform/application.h"
#include "engine/settings/stored_settings.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/hands/hand_character.h"
#include "game/hands/hands.h"
#include "game/scenes/game_hud.h"
#include "game/sound/sound_manager.h"
#include "game/ui/toggle_button.h"
#include "tests/game/scenes/real_scene_fixture.h"
#include "tests/support/page_recording_platform.h"

namespace game::scenes::testing {
namespace {

constexpr const char* kSettingsButton = "HUD/Settings/Button";
constexpr const char* kPanel = "HUD/Settings/Panel";
constexpr const char* kSoundToggle = "HUD/Settings/Panel/Sound";
constexpr const char* kVibrationToggle = "HUD/Settings/Panel/Vibration";
constexpr double kPanelMotion = 0.4;  // the panel's opening or closing, and a little more

class HudTest : public RealSceneTest {
 protected:
  // Waits for the game scene's interface.
  void WaitForTheHud() {
    // The element is missing until the game scene has been built, so its presence marks the
    // scene's arrival.
    ASSERT_TRUE(StepHearingUntil([] { return Element(kSettingsButton) != nullptr; })) << "the game never came in";
    StepHearingSeconds(0.2);
  }

  // Looks the element up at each call, so it also works after a restart has built new objects. A
  // failed ASSERT leaves only this function, which is why callers wrap it in
  // ASSERT_NO_FATAL_FAILURE.
  void TapElement(const std::string& path) {
    engine::GameObject* object = Element(path);
    ASSERT_NE(object, nullptr) << path;
    Tap(ScreenPointOf(*object));
  }

  // The panel unfolds by its vertical scale, and only exactly 1 counts as open; a panel still in
  // motion reads as closed, so wait kPanelMotion before asking.
  static bool PanelIsOpen() { return Element(kPanel)->transform().localScale().y == 1.0f; }

  void OpenSettings() {
    ASSERT_NO_FATAL_FAILURE(TapElement(kSettingsButton));
    StepHearingSeconds(kPanelMotion);
    ASSERT_TRUE(PanelIsOpen()) << "the settings panel did not open";
  }

  // Judges by the picture the player sees and not by the stored setting, so the two can be checked
  // against each other.
  static bool ShowsOff(const std::string& toggle) {
    const ToggleButton* button = Element(toggle)->GetComponent<ToggleButton>();
    return button->_image->sprite == button->_offSprite;
  }

  // The loudest sample of a click as the game plays it now, once the clicks
  // of the taps before it have died away.
  float LoudestClick() {
    StepHearingSeconds(0.2);
    SoundManager::instance()->PlaySfx(GameSceneSounds::kButton, true);
    return engine::testing::Loudest(StepHearing());
  }
};

TEST_F(HudTest, TheTogglesSilenceTheGameAndStayOffWhenItIsStartedAgain) {
  ASSERT_NO_FATAL_FAILURE(WaitForTheHud());
  EXPECT_FALSE(PanelIsOpen()) << "the settings panel starts closed";
  // Measures the click before anything is switched off, so the silence found later can be put down
  // to the toggle.
  EXPECT_NEAR(LoudestClick(), kButtonLevel, 0.01f);

  ASSERT_NO_FATAL_FAILURE(OpenSettings());
  // Taken while the panel is open, because the tap on the folded panel below needs the place where
  // the toggle used to be.
  const engine::Vector2 soundToggle = ScreenPointOf(*Element(kSoundToggle));
  ASSERT_NO_FATAL_FAILURE(TapElement(kSoundToggle));
  ASSERT_NO_FATAL_FAILURE(TapElement(kVibrationToggle));
  // The fallback is 1, so a key that was never written fails the check; only a stored 0 passes.
  // The checks at the end of the test turn this round, with fallback 0 and expected 1.
  EXPECT_EQ(engine::StoredSettings::GetInt(SOUND_ON_KEY, 1), 0);
  EXPECT_EQ(engine::StoredSettings::GetInt(VIBRATION_ON_KEY, 1), 0);
  ASSERT_NO_FATAL_FAILURE(TapElement(kSettingsButton));
  StepHearingSeconds(kPanelMotion);
  EXPECT_FALSE(PanelIsOpen()) << "the settings panel did not close";
  // Had the folded toggle still taken the tap, the setting would have flipped back to 1.
  Tap(soundToggle);
  EXPECT_EQ(engine::StoredSettings::GetInt(SOUND_ON_KEY, 1), 0) << "the folded panel took a tap";

  // The same checks run twice: the first pass looks at the running game and then restarts it, the
  // second looks at the new game, which can know the choice only from the stored settings.
  for (const bool restarted : {false, true}) {
    SCOPED_TRACE(restarted ? "started again" : "as switched off");
    EXPECT_EQ(LoudestClick(), 0.0f) << "the game is not silent";
    EXPECT_EQ(engine::AudioListener::volume(), 0.0f);
    EXPECT_FALSE(engine::Haptics::enabled());
    EXPECT_TRUE(ShowsOff(kSoundToggle));
    EXPECT_TRUE(ShowsOff(kVibrationToggle));
    if (!restarted) {
      RestartGame();
      ASSERT_NO_FATAL_FAILURE(WaitForTheHud());
    }
  }

  ASSERT_NO_FATAL_FAILURE(OpenSettings());
  ASSERT_NO_FATAL_FAILURE(TapElement(kSoundToggle));
  ASSERT_NO_FATAL_FAILURE(TapElement(kVibrationToggle));
  EXPECT_NEAR(LoudestClick(), kButtonLevel, 0.01f) << "the sound did not come back";
  EXPECT_TRUE(engine::Haptics::enabled());
  EXPECT_FALSE(ShowsOff(kSoundToggle));
  EXPECT_EQ(engine::StoredSettings::GetInt(SOUND_ON_KEY, 0), 1);
  EXPECT_EQ(engine::StoredSettings::GetInt(VIBRATION_ON_KEY, 0), 1);
}

TEST_F(HudTest, TheAboutButtonOpensTheGamesPageSetInTheScene) {
  engine::testing::PageRecordingPlatform platform;
  // Installed before the tap, so the request to open a page is recorded here.
  engine::Application::platform(&platform);
  ASSERT_NO_FATAL_FAILURE(WaitForTheHud());
  ASSERT_NO_FATAL_FAILURE(OpenSettings());
  ASSERT_NO_FATAL_FAILURE(TapElement("HUD/Settings/Panel/About"));
  // The whole list is compared, so a second opening or another page fails as well.
  EXPECT_EQ(platform.opened, std::vector<std::string>{assets->settings.aboutPageUrl});
  // A search backwards from position 0 can match only at the very start, so this asks whether the
  // address begins with the scheme.
  EXPECT_EQ(assets->settings.aboutPageUrl.rfind("https://", 0), 0u) << "the game's page is not a secure web page";
  engine::Application::platform(nullptr);
}

// Every fingertip of both hands, where it is now.
std::array<engine::Vector3, 2 * kFingerCount> Fingertips() {
  // The left hand fills the first kFingerCount places and the right hand follows in the same
  // finger order, so equal indices in two snapshots mean the same fingertip.
  std::array<engine::Vector3, 2 * kFingerCount> tips;
  const Hands& hands = *Hands::instance();
  for (int finger = 0; finger < kFingerCount; ++finger) {
    tips[static_cast<std::size_t>(finger)] = hands.GetHand(HandSide::Left)->GetTipPosition(finger);
    tips[static_cast<std::size_t>(kFingerCount + finger)] = hands.GetHand(HandSide::Right)->GetTipPosition(finger);
  }
  return tips;
}

// Takes the largest distance and not the average, so one finger out of place is enough to show.
float FarthestApart(const std::array<engine::Vector3, 2 * kFingerCount>& a,
                    const std::array<engine::Vector3, 2 * kFingerCount>& b) {
  float farthest = 0.0f;
  for (std::size_t i = 0; i < a.size(); ++i) farthest = std::max(farthest, glm::distance(a[i], b[i]));
  return farthest;
}

TEST_F(HudTest, TheResetButtonPutsTheFigureBackOnceACircleHasBeenMoved) {
  ASSERT_NO_FATAL_FAILURE(PlayUntilCirclesAreIn());
  GameManager& manager = *GameManager::instance();
  const ShadowFigure* figure = manager.currentFigure;
  // A copy of the positions, which stays as it is while the hands move.
  const auto start = Fingertips();
  engine::GameObject* reset = Element("HUD/Reset");
  ASSERT_NE(reset, nullptr);
  const engine::Button& button = *reset->GetComponent<engine::Button>();
  EXPECT_FALSE(button.interactable) << "nothing to reset before a circle has moved";

  // A circle dragged away from its fingertip's place and let go.
  CircleController& circle = *CirclesShown().front();
  const engine::Vector2 from(circle.transform().position());
  const engine::Vector2 to = from + engine::Vector2(70.0f, -50.0f);
  Press(0, from);
  StepHearing();
  // Twelve moves of about 5.8 pixels right and 4.2 down, one per heard frame, make up the drag; at
  // frame 12 the fraction is 1 and the pointer stands exactly on the target.
  for (int frame = 1; frame <= 12; ++frame) {
    Move(0, from + (to - from) * (static_cast<float>(frame) / 12.0f));
    StepHearing();
  }
  Release(0);
  StepHearingSeconds(0.3);
  const float moved = FarthestApart(start, Fingertips());
  // The final check measures against this distance, so it would mean nothing if the finger had
  // hardly moved.
  ASSERT_GT(moved, 0.01f) << "the drag did not move the finger";
  ASSERT_EQ(manager.currentState, GameManager::State::InGame) << "the drag finished the figure";
  EXPECT_TRUE(button.interactable);

  std::vector<const ShadowFigure*> initialised;
  // Subscribed only now, so the figure's first start is not in the list and just the reset's own
  // start is counted.
  manager.OnInitFigure.Subscribe([&](ShadowFigure* again) { initialised.push_back(again); });
  Tap(ScreenPointOf(*reset));
  EXPECT_FALSE(button.interactable) << "a reset locks the button again";
  ASSERT_EQ(initialised, std::vector<const ShadowFigure*>{figure}) << "a reset replays the same figure, once";
  // Waits out the start of the figure, plus half a second for the fingers to settle.
  StepHearingSeconds(GameManager::initDuration + 0.5);
  EXPECT_EQ(manager.currentState, GameManager::State::InGame);
  // The rest may be a twentieth of the drag's effect: after a move of 0.2 the fingertips must be
  // within 0.01 of their start.
  EXPECT_LT(FarthestApart(start, Fingertips()), moved * 0.05f) << "the fingers are not back where they started";
}

}  // namespace
}  // namespace game::scenes::testing
