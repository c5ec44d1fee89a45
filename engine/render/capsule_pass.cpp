/*
 * Draws many capsules from one static mesh. The constructor uploads the mesh and records its
 * layout and the per-capsule layout in a vertex array; Draw then only refills the instance buffer,
 * sets uniforms and state, and issues a single instanced call. Construction, drawing and
 * destruction all need the OpenGL ES context to be current.
 */
#include "engine/render/capsule_pass.h"

#include <GLES3/gl3.h>

#include <cstddef>

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/capsule_mesh.h"
#include "engine/render/shaders.h"

namespace engine {
namespace {

// Round enough for a fingertip filling a tenth of the screen.
constexpr int kSegments = 20;
constexpr int kRings = 6;

constexpr int kPatternUnit = 0;

// The instances go to the GPU as they are: start (3 floats), end and radius
// read as one vec4, colour, then sheen and tile as one vec2.
using Instance = CapsulePass::Instance;
// The attributes read across member boundaries, so padding or a reordered member would feed the
// shader wrong values; 3 + 3 + 1 + 4 + 1 + 1 floats make the 13.
static_assert(sizeof(Instance) == 13 * sizeof(float));
static_assert(offsetof(Instance, radius) == offsetof(Instance, end) + 3 * sizeof(float));
static_assert(offsetof(Instance, patternTile) == offsetof(Instance, sheen) + sizeof(float));

void InstanceAttribute(GLuint location, GLint components, std::size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, sizeof(Instance),
                        reinterpret_cast<const void*>(offset));
  // Advances the attribute once per capsule instead of once per vertex.
  glVertexAttribDivisor(location, 1);
}

}  // namespace

CapsulePass::CapsulePass()
    : program_("capsule", shaders::kCapsuleVertex, shaders::kCapsuleFragment),
      viewProjection_(program_.Uniform("uViewProjection")),
      lightPosition_(program_.Uniform("uLightPosition")),
      eyePosition_(program_.Uniform("uEyePosition")),
      ambient_(program_.Uniform("uAmbient")) {
  // glUniform1i writes to the program in use, so this comes first; the sampler keeps its unit, and
  // Draw need not set it again.
  program_.Use();
  glUniform1i(program_.Uniform("uPattern"), kPatternUnit);

  // 20 segments and 6 rings give 14 rows, so 280 vertices and 13 * 20 * 6 = 1560 indices.
  const CapsuleMesh mesh = CapsuleMesh::Build(kSegments, kRings);
  indexCount_ = static_cast<int>(mesh.indices.size());

  glGenVertexArrays(1, &vertexArray_);
  glBindVertexArray(vertexArray_);
  glGenBuffers(1, &meshBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, meshBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(CapsuleMesh::Vertex)),
               mesh.vertices.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(CapsuleMesh::Vertex),
                        reinterpret_cast<const void*>(offsetof(CapsuleMesh::Vertex, offset)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 1, GL_FLOAT, GL_FALSE, sizeof(CapsuleMesh::Vertex),
                        reinterpret_cast<const void*>(offsetof(CapsuleMesh::Vertex, end)));

  glGenBuffers(1, &indexBuffer_);
  // The vertex array remembers this binding, which is why Draw can pass nullptr as the index
  // offset without binding the buffer itself.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint16_t)),
               mesh.indices.data(), GL_STATIC_DRAW);

  glGenBuffers(1, &instanceBuffer_);
  // Each attribute pointer captures the buffer bound at that moment, so this bind must precede
  // them. Draw can later give the same buffer storage of another size without setting them again.
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  InstanceAttribute(2, 3, offsetof(Instance, start));
  InstanceAttribute(3, 4, offsetof(Instance, end));
  InstanceAttribute(4, 4, offsetof(Instance, color));
  InstanceAttribute(5, 2, offsetof(Instance, sheen));
  glBindVertexArray(0);
}

CapsulePass::~CapsulePass() {
  glDeleteBuffers(1, &instanceBuffer_);
  glDeleteBuffers(1, &indexBuffer_);
  glDeleteBuffers(1, &meshBuffer_);
  glDeleteVertexArrays(1, &vertexArray_);
}

void CapsulePass::Draw(std::span<const Instance> capsules, unsigned int pattern, const View& view) const {
  if (capsules.empty()) return;
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capsules.size_bytes()), capsules.data(),
               GL_STREAM_DRAW);

  program_.Use();
  glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, glm::value_ptr(view.viewProjection));
  glUniform3f(lightPosition_, view.lightPosition.x, view.lightPosition.y, view.lightPosition.z);
  glUniform3f(eyePosition_, view.eyePosition.x, view.eyePosition.y, view.eyePosition.z);
  glUniform1f(ambient_, kAmbient);
  glActiveTexture(GL_TEXTURE0 + kPatternUnit);
  glBindTexture(GL_TEXTURE_2D, pattern);
  // Set on every call rather than assumed from earlier drawing, and not restored afterwards:
  // capsules are opaque, and both test and write depth.
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glBindVertexArray(vertexArray_);
  glDrawElementsInstanced(GL_TRIANGLES, indexCount_, GL_UNSIGNED_SHORT, nullptr, static_cast<GLsizei>(capsules.size()));
  glBindVertexArray(0);
}

}  // namespace engine
