// The shadow camera the set-up makes asks for the contrast the comparer
// needs: colours closer than that are reported when it renders.
#include "game/shadow/shadow_setup.h"

#include <gtest/gtest.h>

#include "engine/graphics/render_texture.h"
#include "engine/shadow/shadow_camera.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

class ShadowSetupTest : public engine::testing::EngineTest {};

TEST_F(ShadowSetupTest, TheShadowCameraAsksForTheComparersContrast) {
  ShadowSetup setup;
  setup.lightPosition = {0.0f, 0.0f, 0.8f};
  setup.wallZ = -1.0f;
  setup.cameraPosition = {0.0f, 0.0f, 1.0f};
  setup.cameraRotation = {0.0f, 180.0f, 0.0f};
  setup.shadowColor = {0.4f, 0.4f, 0.4f, 1.0f};
  setup.lightColor = {0.6f, 0.6f, 0.6f, 1.0f};
  engine::RenderTexture lowRes("Low res", 9, 16);
  const engine::ShadowCamera& camera = setup.CreateShadowCamera(&lowRes, nullptr);
  EXPECT_EQ(camera.minimumRedContrast, ShadowSetup::kMinimumRedContrast);
  Step();
  EXPECT_EQ(log.Count("red channels of shadowColor (0.4) and lightColor (0.6) must be at least 0.5 apart"), 1);
}

}  // namespace
}  // namespace game
