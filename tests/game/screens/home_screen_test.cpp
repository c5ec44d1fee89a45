// The title overlay of the first level: one second after each initialisation
// at level 0 it shows, and the first grab of a circle hides it.
#include "game/screens/home_screen.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/settings/stored_settings.h"
#include "engine/ui/canvas_group.h"
#include "tests/game/screens/screens_fixture.h"

namespace game::testing {
namespace {

// Watches the overlay's alpha while the game initialises figures, resets them and reports grabs.
// Build sets the level and sub-level before the first frame, and StepUntilNextInit then gives the
// moment from which the one-second wait is measured. The tests step to 0.95 s and on to 1.05 s, so
// they catch both an early and a late show without depending on exact frame times.
class HomeScreenTest : public ScreensTest {
 protected:
  void Build(int storedLevel = 0, int subLevel = 0) {
    if (storedLevel != 0) engine::StoredSettings::SetInt(GameManager::CURRENT_LEVEL_KEY, storedLevel);
    BuildScene([&](GameManager& m) {
      m.currentSubLevel = subLevel;
      home = &engine::GameObject::Create("Home").AddComponent<HomeScreen>();
    });
  }

  float alpha() const { return home->canvasGroup->alpha(); }
  // Raises the event itself instead of simulating a touch. It carries no circle, so a listener has
  // to manage with null.
  void GrabCircle() { controls->OnFingerMoveStart.Raise(nullptr); }

  HomeScreen* home = nullptr;
};

TEST_F(HomeScreenTest, ShowsOneSecondAfterTheFirstLevelsInitialisationAndHidesOnTheFirstGrab) {
  Build();
  EXPECT_FLOAT_EQ(alpha(), 0.0f) << "hidden from its creation";
  EXPECT_EQ(HomeScreen::instance(), home);

  StepUntilNextInit();
  StepSeconds(0.95);
  EXPECT_FLOAT_EQ(alpha(), 0.0f);
  StepSeconds(0.1);
  EXPECT_FLOAT_EQ(alpha(), 1.0f) << "shown at once, without a fade";

  GrabCircle();
  EXPECT_FLOAT_EQ(alpha(), 0.0f) << "gone the moment a circle is grabbed";
}

TEST_F(HomeScreenTest, AGrabDuringTheWaitKeepsItHiddenUntilTheNextInitialisation) {
  Build();
  StepUntilNextInit();
  StepSeconds(0.5);
  GrabCircle();
  // Far beyond the one-second wait, so a wait that was merely postponed by the grab would show up
  // here.
  StepSeconds(3.0);
  EXPECT_FLOAT_EQ(alpha(), 0.0f) << "the wait was stopped";

  manager->ResetFigure();  // a reset initialises level 0 again
  StepSeconds(0.95);
  EXPECT_FLOAT_EQ(alpha(), 0.0f);
  StepSeconds(0.1);
  EXPECT_FLOAT_EQ(alpha(), 1.0f);
}

TEST_F(HomeScreenTest, AResetDuringTheWaitShowsItOneSecondAfterTheReset) {
  Build();
  StepUntilNextInit();
  StepSeconds(0.5);
  manager->ResetFigure();
  // By now 1.45 s have passed since the first initialisation. Had the old wait survived the reset,
  // it would have shown the overlay 0.5 s after the reset.
  StepSeconds(0.95);
  EXPECT_FLOAT_EQ(alpha(), 0.0f) << "the wait started over with the reset";
  StepSeconds(0.1);
  EXPECT_FLOAT_EQ(alpha(), 1.0f);
}

struct OtherLevelCase {
  const char* name;
  int storedLevel;
  int subLevel;
};

class HomeScreenElsewhereTest : public HomeScreenTest, public ::testing::WithParamInterface<OtherLevelCase> {};

TEST_P(HomeScreenElsewhereTest, NeverShows) {
  Build(GetParam().storedLevel, GetParam().subLevel);
  StepUntilNextInit();
  StepSeconds(2.0);
  EXPECT_FLOAT_EQ(alpha(), 0.0f);
}

// Each case differs from level 0, sub-level 0 in one number, so both conditions are tested
// separately.
INSTANTIATE_TEST_SUITE_P(Cases, HomeScreenElsewhereTest,
                         ::testing::Values(OtherLevelCase{"SecondLevel", 1, 0},
                                           OtherLevelCase{"SubLevelOfTheFirstLevel", 0, 1}),
                         [](const auto& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace game::testing
