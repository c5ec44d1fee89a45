/*
 * Paints each picture as a stack of filled shapes, where a shape is a function giving a pixel's
 * signed distance to an edge, negative inside. Later fills cover earlier ones, so the order of the
 * calls is part of the picture. Each sprite's name carries its size, and no state is kept between
 * calls.
 */
#include "game/stickerbook/polaroid_art.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/math/color.h"
#include "engine/render/shape_distance.h"
#include "engine/render/sprite_painter.h"

namespace game {
namespace {

using engine::Color;
using engine::SpritePainter;
using engine::Vector2;
namespace shape = engine::shape;

constexpr Color kPaperEdge{0.78f, 0.76f, 0.72f, 1.0f};
constexpr Color kPaper{0.99f, 0.98f, 0.95f, 1.0f};
constexpr Color kPhotoSky{0.80f, 0.87f, 0.94f, 1.0f};
constexpr Color kDotBand{0.72f, 0.72f, 0.72f, 1.0f};
constexpr Color kBadgeRim{0.80f, 0.80f, 0.82f, 1.0f};

constexpr float kCornerPixels = 6.0f;
constexpr float kEdgePixels = 1.5f;
constexpr float kPhotoCornerPixels = 2.0f;

}  // namespace

std::shared_ptr<const engine::Sprite> PolaroidArt::Frame(const FrameLayout& layout) {
  SpritePainter painter(fmt::format("PolaroidFrame{0}x{1}", layout.width, layout.height), layout.width, layout.height);
  const Vector2 size(static_cast<float>(layout.width), static_cast<float>(layout.height));
  const Vector2 centre = size * 0.5f;
  painter.Fill([&](const Vector2& p) { return shape::RoundedBox(p, centre, centre, kCornerPixels); }, kPaperEdge);
  painter.Fill(
      [&](const Vector2& p) {
        // Half-size and corner radius shrink by the same 1.5 pixels, the radius from 6 to 4.5, so
        // the edge keeps an even width round the corners.
        return shape::RoundedBox(p, centre, centre - Vector2(kEdgePixels), kCornerPixels - kEdgePixels);
      },
      kPaper);
  // The photo: the card's margin on the top and sides, the strip of stars below.
  const auto margin = static_cast<float>(layout.margin);
  const auto bottom = static_cast<float>(layout.bottom);
  // The default 220 by 266 layout gives half-sizes 96 and 94 and a centre at (110, 158). The photo
  // then runs from y 64 to 252, leaving 14 pixels above it.
  const Vector2 photoHalf((size.x - 2.0f * margin) * 0.5f, (size.y - margin - bottom) * 0.5f);
  const Vector2 photoCentre(centre.x, bottom + photoHalf.y);
  painter.Fill([&](const Vector2& p) { return shape::RoundedBox(p, photoCentre, photoHalf, kPhotoCornerPixels); },
               kPhotoSky);
  return painter.Finish();
}

std::shared_ptr<const engine::Sprite> PolaroidArt::MarkerDot(int size) {
  SpritePainter painter(fmt::format("MarkerDot{0}", size), size, size);
  const float radius = size * 0.5f;
  const Vector2 centre(radius);
  painter.Fill([&](const Vector2& p) { return shape::Circle(p, centre, radius); }, Color::white);
  // Taking the absolute distance to a circle and subtracting a half-width makes a ring, here from
  // 0.62 to 0.82 of the radius. At size 20 that is 6.2 to 8.2 pixels from the centre.
  painter.Fill([&](const Vector2& p) { return std::abs(shape::Circle(p, centre, radius * 0.72f)) - radius * 0.1f; },
               kDotBand);
  return painter.Finish();
}

std::shared_ptr<const engine::Sprite> PolaroidArt::IconBadge(int size) {
  SpritePainter painter(fmt::format("IconBadge{0}", size), size, size);
  const float radius = size * 0.5f;
  const Vector2 centre(radius);
  painter.Fill([&](const Vector2& p) { return shape::Circle(p, centre, radius); }, kBadgeRim);
  // The smaller white disc leaves a rim one tenth of the radius wide.
  painter.Fill([&](const Vector2& p) { return shape::Circle(p, centre, radius * 0.9f); }, Color::white);
  return painter.Finish();
}

}  // namespace game
