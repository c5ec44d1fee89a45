// The content the figure baker wrote into the build: it loads without a
// single problem, and every figure can be played through the real hands, the
// finger IK, the shadow camera of the shared set-up and the game's comparer.
// A circle drags its fingertip's IK target across a plane of constant depth,
// so each controllable fingertip must start at its target's depth; the start
// must differ from the target as the comparer sees it (the game waits until
// it does), and the target pose must solve the figure. The one-by-one mode
// brings the controllable fingers in one step each, and every step's
// silhouette is the shadow the hands throw once that step is done. Each
// subject's final figure acts its subject out with a shadow animation that
// visibly moves its shadow; pictures of it are kept under the build's
// tests/artifacts folder to look at.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/animation_asset_loader.h"
#include "engine/animation/animator.h"
#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/graphics/image_file.h"
#include "engine/graphics/render_texture.h"
#include "game/content/content_loader.h"
#include "game/content/shadow_animal.h"
#include "game/content/shadow_figure.h"
#include "game/core/game_manager.h"
#include "game/hands/hand_character.h"
#include "game/hands/hand_motion.h"
#include "game/hands/hand_rig_builder.h"
#include "game/hands/hands.h"
#include "game/shadow/render_texture_comparer.h"
#include "game/shadow/shadow_setup.h"
#include "tests/game/content/baked_content.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

using engine::Vector3;

constexpr HandSide kSides[] = {HandSide::Left, HandSide::Right};
// How far apart, in metres, a start tip and its target may lie in depth: the
// baker measures the rig to a tenth of a millimetre.
constexpr float kDepthTolerance = 1e-4f;

class BakedContentTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    content.Load();
  }

  // The game scene's part that plays a figure: the main camera, the rig
  // builder's hands and the shadow camera of the shared set-up.
  void BuildStage() {
    lowRes.emplace("Shadow low res", setup->lowResWidth, setup->lowResHeight);
    display.emplace("Shadow display", setup->displayWidth, setup->displayHeight);
    LoadTestScene([this](engine::Scene&) {
      HandRigBuilder::BuildMainCamera();
      hands = &HandRigBuilder::BuildHands();
      setup->CreateShadowCamera(&*lowRes, &*display);
    });
    Step();
  }

  // Both hands at the figure's start, as the game applies it at once.
  void StartFigure(const ShadowFigure& figure) {
    for (const HandSide side : kSides) {
      const ArmSetting& arm = figure.figureSetting.GetArmSetting(side);
      hands->GetHand(side)->Init(arm.initialSetting, &arm.targetPose, true);
    }
  }

  // Both hands as the one-by-one mode starts them, at once.
  void StartOneByOne(const OneByOneSettings& oneByOne) {
    hands->GetHand(HandSide::Left)->Init(oneByOne.leftInitialPose, nullptr, true);
    hands->GetHand(HandSide::Right)->Init(oneByOne.rightInitialPose, nullptr, true);
  }

  // The comparer's picture of a step: it lies beside the step's silhouette,
  // its name ending in "_low".
  static std::optional<engine::Texture2D> LowResOf(const OneByOneStep& step) {
    const std::filesystem::path file =
        std::filesystem::path(KAGEE_BAKED_CONTENT) / "shadows" / (step.targetShadowTexture->name() + "_low.png");
    std::string error;
    std::optional<engine::Texture2D> picture = engine::LoadImageFile(file, error);
    EXPECT_TRUE(picture) << error;
    return picture;
  }

  testing::BakedContent content;
  std::optional<ShadowSetup>& setup = content.setup;
  std::optional<ContentLibrary>& library = content.library;
  std::optional<engine::RenderTexture> lowRes;
  std::optional<engine::RenderTexture> display;  // the wall's picture, for the artifacts
  Hands* hands = nullptr;
};

// SetUp has loaded the content without a single problem; a subject's figures
// then play in rising difficulty, never with fewer circles than before.
TEST_F(BakedContentTest, LoadsWithoutAProblemAndEachSubjectNeverLosesCircles) {
  for (const ShadowAnimal* subject : library->animals()) {
    SCOPED_TRACE(subject->id());
    for (std::size_t i = 1; i < subject->figures.size(); ++i)
      EXPECT_GE(subject->figures[i]->GetNbControllers(), subject->figures[i - 1]->GetNbControllers())
          << subject->figures[i]->name();
  }
}

