// SkinPreview: the picture of a skin on its shop item, painted from the
// skin's material as the renderer shows it on a hand: an upright finger-like
// capsule in the material's colour and pattern, lit from above left, with
// the material's sheen, on a transparent square.
#pragma once

#include <memory>
#include <string>

#include "engine/graphics/material.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture2d.h"

namespace game {

struct SkinPreview {
  static constexpr int kSize = 128;  // pixels a side

  // The picture, `size` pixels a side.
  static engine::Texture2D Paint(const engine::Material& material, std::string name, int size = kSize);
  // A sprite that paints it the first time it is shown.
  static std::shared_ptr<const engine::Sprite> SpriteOf(std::shared_ptr<const engine::Material> material,
                                                        std::string name);
};

}  // namespace game
