// RenderTexture: a fixed-size RGBA8 target that a camera renders into on the
// CPU side. Reading it back is synchronous: the pixels are there once the
// frame's render step has run.
#pragma once

#include <string>
#include <vector>

#include "engine/graphics/texture2d.h"

namespace engine {

class RenderTexture {
 public:
  RenderTexture(std::string name, int width, int height) : pixels_(std::move(name), width, height) {}

  const std::string& name() const { return pixels_.name(); }
  int width() const { return pixels_.width(); }
  int height() const { return pixels_.height(); }

  // What was last rendered, as a texture (rows from the bottom up).
  const Texture2D& contents() const { return pixels_; }
  // For the camera that renders into it.
  Texture2D& target() { return pixels_; }

 private:
  Texture2D pixels_;
};

}  // namespace engine
