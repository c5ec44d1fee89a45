// ParticlePass: draws the particles of one particle system, each a square of
// its current size and colour showing the system's sprite (plain white without
// one), alpha-blended over what is drawn, in one instanced call.
//
// The squares lie along the two axes of a View: the camera's right and up for
// a system in the 3D scene (so they face the camera), the plane of the canvas
// for one in the interface. Depth-tested views never write depth, so
// particles do not hide one another or what is drawn after them.
#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/math/matrix.h"
#include "engine/math/vector.h"
#include "engine/render/shader_program.h"

namespace engine {

class Camera;
class ParticleSystem;
class TextureCache;

class ParticlePass {
 public:
  struct View {
    Matrix4 viewProjection{1.0f};
    Vector3 right{1.0f, 0.0f, 0.0f};  // unit length
    Vector3 up{0.0f, 1.0f, 0.0f};     // unit length
    bool depthTested = false;
  };

  // Seen through `camera`, squares facing it, depth-tested.
  static View Facing(const Camera& camera);

  ParticlePass();
  ~ParticlePass();
  ParticlePass(const ParticlePass&) = delete;
  ParticlePass& operator=(const ParticlePass&) = delete;

  void Draw(const ParticleSystem& system, const View& view, TextureCache& textures);

 private:
  // Goes to the GPU as it is.
  struct Instance {
    Vector3 center{0.0f};
    float size = 0.0f;
    Color color;
  };

  ShaderProgram program_;
  int viewProjection_;
  int right_;
  int up_;
  unsigned int vertexArray_ = 0;
  unsigned int instanceBuffer_ = 0;
  std::vector<Instance> instances_;  // kept between draws, so a steady frame reuses its room
};

}  // namespace engine