TEST_F(BakedContentTest, EveryControllableFingerStartsAtTheDepthOfItsTarget) {
  BuildStage();
  for (const ShadowFigure* figure : library->figures()) {
    StartFigure(*figure);
    for (const HandSide side : kSides) {
      const engine::Transform& hand = hands->GetHand(side)->transform();
      const ArmInitialSetting& initial = figure->figureSetting.GetArmSetting(side).initialSetting;
      const HandPose& target = figure->GetTargetPose(side);
      for (int f = 0; f < kFingerCount; ++f) {
        if (!initial.handControl->IsControllable(f)) continue;
        SCOPED_TRACE(::testing::Message() << figure->name() << ", hand " << static_cast<int>(side) << ", finger " << f);
        const float startDepth = hand.TransformPoint(initial.initialPose->GetTarget(f)).z;
        const float targetDepth = hand.TransformPoint(target.GetTarget(f)).z;
        EXPECT_NEAR(startDepth, targetDepth, kDepthTolerance);
      }
    }
  }
}

TEST_F(BakedContentTest, EveryFigureStartsUnsolvedAndIsSolvedByItsTargetPose) {
  BuildStage();
  for (const ShadowFigure* figure : library->figures()) {
    SCOPED_TRACE(figure->name());
    ASSERT_GT(figure->GetNbControllers(), 0);
    StartFigure(*figure);
    Step();  // the IK solves, the shadow camera renders
    RenderTextureComparer comparer(&*lowRes, figure->targetShadowTextureLowRes.get(),
                                   GameManager::PIXEL_DIFFERENT_THRESHOLD);
    const float initialDifference = comparer.GetTextureDifference();
    EXPECT_GT(initialDifference, 0.0f) << "the game would wait for ever for a start that differs";

    testing::PlaceEveryCircleOnTheTarget(*hands, *figure);
    Step();
    const float rate = initialDifference > 0.0f ? 1.0f - comparer.GetTextureDifference() / initialDifference : 0.0f;
    EXPECT_EQ(rate, 1.0f);
    EXPECT_GE(rate, figure->targetMatchingRate(ProgressCalculation::ShadowFilling));
  }
  for (const auto& line : log.lines()) EXPECT_NE(line.level, engine::log::Level::Error) << line.message;
}

TEST_F(BakedContentTest, TargetSilhouettesHaveTheSizeOfTheTargetPictures) {
  for (const ShadowFigure* figure : library->figures()) {
    SCOPED_TRACE(figure->name());
    const engine::Texture2D& picture = *figure->targetShadowTexture->texture();
    EXPECT_EQ(picture.width(), setup->targetPictureWidth);
    EXPECT_EQ(picture.height(), setup->targetPictureHeight);
  }
}

// One step per controllable finger, each finger once, toward its target,
// with both hands starting as the figure does.
TEST_F(BakedContentTest, EveryFigureBringsInEachControllableFingerInAStepOfItsOwn) {
  for (const ShadowFigure* figure : library->figures()) {
    SCOPED_TRACE(figure->name());
    ASSERT_TRUE(figure->oneByOneSettings);
    const OneByOneSettings& oneByOne = *figure->oneByOneSettings;
    ASSERT_EQ(oneByOne.steps.size(), static_cast<std::size_t>(figure->GetNbControllers()));
    std::set<std::pair<HandSide, Finger>> fingers;
    for (const OneByOneStep& step : oneByOne.steps) {
      const ArmSetting& arm = figure->figureSetting.GetArmSetting(step.hand);
      const int f = static_cast<int>(step.finger);
      EXPECT_TRUE(arm.initialSetting.handControl->IsControllable(f)) << "finger " << f;
      EXPECT_TRUE(fingers.emplace(step.hand, step.finger).second) << "finger " << f << " twice";
      EXPECT_EQ(step.targetPos, arm.targetPose.GetTarget(f));
      const engine::Texture2D& picture = *step.targetShadowTexture->texture();
      EXPECT_EQ(picture.width(), setup->targetPictureWidth);
      EXPECT_EQ(picture.height(), setup->targetPictureHeight);
    }
    for (const HandSide side : kSides) {
      const ArmInitialSetting& figureStart = figure->figureSetting.GetArmSetting(side).initialSetting;
      const ArmInitialSetting& stepsStart = side == HandSide::Left ? oneByOne.leftInitialPose : oneByOne.rightInitialPose;
      EXPECT_EQ(stepsStart.armPosition, figureStart.armPosition);
      EXPECT_EQ(stepsStart.armRotation, figureStart.armRotation);
      EXPECT_EQ(stepsStart.wristRotation, figureStart.wristRotation);
      for (int f = 0; f < kFingerCount; ++f)
        EXPECT_EQ(stepsStart.initialPose->GetTarget(f), figureStart.initialPose->GetTarget(f)) << "finger " << f;
    }
    EXPECT_EQ(oneByOne.steps.back().targetShadowTexture, figure->targetShadowTexture)
        << "with every finger in, the step's silhouette is the figure's";
  }
}

