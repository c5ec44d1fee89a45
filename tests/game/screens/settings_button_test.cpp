// The settings button opens and closes the panel through the boolean
// "Opened" of the panel's animation state machine.
#include "game/screens/settings_button.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/settings/stored_settings.h"
#include "engine/ui/button.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

// Joins a settings button to a panel whose animator has a single boolean, and checks that the
// button's own state and that boolean change together. The panel needs just one state, because the
// tests read the parameter and not the animation. Build creates the scene and steps one frame, so
// a stored state has been applied before a test looks at it.
std::shared_ptr<const engine::AnimatorController> PanelController() {
  engine::AnimatorController::Definition panel;
  panel.name = "SettingsPanel";
  panel.parameters = {{"Opened", engine::AnimatorControllerParameterType::Bool}};
  engine::AnimatorState closed;
  closed.name = "Closed";
  panel.states = {closed};
  return std::make_shared<const engine::AnimatorController>(std::move(panel));
}

class SettingsButtonTest : public engine::testing::EngineTest {
 protected:
  // `key` empty: the panel starts closed every time, as in the game.
  void Build(bool withAnimator, const std::string& key = "") {
    LoadTestScene([&](engine::Scene&) {
      engine::GameObject& object = engine::GameObject::Create("Settings");
      settings = &object.AddComponent<SettingsButton>();
      settings->_button = &object.AddComponent<engine::Button>();
      settings->_key = key;
      // Leaves the scene-building function alone: the scene still loads with the button in it,
      // while the panel and the button's animator stay unset.
      if (!withAnimator) return;
      panel = &engine::GameObject::Create("Panel").AddComponent<engine::Animator>();
      panel->runtimeAnimatorController(PanelController());
      settings->animator = panel;
    });
    Step();
  }

  SettingsButton* settings = nullptr;
  engine::Animator* panel = nullptr;
};

TEST_F(SettingsButtonTest, EachClickOpensOrClosesThePanel) {
  Build(true);
  EXPECT_FALSE(settings->GetValue());
  EXPECT_FALSE(panel->GetBool(SettingsButton::IS_OPENED_KEY));
  for (const bool opened : {true, false, true}) {
    settings->Click();
    EXPECT_EQ(settings->isOpened, opened);
    // Read by its literal name, while the check before the loop uses the button's constant, so the
    // two names have to agree.
    EXPECT_EQ(panel->GetBool("Opened"), opened);
  }
}

TEST_F(SettingsButtonTest, AStoredStateOpensThePanelAtStart) {
  // Stored before Build under the same key that Build hands to the button, since the state is read
  // at start.
  engine::StoredSettings::SetInt("SettingsOpened", 1);
  Build(true, "SettingsOpened");
  EXPECT_TRUE(settings->isOpened);
  EXPECT_TRUE(panel->GetBool("Opened"));
}

TEST_F(SettingsButtonTest, WithoutAnAnimatorItSaysSoAndKeepsItsState) {
  Build(false);
  settings->Click();
  // The state flips even with no panel to move, so the missing animator costs the animation and an
  // error in the log, not the click.
  EXPECT_TRUE(settings->isOpened);
  EXPECT_TRUE(log.Contains(engine::log::Level::Error, "The settings button on \"Settings\" has no animator"));
}

}  // namespace
}  // namespace game
