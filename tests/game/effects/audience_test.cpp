// How many spectators come: the curve's value at the current level, rounded
// to the nearest whole number (halves to the even one), taken as the
// audience starts and 2 s into each restart, and at no other time.
#include "game/effects/audience.h"

#include <vector>

#include "engine/time/time.h"
#include "tests/game/effects/finish_effects_fixture.h"

namespace game::testing {
namespace {

constexpr int kPeople = 6;

class AudienceTest : public FinishEffectsTest {
 protected:
  void BuildAudience(const engine::AnimationCurve& curve) {
    BuildScene([&](GameManager&) {
      audience = &engine::GameObject::Create("Audience").AddComponent<Audience>();
      audience->peopleCountByLevel = curve;
      for (int i = 0; i < kPeople; ++i)
        audience->people.push_back(&engine::GameObject::Create("Person " + std::to_string(i)));
    });
    Step();  // the audience starts
  }

  // Whether each person is there, in order.
  std::vector<bool> Present() const {
    std::vector<bool> present;
    for (const engine::GameObject* person : audience->people) present.push_back(person->activeSelf());
    return present;
  }

  static std::vector<bool> First(int count) {
    std::vector<bool> present(kPeople, false);
    for (int i = 0; i < count && i < kPeople; ++i) present[static_cast<std::size_t>(i)] = true;
    return present;
  }

  Audience* audience = nullptr;
};

struct CountCase {
  const char* name;
  float curveValue;
  int present;
};

class AudienceCountTest : public AudienceTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(AudienceCountTest, ShowsTheFirstPeopleAsTheCurveRoundedGives) {
  BuildAudience(engine::AnimationCurve({{0.0f, GetParam().curveValue}}));
  EXPECT_EQ(Present(), First(GetParam().present));
}

INSTANTIATE_TEST_SUITE_P(Cases, AudienceCountTest,
                         ::testing::Values(CountCase{"HalfRoundsUpToEven", 3.5f, 4},
                                           CountCase{"HalfRoundsDownToEven", 2.5f, 2},
                                           CountCase{"Nobody", 0.0f, 0},
                                           CountCase{"MoreThanThereAre", 10.0f, kPeople}),
                         [](const auto& instance) { return std::string(instance.param.name); });

TEST_F(AudienceTest, ChangesOnlyTwoSecondsIntoARestart) {
  // One person more at each level, from one at the first.
  BuildAudience(engine::AnimationCurve({{0.0f, 1.0f}, {10.0f, 11.0f}}));
  PlayUntilInGame();
  const int level = manager->currentLevel();
  const std::vector<bool> before = First(level + 1);
  ASSERT_EQ(Present(), before);

  // The next level counts at once, the audience only later.
  const double raised = engine::Time::time();
  manager->RestartGame();
  ASSERT_EQ(manager->currentLevel(), level + 1);
  while (engine::Time::time() - raised < 2.0 - 2 * kFrameTime) {
    Step();
    ASSERT_EQ(Present(), before) << "at " << engine::Time::time() - raised << " s into the restart";
  }
  Step(3);
  EXPECT_EQ(Present(), First(level + 2));
}

}  // namespace
}  // namespace game::testing
