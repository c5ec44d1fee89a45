// Dressing the hands in the selected skin.
#include "game/hands/hand_material.h"

#include <memory>

#include "engine/core/game_object.h"
#include "engine/graphics/mesh_renderer.h"
#include "game/hands/hand_renderer.h"
#include "game/skins/skin.h"
#include "game/skins/skin_manager.h"
#include "tests/support/engine_test.h"

namespace game::testing {
namespace {

// Dresses a renderer in a skin's material by two routes: a direct Apply on the effect, and the
// skin manager's selection event, which has to reach the renderer without a further call from the
// test. Both tests put on a hand skin first and a skin of another kind second. The second must log
// an error and leave the red material in place.
class HandSkinTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    red.id = "red";
    red.handMaterial = engine::PlainMaterial("red", engine::Color::red);
    notAHand.id = "sky";
  }

  SkinHand red;
  Skin notAHand;
  const std::shared_ptr<const engine::Material> plain =
      engine::PlainMaterial("plain", engine::Color::white);
};

TEST_F(HandSkinTest, HandMaterialPutsTheHandSkinsMaterialOnItsRenderer) {
  engine::GameObject& hand = engine::GameObject::Create("Hand");
  engine::MeshRenderer& renderer = hand.AddComponent<engine::MeshRenderer>();
  renderer.sharedMaterial = plain;
  HandMaterial& effect = hand.AddComponent<HandMaterial>();
  EXPECT_EQ(effect.skinCategory(), "Hand");
  EXPECT_EQ(effect.renderer(), &renderer);

  effect.Apply(red);
  EXPECT_EQ(renderer.sharedMaterial, red.handMaterial);
  effect.Apply(notAHand);
  EXPECT_EQ(renderer.sharedMaterial, red.handMaterial) << "a skin of another kind changes nothing";
  EXPECT_TRUE(log.Contains(engine::log::Level::Error, "skin 'sky' is not a hand skin"));
}

TEST_F(HandSkinTest, HandRendererFollowsTheSelectedSkin) {
  // The callback fills these while the scene is built, and the objects outlive it, so the test can
  // use them afterwards.
  SkinManager* skins = nullptr;
  engine::MeshRenderer* renderer = nullptr;
  LoadTestScene([&](engine::Scene&) {
    skins = &engine::GameObject::Create("Skins").AddComponent<SkinManager>();
    engine::GameObject& hand = engine::GameObject::Create("Hand");
    renderer = &hand.AddComponent<engine::MeshRenderer>();
    // Starting from another material makes the change to red visible.
    renderer->sharedMaterial = plain;
    hand.AddComponent<HandRenderer>();
  });

  skins->OnSkinSelected.Raise(&red);
  EXPECT_EQ(renderer->sharedMaterial, red.handMaterial);
  skins->OnSkinSelected.Raise(&notAHand);
  EXPECT_EQ(renderer->sharedMaterial, red.handMaterial);
  EXPECT_TRUE(log.Contains(engine::log::Level::Error, "skin 'sky' is not a hand skin"));
}

}  // namespace
}  // namespace game::testing
