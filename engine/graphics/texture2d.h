// Texture2D: an image held on the CPU side as RGBA8 pixels, rows from the
// bottom up (pixel (0, 0) is the bottom-left, as screen points are).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/color.h"

namespace engine {

class Texture2D {
 public:
  Texture2D() = default;
  Texture2D(std::string name, int width, int height);

  const std::string& name() const { return name_; }
  int width() const { return width_; }
  int height() const { return height_; }

  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, const Color& color);
  // Every pixel, row by row from the bottom row up.
  std::vector<Color> GetPixels() const;
  const std::vector<Color32>& pixels32() const { return pixels_; }
  std::vector<Color32>& pixels32() { return pixels_; }

 private:
  std::string name_;
  int width_ = 0;
  int height_ = 0;
  std::vector<Color32> pixels_;
};

}  // namespace engine
