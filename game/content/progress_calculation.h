// How the game measures progress on a figure: by how near the fingertips are
// to the target pose, or by how much of the target silhouette the shadow
// fills. A figure has a target rate for each (ShadowFigure::targetMatchingRate).
#pragma once

namespace game {

enum class ProgressCalculation : int { FingerPosition = 0, ShadowFilling = 1 };

}  // namespace game
