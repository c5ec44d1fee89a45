// The layout the builders of the scene's canvas share (game_interface.h,
// game_hud.h, game_screens.h): the top bar that play keeps, so that the rest
// is fitted around it, and the gold of its coins. The building
// blocks themselves are game/ui/interface_building.h, included here.
//
// Sizes and places are in canvas units of the 540 × 960 reference screen.
#pragma once

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "game/ui/interface_building.h"

namespace game::scenes {

// ---- The top bar --------------------------------------------------------------
// The target frame at the top left; the gauge at the top centre with its
// thumbs-up right of it; the dots under the gauge.
inline constexpr float kMargin = 16.0f;
inline constexpr engine::Vector2 kTargetSize{96.0f, 170.0f};
inline constexpr engine::Vector2 kGaugeSize{280.0f, 24.0f};
inline constexpr float kGaugeTop = 28.0f;
inline constexpr float kThumbsUpSize = 44.0f;
inline constexpr float kDotsTop = 72.0f;
inline constexpr float kDotHighlightSize = 28.0f;
// Where the top bar ends, from the top: the dots' lowest edge.
inline constexpr float kTopBarBottom = kDotsTop + kDotHighlightSize;

// ---- The bottom ------------------------------------------------------------------
// The ad network's banner strip along the bottom of the screen: panels over
// the whole screen keep their controls above it, so the banner never hides one.
inline constexpr float kBannerClearance = 80.0f;

// ---- Look -------------------------------------------------------------------------
// The coin's own gold, deepened: its face and star blend through the very
// gold of a circle otherwise, and a coin must never pass for a circle.
inline constexpr engine::Color kCoinTint{1.0f, 1.0f, 0.6f, 1.0f};

}  // namespace game::scenes
