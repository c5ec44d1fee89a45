// What a shadow animation moves on a hand: offsets from the pose the figure
// was finished in, which the same values give both hands as mirror images,
// and which a restart takes back before the next figure poses the hands.
#include "game/hands/hand_motion.h"

#include "engine/core/transform.h"
#include "game/core/async_event_extensions.h"
#include "tests/game/hands/hands_fixture.h"

namespace game::testing {
namespace {

class HandMotionTest : public HandsTest {
 protected:
  void SetUp() override {
    HandsTest::SetUp();
    BuildHandsScene();
    PlayUntilInGame();
    for (const HandSide side : {HandSide::Left, HandSide::Right}) hand(side).enabled(false);  // the circles let go
  }

  HandMotion& motion(HandSide side) const { return *hand(side).GetComponent<HandMotion>(); }
  // The index fingertip's place in the world.
  engine::Vector3 IndexTip(HandSide side) const {
    return hand(side).GetRigTip(static_cast<int>(Finger::Index)).target->position();
  }
};

TEST_F(HandMotionTest, MovesBothHandsAsMirrorImagesAndTheRestartPutsThemBack) {
  const engine::Vector3 leftRest = IndexTip(HandSide::Left);
  const engine::Vector3 rightRest = IndexTip(HandSide::Right);
  const engine::Vector3 middle = (leftRest + rightRest) * 0.5f;
  for (const HandSide side : {HandSide::Left, HandSide::Right}) {
    motion(side).wristTurn = engine::Vector3(20.0f, 0.0f, 0.0f);
    motion(side).curl[static_cast<std::size_t>(Finger::Index)] = 0.02f;
  }
  Step();
  const engine::Vector3 leftMoved = IndexTip(HandSide::Left) - leftRest;
  const engine::Vector3 rightMoved = IndexTip(HandSide::Right) - rightRest;
  EXPECT_GT(glm::length(leftMoved), 0.01f) << "the wrist turns and the finger curls";
  // The rest pose is symmetric about the middle of the hands, and so is the move.
  ASSERT_TRUE(Near(rightRest - middle, engine::Vector3(-1.0f, 1.0f, 1.0f) * (leftRest - middle), 1e-4f));
  EXPECT_TRUE(Near(rightMoved, engine::Vector3(-1.0f, 1.0f, 1.0f) * leftMoved, 1e-4f));

  // A smaller offset moves back part of the way: changes apply, not totals.
  motion(HandSide::Left).wristTurn = engine::Vector3(10.0f, 0.0f, 0.0f);
  Step();
  EXPECT_LT(glm::length(IndexTip(HandSide::Left) - leftRest), glm::length(leftMoved));

  AsyncEventExtensions::Raise(manager->OnGameRestart, [] {});
  EXPECT_TRUE(Near(IndexTip(HandSide::Left), leftRest, 1e-5f));
  EXPECT_TRUE(Near(IndexTip(HandSide::Right), rightRest, 1e-5f));
  EXPECT_EQ(motion(HandSide::Left).wristTurn, engine::Vector3(0.0f));
}

}  // namespace
}  // namespace game::testing
