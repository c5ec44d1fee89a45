// HandPose: where the five fingertips of one hand are. The tip fields are in
// the hand's local space: they are what the hand aims at and what progress
// measures. The target fields keep the scene-space points the pose was
// recorded with; the game does not read them.
#pragma once

#include "engine/math/vector.h"

namespace game {

struct HandPose {
  HandPose() = default;
  HandPose(engine::Vector3 thumbTarget_, engine::Vector3 indexTarget_, engine::Vector3 middleTarget_,
           engine::Vector3 ringTarget_, engine::Vector3 pinkieTarget_, engine::Vector3 thumbTargetLocal,
           engine::Vector3 indexTargetLocal, engine::Vector3 middleTargetLocal, engine::Vector3 ringTargetLocal,
           engine::Vector3 pinkieTargetLocal)
      : thumbTarget(thumbTarget_), indexTarget(indexTarget_), middleTarget(middleTarget_), ringTarget(ringTarget_),
        pinkieTarget(pinkieTarget_), thumbTip(thumbTargetLocal), indexTip(indexTargetLocal),
        middleTip(middleTargetLocal), ringTip(ringTargetLocal), pinkieTip(pinkieTargetLocal) {}

  // The local tip of finger `index` (0 to 4, thumb first); zero for any other index.
  engine::Vector3 GetTarget(int index) const {
    switch (index) {
      case 0: return thumbTip;
      case 1: return indexTip;
      case 2: return middleTip;
      case 3: return ringTip;
      case 4: return pinkieTip;
      default: return engine::Vector3(0.0f);
    }
  }

  engine::Vector3 thumbTarget{0.0f}, indexTarget{0.0f}, middleTarget{0.0f}, ringTarget{0.0f}, pinkieTarget{0.0f};
  engine::Vector3 thumbTip{0.0f}, indexTip{0.0f}, middleTip{0.0f}, ringTip{0.0f}, pinkieTip{0.0f};
};

}  // namespace game
