// CapsulePass: draws every capsule of the frame in one instanced call, each
// in its material's colour, lit by a point light with a diffuse term over an
// ambient floor.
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
  };

  // How much of a surface's colour shows where the light does not reach it.
  static constexpr float kAmbient = 0.45f;

  CapsulePass();
  ~CapsulePass();
  CapsulePass(const CapsulePass&) = delete;
  CapsulePass& operator=(const CapsulePass&) = delete;

  void Draw(std::span<const Instance> capsules, const Matrix4& viewProjection, const Vector3& lightPosition) const;

 private:
  ShaderProgram program_;
  int viewProjection_;
  int lightPosition_;
  int ambient_;
  unsigned int vertexArray_ = 0;
  unsigned int meshBuffer_ = 0;
  unsigned int indexBuffer_ = 0;
  unsigned int instanceBuffer_ = 0;
  int indexCount_ = 0;
};

}  // namespace engine
