/*
 * Keeps a fixed table of adverts and draws their emblems from geometric shapes, without image
 * files. EmblemSprite hands out a sprite whose texture is made on demand; PaintEmblem then picks
 * the painter for the advert's emblem. Each painter lays its fills one over another, so the order
 * of the Fill calls decides what ends up in front.
 */
#include "game/services/sim/ad_creative.h"

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include <fmt/format.h>

#include "engine/render/shape_distance.h"
#include "engine/render/sprite_painter.h"

namespace game::sim {
namespace {

using engine::Color;
using engine::SpritePainter;
using engine::Vector2;
namespace shape = engine::shape;

constexpr Color kWhite = Color::white;

const std::array<AdCreative, 4> kCreatives = {{
    {"Marble Drift", "Tilt, roll and reach the hole", "Play free", Color{0.1f, 0.45f, 0.5f, 1.0f},
     Color{1.0f, 0.45f, 0.35f, 1.0f}, kWhite, AdCreative::Emblem::Marble},
    {"Paper Harbour", "Fold a boat, sail the bay", "Install", Color{0.35f, 0.62f, 0.9f, 1.0f},
     Color{0.1f, 0.2f, 0.45f, 1.0f}, kWhite, AdCreative::Emblem::PaperBoat},
    {"Lumo Lamp", "Light that follows the sun", "Shop now", Color{0.2f, 0.16f, 0.3f, 1.0f},
     Color{1.0f, 0.8f, 0.25f, 1.0f}, Color{1.0f, 0.96f, 0.88f, 1.0f}, AdCreative::Emblem::Lamp},
    {"Brisk Lemon", "Cold, bright, a little sour", "Find a shop", Color{1.0f, 0.88f, 0.3f, 1.0f},
     Color{0.15f, 0.55f, 0.3f, 1.0f}, Color{0.2f, 0.2f, 0.15f, 1.0f}, AdCreative::Emblem::SodaCan},
}};

// Each emblem is laid out on a 16 x 16 grid of `u` pixels, its main shape in
// the advert's accent.

void PaintMarble(SpritePainter& painter, float u, const Color& accent) {
  // Three strokes make one bent track. Each begins exactly where the one before ends, at (6, 2.6)
  // and (11, 4.6), so the joints show no gap.
  painter.Fill(
      [u](const Vector2& p) {
        const float a = shape::Stadium(p, {1.0f * u, 4.0f * u}, {6.0f * u, 2.6f * u}, 0.7f * u);
        const float b = shape::Stadium(p, {6.0f * u, 2.6f * u}, {11.0f * u, 4.6f * u}, 0.7f * u);
        const float c = shape::Stadium(p, {11.0f * u, 4.6f * u}, {15.0f * u, 3.6f * u}, 0.7f * u);
        return shape::Union(shape::Union(a, b), c);
      },
      kWhite);
  // The ball's lowest point is 8.6 - 4.2 = 4.4 units, just above the track, whose middle line is
  // at 3.4 under the ball's centre.
  painter.Fill([u](const Vector2& p) { return shape::Circle(p, {8.0f * u, 8.6f * u}, 4.2f * u); }, accent);
  // The highlight sits up and to the left of the centre and must be painted after the ball, which
  // would otherwise cover it.
  painter.Fill([u](const Vector2& p) { return shape::Circle(p, {6.6f * u, 10.2f * u}, 1.2f * u); },
               Color{1.0f, 0.85f, 0.8f, 1.0f});
}

void PaintPaperBoat(SpritePainter& painter, float u, const Color& accent) {
  // The hull is 13 units wide at the top and 7.6 at the base. The sails stand 0.6 above it and 0.8
  // apart, and these gaps keep the parts distinct.
  const std::vector<Vector2> hull{{1.5f * u, 6.0f * u}, {14.5f * u, 6.0f * u}, {11.8f * u, 2.8f * u}, {4.2f * u, 2.8f * u}};
  const std::vector<Vector2> mainSail{{8.4f * u, 6.6f * u}, {8.4f * u, 14.5f * u}, {13.2f * u, 6.6f * u}};
  const std::vector<Vector2> foreSail{{7.6f * u, 6.6f * u}, {7.6f * u, 12.0f * u}, {3.8f * u, 6.6f * u}};
  painter.Fill(
      [&](const Vector2& p) {
        return shape::Union(shape::Polygon(p, hull), shape::Polygon(p, mainSail));
      },
      kWhite);
  painter.Fill([&](const Vector2& p) { return shape::Polygon(p, foreSail); }, Color{0.85f, 0.92f, 1.0f, 1.0f});
  painter.Fill(
      [u](const Vector2& p) {
        float waves = shape::Stadium(p, {0.8f * u, 1.4f * u}, {4.6f * u, 1.4f * u}, 0.5f * u);
        waves = shape::Union(waves, shape::Stadium(p, {6.2f * u, 1.4f * u}, {10.0f * u, 1.4f * u}, 0.5f * u));
        return shape::Union(waves, shape::Stadium(p, {11.6f * u, 1.4f * u}, {15.2f * u, 1.4f * u}, 0.5f * u));
      },
      accent);
}

void PaintLamp(SpritePainter& painter, float u, const Color& accent) {
  const Vector2 bulb(8.0f * u, 9.6f * u);
  painter.Fill(
      [&](const Vector2& p) {
        float rays = shape::Circle(p, bulb, 3.8f * u);
        constexpr int kRays = 7;
        for (int i = 0; i < kRays; ++i) {
          // Dividing by kRays - 1 puts a ray at both ends of the half circle: seven rays stand 30
          // degrees apart, from 0 on the right through 90 straight up to 180 on the left. The
          // lower half stays free for the neck. A single ray would divide by zero.
          const double angle = std::numbers::pi * i / (kRays - 1);
          const Vector2 direction(static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle)));
          // The rays start 5.2 units from the bulb's centre, beyond its radius of 3.8, so they
          // stand clear of it.
          rays = shape::Union(rays, shape::Stadium(p, bulb + direction * 5.2f * u, bulb + direction * 6.6f * u, 0.45f * u));
        }
        return rays;
      },
      accent);
  painter.Fill(
      [u](const Vector2& p) {
        const float neck = shape::RoundedBox(p, {8.0f * u, 4.6f * u}, {1.9f * u, 1.1f * u}, 0.4f * u);
        return shape::Union(neck, shape::RoundedBox(p, {8.0f * u, 2.7f * u}, {1.3f * u, 0.6f * u}, 0.3f * u));
      },
      Color{0.75f, 0.75f, 0.8f, 1.0f});
}

