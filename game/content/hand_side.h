// Which hand, and which finger: a finger's value is its index in a hand's
// rig, its IK tips and a pose's five positions.
#pragma once

namespace game {

enum class HandSide : int { Left = 0, Right = 1 };

enum class Finger : int { Thumb = 0, Index = 1, Middle = 2, Ring = 3, Pinkie = 4 };

inline constexpr int kFingerCount = 5;

}  // namespace game
