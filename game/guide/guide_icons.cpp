#include "game/guide/guide_icons.h"

#include <cmath>
#include <numbers>
#include <vector>

#include <fmt/format.h>

#include "engine/render/shape_distance.h"
#include "engine/render/sprite_painter.h"

namespace game {
namespace {

using engine::Sprite;
using engine::SpritePainter;
using engine::Vector2;
namespace shape = engine::shape;

// The corners of a wedge from `centre` between two angles (degrees,
// anticlockwise from +x), reaching `reach` out: cut from rings, it leaves arcs.
std::vector<Vector2> Wedge(const Vector2& centre, float fromDegrees, float toDegrees, float reach) {
  std::vector<Vector2> corners{centre};
  constexpr int kSteps = 4;
  for (int i = 0; i <= kSteps; ++i) {
    const double angle = (fromDegrees + (toDegrees - fromDegrees) * i / kSteps) * std::numbers::pi / 180.0;
    corners.push_back(centre + reach * Vector2(static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle))));
  }
  return corners;
}

// `picture` with a stroke from top left to bottom right laid over it, cut
// out of it along its sides so it reads as lying on top (as the vibration
// icon is struck through). Units of a 16-unit square, `u` pixels each.
float StruckThrough(float picture, const Vector2& p, float u) {
  const Vector2 from(2.4f * u, 13.6f * u);
  const Vector2 to(13.6f * u, 2.4f * u);
  const float stroke = shape::Stadium(p, from, to, 0.75f * u);
  const float clearance = shape::Stadium(p, from, to, 1.6f * u);
  return shape::Union(shape::Subtract(picture, clearance), stroke);
}

}  // namespace

std::shared_ptr<const Sprite> GuideIcons::GuideSound(int size, bool on) {
  SpritePainter painter(fmt::format("GuideSound{0}{1}", on ? "On" : "Off", size), size, size);
  const float u = static_cast<float>(size) / 16.0f;
  const Vector2 waveCentre(8.6f * u, 8.4f * u);
  const std::vector<Vector2> rightSide = Wedge(waveCentre, -45.0f, 45.0f, 10.0f * u);
  painter.Fill(
      [&](const Vector2& p) {
        // An eighth note: a round head low at the left, its stem and its flag.
        const float head = shape::Circle(p, {4.6f * u, 4.6f * u}, 2.2f * u);
        const float stem = shape::Stadium(p, {6.4f * u, 5.0f * u}, {6.4f * u, 13.2f * u}, 0.6f * u);
        const float flag = shape::Stadium(p, {6.4f * u, 13.2f * u}, {9.0f * u, 10.8f * u}, 0.6f * u);
        const float note = shape::Union(head, shape::Union(stem, flag));
        if (!on) return StruckThrough(note, p, u);
        const float inner = std::abs(shape::Circle(p, waveCentre, 3.4f * u)) - 0.6f * u;
        const float outer = std::abs(shape::Circle(p, waveCentre, 5.6f * u)) - 0.6f * u;
        return shape::Union(note, shape::Intersect(shape::Union(inner, outer), shape::Polygon(p, rightSide)));
      },
      engine::Color::white);
  return painter.Finish();
}

std::shared_ptr<const Sprite> GuideIcons::HighContrast(int size, bool on) {
  SpritePainter painter(fmt::format("HighContrast{0}{1}", on ? "On" : "Off", size), size, size);
  const float u = static_cast<float>(size) / 16.0f;
  const Vector2 centre(8.0f * u);
  painter.Fill(
      [&](const Vector2& p) {
        const float disc = shape::Circle(p, centre, 6.2f * u);
        const float ring = std::abs(disc + 0.5f * u) - 0.5f * u;
        const float leftHalf = shape::Intersect(disc, p.x - centre.x);
        const float sign = shape::Union(ring, leftHalf);
        return on ? sign : StruckThrough(sign, p, u);
      },
      engine::Color::white);
  return painter.Finish();
}

}  // namespace game
