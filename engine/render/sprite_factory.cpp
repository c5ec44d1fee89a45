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
namespace {

constexpr Color kWhite = Color::white;
constexpr Color kCoinRim{0.93f, 0.6f, 0.1f, 1.0f};
constexpr Color kCoinFace{1.0f, 0.78f, 0.2f, 1.0f};
constexpr Color kCoinStar{1.0f, 0.9f, 0.5f, 1.0f};
constexpr Color kPointerEdge{0.12f, 0.12f, 0.16f, 1.0f};

void CheckSize(const char* what, int width, int height) {
  if (width < 1 || height < 1)
    throw std::invalid_argument(fmt::format("SpriteFactory::{0}: a sprite needs at least one pixel a side, got {1} x {2}",
                                            what, width, height));
}

// The corners of a star around `centre`, the first point straight up.
std::vector<Vector2> StarCorners(const Vector2& centre, float outer, float inner, int points) {
  std::vector<Vector2> corners;
  for (int i = 0; i < 2 * points; ++i) {
    const double angle = std::numbers::pi / 2.0 + std::numbers::pi * i / points;
    const float radius = i % 2 == 0 ? outer : inner;
    corners.push_back(centre + radius * Vector2(static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle))));
  }
  return corners;
}

}  // namespace

std::shared_ptr<const Sprite> SpriteFactory::Disc(int size) {
  CheckSize("Disc", size, size);
  SpritePainter painter(size, size);
  const Vector2 centre(size * 0.5f);
  painter.Fill([&](const Vector2& p) { return shape::Circle(p, centre, size * 0.5f - 1.0f); }, kWhite);
  return painter.Finish(fmt::format("Disc{0}", size));
}

std::shared_ptr<const Sprite> SpriteFactory::Ring(int size, float thickness) {
  CheckSize("Ring", size, size);
  if (!(thickness > 0.0f && thickness <= 0.5f))
    throw std::invalid_argument(fmt::format("SpriteFactory::Ring: thickness must be in (0, 0.5], got {0}", thickness));
  SpritePainter painter(size, size);
  const Vector2 centre(size * 0.5f);
  const float band = thickness * static_cast<float>(size);
  const float middle = size * 0.5f - 1.0f - band * 0.5f;
  painter.Fill([&](const Vector2& p) { return std::abs(shape::Circle(p, centre, middle)) - band * 0.5f; }, kWhite);
  return painter.Finish(fmt::format("Ring{0}", size));
}

std::shared_ptr<const Sprite> SpriteFactory::RoundedRect(int width, int height, float cornerRadius) {
  CheckSize("RoundedRect", width, height);
  SpritePainter painter(width, height);
  const Vector2 half(width * 0.5f, height * 0.5f);
  const float radius = std::clamp(cornerRadius, 0.0f, std::min(half.x, half.y) - 1.0f);
  painter.Fill([&](const Vector2& p) { return shape::RoundedBox(p, half, half - Vector2(1.0f), radius); }, kWhite);
  return painter.Finish(fmt::format("RoundedRect{0}x{1}", width, height));
}

std::shared_ptr<const Sprite> SpriteFactory::Star(int size, int points, float innerRatio) {
  CheckSize("Star", size, size);
  if (points < 3 || !(innerRatio > 0.0f && innerRatio < 1.0f)) {
    throw std::invalid_argument(fmt::format(
        "SpriteFactory::Star: needs at least 3 points and an inner ratio in (0, 1), got {0} and {1}", points, innerRatio));
  }
  SpritePainter painter(size, size);
  const float outer = size * 0.5f - 1.0f;
  // A star's lower points stand above the bottom edge: centre it on its height.
  const float lowest = outer * static_cast<float>(std::cos(std::numbers::pi / points));
  const Vector2 centre(size * 0.5f, size * 0.5f - (outer - lowest) * 0.5f);
  const std::vector<Vector2> corners = StarCorners(centre, outer, outer * innerRatio, points);
  painter.Fill([&](const Vector2& p) { return shape::Polygon(p, corners); }, kWhite);
  return painter.Finish(fmt::format("Star{0}", size));
}

std::shared_ptr<const Sprite> SpriteFactory::Coin(int size) {
  CheckSize("Coin", size, size);
  SpritePainter painter(size, size);
  const Vector2 centre(size * 0.5f);
  const float s = static_cast<float>(size);
  painter.Fill([&](const Vector2& p) { return shape::Circle(p, centre, s * 0.5f - 1.0f); }, kCoinRim);
  painter.Fill([&](const Vector2& p) { return shape::Circle(p, centre, s * 0.4f); }, kCoinFace);
  const std::vector<Vector2> star = StarCorners(centre, s * 0.24f, s * 0.24f * 0.45f, 5);
  painter.Fill([&](const Vector2& p) { return shape::Polygon(p, star); }, kCoinStar);
  return painter.Finish(fmt::format("Coin{0}", size));
}

