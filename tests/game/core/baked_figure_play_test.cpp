// A baked figure played through the game manager with the real hands, finger
// IK, shadow camera and comparer, measured either way the game can measure.
#include <optional>

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/graphics/render_texture.h"
#include "game/hands/hand_rig_builder.h"
#include "game/shadow/shadow_setup.h"
#include "tests/game/content/baked_content.h"
#include "tests/game/core/game_flow_fixture.h"

namespace game::testing {
namespace {

using Calculation = GameManager::ProgressCalculation;

// Sets up a scene with real hands and a shadow camera around baked content, with fakes for the
// controls and the finish screen. Each test runs once per way of measuring progress, which SetUp
// hands to the manager through GetParam.
class BakedFigurePlayTest : public engine::testing::EngineTest, public ::testing::WithParamInterface<Calculation> {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    content.Load();
    // A fatal assertion leaves only the function it stands in. Without this return, SetUp would go
    // on to read a setup and a library that were never filled.
    if (HasFatalFailure()) return;
    // Created before the scene, because the shadow camera and the manager are both given its
    // address.
    lowRes.emplace("Shadow low res", setup->lowResWidth, setup->lowResHeight);
    LoadTestScene([this](engine::Scene&) {
      HandRigBuilder::BuildMainCamera();
      setup->CreateShadowCamera(&*lowRes, nullptr);
      manager = &engine::GameObject::Create("GameManager").AddComponent<GameManager>();
      manager->lowResRenderTexture = &*lowRes;
      manager->packs = library->packs();
      // Progress is measured when a circle is released, so moving the fingers has no effect on it
      // until the test calls ReleaseCircle.
      manager->progressUpdate = GameManager::ProgressUpdateMode::OnControllerRelease;
      manager->progressCalculation = GetParam();
      hands = &HandRigBuilder::BuildHands();
      engine::GameObject::Create("Stickerbook").AddComponent<Stickerbook>();
      controls = &engine::GameObject::Create("Controls").AddComponent<FakeControls>();
      finishScreen = &engine::GameObject::Create("FinishScreen").AddComponent<FakeFinishScreen>();
    });
    // The polaroid's turn in the finish, until the polaroid exists.
    manager->OnAnimationFinished.Subscribe([] { return engine::Routine{}; });
  }

  BakedContent content;
  // Refers to a member of content, which must therefore stay declared above it: members are
  // initialised in the order of their declaration.
  std::optional<ShadowSetup>& setup = content.setup;
  std::optional<ContentLibrary>& library = content.library;
  // Optional because its size comes from the setup, which is known only after content has loaded.
  std::optional<engine::RenderTexture> lowRes;
  GameManager* manager = nullptr;
  Hands* hands = nullptr;
  FakeControls* controls = nullptr;
  FakeFinishScreen* finishScreen = nullptr;
};

TEST_P(BakedFigurePlayTest, TheFirstFigureIsSolvedByPlacingEveryCircle) {
  // Waits at most 300 frames, which is 5 s, for the first figure to become playable.
  for (int frame = 0; frame < 300 && manager->currentState != GameManager::State::InGame; ++frame) Step();
  ASSERT_EQ(manager->currentState, GameManager::State::InGame) << "the first figure never primed";
  // The starting pose has to differ from the target, or the figure would be solved before anything
  // moved.
  EXPECT_GT(manager->initialDifference, 0.0f);
  EXPECT_FLOAT_EQ(manager->currentProgress, 0.0f);

  PlaceEveryCircleOnTheTarget(*hands, *manager->currentFigure);
  Step();  // the IK solves and the shadow renders
  controls->ReleaseCircle();
  Step(3);
  // The rate to reach is asked for with the same calculation that produced the progress, since the
  // two measures need not share a threshold.
  EXPECT_GE(manager->currentProgress, manager->currentFigure->targetMatchingRate(manager->progressCalculation));
  EXPECT_EQ(manager->currentState, GameManager::State::Transition) << "the figure is finished";
  StepSeconds(5.0);  // the hands and the rest of the finish
  // The whole list is compared, so the finish screen must have been shown exactly once.
  EXPECT_EQ(finishScreen->shown, (std::vector<int>{50})) << "a first star pays 50";
}

INSTANTIATE_TEST_SUITE_P(BothMeasures, BakedFigurePlayTest,
                         ::testing::Values(Calculation::ShadowFilling, Calculation::FingerPosition),
                         [](const auto& testCase) {
                           return testCase.param == Calculation::ShadowFilling ? "ShadowFilling" : "FingerPosition";
                         });

}  // namespace
}  // namespace game::testing
