// The audience of the real game: as many spectators as the first level
// brings, excited by the first finish, and a crowd whose cheer the game
// waits for before it shows the reward.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/animation/animator.h"
#include "game/scenes/autoplay_bot.h"
#include "game/screens/finish_screen.h"
#include "tests/game/scenes/real_scene_fixture.h"

namespace game::scenes::testing {
namespace {

constexpr int kPeople = 6;
constexpr int kPeopleAtTheFirstLevel = 2;

class AudienceSceneTest : public RealSceneTest {
 protected:
  // The bot solves the first figure, as a player would.
  void SetUp() override {
    addToGameScene = [] { AutoplayBot::Create(1); };
    RealSceneTest::SetUp();
  }

  static engine::GameObject* Person(int i) { return Element("Audience/Person " + std::to_string(i)); }

  // How many spectators jump for joy.
  static int Excited() {
    int excited = 0;
    for (int i = 0; i < kPeople; ++i) {
      if (Person(i)->GetComponent<engine::Animator>()->currentStateName() == "Excited") ++excited;
    }
    return excited;
  }

  bool Logged(const std::string& text) const {
    for (const engine::log::Line& line : log.lines())
      if (line.message == text) return true;
    return false;
  }
};

TEST_F(AudienceSceneTest, TheFirstLevelsSpectatorsCheerTheFirstFinishBeforeTheRewardShows) {
  ASSERT_TRUE(StepHearingUntil([] {
    const GameManager* manager = GameManager::instance();
    return manager != nullptr && manager->currentState == GameManager::State::InGame;
  }));
  for (int i = 0; i < kPeople; ++i) {
    ASSERT_NE(Person(i), nullptr) << i;
    EXPECT_EQ(Person(i)->activeSelf(), i < kPeopleAtTheFirstLevel) << "person " << i;
  }
  EXPECT_EQ(Excited(), 0);

  FinishScreen* screen = FinishScreen::instance();
  ASSERT_NE(screen, nullptr);
  int mostExcited = 0;
  bool cheeredBeforeTheReward = false;
  ASSERT_TRUE(StepHearingUntil([&] {
    mostExcited = std::max(mostExcited, Excited());
    if (Logged("FinishAnimation OnStateExit Audience") && !screen->IsClaimable()) cheeredBeforeTheReward = true;
    return screen->IsClaimable();
  })) << "the finish screen never opened";
  EXPECT_EQ(mostExcited, kPeopleAtTheFirstLevel) << "everyone there jumps at the finish";
  EXPECT_TRUE(cheeredBeforeTheReward) << "the reward showed before the crowd had cheered";
  for (const engine::log::Line& line : log.lines()) {
    EXPECT_NE(line.level, engine::log::Level::Error) << line.message;
    EXPECT_NE(line.level, engine::log::Level::Warning) << line.message;
  }
}

}  // namespace
}  // namespace game::scenes::testing