std::shared_ptr<const Sprite> SpriteFactory::Lock(int size) {
  CheckSize("Lock", size, size);
  SpritePainter painter(size, size);
  const float u = size / 16.0f;  // the drawing is laid out on a 16 x 16 grid
  const Vector2 arch(8.0f * u, 9.5f * u);
  painter.Fill(
      [&](const Vector2& p) {
        const float upperHalf = shape::Intersect(std::abs(shape::Circle(p, arch, 3.6f * u)) - 0.9f * u, arch.y - p.y);
        const float legs = shape::Union(shape::Stadium(p, {4.4f * u, 7.0f * u}, {4.4f * u, arch.y}, 0.9f * u),
                                        shape::Stadium(p, {11.6f * u, 7.0f * u}, {11.6f * u, arch.y}, 0.9f * u));
        const float body = shape::RoundedBox(p, {8.0f * u, 4.6f * u}, {5.6f * u, 4.0f * u}, 1.2f * u);
        const float keyhole = shape::Union(shape::Circle(p, {8.0f * u, 5.4f * u}, 1.2f * u),
                                           shape::Stadium(p, {8.0f * u, 5.4f * u}, {8.0f * u, 2.9f * u}, 0.55f * u));
        return shape::Union(shape::Union(upperHalf, legs), shape::Subtract(body, keyhole));
      },
      kWhite);
  return painter.Finish(fmt::format("Lock{0}", size));
}

std::shared_ptr<const Sprite> SpriteFactory::ThumbsUp(int size) {
  CheckSize("ThumbsUp", size, size);
  SpritePainter painter(size, size);
  const float u = size / 16.0f;
  painter.Fill(
      [&](const Vector2& p) {
        const float fist = shape::RoundedBox(p, {9.6f * u, 5.6f * u}, {4.6f * u, 4.2f * u}, 1.6f * u);
        const float thumb = shape::Stadium(p, {7.6f * u, 8.6f * u}, {9.4f * u, 14.0f * u}, 1.7f * u);
        // The grooves between the folded fingers, cut into the fist's right side.
        float grooves = shape::Stadium(p, {11.6f * u, 7.0f * u}, {15.0f * u, 7.0f * u}, 0.3f * u);
        grooves = shape::Union(grooves, shape::Stadium(p, {11.6f * u, 4.6f * u}, {15.0f * u, 4.6f * u}, 0.3f * u));
        const float cuff = shape::RoundedBox(p, {2.6f * u, 5.6f * u}, {1.6f * u, 4.4f * u}, 0.6f * u);
        return shape::Union(shape::Subtract(shape::Union(fist, thumb), grooves), cuff);
      },
      kWhite);
  return painter.Finish(fmt::format("ThumbsUp{0}", size));
}

std::shared_ptr<const Sprite> SpriteFactory::PointingHand(int size) {
  CheckSize("PointingHand", size, size);
  SpritePainter painter(size, size);
  const float u = size / 16.0f;
  const float edge = std::max(1.0f, 0.8f * u);  // thick enough to see on a white wall at any size
  const auto hand = [u](const Vector2& p) {
    // The finger's top, with its edge, touches the picture's top edge.
    const float finger = shape::Stadium(p, {8.0f * u, 8.0f * u}, {8.0f * u, 16.0f * u - 1.5f * u - 0.8f * u}, 1.5f * u);
    const float fist = shape::RoundedBox(p, {9.6f * u, 5.0f * u}, {3.6f * u, 3.6f * u}, 1.5f * u);
    const float thumb = shape::Stadium(p, {7.0f * u, 4.6f * u}, {4.6f * u, 7.6f * u}, 1.2f * u);
    return shape::Union(shape::Union(finger, fist), thumb);
  };
  painter.Fill([&](const Vector2& p) { return hand(p) - edge; }, kPointerEdge);
  painter.Fill(hand, kWhite);
  // The folded fingers, drawn as creases across the fist.
  painter.Fill(
      [&](const Vector2& p) {
        const float upper = shape::Stadium(p, {10.4f * u, 6.2f * u}, {13.2f * u, 6.2f * u}, 0.3f * u);
        const float lower = shape::Stadium(p, {10.4f * u, 3.8f * u}, {13.2f * u, 3.8f * u}, 0.3f * u);
        return shape::Union(upper, lower);
      },
      kPointerEdge);
  return painter.Finish(fmt::format("PointingHand{0}", size));
}

}  // namespace engine
