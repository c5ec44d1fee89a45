#include "game/effects/lamp_art.h"

#include <fmt/format.h>

#include "engine/render/shape_distance.h"
#include "engine/render/sprite_painter.h"

namespace game {

using engine::Color;
using engine::SpritePainter;
using engine::Vector2;
namespace shape = engine::shape;

namespace {

// How far each glow frame reaches, of its picture: a flame-like flicker.
constexpr float kGlowReach[LampArt::GLOW_FRAMES] = {0.48f, 0.44f, 0.47f, 0.42f};
// Rings of light, inside out: each a share of the reach and how much light it adds.
constexpr struct {
  float share;
  float alpha;
} kGlowRings[] = {{1.0f, 0.18f}, {0.75f, 0.22f}, {0.5f, 0.3f}, {0.28f, 0.5f}};

}  // namespace

std::shared_ptr<const engine::Sprite> LampArt::Shade(int width, int height) {
  SpritePainter painter(fmt::format("LampShade{0}x{1}", width, height), width, height);
  const float w = static_cast<float>(width);
  const float h = static_cast<float>(height);
  painter.Fill(
      [&](const Vector2& p) {
        // A dome: the top of a wide circle, cut flat at its rim, with the cap the cord holds.
        const float dome = shape::Intersect(shape::Circle(p, {w * 0.5f, 0.0f}, w * 0.5f), h * 0.12f - p.y);
        const float rim = shape::RoundedBox(p, {w * 0.5f, h * 0.1f}, {w * 0.5f, h * 0.08f}, h * 0.06f);
        const float cap = shape::RoundedBox(p, {w * 0.5f, h * 0.5f + h * 0.38f}, {w * 0.08f, h * 0.1f}, w * 0.03f);
        return shape::Union(shape::Union(dome, rim), cap);
      },
      Color::white);
  return painter.Finish();
}

std::vector<std::shared_ptr<const engine::Sprite>> LampArt::Glow(int size) {
  std::vector<std::shared_ptr<const engine::Sprite>> frames;
  const float s = static_cast<float>(size);
  const Vector2 centre(s * 0.5f, s * 0.5f);
  for (int frame = 0; frame < GLOW_FRAMES; ++frame) {
    SpritePainter painter(fmt::format("LampGlow{0}_{1}", size, frame), size, size);
    for (const auto& ring : kGlowRings) {
      const float radius = s * kGlowReach[frame] * ring.share;
      painter.Fill([&](const Vector2& p) { return shape::Circle(p, centre, radius); },
                   Color{1.0f, 1.0f, 1.0f, ring.alpha});
    }
    frames.push_back(painter.Finish());
  }
  return frames;
}

}  // namespace game
