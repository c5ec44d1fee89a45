/*
 * Turns the particles of a system into an array of centre, size and colour and draws it as
 * instances of one four-vertex strip. The constructor records the instance layout in a vertex
 * array once, so Draw just refills the buffer behind it. Draw settles the texture, builds the
 * array on the CPU, and sets the program and blend state after it knows that something is left to
 * show. Depth writes are switched back on at the end; blending, the depth test and the program
 * stay as Draw set them.
 */
#include "engine/render/particle_pass.h"

#include <GLES3/gl3.h>

#include <cstddef>

#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/camera/camera.h"
#include "engine/core/transform.h"
#include "engine/graphics/sprite.h"
#include "engine/particles/particle_system.h"
#include "engine/render/shaders.h"
#include "engine/render/texture_cache.h"

namespace engine {
namespace {

// The attribute pointer captures whichever buffer is bound to GL_ARRAY_BUFFER, so both the vertex
// array and the instance buffer must be bound before this is called.
void InstanceAttribute(GLuint location, std::size_t stride, std::size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                        reinterpret_cast<const void*>(offset));
  // A divisor of 1 advances the attribute once per instance, so the four corners of a square read
  // the same particle.
  glVertexAttribDivisor(location, 1);
}

// How long one unit of the simulation space is in world units: particle
// sizes scale with it as positions do.
float UnitLength(const Matrix4& simulationToWorld) { return glm::length(Vector3(simulationToWorld[0])); }

}  // namespace

ParticlePass::View ParticlePass::Facing(const Camera& camera) {
  const Transform& eye = camera.transform();
  return {camera.projectionMatrix() * camera.shakenWorldToCameraMatrix(), eye.right(), eye.up(), true};
}

ParticlePass::ParticlePass()
    : program_("particle", shaders::kParticleVertex, shaders::kParticleFragment),
      viewProjection_(program_.Uniform("uViewProjection")),
      right_(program_.Uniform("uRight")),
      up_(program_.Uniform("uUp")) {
  // Instances are uploaded byte for byte and location 0 reads centre and size as one vec4, so size
  // must directly follow center: 3 + 1 + 4 floats, 32 bytes.
  static_assert(sizeof(Instance) == 8 * sizeof(float), "centre and size, then colour: two vec4s");
  program_.Use();
  // A sampler's unit is stored in the program, so setting it once is enough for later draws, which
  // bind their texture to unit 0.
  glUniform1i(program_.Uniform("uTexture"), 0);
  glGenVertexArrays(1, &vertexArray_);
  glBindVertexArray(vertexArray_);
  glGenBuffers(1, &instanceBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  InstanceAttribute(0, sizeof(Instance), offsetof(Instance, center));
  InstanceAttribute(1, sizeof(Instance), offsetof(Instance, color));
  glBindVertexArray(0);
}

ParticlePass::~ParticlePass() {
  glDeleteBuffers(1, &instanceBuffer_);
  glDeleteVertexArrays(1, &vertexArray_);
}

void ParticlePass::Draw(const ParticleSystem& system, const View& view, TextureCache& textures) {
  if (system.particleCount() == 0) return;
  const Texture2D* picture = system.sprite != nullptr ? system.sprite->texture() : nullptr;
  const unsigned int texture = picture != nullptr ? textures.Acquire(*picture) : textures.White();
  if (texture == 0) return;

  const Matrix4 toWorld = system.simulationToWorldMatrix();
  const float unit = UnitLength(toWorld);
  instances_.clear();
  for (const Particle& particle : system.particles()) {
    const Color color = system.CurrentColor(particle);
    if (color.a <= 0.0f) continue;
    // The w of 1 makes the matrix's translation apply to the position.
    instances_.push_back({Vector3(toWorld * Vector4(particle.position, 1.0f)), system.CurrentSize(particle) * unit,
                          color});
  }
  if (instances_.empty()) return;

  program_.Use();
  glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, glm::value_ptr(view.viewProjection));
  glUniform3f(right_, view.right.x, view.right.y, view.right.z);
  glUniform3f(up_, view.up.x, view.up.y, view.up.z);
  if (view.depthTested) {
    glEnable(GL_DEPTH_TEST);
  } else {
    glDisable(GL_DEPTH_TEST);
  }
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  // Alpha has its own source factor of ONE so that an opaque target stays opaque: 0.5 over 1 gives
  // 0.5 + 1 * 0.5 = 1, where SRC_ALPHA would give 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances_.size() * sizeof(Instance)), instances_.data(),
               GL_STREAM_DRAW);
  // The four vertices have no data of their own; the vertex shader derives each corner from
  // gl_VertexID.
  glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(instances_.size()));
  glBindVertexArray(0);
  // glClear obeys the depth mask, so leaving it off would make the next frame's depth clear do
  // nothing.
  glDepthMask(GL_TRUE);
}

}  // namespace engine
