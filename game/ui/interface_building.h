// The building blocks of every interface made by code: elements placed as an
// editor would place them, and pictures and labels that leave touches to what
// lies behind them. The game's scenes and the desktop services' overlays are
// both built from these.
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

namespace game {

// Dark text, straight on the pale wall or on a white card.
inline constexpr engine::Color kInk{0.22f, 0.25f, 0.32f, 1.0f};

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

}  // namespace game
