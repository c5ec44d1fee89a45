/*
 * Pixels sit in one row-by-row array, converted between Color and the stored Color32 on access;
 * coordinates outside the picture read as clear.
 */
#include "engine/graphics/texture2d.h"

#include <cassert>

namespace engine {

Texture2D::Texture2D(std::string name, int width, int height)
    : name_(std::move(name)), width_(width), height_(height),
      pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), Color32{0, 0, 0, 0}) {
  assert(width >= 0 && height >= 0);
}

Color Texture2D::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::clear;
  // Row y starts at y * width: in a picture 4 wide, (1, 2) is element 9. Casting first makes the
  // product size_t, not int.
  return Color::FromColor32(pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)]);
}

// A write outside the picture is dropped.
void Texture2D::SetPixel(int x, int y, const Color& color) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] = color.ToColor32();
}

std::vector<Color> Texture2D::GetPixels() const {
  std::vector<Color> colors;
  colors.reserve(pixels_.size());
  for (const Color32& p : pixels_) colors.push_back(Color::FromColor32(p));
  return colors;
}

}  // namespace engine
