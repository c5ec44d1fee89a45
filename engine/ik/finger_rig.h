// FingerRig: the finger IK of one hand. Each frame, after LateUpdate, the
// runtime solves every finger of every enabled rig on an active object, in
// the order the rigs were created (FingerRig::SolveAll).
//
// A finger can be written as data (its four transforms and its solver's
// fields) before the rig wakes, or added at run time with AddFinger. On Awake
// a finger whose solver has no bones yet is bound to the finger's bones and
// tip, taking their local rotations at that moment as the defaults.
#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/ik/finger_solver.h"

namespace engine {

class FingerRig : public Behaviour {
 public:
  struct Finger {
    Transform* bone1 = nullptr;
    Transform* bone2 = nullptr;
    Transform* bone3 = nullptr;
    Transform* tip = nullptr;
    FingerSolver solver;
  };
  // Thumb, index, middle, ring, pinkie.
  std::vector<Finger> fingers;

  FingerRig() = default;
  // A copy solves its own bones once the copied object is remapped, and
  // starts without the original's listeners.
  FingerRig(const FingerRig& other);
  ~FingerRig() override;

  // Appends a finger bound to these bones, their current local rotations as
  // the defaults. The reference holds until the next finger is added.
  Finger& AddFinger(Transform& bone1, Transform& bone2, Transform& bone3, Transform& tip);
  // Solves this rig's fingers in order, whether or not the rig is live.
  void Solve();
  // Solves every finger of every enabled rig on an active object, in rig creation order (frame step 7).
  static void SolveAll();

  void RemapReferences(const ObjectRemap& remap) override;

 protected:
  void Awake() override;
};

}  // namespace engine
