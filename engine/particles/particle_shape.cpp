#include "engine/particles/particle_shape.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "engine/random/random.h"

namespace engine {
namespace {

constexpr float kTau = glm::two_pi<float>();

Vector3 RandomOnCircle() {
  const float turn = Random::Range(0.0f, kTau);
  return {std::cos(turn), std::sin(turn), 0.0f};
}

// Uniform over the sphere: a uniform height and a uniform turn about the axis.
Vector3 RandomOnSphere() {
  const float z = Random::Range(-1.0f, 1.0f);
  const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
  const Vector3 onCircle = RandomOnCircle();
  return {onCircle.x * ring, onCircle.y * ring, z};
}

// The shape's direction as a unit vector; up when it has no length.
Vector3 UnitDirection(const Vector3& direction) {
  const float length = glm::length(direction);
  return length > 0.0f ? direction / length : Vector3(0.0f, 1.0f, 0.0f);
}

// Two unit vectors that, with `axis`, make a right-angled frame.
void Across(const Vector3& axis, Vector3& first, Vector3& second) {
  const Vector3 helper = std::abs(axis.x) < 0.9f ? Vector3(1.0f, 0.0f, 0.0f) : Vector3(0.0f, 1.0f, 0.0f);
  first = glm::normalize(glm::cross(axis, helper));
  second = glm::cross(axis, first);
}

}  // namespace

ParticleSpawn ParticleShape::Sample() const {
  switch (type) {
    case Type::Point:
      return {Vector3(0.0f), UnitDirection(direction)};
    case Type::Circle: {
      const Vector3 outward = RandomOnCircle();
      // The square root spreads births evenly over the disc's area.
      return {outward * (radius * std::sqrt(Random::value())), outward};
    }
    case Type::Sphere: {
      const Vector3 outward = RandomOnSphere();
      return {outward * (radius * std::cbrt(Random::value())), outward};
    }
    case Type::Cone: {
      const Vector3 axis = UnitDirection(direction);
      Vector3 first;
      Vector3 second;
      Across(axis, first, second);
      const Vector3 around = RandomOnCircle();
      const Vector3 sideways = first * around.x + second * around.y;
      const float spread = glm::radians(std::clamp(angle, 0.0f, 90.0f)) * std::sqrt(Random::value());
      const Vector3 flight = axis * std::cos(spread) + sideways * std::sin(spread);
      const Vector3 place = sideways * (radius * std::sqrt(Random::value()));
      return {place, glm::normalize(flight)};
    }
  }
  return {};
}

}  // namespace engine
