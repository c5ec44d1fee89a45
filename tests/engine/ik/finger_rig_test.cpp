// The finger rig in the frame: when it solves, which rigs take part, in what
// order, and how rigs are forgotten, built as scene data and copied.
#include "engine/ik/finger_rig.h"

#include <deque>
#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/math/mathf.h"
#include "engine/runtime/runtime.h"
#include "tests/engine/ik/finger_fixture.h"

namespace engine {
namespace {

using testing::BuildFinger;
using testing::FingerBones;
using testing::JointTurns;

// Puts its target on the goal in LateUpdate, as the hands put their IK targets under the circles.
class MoveTargetInLateUpdate : public Behaviour {
 public:
  Transform* target = nullptr;
  Vector3 goal{0.0f};

 protected:
  void LateUpdate() override { target->position(goal); }
};

class FingerRigTest : public testing::FingerTest {
 protected:
  // A hand with a one-finger rig aimed at a target of its own that the
  // finger can reach; the hand starts inactive when asked, so the rig does not wake yet.
  struct RiggedHand {
    // The tip and bone pointers in here belong to the scene, so they are only good while the hand
    // exists; `solves` lives in the fixture and can still be read after the hand is destroyed.
    FingerBones finger;
    FingerRig* rig = nullptr;
    Transform* target = nullptr;
    int solves = 0;
  };
  // Returns a reference into `hands_`, which stays valid as more hands are made because adding at
  // the end of a deque does not move its elements. The hand is switched on or off before the rig
  // is added, so a rig on an inactive hand stays asleep until the test activates it.
  RiggedHand& MakeRiggedHand(const std::string& name, bool active = true) {
    RiggedHand& hand = hands_.emplace_back();
    hand.finger = BuildFinger(name, testing::StraightRest());
    hand.target = &GameObject::Create(name + ".target").transform();
    // `TipAt` leaves the bones resting, so the tip starts away from its target and reaches it only
    // once the rig has solved. The tests that expect a miss depend on this gap.
    hand.target->position(hand.finger.TipAt({0, 40, 50}));
    hand.finger.hand->gameObject().SetActive(active);
    hand.rig = &hand.finger.hand->gameObject().AddComponent<FingerRig>();
    FingerRig::Finger& finger =
        hand.rig->AddFinger(*hand.finger.bone1, *hand.finger.bone2, *hand.finger.bone3, *hand.finger.tip);
    finger.solver.target = hand.target;
    // Counts solves through the solver's own notification. The listener captures the deque element
    // by reference, so the count lands in the same object the test reads.
    finger.solver.OnPostUpdate.Subscribe([&hand] { ++hand.solves; });
    return hand;
  }
  static bool TipOnTarget(const RiggedHand& hand) {
    return Distance(hand.finger.tip->position(), hand.target->position()) < kMillimetre;
  }

