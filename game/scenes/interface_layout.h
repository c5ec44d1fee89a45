// The building blocks of the scene's interface, shared by the builders of
// its canvas (game_interface.h, game_hud.h, game_screens.h): elements placed
// as an editor would place them, pictures and labels that leave touches to
// what lies behind them, and the layout of the top bar that play keeps, so
// that the rest is fitted around it.
//
// Sizes and places are in canvas units of the 540 × 960 reference screen.
#pragma once

#include <memory>
#include <string>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/ui/text.h"

namespace engine {
class GameObject;
class Image;
class Sprite;
class Transform;
}  // namespace engine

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

// ---- Look -------------------------------------------------------------------------
// Dark text, straight on the pale wall or on a white card.
inline constexpr engine::Color kInk{0.22f, 0.25f, 0.32f, 1.0f};
// The coin's own gold, deepened: its face and star blend through the very
// gold of a circle otherwise, and a coin must never pass for a circle.
inline constexpr engine::Color kCoinTint{1.0f, 1.0f, 0.6f, 1.0f};

// ---- Building ---------------------------------------------------------------------
// An interface object (with its RectTransform) under `parent`.
engine::GameObject& CreateElement(const std::string& name, engine::Transform& parent);

// Pinned to one point of the parent, which is also the element's own pivot:
// (0, 1) the top left, (0.5, 1) the top centre, (0.5, 0.5) the centre.
// `offset` moves it from there (y up), `size` is its size.
void PinTo(engine::GameObject& object, engine::Vector2 anchor, engine::Vector2 offset, engine::Vector2 size);
void StretchOverParent(engine::GameObject& object);

// A picture (plain in `color` without a sprite) that touches go through.
engine::Image& AddPicture(engine::GameObject& object, std::shared_ptr<const engine::Sprite> sprite,
                          engine::Color color);
// A label that touches go through.
engine::Text& AddLabel(engine::GameObject& object, std::string text, int fontSize, engine::TextAnchor alignment,
                       engine::Color color);

}  // namespace game::scenes
