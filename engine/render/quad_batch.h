// QuadBatch: collects the textured, tinted quads of the interface (images,
// glyphs, slider parts) and draws them in as few calls as the textures allow,
// in the order they were added, so later quads cover earlier ones. Screen
// canvases are drawn with a pixel projection and no depth; world canvases with
// the camera's and a depth test, so a hand in front of a panel hides it.
//
// Colours are straight (not premultiplied) alpha. A steady frame allocates
// nothing: the vertex list keeps its capacity between frames.
#pragma once

#include <array>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/matrix.h"
#include "engine/math/rect.h"
#include "engine/math/vector.h"
#include "engine/render/image_fill.h"
#include "engine/render/shader_program.h"

namespace engine {

class QuadBatch {
 public:
  enum class Depth { Ignored, Tested };

  QuadBatch();
  ~QuadBatch();
  QuadBatch(const QuadBatch&) = delete;
  QuadBatch& operator=(const QuadBatch&) = delete;

  void Begin(const Matrix4& viewProjection, Depth depth);
  // `corners` from the bottom-left, counter-clockwise as seen on screen;
  // `uv` the part of the texture to show (0..1, from its bottom-left).
  void Add(unsigned int texture, const std::array<Vector3, 4>& corners, const Rect& uv, const Color& color,
           const ImageFill& fill = {});
  // Draws what is left; also called when the texture changes or the batch is full.
  void End();

 private:
  struct Vertex {
    Vector3 position;
    Vector2 uv;
    Vector2 local;
    Color color;
    Vector4 fill;
  };

  void Flush();

  ShaderProgram program_;
  int viewProjectionUniform_;
  unsigned int vertexArray_ = 0;
  unsigned int vertexBuffer_ = 0;
  unsigned int indexBuffer_ = 0;
  std::vector<Vertex> vertices_;
  unsigned int texture_ = 0;
  bool begun_ = false;
};

}  // namespace engine
