// WallPass: draws a WallSurface, its two layers and the shadow of its shadow
// camera cast over both, in one draw (see wall_surface.h).
#pragma once

#include <array>

#include "engine/math/matrix.h"
#include "engine/math/vector.h"
#include "engine/render/shader_program.h"
#include "engine/render/shaders.h"

namespace engine {

class ShadowCamera;
class Sprite;
class TextureCache;
class WallSurface;

class WallPass {
 public:
  WallPass();
  ~WallPass();
  WallPass(const WallPass&) = delete;
  WallPass& operator=(const WallPass&) = delete;

  void Draw(const WallSurface& wall, const Matrix4& viewProjection, TextureCache& textures);

 private:
  // Binds the sprite's picture to texture unit `unit`; plain white without one.
  static void BindPicture(int unit, const Sprite* sprite, TextureCache& textures);
  // Sets the shadow's uniforms from what the camera cast in its last render
  // (no casters: no shadow).
  void SetShadow(const ShadowCamera* shadow, const WallSurface& wall);

  ShaderProgram program_;
  int model_;
  int viewProjection_;
  int color_;
  int foregroundColor_;
  int foregroundPosition_;
  int light_;
  int wallZ_;
  int casterCount_;
  int casterStart_;
  int casterEnd_;
  int casterBounds_;
  int shadowTint_;
  unsigned int vertexArray_ = 0;
  unsigned int vertexBuffer_ = 0;
  // The casters' uniforms, filled afresh for each wall.
  std::array<Vector4, shaders::kWallMaxCasters> starts_{};
  std::array<Vector4, shaders::kWallMaxCasters> ends_{};
  std::array<Vector4, shaders::kWallMaxCasters> bounds_{};
  bool warnedTooManyCasters_ = false;
};

}  // namespace engine
