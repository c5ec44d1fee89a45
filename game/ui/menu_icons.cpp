#include "game/ui/menu_icons.h"

#include <cmath>
#include <vector>

#include <fmt/format.h>

#include "engine/render/shape_distance.h"
#include "engine/render/sprite_painter.h"

// Each drawing is laid out on a 16 × 16 grid of `u` pixels, y up.

namespace game {

using engine::Color;
using engine::Sprite;
using engine::SpritePainter;
using engine::Vector2;
namespace shape = engine::shape;

std::shared_ptr<const Sprite> MenuIcons::Book(int size) {
  SpritePainter painter(fmt::format("Book{0}", size), size, size);
  const float u = size / 16.0f;
  const std::vector<Vector2> star = shape::StarCorners({9.2f * u, 8.8f * u}, 3.2f * u, 3.2f * u * 0.45f, 5);
  painter.Fill(
      [&](const Vector2& p) {
        const float cover = shape::RoundedBox(p, {8.4f * u, 8.4f * u}, {5.4f * u, 6.6f * u}, 1.0f * u);
        // The spine's fold, and the edge of the pages along the bottom.
        const float fold = shape::Stadium(p, {5.0f * u, 3.6f * u}, {5.0f * u, 14.2f * u}, 0.35f * u);
        const float pages = shape::Stadium(p, {5.0f * u, 3.3f * u}, {14.6f * u, 3.3f * u}, 0.35f * u);
        const float cuts = shape::Union(shape::Union(fold, pages), shape::Polygon(p, star));
        return shape::Subtract(cover, cuts);
      },
      Color::white);
  return painter.Finish();
}

std::shared_ptr<const Sprite> MenuIcons::Bag(int size) {
  SpritePainter painter(fmt::format("Bag{0}", size), size, size);
  const float u = size / 16.0f;
  const Vector2 arch(8.0f * u, 10.0f * u);
  painter.Fill(
      [&](const Vector2& p) {
        const float body = shape::RoundedBox(p, {8.0f * u, 6.0f * u}, {5.6f * u, 4.6f * u}, 1.3f * u);
        // The handle: the upper half of a ring rising from the bag's top.
        const float handle = shape::Intersect(std::abs(shape::Circle(p, arch, 3.0f * u)) - 0.75f * u, arch.y - p.y);
        return shape::Union(body, handle);
      },
      Color::white);
  return painter.Finish();
}

std::shared_ptr<const Sprite> MenuIcons::Back(int size) {
  SpritePainter painter(fmt::format("Back{0}", size), size, size);
  const float u = size / 16.0f;
  painter.Fill(
      [u](const Vector2& p) {
        const Vector2 point(5.2f * u, 8.0f * u);
        return shape::Union(shape::Stadium(p, {10.4f * u, 13.2f * u}, point, 1.2f * u),
                            shape::Stadium(p, point, {10.4f * u, 2.8f * u}, 1.2f * u));
      },
      Color::white);
  return painter.Finish();
}

std::shared_ptr<const Sprite> MenuIcons::Tab(int width, int height, float cornerRadius, bool onTheLeftEdge) {
  SpritePainter painter(fmt::format("Tab{0}x{1}{2}", width, height, onTheLeftEdge ? "Left" : "Right"), width, height);
  const float w = static_cast<float>(width);
  const float h = static_cast<float>(height);
  // The box runs on a corner's width past the edge side, where the picture
  // ends, so only the corners of the other side are drawn round.
  const float centreX = onTheLeftEdge ? (w - cornerRadius) * 0.5f : (w + cornerRadius) * 0.5f;
  painter.Fill(
      [&](const Vector2& p) {
        return shape::RoundedBox(p, {centreX, h * 0.5f}, {(w + cornerRadius) * 0.5f, h * 0.5f}, cornerRadius);
      },
      Color::white);
  return painter.Finish();
}

}  // namespace game
