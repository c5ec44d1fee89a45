// RenderTextureComparer: how far the player's shadow is from the target, as a
// count of pixels. The low-resolution shadow render is read back and compared
// pixel by pixel with the figure's low-resolution target; a pixel counts only
// where it and its four direct neighbours all differ, so edge slivers and
// single stray pixels count for nothing.
//
// Pixels are kept as the 8-bit colours the render holds: two readings of a
// pixel are the same colour exactly when their bytes are equal, and the red
// channels are compared as the fractions of 255 they stand for.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/graphics/render_texture.h"
#include "engine/graphics/texture2d.h"
#include "engine/math/color.h"

namespace game {

class RenderTextureComparer {
 public:
  static constexpr int PIXEL_APPROX = 1;

  // `rt` is not owned and must keep its size.
  RenderTextureComparer(const engine::RenderTexture* rt, float pixelDifferentThreshold);
  RenderTextureComparer(const engine::RenderTexture* rt, const engine::Texture2D* model, float pixelDifferentThreshold);

  // The new target (none clears it). The next reading compares every pixel
  // with it, so the first reading after a new figure measures the whole picture.
  void SetModel(const engine::Texture2D* model);
  // Reads the render and returns the count of differing pixels. Without a
  // model, or with a model of another size, the reading returns 0.
  float GetTextureDifference();
  int GetIndex(int x, int y) const { return x + y * width; }

 private:
  const engine::RenderTexture* rt;
  float pixelDifferentThreshold;
  std::vector<engine::Color32> modelColors;  // empty: no model
  std::vector<engine::Color32> rtColors;
  int width;
  int height;
  std::vector<engine::Color32> lastRtColors;
  std::vector<std::uint8_t> differentPixels;  // a verdict per pixel, kept between readings
  bool compareEveryPixel = false;             // set by SetModel for the next reading
};

}  // namespace game