// Played through the real hands from the one-by-one start, each step done
// throws exactly its step's low-resolution silhouette, which the comparer
// tells from the one before it; the first step's silhouette is not the last's.
TEST_F(BakedContentTest, EachStepDoneThrowsItsOwnSilhouette) {
  BuildStage();
  for (const ShadowFigure* figure : library->figures()) {
    SCOPED_TRACE(figure->name());
    const std::vector<OneByOneStep>& steps = figure->oneByOneSettings->steps;
    StartOneByOne(*figure->oneByOneSettings);
    Step();
    engine::Texture2D before = lowRes->contents();
    for (std::size_t i = 0; i < steps.size(); ++i) {
      SCOPED_TRACE(::testing::Message() << "step " << i + 1);
      const std::optional<engine::Texture2D> silhouette = LowResOf(steps[i]);
      ASSERT_TRUE(silhouette);
      ASSERT_EQ(silhouette->width(), setup->lowResWidth);
      ASSERT_EQ(silhouette->height(), setup->lowResHeight);
      hands->GetHand(steps[i].hand)->SetTargetPosition(static_cast<int>(steps[i].finger), steps[i].targetPos);
      Step();
      EXPECT_EQ(RenderTextureComparer(&*lowRes, &*silhouette, GameManager::PIXEL_DIFFERENT_THRESHOLD)
                    .GetTextureDifference(),
                0.0f);
      EXPECT_GT(RenderTextureComparer(&*lowRes, &before, GameManager::PIXEL_DIFFERENT_THRESHOLD)
                    .GetTextureDifference(),
                0.0f)
          << "the step changes nothing the comparer sees";
      before = lowRes->contents();
    }
    if (steps.size() > 1) {
      EXPECT_NE(steps.front().targetShadowTexture->texture()->pixels32(),
                steps.back().targetShadowTexture->texture()->pixels32());
    }
  }
  for (const auto& line : log.lines()) EXPECT_NE(line.level, engine::log::Level::Error) << line.message;
}


// Each subject's final figure, solved, then played as the game plays it once
// it is finished: the circles let go and the hands' animator runs the
// figure's shadow animation. Its shadow must move well away from the solved
// one — by at least a quarter of what the start differs from the target — and
// come back near it, as a loop does. Four pictures of each, a quarter of the
// clip apart, are kept as <figure>_shadow_<n>.png.
TEST_F(BakedContentTest, EachSubjectsFinalFigureActsItOutWithAShadowAnimation) {
  BuildStage();
  engine::AnimationAssetLoader loader;
  const std::filesystem::path artifacts = std::filesystem::path(KAGEE_TEST_ARTIFACTS) / "shadow_animations";
  std::filesystem::create_directories(artifacts);
  for (const ShadowAnimal* subject : library->animals()) {
    const ShadowFigure& figure = *subject->figures.back();
    SCOPED_TRACE(figure.name());
    ASSERT_FALSE(figure.animationController.empty()) << "a subject's final figure comes alive at its end";
    const auto controller = loader.LoadRuntimeAnimatorController(figure.animationController);
    ASSERT_TRUE(controller.ok()) << engine::JoinErrors(controller.errors);
    const engine::AnimationClip* clip = controller.asset->ClipOf(0).get();
    ASSERT_NE(clip, nullptr);

    StartFigure(figure);
    Step();
    RenderTextureComparer comparer(&*lowRes, figure.targetShadowTextureLowRes.get(),
                                   GameManager::PIXEL_DIFFERENT_THRESHOLD);
    const float startDifference = comparer.GetTextureDifference();
    testing::PlaceEveryCircleOnTheTarget(*hands, figure);
    Step();
    ASSERT_EQ(comparer.GetTextureDifference(), 0.0f) << "solved before it moves";

    for (HandCharacter* hand : {hands->leftHand, hands->rightHand}) hand->enabled(false);
    hands->animator->runtimeAnimatorController(controller.asset);
    hands->animator->enabled(true);
    const int frames = static_cast<int>(clip->length() / kFrameTime);
    float largest = 0.0f;
    float last = 0.0f;
    for (int frame = 1; frame <= frames; ++frame) {
      Step();
      last = comparer.GetTextureDifference();
      largest = std::max(largest, last);
      if (frame % (frames / 4) != 0) continue;
      std::string error;
      const std::string file = fmt::format("{0}_shadow_{1}.png", figure.name(), frame / (frames / 4));
      EXPECT_TRUE(engine::SavePng(display->contents(), artifacts / file, error)) << error;
    }
    EXPECT_GE(largest, startDifference / 4.0f) << "the shadow hardly moves";
    EXPECT_LT(last, largest / 2.0f) << "one pass of the loop comes back near the solved shadow";

    hands->animator->enabled(false);
    for (HandCharacter* hand : {hands->leftHand, hands->rightHand}) {
      hand->GetComponent<HandMotion>()->Settle();
      hand->enabled(true);
    }
  }
}

}  // namespace
}  // namespace game
