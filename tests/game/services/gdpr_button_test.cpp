// The consent button: a tap opens the plug-in's consent window, and outside
// the consent countries the button hides itself each time it is enabled.
#include "game/services/gdpr_button.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/services/orvell_java_names.h"
#include "game/services/orvell_promo.h"
#include "tests/game/services/scripted_java_bridge.h"
#include "tests/support/engine_test.h"

namespace game::orvell {
namespace {

// A 100 × 100 consent button at the bottom-left of a screen-space canvas.
class GdprButtonTest : public engine::testing::EngineTest {
 protected:
  // The country and the plug-in are set before the scene loads, because the button asks about the
  // country as soon as it is enabled.
  void Build(bool inConsentCountry) {
    plugin.inConsentCountry = inConsentCountry;
    OrvellPromo::UseNativePlugin(&plugin);
    LoadTestScene([this](engine::Scene&) {
      engine::Canvas& canvas = engine::GameObject::Create("Canvas").AddComponent<engine::Canvas>();
      object = &engine::GameObject::Create("Gdpr", canvas.transform());
      engine::RectTransform& layout = engine::RectTransform::Of(*object);
      // With anchors and pivot at the corner, the button covers 0 to 100 on both axes, so a press
      // at (50, 50) lands in its middle.
      layout.anchorMin({0.0f, 0.0f});
      layout.anchorMax({0.0f, 0.0f});
      layout.pivot({0.0f, 0.0f});
      layout.sizeDelta({100.0f, 100.0f});
      object->AddComponent<engine::Image>();
      // The right side of an assignment is evaluated first, so the engine's button is added before
      // the component that points to it.
      object->AddComponent<GdprButton>()._button = &object->AddComponent<engine::Button>();
    });
    Step();
  }

  // Counts by method name, so other calls the plug-in receives do not disturb the result.
  int ConsentWindowsOpened() const {
    int opened = 0;
    for (const auto& call : plugin.calls) opened += call.method == java::OPEN_GDPR_WINDOW ? 1 : 0;
    return opened;
  }

  // OrvellPromo is handed a pointer to this member, so it has to live as long as the fixture.
  testing::ScriptedJavaBridge plugin;
  engine::GameObject* object = nullptr;
};

TEST_F(GdprButtonTest, ATapOpensTheConsentWindow) {
  Build(true);
  // A hidden button could not be tapped, so its being visible is a condition of the test.
  ASSERT_TRUE(object->activeSelf());
  Press(0, {50.0f, 50.0f});
  // This frame lets the press be handled before the release, as two separate steps of one tap.
  Step();
  Release(0);
  Step();
  EXPECT_EQ(ConsentWindowsOpened(), 1);
}

TEST_F(GdprButtonTest, OutsideTheConsentCountriesItHidesItselfEachTimeItIsEnabled) {
  Build(false);
  EXPECT_FALSE(object->activeSelf());
  // No frame runs before the next check, so the button must hide itself within this call.
  object->SetActive(true);
  EXPECT_FALSE(object->activeSelf());
  plugin.inConsentCountry = true;
  object->SetActive(true);
  EXPECT_TRUE(object->activeSelf()) << "asked again at each enabling";
}

}  // namespace
}  // namespace game::orvell
