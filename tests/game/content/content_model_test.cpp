// What the content model derives from its authored fields: the figure a
// subject plays at its star count, the circles a hand control gives, pose
// look-ups, pack unlocking and the cached finger settings.
#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/settings/stored_settings.h"
#include "game/content/hand_control.h"
#include "game/content/hand_initial_setting.h"
#include "game/content/hand_pose.h"
#include "game/content/shadow_animal.h"
#include "game/content/shadow_figure.h"
#include "game/content/shadow_pack.h"
#include "game/core/game_manager.h"
#include "game/stickerbook/stickerbook.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

using engine::StoredSettings;

// A subject with `figureCount` figures sharing its picture, as loaded content has.
class SubjectWithFigures {
 public:
  // Each figure keeps a raw pointer to the animal member and the animal keeps raw pointers to the
  // figures, so an instance must stay where it was built. A copied or moved one would still have
  // figures pointing at the old animal.
  explicit SubjectWithFigures(int figureCount) : animal("cat") {
    animal.picture = std::make_shared<engine::Sprite>("cat_picture", nullptr);
    for (int i = 0; i < figureCount; ++i) {
      figures.push_back(std::make_unique<ShadowFigure>("cat_" + std::to_string(i)));
      figures.back()->animal = &animal;
      animal.figures.push_back(figures.back().get());
    }
  }
  // The key ends in the picture's name, not the animal's, so it has to change together with the
  // sprite name given in the constructor.
  void SetStars(int level) { StoredSettings::SetInt("StickerLevel_cat_picture", level); }

  ShadowAnimal animal;
  std::vector<std::unique_ptr<ShadowFigure>> figures;
};

using ContentModelTest = engine::testing::EngineTest;

TEST_F(ContentModelTest, ASubjectPlaysTheFigureOfItsStarCountAndTheLastOnePastTheEnd) {
  SubjectWithFigures three(3);
  // The index is the star level itself until the figures run out: with three figures, levels 0, 1
  // and 2 give their own index, and level 3 stays on index 2.
  const int expected[] = {0, 1, 2, 2};
  for (int level = 0; level < 4; ++level) {
    three.SetStars(level);
    EXPECT_EQ(three.animal.currentLevel(), level);
    EXPECT_EQ(three.animal.GetCurrentFigure(), three.figures[static_cast<std::size_t>(expected[level])].get())
        << "at level " << level;
  }

  SubjectWithFigures two(2);
  two.SetStars(5);
  EXPECT_EQ(two.animal.GetCurrentFigure(), two.figures[1].get());

  // The level of 5 stored above still applies, since the key is the same for each subject here.
  // With no last figure to fall back on, the answer is null.
  EXPECT_EQ(SubjectWithFigures(0).animal.GetCurrentFigure(), nullptr);
}

TEST_F(ContentModelTest, HandControlCountsAndNamesItsControllableFingers) {
  HandControl control;
  // Index and middle are left at their defaults, which are on, so two of the five remain. The
  // array runs from thumb to pinkie, giving false, true, true, false, false.
  control.thumbControl = control.ringControl = control.pinkieControl = false;
  EXPECT_EQ(control.ControllablesCount(), 2);
  EXPECT_EQ(control.controls(), (std::array<bool, 5>{false, true, true, false, false}));
  EXPECT_TRUE(control.IsControllable(1));
  EXPECT_TRUE(control.IsControllable(2));
  EXPECT_FALSE(control.IsControllable(0));
  EXPECT_FALSE(control.IsControllable(5)) << "past the pinkie";
  EXPECT_FALSE(control.IsControllable(-1));
}

TEST_F(ContentModelTest, APoseGivesItsLocalTipsAndZeroPastTheFingers) {
  HandPose pose;
  pose.thumbTarget = engine::Vector3(9.0f);  // scene space: never what GetTarget gives
  pose.thumbTip = engine::Vector3(1.0f, 0.0f, 0.0f);
  pose.pinkieTip = engine::Vector3(0.0f, 0.0f, 5.0f);
  EXPECT_EQ(pose.GetTarget(0), pose.thumbTip);
  EXPECT_EQ(pose.GetTarget(4), pose.pinkieTip);
  // Valid indices run from 0 to 4. An index on either side of that range gives the zero vector
  // instead of reading outside the fingers.
  EXPECT_EQ(pose.GetTarget(7), engine::Vector3(0.0f));
  EXPECT_EQ(pose.GetTarget(-1), engine::Vector3(0.0f));
}

