// How near its target a circle must be let go for a figure to be solved, as
// game.json (snapThreshold) and the recipes (the target rates) tune it,
// played on every baked figure with the real hands, finger IK, shadow camera
// and comparer. Let go within 12 px of its target, a circle's fingertip
// snaps onto the target and the figure is solved whichever way progress is
// measured; let go 40 px off where the finger can follow that far, it is not.
// On the 540 × 960 reference screen a pixel is about a millimetre at the
// hands, the unit the snap and the fingertip measure count in.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <numbers>
#include <optional>
#include <vector>

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/graphics/render_texture.h"
#include "engine/screen/screen.h"
#include "game/content/shadow_figure.h"
#include "game/core/game_manager.h"
#include "game/hands/hand_character.h"
#include "game/hands/hand_rig_builder.h"
#include "game/hands/hands.h"
#include "game/scenes/game_scene_settings.h"
#include "game/shadow/render_texture_comparer.h"
#include "tests/game/content/baked_content.h"
#include "tests/support/engine_test.h"

namespace game::scenes {
namespace {

using engine::Vector3;

constexpr HandSide kSides[] = {HandSide::Left, HandSide::Right};
constexpr float kNearPixels = 12.0f;
constexpr float kSloppyPixels = 40.0f;
// A fingertip this far from its target (in metres) after a sloppy release
// has followed its circle: nearer, the rig stopped it short of the circle.
constexpr float kFollowedFar = 0.025f;

struct Outcome {
  float shadowRate = 0.0f;  // the match by shadow pixels
  float fingerRate = 0.0f;  // the match by fingertip distances
  float farthestTip = 0.0f;  // the fingertip farthest from its target when let go
};

class PlacementToleranceTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    content.Load();
    if (HasFatalFailure()) return;
    std::vector<engine::DataError> errors;
    settings = GameSceneSettings::Load(std::filesystem::path(KAGEE_SHADOW_SETUP).parent_path() / "game.json", errors);
    ASSERT_TRUE(settings) << engine::JoinErrors(errors);
    ASSERT_TRUE(settings->snapFingers) << "the tolerance below is the snap's";

    lowRes.emplace("Shadow low res", content.setup->lowResWidth, content.setup->lowResHeight);
    LoadTestScene([this](engine::Scene&) {
      camera = &HandRigBuilder::BuildMainCamera();
      hands = &HandRigBuilder::BuildHands();
      content.setup->CreateShadowCamera(&*lowRes, nullptr);
    });
    Step();
  }

  // From the figure's start, every circle dragged to `off` screen pixels from
  // its target, at the target's depth, and let go.
  Outcome LetGo(const ShadowFigure& figure, engine::Vector2 off) {
    for (const HandSide side : kSides) {
      const ArmSetting& arm = figure.figureSetting.GetArmSetting(side);
      hands->GetHand(side)->Init(arm.initialSetting, &arm.targetPose, true);
    }
    Step();
    RenderTextureComparer comparer(&*lowRes, figure.targetShadowTextureLowRes.get(),
                                   GameManager::PIXEL_DIFFERENT_THRESHOLD);
    const float startPixels = comparer.GetTextureDifference();
    const float startDistance = hands->GetTotalDifference(figure);

    ForEachCircle(figure, [&](HandCharacter& hand, int finger, const Vector3& target) {
      const engine::Transform& frame = *hand.GetRigTip(finger).target->parent();
      const Vector3 screen = camera->WorldToScreenPoint(frame.TransformPoint(target));
      const Vector3 dragged(screen.x + off.x, screen.y + off.y, screen.z);
      hand.SetTargetPosition(finger, frame.InverseTransformPoint(camera->ScreenToWorldPoint(dragged)));
    });
    Step(2);  // the finger IK follows

    // As the hand does when a circle is let go: a fingertip near enough snaps onto its target.
    Outcome outcome;
    ForEachCircle(figure, [&](HandCharacter& hand, int finger, const Vector3& target) {
      const float distance = hand.GetFingerDifference(finger, target);
      outcome.farthestTip = std::max(outcome.farthestTip, distance);
      if (distance <= settings->snapThreshold) hand.SetTargetPosition(finger, target);
    });
    Step(2);
    outcome.shadowRate = 1.0f - comparer.GetTextureDifference() / startPixels;
    outcome.fingerRate = 1.0f - hands->GetTotalDifference(figure) / startDistance;
    return outcome;
  }

