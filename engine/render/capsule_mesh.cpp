/*
 * Generates a unit sphere as rows of vertices from one pole to the other, tags each vertex with
 * the capsule end it belongs to, and joins neighbouring rows into indexed triangles.
 */
#include "engine/render/capsule_mesh.h"

#include <cassert>
#include <cmath>
#include <numbers>

namespace engine {

CapsuleMesh CapsuleMesh::Build(int segments, int rings) {
  assert(segments >= 3 && rings >= 1);
  CapsuleMesh mesh;
  // The equator is laid down twice, once per end: with 6 rings, rows 0 to 6 belong to the start
  // and 7 to 13 to the end, and the triangles joining rows 6 and 7 become the cylinder.
  const int rows = 2 * (rings + 1);  // each half runs from its pole to the equator, inclusive
  assert(rows * segments <= 65536 && "the indices are 16-bit");
  for (int row = 0; row < rows; ++row) {
    const bool upper = row > rings;
    const int step = upper ? row - (rings + 1) : row;
    // Latitude from -90° (the start pole) up to 0 for the lower half, 0 to +90° for the upper.
    const double latitude = (upper ? static_cast<double>(step) / rings : static_cast<double>(step) / rings - 1.0) *
                            std::numbers::pi / 2.0;
    const double around = std::cos(latitude);
    for (int s = 0; s < segments; ++s) {
      const double longitude = 2.0 * std::numbers::pi * s / segments;
      mesh.vertices.push_back({Vector3(static_cast<float>(around * std::cos(longitude)),
                                       static_cast<float>(around * std::sin(longitude)),
                                       static_cast<float>(std::sin(latitude))),
                               upper ? 1.0f : 0.0f});
    }
  }
  for (int row = 0; row + 1 < rows; ++row) {
    for (int s = 0; s < segments; ++s) {
      // Wraps the last segment onto the first, so no row needs a seam vertex.
      const int next = (s + 1) % segments;
      const auto a = static_cast<std::uint16_t>(row * segments + s);
      const auto b = static_cast<std::uint16_t>(row * segments + next);
      const auto c = static_cast<std::uint16_t>((row + 1) * segments + s);
      const auto d = static_cast<std::uint16_t>((row + 1) * segments + next);
      // Counter-clockwise seen from outside; next to a pole, one of the two triangles collapses to
      // nothing.
      mesh.indices.insert(mesh.indices.end(), {a, b, d, a, d, c});
    }
  }
  return mesh;
}

}  // namespace engine
