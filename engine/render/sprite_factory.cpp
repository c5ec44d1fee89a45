/*
 * Builds each sprite in the same way: a SpritePainter of the wanted size is made, one white shape
 * is filled in from a distance function, and Finish hands back the sprite. The painter comes
 * first, so a bad size is refused before any proportion is checked. The distance functions capture
 * locals by reference, which holds because Fill calls them before it returns. Outlines stay a
 * pixel inside the picture to leave room for the soft edge.
 */
#include "engine/render/sprite_factory.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "engine/render/shape_distance.h"
#include "engine/render/sprite_painter.h"

namespace engine {

std::shared_ptr<const Sprite> SpriteFactory::Disc(int size) {
  SpritePainter painter(fmt::format("Disc{0}", size), size, size);
  const Vector2 centre(size * 0.5f);
  painter.Fill([&](const Vector2& p) { return shape::Circle(p, centre, size * 0.5f - 1.0f); }, Color::white);
  return painter.Finish();
}

std::shared_ptr<const Sprite> SpriteFactory::Ring(int size, float thickness) {
  SpritePainter painter(fmt::format("Ring{0}", size), size, size);
  // Written as a negation so that NaN, which fails both comparisons, is refused too.
  if (!(thickness > 0.0f && thickness <= 0.5f))
    throw std::invalid_argument(fmt::format("SpriteFactory::Ring: thickness must be in (0, 0.5], got {0}", thickness));
  const Vector2 centre(size * 0.5f);
  const float band = thickness * static_cast<float>(size);
  // The band lies evenly on both sides of this radius. For size 64 and thickness 0.25 the band is
  // 16 and the middle 23, so the ring runs from radius 15 to 31.
  const float middle = size * 0.5f - 1.0f - band * 0.5f;
  painter.Fill([&](const Vector2& p) { return std::abs(shape::Circle(p, centre, middle)) - band * 0.5f; },
               Color::white);
  return painter.Finish();
}

std::shared_ptr<const Sprite> SpriteFactory::RoundedRect(int width, int height, float cornerRadius) {
  SpritePainter painter(fmt::format("RoundedRect{0}x{1}", width, height), width, height);
  const Vector2 half(width * 0.5f, height * 0.5f);
  const float radius = std::clamp(cornerRadius, 0.0f, std::min(half.x, half.y) - 1.0f);
  // The picture's origin is its bottom-left, so half is also the centre. A 100 x 40 picture gets a
  // box of half extents 49 x 19.
  painter.Fill([&](const Vector2& p) { return shape::RoundedBox(p, half, half - Vector2(1.0f), radius); },
               Color::white);
  return painter.Finish();
}

namespace {

// A star's corners, centred on its height: its lower points stand above the
// bottom edge.
std::vector<Vector2> CentredStarCorners(int size, int points, float innerRatio, const char* caller) {
  if (points < 3 || !(innerRatio > 0.0f && innerRatio < 1.0f)) {
    throw std::invalid_argument(fmt::format("SpriteFactory::{0}: needs at least 3 points and an inner ratio in (0, 1), "
                                            "got {1} and {2}",
                                            caller, points, innerRatio));
  }
  const float outer = size * 0.5f - 1.0f;
  const float lowest = outer * static_cast<float>(std::cos(std::numbers::pi / points));
  // For size 64 and five points, outer is 31 and lowest about 25.1, so the centre drops from 32 to
  // about 29.0, leaving nearly 4 pixels free above and below.
  const Vector2 centre(size * 0.5f, size * 0.5f - (outer - lowest) * 0.5f);
  return shape::StarCorners(centre, outer, outer * innerRatio, points);
}

}  // namespace

std::shared_ptr<const Sprite> SpriteFactory::Star(int size, int points, float innerRatio) {
  SpritePainter painter(fmt::format("Star{0}", size), size, size);
  const std::vector<Vector2> corners = CentredStarCorners(size, points, innerRatio, "Star");
  painter.Fill([&](const Vector2& p) { return shape::Polygon(p, corners); }, Color::white);
  return painter.Finish();
}

std::shared_ptr<const Sprite> SpriteFactory::StarOutline(int size, float thickness, int points, float innerRatio) {
  SpritePainter painter(fmt::format("StarOutline{0}", size), size, size);
  if (!(thickness > 0.0f && thickness <= 0.25f))
    throw std::invalid_argument(
        fmt::format("SpriteFactory::StarOutline: thickness must be in (0, 0.25], got {0}", thickness));
  const std::vector<Vector2> corners = CentredStarCorners(size, points, innerRatio, "StarOutline");
  // Inside the star, no deeper than the band.
  const float band = thickness * static_cast<float>(size);
  painter.Fill(
      [&](const Vector2& p) {
        const float d = shape::Polygon(p, corners);
        // With a band of 6.4, a point 3 deep gives max(-3, -3.4) = -3 and is painted, while one 10
        // deep gives max(-10, 3.6) = 3.6 and stays clear.
        return std::max(d, -band - d);
      },
      Color::white);
  return painter.Finish();
}

}  // namespace engine
