// A subject's accessory grows into view from nothing with each of its
// figures, full-sized as the initialisation ends, and hides for other subjects.
#include "game/shadow/figure_accessory.h"

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "tests/game/core/game_flow_fixture.h"

namespace game::testing {
namespace {

class FigureAccessoryTest : public GameFlowTest {
 protected:
  void SetUp() override {
    GameFlowTest::SetUp();
    ShadowPack& farm = content.AddPack("farm", 0);
    content.AddSubject(farm, "Cat");
    content.AddSubject(farm, "Dog");
  }

  // One accessory per id, in order; the first figure played is Cat_0.
  void BuildAccessories(const std::vector<std::string>& ids) {
    BuildScene([&](GameManager&) {
      for (const std::string& id : ids) {
        FigureAccessory& accessory = engine::GameObject::Create("Accessory " + id).AddComponent<FigureAccessory>();
        accessory.animalId = id;
        accessories.push_back(&accessory);
      }
    });
  }

  static float ScaleOf(const FigureAccessory& accessory) { return accessory.transform().localScale().x; }

  std::vector<FigureAccessory*> accessories;
};

TEST_F(FigureAccessoryTest, OnlyTheSubjectsOwnAccessoriesShowExactIdsOnly) {
  BuildAccessories({"Cat", "Dog", "cat", "Cat"});
  Step(2);  // start, then Cat_0 is picked and initialised
  ASSERT_EQ(events, (std::vector<std::string>{"init Cat_0"}));
  const std::vector<bool> expected{true, false, false, true};
  for (std::size_t i = 0; i < accessories.size(); ++i) {
    SCOPED_TRACE(accessories[i]->animalId);
    EXPECT_EQ(accessories[i]->gameObject().activeSelf(), expected[i]);
  }
  EXPECT_EQ(accessories[0]->transform().localScale(), engine::Vector3(0.0001f));
}

TEST_F(FigureAccessoryTest, GrowsAfterTheDelayToFullSizeAsTheInitialisationEnds) {
  BuildAccessories({"Cat"});
  const FigureAccessory& accessory = *accessories[0];
  Step(2);
  ASSERT_FLOAT_EQ(GameManager::initDuration, 1.2f);
  StepSeconds(0.65);
  EXPECT_FLOAT_EQ(ScaleOf(accessory), 0.0001f) << "still waiting out the delay";
  StepSeconds(0.3);
  EXPECT_GT(ScaleOf(accessory), 0.1f);
  EXPECT_LT(ScaleOf(accessory), 1.0f);
  StepSeconds(0.3);
  EXPECT_EQ(accessory.transform().localScale(), engine::Vector3(1.0f));
}

// A reset's initialisation is shorter than the delay: the growth has no time
// left, so the accessory jumps to full size when the delay ends.
TEST_F(FigureAccessoryTest, AfterAResetItJumpsToFullSizeWhenTheDelayEnds) {
  BuildAccessories({"Cat"});
  PlayUntilInGame();
  manager->ResetFigure();
  ASSERT_FLOAT_EQ(GameManager::initDuration, 0.5f);
  const FigureAccessory& accessory = *accessories[0];
  StepSeconds(0.65);
  EXPECT_FLOAT_EQ(ScaleOf(accessory), 0.0001f);
  StepSeconds(0.1);
  EXPECT_EQ(accessory.transform().localScale(), engine::Vector3(1.0f));
}

TEST_F(FigureAccessoryTest, AnotherSubjectsFigureHidesItAndItsOwnBringsItBack) {
  BuildAccessories({"Dog"});
  Step(2);
  EXPECT_FALSE(accessories[0]->gameObject().activeSelf());
  manager->Debug_SetFigure(content.packs().front()->animals[1]->figures.front());
  EXPECT_TRUE(accessories[0]->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(ScaleOf(*accessories[0]), 0.0001f);
}

}  // namespace
}  // namespace game::testing