  void ForEachCircle(const ShadowFigure& figure,
                     const std::function<void(HandCharacter&, int, const Vector3&)>& visit) const {
    for (const HandSide side : kSides) {
      const ArmSetting& arm = figure.figureSetting.GetArmSetting(side);
      for (int finger = 0; finger < kFingerCount; ++finger)
        if (arm.initialSetting.handControl->IsControllable(finger))
          visit(*hands->GetHand(side), finger, arm.targetPose.GetTarget(finger));
    }
  }

  // `count` screen offsets of `pixels`, evenly round the circle.
  static std::vector<engine::Vector2> AllRound(float pixels, int count) {
    std::vector<engine::Vector2> offsets;
    for (int i = 0; i < count; ++i) {
      const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(count);
      offsets.push_back(pixels * engine::Vector2(std::cos(angle), std::sin(angle)));
    }
    return offsets;
  }

  testing::BakedContent content;
  std::optional<GameSceneSettings> settings;
  std::optional<engine::RenderTexture> lowRes;
  engine::Camera* camera = nullptr;
  Hands* hands = nullptr;
};

TEST_F(PlacementToleranceTest, LetGoNearItsTargetEveryCircleSnapsAndEveryFigureIsSolvedInEitherMeasure) {
  ASSERT_EQ(engine::Screen::height(), 960) << "the pixels counted are the reference screen's";
  for (const ShadowFigure* figure : content.library->figures()) {
    for (const engine::Vector2 off : AllRound(kNearPixels, 4)) {
      SCOPED_TRACE(::testing::Message() << figure->name() << ", let go (" << off.x << ", " << off.y << ") px off");
      const Outcome outcome = LetGo(*figure, off);
      EXPECT_LE(outcome.farthestTip, settings->snapThreshold);
      EXPECT_GE(outcome.shadowRate, figure->shadowFillTargetMatchingRate);
      EXPECT_GE(outcome.fingerRate, figure->fingerPosTargetMatchingRate);
    }
  }
}

// By fingertips the rule is strict: one tip off by more than the snap keeps
// the figure unsolved. The shadow cannot always tell a finger off its mark
// (a finger in front of the others' shadow), so it is held to a share.
TEST_F(PlacementToleranceTest, LetGoFarFromItsTargetWhereTheFingerFollowsNoFigureIsSolved) {
  int sloppy = 0;
  int solvedByShadow = 0;
  for (const ShadowFigure* figure : content.library->figures()) {
    for (const engine::Vector2 off : AllRound(kSloppyPixels, 8)) {
      SCOPED_TRACE(::testing::Message() << figure->name() << ", let go (" << off.x << ", " << off.y << ") px off");
      const Outcome outcome = LetGo(*figure, off);
      if (outcome.farthestTip <= kFollowedFar) continue;  // stopped short by the rig, near its target
      ++sloppy;
      EXPECT_LT(outcome.fingerRate, figure->fingerPosTargetMatchingRate);
      solvedByShadow += outcome.shadowRate >= figure->shadowFillTargetMatchingRate ? 1 : 0;
    }
  }
  ASSERT_GT(sloppy, static_cast<int>(content.library->figures().size())) << "too few releases followed far";
  EXPECT_LE(solvedByShadow * 20, sloppy) << solvedByShadow << " of " << sloppy
                                         << " sloppy releases passed by the shadow; at most 5% may";
}

}  // namespace
}  // namespace game::scenes
