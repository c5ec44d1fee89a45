// The click sound of interface buttons: every tap sounds, even taps quicker
// than the effects' anti-repeat buffer, and a controller that is gone leaves
// its button silent.
#include "game/ui/button_controller.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "tests/game/sound/sound_fixture.h"

namespace game::testing {
namespace {

using engine::log::Level;

// A 100 × 100 button at the bottom-left of a screen-space canvas, beside
// the sound manager; "fanfare" is an effect three times as loud as "button".
class ButtonControllerTest : public SoundTest {
 protected:
  void Build(const std::string& soundName = "button") {
    BuildSounds(2, [&](SoundManager& manager) {
      manager._sfxs.push_back(engine::testing::SteadyClip(3 * kEffectLevel, 1.0f, "fanfare"));
      engine::Canvas& canvas = engine::GameObject::Create("Canvas").AddComponent<engine::Canvas>();
      engine::GameObject& object = engine::GameObject::Create("Play", canvas.transform());
      engine::RectTransform& layout = engine::RectTransform::Of(object);
      layout.anchorMin({0.0f, 0.0f});
      layout.anchorMax({0.0f, 0.0f});
      layout.pivot({0.0f, 0.0f});
      layout.sizeDelta({100.0f, 100.0f});
      object.AddComponent<engine::Image>();
      button = &object.AddComponent<engine::Button>();
      controller = &object.AddComponent<ButtonController>();
      controller->_button = button;
      controller->_soundName = soundName;
    });
  }

  void Tap() {
    Press(0, {50.0f, 50.0f});
    Step();
    Release(0);
    Step();
  }

  engine::Button* button = nullptr;
  ButtonController* controller = nullptr;
};

TEST_F(ButtonControllerTest, EveryTapSoundsHoweverQuickTheTaps) {
  Build();
  EXPECT_EQ(controller->_soundName, "button") << "the default sound";
  for (int tap = 0; tap < 3; ++tap) Tap();  // two frames each: well within the buffer
  EXPECT_EQ(EffectsHeard(), 3);
}

TEST_F(ButtonControllerTest, AClickPlaysTheControllersOwnSound) {
  struct Case {
    const char* soundName;
    int heard;  // in "button" loudness
  };
  for (const Case& c : {Case{"button", 1}, Case{"fanfare", 3}, Case{"no such sound", 0}}) {
    SCOPED_TRACE(c.soundName);
    engine::Runtime::Reset();  // a fresh game for each case
    Build(c.soundName);
    controller->Click();
    EXPECT_EQ(EffectsHeard(), c.heard);
  }
}

TEST_F(ButtonControllerTest, ClickRunsEveryHandlerOfTheButtonAsATapWould) {
  Build();
  int clicks = 0;
  button->onClick.Subscribe([&] { ++clicks; });
  controller->Click();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(EffectsHeard(), 1);
}

TEST_F(ButtonControllerTest, AButtonWhoseControllerIsGoneClicksSilently) {
  Build();
  engine::Destroy(controller);
  Step();
  int clicks = 0;
  button->onClick.Subscribe([&] { ++clicks; });
  Tap();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(EffectsHeard(), 0);
}

TEST_F(ButtonControllerTest, AControllerWithoutAButtonSaysSo) {
  LoadTestScene([](engine::Scene&) {
    engine::GameObject::Create("Orphan").AddComponent<ButtonController>().Click();
  });
  EXPECT_EQ(log.Count("The button controller on \"Orphan\" has no button"), 2) << "on creation and on the click";
}

}  // namespace
}  // namespace game::testing
