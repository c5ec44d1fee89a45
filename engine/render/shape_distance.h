// Signed distances to simple 2D shapes, in the units of the point (pixels for
// the sprite painter): negative inside, zero on the outline, positive outside.
// Shapes combine by taking the smaller distance (union) or cutting one out of
// another (max(a, -b)).
#pragma once

#include <span>
#include <vector>

#include "engine/math/vector.h"

namespace engine::shape {

float Circle(const Vector2& p, const Vector2& centre, float radius);
// A rectangle of half extents `halfSize` with corners rounded by `cornerRadius`.
float RoundedBox(const Vector2& p, const Vector2& centre, const Vector2& halfSize, float cornerRadius);
// The points within `radius` of the segment a–b (a stadium).
float Stadium(const Vector2& p, const Vector2& a, const Vector2& b, float radius);
// A simple polygon, its vertices in order (either winding).
float Polygon(const Vector2& p, std::span<const Vector2> vertices);
// The corners of a star round `centre` for Polygon, alternately `outer` and
// `inner` from it, the first point straight up.
std::vector<Vector2> StarCorners(const Vector2& centre, float outer, float inner, int points);

inline float Union(float a, float b) { return a < b ? a : b; }
inline float Subtract(float from, float cut) { return from > -cut ? from : -cut; }
inline float Intersect(float a, float b) { return a > b ? a : b; }

}  // namespace engine::shape
