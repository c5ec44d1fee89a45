// The circles' travel on the baked content: each controllable finger's circle
// travels, in pixels of the game's screen, as far as the finger's real tip
// moves across the wall between the figure's start and its solved pose, seen
// at the tip's depth through the main camera's field of view.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "app/tools/content_report/circle_travel.h"
#include "app/tools/figure_baker/baking_stage.h"
#include "engine/camera/camera.h"
#include "engine/math/mathf.h"
#include "engine/screen/screen.h"
#include "game/content/content_loader.h"
#include "game/effects/finish_state_behaviours.h"
#include "game/hands/hand_character.h"
#include "game/hands/hands.h"
#include "game/shadow/shadow_setup.h"
#include "tests/support/engine_test.h"

namespace tools {
namespace {

using engine::Vector3;
using game::HandSide;

// The IK meets its goal to a tenth of a millimetre: a tenth of a pixel here.
constexpr float kTolerancePixels = 0.5f;

struct Tip {
  HandSide hand;
  int finger;
  Vector3 position;
};

// Where the rig's controllable fingertips are now.
std::vector<Tip> ControllableTips(const game::FigureSetting& setting) {
  std::vector<Tip> tips;
  for (const HandSide side : {HandSide::Left, HandSide::Right}) {
    const auto& control = setting.GetArmSetting(side).initialSetting.handControl;
    for (int finger = 0; finger < game::kFingerCount; ++finger)
      if (control && control->IsControllable(finger))
        tips.push_back({side, finger, game::Hands::instance()->GetHand(side)->GetTipPosition(finger)});
  }
  return tips;
}

class CircleTravelTest : public engine::testing::EngineTest {};

TEST_F(CircleTravelTest, EachCircleTravelsAsFarAsItsFingertipMovesAcrossTheWall) {
  std::vector<engine::DataError> errors;
  const std::optional<game::ShadowSetup> setup = game::ShadowSetup::Load(KAGEE_SHADOW_SETUP, errors);
  ASSERT_TRUE(setup) << engine::JoinErrors(errors);
  game::RegisterFinishStateBehaviours();
  const game::ContentLibrary content =
      game::ContentLoader({setup->lowResWidth, setup->lowResHeight}).Load(KAGEE_BAKED_CONTENT);
  ASSERT_TRUE(content.ok()) << content.report();
  ASSERT_FALSE(content.figures().empty());

  for (const game::ShadowFigure* figure : content.figures()) {
    SCOPED_TRACE(figure->name());
    const game::FigureSetting& setting = figure->figureSetting;
    BakingStage stage(*setup);
    stage.Render(setting, BakingStage::NoFinger(), BakingStage::Picture::None);
    const std::vector<Tip> starts = ControllableTips(setting);
    stage.Render(setting, BakingStage::AllFingers(), BakingStage::Picture::None);
    const std::vector<Tip> targets = ControllableTips(setting);

    const engine::Camera& camera = *engine::Camera::main();
    const std::vector<FingerTravel> travel = MeasureCircleTravel(setting, *game::Hands::instance(), camera);
    ASSERT_EQ(travel.size(), starts.size());
    float total = 0.0f;
    for (std::size_t i = 0; i < travel.size(); ++i) {
      EXPECT_EQ(travel[i].hand, starts[i].hand);
      EXPECT_EQ(static_cast<int>(travel[i].finger), starts[i].finger);
      // The camera looks down −z: a metre across the wall at depth d spans
      // the screen's height over the view's height there.
      const float depth = camera.transform().position().z - 0.5f * (starts[i].position.z + targets[i].position.z);
      const float pixelsPerMetre = static_cast<float>(engine::Screen::height()) /
                                   (2.0f * depth * std::tan(0.5f * camera.fieldOfView * engine::Deg2Rad));
      const float across = std::hypot(targets[i].position.x - starts[i].position.x,
                                      targets[i].position.y - starts[i].position.y);
      EXPECT_NEAR(travel[i].pixels, across * pixelsPerMetre, kTolerancePixels);
      EXPECT_GT(travel[i].pixels, 1.0f);  // every controllable finger has somewhere to go
      total += travel[i].pixels;
    }
    EXPECT_FLOAT_EQ(TotalTravel(travel), total);
  }
}

}  // namespace
}  // namespace tools
