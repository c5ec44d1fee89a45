// Guards: solving all ten fingers of both hands (two rigs, five fingers each,
// every finger following a target) stays within 50 µs in a Release build,
// whether the targets are within reach or dragged far out of it.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/ik/finger_rig.h"
#include "engine/math/mathf.h"
#include "engine/runtime/runtime.h"

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

// arm → forearm → wrist, as deep as the game's hands stand.
Transform& MakeWrist(const std::string& side, float x) {
  Transform& arm = GameObject::Create(side + ".arm").transform();
  arm.localPosition({x, -0.3f, 0.4f});
  arm.localEulerAngles({10.0f, 0.0f, x > 0.0f ? -15.0f : 15.0f});
  Transform& forearm = GameObject::Create(side + ".forearm", arm).transform();
  forearm.localPosition({0.0f, 0.25f, 0.0f});
  forearm.localEulerAngles({20.0f, 0.0f, 0.0f});
  Transform& wrist = GameObject::Create(side + ".wrist", forearm).transform();
  wrist.localPosition({0.0f, 0.24f, 0.0f});
  return wrist;
}

enum class Goals { WithinReach, OutOfReach };

// Where a finger's target sits: on the tip of a pose the joints allow, or far
// behind and beside the hand, where no pose reaches.
Vector3 GoalFor(Goals goals, Transform& bone1, Transform& bone2, const Transform& tip) {
  if (goals == Goals::OutOfReach) return bone1.TransformPoint({0.12f, -0.1f, -0.15f});
  bone1.localRotation(engine::AngleAxis(5.0f, {0.0f, 0.0f, 1.0f}) * engine::AngleAxis(30.0f, {1.0f, 0.0f, 0.0f}));
  bone2.localRotation(engine::AngleAxis(45.0f, {1.0f, 0.0f, 0.0f}));
  const Vector3 goal = tip.position();
  bone1.localRotation(engine::kIdentityRotation);
  bone2.localRotation(engine::kIdentityRotation);
  return goal;
}

// Five fingers, each bent toward its target.
void RigHand(const std::string& side, float x, Goals goals) {
  Transform& wrist = MakeWrist(side, x);
  auto& rig = wrist.gameObject().AddComponent<engine::FingerRig>();
  for (int i = 0; i < 5; ++i) {
    const std::string name = side + ".finger" + std::to_string(i);
    Transform& bone1 = GameObject::Create(name + ".1", wrist).transform();
    bone1.localPosition({0.02f * static_cast<float>(i - 2), 0.08f, 0.0f});
    Transform& bone2 = GameObject::Create(name + ".2", bone1).transform();
    bone2.localPosition({0.0f, 0.045f, 0.0f});
    Transform& bone3 = GameObject::Create(name + ".3", bone2).transform();
    bone3.localPosition({0.0f, 0.028f, 0.0f});
    Transform& tip = GameObject::Create(name + ".tip", bone3).transform();
    tip.localPosition({0.0f, 0.022f, 0.0f});
    Transform& target = GameObject::Create(name + ".target").transform();
    target.position(GoalFor(goals, bone1, bone2, tip));
    rig.AddFinger(bone1, bone2, bone3, tip).solver.target = &target;
  }
}

void SolveTenFingers(benchmark::State& state, Goals goals) {
  engine::Runtime::Reset();
  RigHand("left", -0.15f, goals);
  RigHand("right", 0.15f, goals);
  for (auto _ : state) engine::FingerRig::SolveAll();
  engine::Runtime::Reset();
}

void BM_SolveTenFingers(benchmark::State& state) { SolveTenFingers(state, Goals::WithinReach); }
BENCHMARK(BM_SolveTenFingers)->Unit(benchmark::kMicrosecond);

void BM_SolveTenFingersOutOfReach(benchmark::State& state) { SolveTenFingers(state, Goals::OutOfReach); }
BENCHMARK(BM_SolveTenFingersOutOfReach)->Unit(benchmark::kMicrosecond);

}  // namespace
