// The settings panel's two aids to play in the real game: "Guide sound" and
// "High contrast" start off, a tap switches each on, and they stay on when the
// game is closed and started again; on, a dragged circle is heard and the
// circles take the high-contrast palette by their numbers, which every
// circle shows whatever the setting.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/settings/stored_settings.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/guide/guide_sound.h"
#include "game/scenes/game_hud.h"
#include "game/ui/toggle_button.h"
#include "tests/game/scenes/real_scene_fixture.h"

namespace game::scenes::testing {
namespace {

constexpr const char* kSettingsButton = "HUD/Settings/Button";
constexpr const char* kGuideSoundToggle = "HUD/Settings/Panel/Guide Sound";
constexpr const char* kHighContrastToggle = "HUD/Settings/Panel/High Contrast";
constexpr double kPanelMotion = 0.4;  // the panel's opening, and a little more

class GuideSettingsTest : public RealSceneTest {
 protected:
  void TapElement(const std::string& path) {
    engine::GameObject* object = Element(path);
    ASSERT_NE(object, nullptr) << path;
    Tap(ScreenPointOf(*object));
  }

  static bool ShowsOn(const std::string& toggle) {
    const ToggleButton* button = Element(toggle)->GetComponent<ToggleButton>();
    return button->_image->sprite == button->_onSprite;
  }

  // Every circle of the figure shows its number, 1 first, in the order the
  // controller manager counts them; each takes its palette colour when `contrasted`.
  void ExpectNumberedCircles(bool contrasted) const {
    int numbered = 0;
    for (const CircleController* circle : UIManager::instance()->Controllers()) {
      if (circle->number() == 0) continue;
      SCOPED_TRACE(circle->gameObject().name());
      ++numbered;
      ASSERT_NE(circle->numberLbl, nullptr);
      EXPECT_EQ(circle->numberLbl->text, std::to_string(circle->number()));
      const engine::Color palette = UIManager::NumberColor(assets->settings.circleHighContrastPalette, circle->number());
      EXPECT_EQ(circle->touchOffColor == palette, contrasted);
    }
    EXPECT_EQ(numbered, static_cast<int>(CirclesShown().size()));
  }
};

TEST_F(GuideSettingsTest, BothStartOffSwitchOnAndStayOnWhenTheGameIsStartedAgain) {
  ASSERT_NO_FATAL_FAILURE(PlayUntilCirclesAreIn());
  EXPECT_FALSE(ShowsOn(kGuideSoundToggle));
  EXPECT_FALSE(ShowsOn(kHighContrastToggle));
  EXPECT_FALSE(GuideSound::instance()->on());
  EXPECT_FALSE(UIManager::instance()->highContrast());
  ASSERT_NO_FATAL_FAILURE(ExpectNumberedCircles(false));

  ASSERT_NO_FATAL_FAILURE(TapElement(kSettingsButton));
  StepHearingSeconds(kPanelMotion);
  ASSERT_NO_FATAL_FAILURE(TapElement(kGuideSoundToggle));
  ASSERT_NO_FATAL_FAILURE(TapElement(kHighContrastToggle));
  EXPECT_EQ(engine::StoredSettings::GetInt(GUIDE_SOUND_ON_KEY, 0), 1);
  EXPECT_EQ(engine::StoredSettings::GetInt(HIGH_CONTRAST_ON_KEY, 0), 1);
  EXPECT_TRUE(GuideSound::instance()->on());
  ASSERT_NO_FATAL_FAILURE(ExpectNumberedCircles(true)) << "the circles took the palette at once";

  RestartGame();
  ASSERT_NO_FATAL_FAILURE(PlayUntilCirclesAreIn());
  EXPECT_TRUE(ShowsOn(kGuideSoundToggle));
  EXPECT_TRUE(ShowsOn(kHighContrastToggle));
  EXPECT_TRUE(UIManager::instance()->highContrast());
  ASSERT_NO_FATAL_FAILURE(ExpectNumberedCircles(true));

  // The scene's guide follows a dragged circle.
  GuideSound& guide = *GuideSound::instance();
  ASSERT_TRUE(guide.on());
  CircleController& circle = *CirclesShown().front();
  Press(0, engine::Vector2(circle.transform().position()));
  StepHearingSeconds(0.1);
  EXPECT_EQ(guide.guidedCircle(), &circle);
  EXPECT_EQ(guide.gain(), guide.volume);
  EXPECT_TRUE(guide.toneSource->isPlaying());
  Release(0);
  StepHearingSeconds(0.2);
  EXPECT_FALSE(guide.toneSource->isPlaying());
}

}  // namespace
}  // namespace game::scenes::testing
