// The ranges the content's numbers are read within. Each is wide enough for
// any figure a designer places around the rig (the shipped figures keep
// their arms and fingertips within a metre of it and turn no joint past a
// full turn), and narrow enough that a slip such as 1e30 or a value in the
// wrong unit is refused at load instead of reaching the IK as a point that
// is not finite.
#pragma once

#include "engine/data/json_reader.h"

namespace game {

// Metres from the rig's origin: arms, forearms, fingertip targets, camera.
inline constexpr engine::NumberRange kRigPositionRange{-5.0f, 5.0f};
// Degrees of an Euler rotation, two turns either way.
inline constexpr engine::NumberRange kEulerAngleRange{-720.0f, 720.0f};
// Canvas units: a subject's picture offset.
inline constexpr engine::NumberRange kCanvasOffsetRange{-4096.0f, 4096.0f};
// A star's place on the reward card, as anchors within the card's row of
// stars: 0 its left (or bottom) edge, 1 its right (or top) edge.
inline constexpr engine::NumberRange kStarAnchorRange{0.0f, 1.0f};
// How much a subject's picture is scaled: never flat, never past a hundred times.
inline constexpr engine::NumberRange kPictureScaleRange{0.001f, 100.0f};

}  // namespace game