TEST_F(ContentModelTest, FingerSettingsAreFixedOnFirstRead) {
  HandInitialSetting hand;
  hand.indexSetting.bone2Rotation = engine::Quaternion(0.8f, 0.6f, 0.0f, 0.0f);
  EXPECT_EQ(hand.GetFingerSetting(Finger::Index).bone2Rotation, engine::Quaternion(0.8f, 0.6f, 0.0f, 0.0f));
  // This write comes after the first read, so it must not show. The check then goes through
  // fingers(), which proves that both accessors share the same kept values.
  hand.indexSetting.bone2Rotation = engine::kIdentityRotation;
  EXPECT_EQ(hand.fingers()[1].bone2Rotation, engine::Quaternion(0.8f, 0.6f, 0.0f, 0.0f))
      << "the five settings were kept as first read";
}

TEST_F(ContentModelTest, AFigureCountsTheCirclesOfBothHands) {
  ShadowFigure figure("cat_1");
  // The left hand starts with all five circles and loses two, leaving 3. The right hand is given a
  // control with a single circle, and 3 + 1 makes the expected 4.
  figure.figureSetting.leftArmSetting.initialSetting.handControl->thumbControl = false;
  figure.figureSetting.leftArmSetting.initialSetting.handControl->pinkieControl = false;
  figure.figureSetting.rightArmSetting.initialSetting.handControl = HandControl{false, false, true, false, false};
  EXPECT_EQ(figure.GetNbControllers(), 4);
}

TEST_F(ContentModelTest, TheMatchingRateFollowsTheWayOfMeasuring) {
  ShadowFigure figure("cat_1");
  // The two rates differ so that each answer shows which field it was read from.
  figure.fingerPosTargetMatchingRate = 0.8f;
  figure.shadowFillTargetMatchingRate = 0.9f;
  EXPECT_EQ(figure.targetMatchingRate(ProgressCalculation::FingerPosition), 0.8f);
  EXPECT_EQ(figure.targetMatchingRate(ProgressCalculation::ShadowFilling), 0.9f);

  // Whatever manager is about, the figure answers for the measure it is asked about.
  GameManager& manager = engine::GameObject::Create("manager").AddComponent<GameManager>();
  // The manager is set to the opposite measure on purpose: a figure that consulted it would answer
  // 0.8 here, not 0.9.
  manager.progressCalculation = GameManager::ProgressCalculation::FingerPosition;
  EXPECT_EQ(figure.targetMatchingRate(ProgressCalculation::ShadowFilling), 0.9f);
}

TEST_F(ContentModelTest, APackUnlocksWithEnoughStarsOrOncePreUnlocked) {
  ShadowPack starter("farm");
  starter.id = "farm";
  starter.starsToUnlock = 0;
  ShadowPack later("forest");
  later.id = "forest";
  later.starsToUnlock = 3;
  EXPECT_EQ(later.PreUnlockedPackKey(), "PackPreUnlocked-forest");

  Stickerbook& book = engine::GameObject::Create("book").AddComponent<Stickerbook>();
  const auto sticker = std::make_shared<const engine::Sprite>("cat_picture", nullptr);
  book.SetLevel(sticker, 2);
  EXPECT_TRUE(starter.IsUnlocked());
  EXPECT_FALSE(later.IsUnlocked()) << "two stars of three";
  book.SetLevel(sticker, 3);
  EXPECT_TRUE(later.IsUnlocked());

  // The stars drop below the threshold of 3 first, so that the stored flag alone can be what keeps
  // the pack open.
  book.SetLevel(sticker, 1);
  later.PreUnlock();
  EXPECT_EQ(StoredSettings::GetInt("PackPreUnlocked-forest"), 1);
  EXPECT_TRUE(later.IsUnlocked()) << "pre-unlocked stays unlocked with fewer stars";
}

}  // namespace
}  // namespace game
