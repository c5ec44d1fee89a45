// SkyPass: fills the screen with the sky's vertical gradient, first in a frame.
#pragma once

#include "engine/math/color.h"
#include "engine/render/shader_program.h"

namespace engine {

class SkyPass {
 public:
  SkyPass();
  ~SkyPass();
  SkyPass(const SkyPass&) = delete;
  SkyPass& operator=(const SkyPass&) = delete;

  void Draw(const Color& top, const Color& bottom) const;

 private:
  ShaderProgram program_;
  int topColor_;
  int bottomColor_;
  unsigned int vertexArray_ = 0;
};

}  // namespace engine
