#include "engine/ik/finger_rig.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/game_object.h"

namespace engine {
namespace {

// Every woken rig, kept in creation order: object serials only ever grow, so
// sorting by serial is sorting by creation, however late a rig wakes.
std::vector<FingerRig*>& rigs() {
  static std::vector<FingerRig*> all;
  return all;
}

std::uint64_t SerialOf(const FingerRig& rig) { return rig.id().serial; }

std::vector<FingerRig*>::iterator FirstWithSerialAtLeast(std::uint64_t serial) {
  return std::lower_bound(rigs().begin(), rigs().end(), serial,
                          [](const FingerRig* rig, std::uint64_t s) { return SerialOf(*rig) < s; });
}

void Register(FingerRig& rig) {
  const auto at = FirstWithSerialAtLeast(SerialOf(rig));
  if (at != rigs().end() && *at == &rig) return;
  rigs().insert(at, &rig);
}

void Unregister(FingerRig& rig) {
  const auto at = FirstWithSerialAtLeast(SerialOf(rig));
  if (at != rigs().end() && *at == &rig) rigs().erase(at);
}

// Hands the finger's bones to its solver, unless the solver was set up itself.
void BindSolver(FingerRig::Finger& finger) {
  FingerSolver& solver = finger.solver;
  const bool solverUnset = std::all_of(solver.bones.begin(), solver.bones.end(),
                                       [](const IkBone& bone) { return bone.transform == nullptr; });
  const bool fingerSet = finger.bone1 != nullptr && finger.bone2 != nullptr && finger.bone3 != nullptr;
  if (!solverUnset || !fingerSet) return;
  Transform* const fingerBones[] = {finger.bone1, finger.bone2, finger.bone3};
  for (std::size_t i = 0; i < solver.bones.size(); ++i)
    solver.bones[i] = IkBone{fingerBones[i], fingerBones[i]->localRotation()};
  if (solver.tip == nullptr) solver.tip = finger.tip;
}

}  // namespace

FingerRig::FingerRig(const FingerRig& other) : Behaviour(other), fingers(other.fingers) {
  // The original's listeners look after the original's fingers.
  for (Finger& finger : fingers) finger.solver.OnPostUpdate.Clear();
}

// A rig may be deleted without OnDisable or OnDestroy (a runtime reset drops
// whole scenes), so only the destructor can be trusted to unregister it.
FingerRig::~FingerRig() { Unregister(*this); }

FingerRig::Finger& FingerRig::AddFinger(Transform& bone1, Transform& bone2, Transform& bone3, Transform& tip) {
  Finger& finger = fingers.emplace_back();
  finger.bone1 = &bone1;
  finger.bone2 = &bone2;
  finger.bone3 = &bone3;
  finger.tip = &tip;
  BindSolver(finger);
  return finger;
}

void FingerRig::Awake() {
  for (Finger& finger : fingers) BindSolver(finger);
  Register(*this);
}

void FingerRig::Solve() {
  // By index: a listener of a solve may add fingers.
  for (std::size_t i = 0; i < fingers.size(); ++i) fingers[i].solver.Solve();
}

void FingerRig::SolveAll() {
  // The next rig is looked up by serial each time instead of holding a place
  // in the list, so rigs that wake during a pass (a listener may activate
  // one) are neither skipped nor solved twice.
  std::uint64_t nextSerial = 0;
  for (;;) {
    const auto next = FirstWithSerialAtLeast(nextSerial);
    if (next == rigs().end()) return;
    FingerRig& rig = **next;
    nextSerial = SerialOf(rig) + 1;
    if (rig.isActiveAndEnabled()) rig.Solve();
  }
}

void FingerRig::RemapReferences(const ObjectRemap& remap) {
  for (Finger& finger : fingers) {
    finger.bone1 = remap.Map(finger.bone1);
    finger.bone2 = remap.Map(finger.bone2);
    finger.bone3 = remap.Map(finger.bone3);
    finger.tip = remap.Map(finger.tip);
    FingerSolver& solver = finger.solver;
    for (IkBone& bone : solver.bones) bone.transform = remap.Map(bone.transform);
    solver.tip = remap.Map(solver.tip);
    solver.target = remap.Map(solver.target);
  }
}

}  // namespace engine