  std::deque<RiggedHand> hands_;  // a deque: each listener holds on to its hand
};

// Each frame gets a new goal that is written only in LateUpdate. A rig solving before LateUpdate
// would aim at the target's previous place, one goal behind, and miss in both frames.
TEST_F(FingerRigTest, SolvesAfterLateUpdateInTheSameFrame) {
  RiggedHand& hand = MakeRiggedHand("hand");
  auto& mover = GameObject::Create("mover").AddComponent<MoveTargetInLateUpdate>();
  mover.target = hand.target;
  for (const JointTurns& turns : {JointTurns{-10, 20, 80}, JointTurns{8, 70, 10}}) {
    mover.goal = hand.finger.TipAt(turns);
    Step();
    EXPECT_TRUE(TipOnTarget(hand)) << "the solve missed the target moved in LateUpdate";
  }
  // Two frames ran, so a count of 2 also rules out a rig that solves twice in a frame.
  EXPECT_EQ(hand.solves, 2);
}

// Turns a rig off for one frame and on for the next. Each case makes a fresh hand with its own
// counter, so rigs left over from an earlier case do not affect the numbers.
TEST_F(FingerRigTest, OnlyEnabledRigsOnActiveObjectsSolve) {
  struct Case {
    const char* name;
    void (*turnOff)(RiggedHand&, bool off);
  };
  const Case cases[] = {
      {"rig disabled", [](RiggedHand& h, bool off) { h.rig->enabled(!off); }},
      {"hand inactive", [](RiggedHand& h, bool off) { h.finger.hand->gameObject().SetActive(!off); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RiggedHand& hand = MakeRiggedHand(c.name);
    c.turnOff(hand, true);
    Step();
    EXPECT_EQ(hand.solves, 0);
    EXPECT_FALSE(TipOnTarget(hand));

    c.turnOff(hand, false);
    Step();
    // One solve, not two: the frame spent switched off is not made up afterwards.
    EXPECT_EQ(hand.solves, 1);
    EXPECT_TRUE(TipOnTarget(hand));
  }
}

// Frame 1 has only `second` awake; frame 2 has both, and `first` must go ahead because its rig was
// created earlier. Ordering by wake time would give second, second, first instead.
TEST_F(FingerRigTest, SolvesRigsInCreationOrderHoweverLateTheyWake) {
  RiggedHand& first = MakeRiggedHand("first", false);  // made first, wakes last
  RiggedHand& second = MakeRiggedHand("second");
  std::vector<std::string> order;
  first.rig->fingers[0].solver.OnPostUpdate.Subscribe([&] { order.push_back("first"); });
  second.rig->fingers[0].solver.OnPostUpdate.Subscribe([&] { order.push_back("second"); });

  Step();
  first.finger.hand->gameObject().SetActive(true);
  Step();
  EXPECT_EQ(order, (std::vector<std::string>{"second", "first", "second"}));
}

// Two frames follow the destroy, giving 1 solve for the doomed rig and 2 for the survivor, which
// shows that removing one rig does not make its neighbour skip a turn.
TEST_F(FingerRigTest, ForgetsRigsThatAreDestroyed) {
  struct Case {
    const char* name;
    void (*destroy)(RiggedHand&);
  };
  const Case cases[] = {
      {"rig destroyed", [](RiggedHand& h) { Destroy(h.rig); }},
      {"hand destroyed", [](RiggedHand& h) { Destroy(h.finger.hand->gameObject()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RiggedHand& doomed = MakeRiggedHand(std::string(c.name) + " doomed");
    RiggedHand& survivor = MakeRiggedHand(std::string(c.name) + " survivor");
    c.destroy(doomed);
    Step();  // it still solves in the frame of its destroy, then goes
    Step();
    EXPECT_EQ(doomed.solves, 1);
    EXPECT_EQ(survivor.solves, 2);
  }
}

TEST_F(FingerRigTest, ResetForgetsEveryRig) {
  MakeRiggedHand("before");
  // The hand made above is gone after this, so its pointers must not be used. A rig still listed
  // from before would be solved on freed bones in the next Step.
  Runtime::Reset();  // deletes the scenes without disabling anything
  RiggedHand& after = MakeRiggedHand("after");
  Step();
  EXPECT_EQ(after.solves, 1);
  EXPECT_TRUE(TipOnTarget(after));
}

// Fills the finger's fields directly instead of calling `AddFinger`, and never sets the solver's
// bones, so the rig has to bind them itself when it wakes.
TEST_F(FingerRigTest, FingerWrittenAsSceneDataIsBoundWhenTheRigWakes) {
  FingerBones finger;
  Transform* target = nullptr;
  FingerRig* rig = nullptr;
  LoadTestScene([&](Scene&) {
    finger = BuildFinger("hand", testing::CurledRest());  // its resting rotations become the defaults
    target = &GameObject::Create("target").transform();
    target->position(finger.TipAt({6, 35, 45}));
    rig = &finger.hand->gameObject().AddComponent<FingerRig>();
    FingerRig::Finger& data = rig->fingers.emplace_back();
    data.bone1 = finger.bone1;
    data.bone2 = finger.bone2;
    data.bone3 = finger.bone3;
    data.tip = finger.tip;
    data.solver.target = target;
  });
  Step();
  EXPECT_LT(Distance(finger.tip->position(), target->position()), kMillimetre);
  const testing::BoneReading reading = finger.Read();
  // The turns are measured from the curled rest, so 6, 35 and 45 come back only if the rig took
  // the resting rotations as its defaults.
  EXPECT_NEAR(reading.turns.spread, 6.0f, 0.1f);
  EXPECT_NEAR(reading.turns.flex1, 35.0f, 0.1f);
  EXPECT_NEAR(reading.turns.flex2, 45.0f, 0.1f);
  ExpectWithinLimits(reading, rig->fingers[0].solver.limits);
}

// References to objects inside the hand must point into the copy, while the target, which stands
// outside it, must still be the original's.
TEST_F(FingerRigTest, CopiedRigSolvesItsOwnBonesWithoutTheOriginalsListeners) {
  RiggedHand& original = MakeRiggedHand("hand");
  GameObject& copy = Instantiate(original.finger.hand->gameObject());
  FingerRig* copiedRig = copy.GetComponent<FingerRig>();
  ASSERT_NE(copiedRig, nullptr);
  const FingerRig::Finger& copied = copiedRig->fingers[0];
  for (const Transform* bone : {copied.bone1, copied.solver.bones[0].transform, copied.solver.tip})
    EXPECT_TRUE(bone->IsChildOf(copy.transform())) << bone->gameObject().name();
  EXPECT_EQ(copied.solver.target, original.target) << "a target outside the copied hand stays shared";

  Step();
  // A listener carried over to the copy would raise this same counter, making it 2.
  EXPECT_EQ(original.solves, 1);
  EXPECT_TRUE(TipOnTarget(original));
  EXPECT_LT(Distance(copied.tip->position(), original.target->position()), kMillimetre);
}

}  // namespace
}  // namespace engine
