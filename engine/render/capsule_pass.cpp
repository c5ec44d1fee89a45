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

// The instances go to the GPU as they are: start (3 floats), end and radius
// read as one vec4, colour.
using Instance = CapsulePass::Instance;
static_assert(sizeof(Instance) == 11 * sizeof(float));
static_assert(offsetof(Instance, radius) == offsetof(Instance, end) + 3 * sizeof(float));

void InstanceAttribute(GLuint location, GLint components, std::size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, sizeof(Instance),
                        reinterpret_cast<const void*>(offset));
  glVertexAttribDivisor(location, 1);
}

}  // namespace

CapsulePass::CapsulePass()
    : program_("capsule", shaders::kCapsuleVertex, shaders::kCapsuleFragment),
      viewProjection_(program_.Uniform("uViewProjection")),
      lightPosition_(program_.Uniform("uLightPosition")),
      ambient_(program_.Uniform("uAmbient")) {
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
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint16_t)),
               mesh.indices.data(), GL_STATIC_DRAW);

  glGenBuffers(1, &instanceBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  InstanceAttribute(2, 3, offsetof(Instance, start));
  InstanceAttribute(3, 4, offsetof(Instance, end));
  InstanceAttribute(4, 4, offsetof(Instance, color));
  glBindVertexArray(0);
}

CapsulePass::~CapsulePass() {
  glDeleteBuffers(1, &instanceBuffer_);
  glDeleteBuffers(1, &indexBuffer_);
  glDeleteBuffers(1, &meshBuffer_);
  glDeleteVertexArrays(1, &vertexArray_);
}

void CapsulePass::Draw(std::span<const Instance> capsules, const Matrix4& viewProjection,
                       const Vector3& lightPosition) const {
  if (capsules.empty()) return;
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capsules.size_bytes()), capsules.data(),
               GL_STREAM_DRAW);

  program_.Use();
  glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection));
  glUniform3f(lightPosition_, lightPosition.x, lightPosition.y, lightPosition.z);
  glUniform1f(ambient_, kAmbient);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glBindVertexArray(vertexArray_);
  glDrawElementsInstanced(GL_TRIANGLES, indexCount_, GL_UNSIGNED_SHORT, nullptr, static_cast<GLsizei>(capsules.size()));
  glBindVertexArray(0);
}

}  // namespace engine
