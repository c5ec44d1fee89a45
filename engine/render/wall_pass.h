// WallPass: draws a WallSurface with its colour or picture and the shadow of
// its shadow camera laid on it (see wall_surface.h).
#pragma once

#include "engine/math/matrix.h"
#include "engine/render/shader_program.h"

namespace engine {

class TextureCache;
class WallSurface;

class WallPass {
 public:
  WallPass();
  ~WallPass();
  WallPass(const WallPass&) = delete;
  WallPass& operator=(const WallPass&) = delete;

  void Draw(const WallSurface& wall, const Matrix4& viewProjection, TextureCache& textures) const;

 private:
  // Binds the shadow picture and sets its uniforms; false when the wall shows none.
  bool BindShadow(const WallSurface& wall, TextureCache& textures) const;

  ShaderProgram program_;
  int model_;
  int viewProjection_;
  int shadowProjection_;
  int color_;
  int hasShadow_;
  int shadowTexel_;
  int shadowDecode_;
  int shadowTint_;
  unsigned int vertexArray_ = 0;
  unsigned int vertexBuffer_ = 0;
};

}  // namespace engine
