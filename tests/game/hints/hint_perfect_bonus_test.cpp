// A figure solved with the hint that moves a finger for the player pays no
// perfect bonus: its snaps before the hint are taken back and those after it
// not counted, through a reset of the figure too; the subject's other
// figures keep theirs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/game_manager.h"
#include "game/hands/hand_character.h"
#include "tests/game/core/game_flow_fixture.h"

namespace game::testing {
namespace {

struct BonusCase {
  const char* name;
  int snapsBefore;  // snaps on the final figure before the hint
  bool hinted;      // the finger-moving hint was used on it
  bool reset;       // the figure was reset after the hint
  int snapsAfter;
  int expectedReward;  // 50 for a first star, 10 per counted snap
};

const BonusCase kBonusCases[] = {
    {"SnapsPayWithoutTheHint", 2, false, false, 1, 80},
    {"TheHintTakesBackTheSnapsBeforeIt", 2, true, false, 0, 50},
    {"SnapsAfterTheHintDoNotCount", 0, true, false, 2, 50},
    {"AResetKeepsTheFigureUnpaid", 1, true, true, 2, 50},
};

class HintPerfectBonusTest : public GameFlowTest, public ::testing::WithParamInterface<BonusCase> {};

TEST_P(HintPerfectBonusTest, TheFinishScreenPaysTheBonusOnlyForAFigureSolvedWithoutTheMove) {
  const BonusCase& c = GetParam();
  ShadowPack& farm = content.AddPack("farm", 0);
  content.AddSubject(farm, "Cat", 1);  // one figure: the final one, which pays
  BuildScene();
  ASSERT_NO_FATAL_FAILURE(PlayUntilInGame());

  for (int i = 0; i < c.snapsBefore; ++i) HandCharacter::OnFingerSnap.Raise();
  if (c.hinted) manager->ForfeitFigurePerfectBonus();
  if (c.reset) {
    manager->ResetFigure();
    Step();
    ASSERT_NO_FATAL_FAILURE(PlayUntilInGame());
  }
  for (int i = 0; i < c.snapsAfter; ++i) HandCharacter::OnFingerSnap.Raise();
  PaintShadowMatchingTarget();
  controls->ReleaseCircle();
  StepSeconds(3.0);
  EXPECT_EQ(finishScreen->shown, (std::vector<int>{c.expectedReward}));
}

INSTANTIATE_TEST_SUITE_P(Cases, HintPerfectBonusTest, ::testing::ValuesIn(kBonusCases),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(GameFlowTest, TheHintForfeitsOnlyItsOwnFigure) {
  ShadowPack& farm = content.AddPack("farm", 0);
  content.AddSubject(farm, "Cat");
  content.AddSubject(farm, "Dog");
  BuildScene();
  ASSERT_NO_FATAL_FAILURE(PlayUntilInGame());
  HandCharacter::OnFingerSnap.Raise();
  manager->ForfeitFigurePerfectBonus();  // the first figure, solved with the hint
  PaintShadowMatchingTarget();
  controls->ReleaseCircle();
  StepSeconds(3.0);
  ASSERT_EQ(finishScreen->shown, (std::vector<int>{50}));

  finishScreen->claim();
  PaintNoShadow();  // the next figure starts away from its target
  ASSERT_NO_FATAL_FAILURE(PlayUntilInGame());
  HandCharacter::OnFingerSnap.Raise();  // played by the player
  PaintShadowMatchingTarget();
  controls->ReleaseCircle();
  StepSeconds(3.0);
  EXPECT_EQ(finishScreen->shown, (std::vector<int>{50, 60}));
}

}  // namespace
}  // namespace game::testing
