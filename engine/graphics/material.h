// Material: how a surface is drawn, shared by every renderer that shows it.
// Skins hand their materials to the renderers; nothing changes a material
// once it is made, so one instance serves many objects.
//
// A capsule's surface is its colour times its pattern, if it has one. The
// pattern is a tile wrapped round each capsule and repeated along it, one
// tile every `patternTile` metres each way (a whole number of tiles goes
// round, so no seam shows), so every finger wears it at the same scale and
// it stays put on the skin as the fingers bend. `sheen` adds a highlight of
// the light as polished metal has: 0 is matt skin, 1 a mirror-bright shine.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/graphics/texture2d.h"
#include "engine/math/color.h"

namespace engine {

struct Material {
  std::string name;
  Color color = Color::white;
  std::shared_ptr<const Texture2D> pattern;  // none: plain colour
  float patternTile = 0.03f;                  // metres; positive
  float sheen = 0.0f;                         // 0 to 1
};

// A matt material of one colour.
inline std::shared_ptr<const Material> PlainMaterial(std::string name, const Color& color) {
  auto material = std::make_shared<Material>();
  material->name = std::move(name);
  material->color = color;
  return material;
}

}  // namespace engine