void PaintSodaCan(SpritePainter& painter, float u, const Color& accent) {
  // The can is centred at x = 7 rather than 8, which leaves room on the right for the bubbles. The
  // white band and the yellow disc go over it in that order and share the centre (7, 7.8).
  painter.Fill([u](const Vector2& p) { return shape::RoundedBox(p, {7.0f * u, 7.4f * u}, {3.6f * u, 5.8f * u}, 1.0f * u); },
               accent);
  painter.Fill([u](const Vector2& p) { return shape::RoundedBox(p, {7.0f * u, 7.8f * u}, {3.6f * u, 1.9f * u}, 0.2f * u); },
               kWhite);
  painter.Fill([u](const Vector2& p) { return shape::Circle(p, {7.0f * u, 7.8f * u}, 1.4f * u); },
               Color{1.0f, 0.82f, 0.15f, 1.0f});
  painter.Fill([u](const Vector2& p) { return shape::Stadium(p, {4.2f * u, 13.4f * u}, {9.8f * u, 13.4f * u}, 0.5f * u); },
               Color{0.8f, 0.82f, 0.85f, 1.0f});
  painter.Fill(
      [u](const Vector2& p) {
        // The bubbles shrink as they rise: 0.9, 0.6, then 0.45 units in radius.
        float bubbles = shape::Circle(p, {12.8f * u, 10.6f * u}, 0.9f * u);
        bubbles = shape::Union(bubbles, shape::Circle(p, {13.8f * u, 12.9f * u}, 0.6f * u));
        return shape::Union(bubbles, shape::Circle(p, {12.6f * u, 14.6f * u}, 0.45f * u));
      },
      kWhite);
}

std::shared_ptr<const engine::Sprite> PaintEmblem(const AdCreative& creative, const std::string& name, int size) {
  SpritePainter painter(name, size, size);
  // The float divisor keeps fractions: a size of 40 gives u = 2.5, and the grid still fills the
  // whole picture.
  const float u = size / 16.0f;
  // There is no default case, so a new emblem needs its own case here; without one its sprite
  // would be finished with nothing painted on it.
  switch (creative.emblem) {
    case AdCreative::Emblem::Marble: PaintMarble(painter, u, creative.accent); break;
    case AdCreative::Emblem::PaperBoat: PaintPaperBoat(painter, u, creative.accent); break;
    case AdCreative::Emblem::Lamp: PaintLamp(painter, u, creative.accent); break;
    case AdCreative::Emblem::SodaCan: PaintSodaCan(painter, u, creative.accent); break;
  }
  return painter.Finish();
}

}  // namespace

std::span<const AdCreative> AdCreative::All() { return kCreatives; }

// Paints nothing itself: the sprite returned carries a function that paints the emblem when the
// texture is needed.
std::shared_ptr<const engine::Sprite> AdCreative::EmblemSprite(int size) const {
  // The function may run after this object is gone, so it holds a copy of the advert instead of
  // `this`.
  const AdCreative creative = *this;
  // Brand and size both go into the name, so the same emblem at two sizes has two names: Marble
  // Drift at 128 becomes "AdEmblemMarble Drift128".
  std::string name = fmt::format("AdEmblem{0}{1}", brand, size);
  return std::make_shared<const engine::Sprite>(engine::Sprite::MadeWhenNeeded(
      name, [creative, name, size]() -> std::shared_ptr<const engine::Texture2D> {
        const std::shared_ptr<const engine::Sprite> painted = PaintEmblem(creative, name, size);
        // The texture lives as long as the painted sprite it belongs to.
        return std::shared_ptr<const engine::Texture2D>(painted, painted->texture());
      }));
}

}  // namespace game::sim
