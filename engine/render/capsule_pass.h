// CapsulePass: draws capsules in one instanced call per pattern, each in its
// material's colour, sheen and pattern tile, lit by a point light with a
// diffuse term over an ambient floor and a highlight for the sheen.
#pragma once

#include <span>

#include "engine/math/color.h"
#include "engine/math/matrix.h"
#include "engine/math/vector.h"
#include "engine/render/shader_program.h"

namespace engine {

class CapsulePass {
 public:
  struct Instance {
    Vector3 start{0.0f};
    Vector3 end{0.0f};
    float radius = 0.0f;
    Color color;
    float sheen = 0.0f;
    float patternTile = 1.0f;  // metres; any positive value for a plain surface
  };

  // How much of a surface's colour shows where the light does not reach it.
  static constexpr float kAmbient = 0.45f;

  CapsulePass();
  ~CapsulePass();
  CapsulePass(const CapsulePass&) = delete;
  CapsulePass& operator=(const CapsulePass&) = delete;

  // The view: where the scene is seen from and lit from.
  struct View {
    Matrix4 viewProjection{1.0f};
    Vector3 eyePosition{0.0f};
    Vector3 lightPosition{0.0f};
  };

  // `pattern` is the GL texture every one of `capsules` wears, repeating;
  // a white one for plain colour.
  void Draw(std::span<const Instance> capsules, unsigned int pattern, const View& view) const;

 private:
  ShaderProgram program_;
  int viewProjection_;
  int lightPosition_;
  int eyePosition_;
  int ambient_;
  unsigned int vertexArray_ = 0;
  unsigned int meshBuffer_ = 0;
  unsigned int indexBuffer_ = 0;
  unsigned int instanceBuffer_ = 0;
  int indexCount_ = 0;
};

}  // namespace engine
