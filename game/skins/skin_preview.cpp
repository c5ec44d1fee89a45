/*
 * Draws the capsule without any 3D geometry: each pixel finds the nearest point of the capsule's
 * axis, and the offset from it gives both the soft outline and the surface normal. The normal then
 * picks the place in the pattern and the light. All lengths are fractions of the picture's size,
 * so the shape is the same at any size. SpriteOf only wraps this painting in a function for the
 * sprite to call later.
 */
#include "game/skins/skin_preview.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/math/mathf.h"
#include "engine/math/vector.h"

namespace game {
namespace {

using engine::Color;
using engine::Vector3;

constexpr float kTurn = 6.2831853f;
// The capsule in the picture stands for a finger this thick.
constexpr float kFingerRadius = 0.02f;
// As the capsule pass lights a hand: an ambient floor and the sheen's highlight.
constexpr float kAmbient = 0.45f;
constexpr float kHighlightPower = 24.0f;

// The pattern's colour at (u, v) in tiles, repeating, blended between texels.
Color SampleRepeating(const engine::Texture2D& tile, float u, float v) {
  // The half texel puts texel centres on whole numbers. At u = 0 with 64 texels, x is -0.5, so x0
  // is -1, wrapped to 63, and texels 63 and 0 blend equally across the seam.
  const float x = (u - std::floor(u)) * static_cast<float>(tile.width()) - 0.5f;
  const float y = (v - std::floor(v)) * static_cast<float>(tile.height()) - 0.5f;
  const int x0 = static_cast<int>(std::floor(x));
  const int y0 = static_cast<int>(std::floor(y));
  const float tx = x - static_cast<float>(x0);
  const float ty = y - static_cast<float>(y0);
  auto texel = [&](int dx, int dy) {
    const int px = ((x0 + dx) % tile.width() + tile.width()) % tile.width();
    const int py = ((y0 + dy) % tile.height() + tile.height()) % tile.height();
    return tile.GetPixel(px, py);
  };
  return Color::Lerp(Color::Lerp(texel(0, 0), texel(1, 0), tx), Color::Lerp(texel(0, 1), texel(1, 1), tx), ty);
}

}  // namespace

engine::Texture2D SkinPreview::Paint(const engine::Material& material, std::string name, int size) {
  engine::Texture2D picture(std::move(name), size, size);
  const float centre = 0.5f * static_cast<float>(size);
  const float radius = 0.3f * static_cast<float>(size);
  const float halfLength = 0.14f * static_cast<float>(size);
  const float metresPerPixel = kFingerRadius / radius;
  // The lower bound keeps the divisions by the tile's size from dividing by zero.
  const float tile = std::max(material.patternTile, 1e-4f);
  // A whole number of tiles closes the pattern round the finger. The girth is about 0.126, so a
  // tile of 0.04 gives 3.14, rounded to 3.
  const float tilesAround = std::max(1.0f, std::round(kTurn * kFingerRadius / tile));
  const Vector3 toLight = glm::normalize(Vector3(-0.45f, 0.55f, 0.7f));
  const Vector3 halfway = glm::normalize(toLight + Vector3(0.0f, 0.0f, 1.0f));

  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float px = static_cast<float>(x) + 0.5f - centre;
      const float py = static_cast<float>(y) + 0.5f - centre;
      // Along the straight part the nearest axis point is level with the pixel; beyond it the
      // clamp holds the axis' end, which makes the round caps.
      const float onAxis = std::clamp(py, -halfLength, halfLength);
      const float dx = px;
      const float dy = py - onAxis;
      const float away = std::sqrt(dx * dx + dy * dy);
      const float coverage = engine::Clamp01(radius - away + 0.5f);
      if (coverage <= 0.0f) {
        picture.SetPixel(x, y, Color{0.0f, 0.0f, 0.0f, 0.0f});
        continue;
      }
      // Pixels of the soft edge lie up to half a pixel outside the radius; the limit keeps the
      // root below from going negative.
      const float inPlane = std::min(away / radius, 1.0f);
      const Vector3 normal(dx / radius, dy / radius, std::sqrt(std::max(0.0f, 1.0f - inPlane * inPlane)));

      Color surface = material.color;
      if (material.pattern != nullptr) {
        // The normal's z is never negative, so the angle runs from 0 to half a turn: only the
        // front half of the pattern shows.
        const float angle = std::atan2(normal.z, normal.x);
        const float along = (py + halfLength) * metresPerPixel;
        surface = surface * SampleRepeating(*material.pattern, angle / kTurn * tilesAround, along / tile);
      }
      const float diffuse = std::max(glm::dot(normal, toLight), 0.0f);
      const float highlight = std::pow(std::max(glm::dot(normal, halfway), 0.0f), kHighlightPower) * material.sheen;
      const Vector3 base(surface.r, surface.g, surface.b);
      // Sheen takes up to a quarter off the diffuse light, for a sheen of 1, and adds a highlight
      // halfway between white and the surface colour.
      const Vector3 lit = base * (kAmbient + (1.0f - kAmbient) * diffuse) * (1.0f - 0.25f * material.sheen) +
                          glm::mix(Vector3(1.0f), base, 0.5f) * highlight;
      picture.SetPixel(x, y, Color{engine::Clamp01(lit.x), engine::Clamp01(lit.y), engine::Clamp01(lit.z),
                                   surface.a * coverage});
    }
  }
  return picture;
}

std::shared_ptr<const engine::Sprite> SkinPreview::SpriteOf(std::shared_ptr<const engine::Material> material,
                                                            std::string name) {
  return std::make_shared<engine::Sprite>(
      engine::Sprite::MadeWhenNeeded(name, [material = std::move(material), name]() {
        // The lambda shares ownership of the material, so it lives until the painting, which uses
        // the material as it is then.
        return std::make_shared<const engine::Texture2D>(Paint(*material, name));
      }));
}

}  // namespace game
