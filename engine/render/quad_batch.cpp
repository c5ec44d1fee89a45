/*
 * Gathers quads as four vertices each in a CPU list and sends them to GL in runs that share one
 * texture. Begin sets the program, matrix, depth and blend state; Add appends, first flushing the
 * pending run if the new quad cannot join it; End flushes the rest and turns depth writes back on.
 * The index buffer is filled once for the longest possible run, so a flush uploads vertices alone.
 * Flush does not set the program or blending again, so other GL work between Begin and End must
 * leave them as they were.
 */
#include "engine/render/quad_batch.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/shaders.h"

namespace engine {
namespace {

// 16-bit indices reach 65536 vertices: 16384 quads in one call.
constexpr std::size_t kMaxQuads = 16384;

void Attribute(GLuint location, GLint components, std::size_t stride, std::size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                        reinterpret_cast<const void*>(offset));
}

// The order of the four floats and the numeric values of ImageFill::Method must match what
// Filled() in the interface fragment shader reads. A clockwise Horizontal fill of 1.5 from origin
// 0 becomes (1, 1, 0, 1).
Vector4 PackFill(const ImageFill& fill) {
  return {static_cast<float>(fill.method), std::clamp(fill.amount, 0.0f, 1.0f), static_cast<float>(fill.origin),
          fill.clockwise ? 1.0f : 0.0f};
}

}  // namespace

QuadBatch::QuadBatch()
    : program_("interface", shaders::kInterfaceVertex, shaders::kInterfaceFragment),
      viewProjectionUniform_(program_.Uniform("uViewProjection")) {
  program_.Use();
  glUniform1i(program_.Uniform("uTexture"), 0);

  std::vector<std::uint16_t> indices;
  indices.reserve(kMaxQuads * 6);
  for (std::size_t q = 0; q < kMaxQuads; ++q) {
    // The last quad starts at 16383 * 4 = 65532 and ends at 65535, the largest value 16 bits hold.
    const auto first = static_cast<std::uint16_t>(q * 4);
    indices.insert(indices.end(), {first, static_cast<std::uint16_t>(first + 1), static_cast<std::uint16_t>(first + 2),
                                   first, static_cast<std::uint16_t>(first + 2), static_cast<std::uint16_t>(first + 3)});
  }
  glGenVertexArrays(1, &vertexArray_);
  glBindVertexArray(vertexArray_);
  glGenBuffers(1, &indexBuffer_);
  // This binding is remembered by the vertex array, which is why Flush binds no index buffer. It
  // must happen while the vertex array is bound.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint16_t)),
               indices.data(), GL_STATIC_DRAW);
  glGenBuffers(1, &vertexBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  Attribute(0, 3, sizeof(Vertex), offsetof(Vertex, position));
  Attribute(1, 2, sizeof(Vertex), offsetof(Vertex, uv));
  Attribute(2, 2, sizeof(Vertex), offsetof(Vertex, local));
  Attribute(3, 4, sizeof(Vertex), offsetof(Vertex, color));
  Attribute(4, 4, sizeof(Vertex), offsetof(Vertex, fill));
  glBindVertexArray(0);
  vertices_.reserve(1024);
}

QuadBatch::~QuadBatch() {
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteBuffers(1, &indexBuffer_);
  glDeleteVertexArrays(1, &vertexArray_);
}

void QuadBatch::Begin(const Matrix4& viewProjection, Depth depth) {
  assert(!begun_ && "End the batch before beginning another");
  begun_ = true;
  program_.Use();
  glUniformMatrix4fv(viewProjectionUniform_, 1, GL_FALSE, glm::value_ptr(viewProjection));
  if (depth == Depth::Tested) {
    glEnable(GL_DEPTH_TEST);
  } else {
    glDisable(GL_DEPTH_TEST);
  }
  glDepthMask(GL_FALSE);  // interface layers never hide what is drawn after them
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void QuadBatch::Add(unsigned int texture, const std::array<Vector3, 4>& corners, const Rect& uv, const Color& color,
                    const ImageFill& fill) {
  assert(begun_ && "Begin the batch before adding to it");
  // Quads that would show nothing are dropped before the texture comparison, so they do not split
  // a run.
  if (texture == 0 || color.a <= 0.0f) return;
  // The flush must come before texture_ changes, because Flush binds texture_ for the quads
  // already waiting. Vertices arrive in fours, so the list meets the limit of 65536 exactly.
  if (texture != texture_ || vertices_.size() >= kMaxQuads * 4) Flush();
  texture_ = texture;
  const Vector4 packedFill = PackFill(fill);
  const std::array<Vector2, 4> local{Vector2(0.0f, 0.0f), Vector2(1.0f, 0.0f), Vector2(1.0f, 1.0f),
                                     Vector2(0.0f, 1.0f)};
  for (std::size_t i = 0; i < 4; ++i) {
    // A uv with x 0.25 and width 0.5 puts the left corners at 0.25 and the right ones at 0.75. The
    // local position is stored beside it, so a fill is cut across the quad whatever part of the
    // texture it shows.
    const Vector2 textureUv(uv.x + local[i].x * uv.width, uv.y + local[i].y * uv.height);
    vertices_.push_back({corners[i], textureUv, local[i], color, packedFill});
  }
}

void QuadBatch::End() {
  assert(begun_ && "End without Begin");
  Flush();
  begun_ = false;
  texture_ = 0;
  glDepthMask(GL_TRUE);
}

void QuadBatch::Flush() {
  if (vertices_.empty()) return;
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
               GL_STREAM_DRAW);
  // Four vertices use six indices: two quads are 8 vertices and 12 indices.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(vertices_.size() / 4 * 6), GL_UNSIGNED_SHORT, nullptr);
  glBindVertexArray(0);
  vertices_.clear();
}

}  // namespace engine
