// SparkBurst: a pop of sparks from the middle of an interface element, played
// by whoever holds it (a star lit on the reward card, a pack's marker, a skin
// won in the shop): one burst from a small circle, each spark shrinking and
// fading over its short life.
#pragma once

#include <memory>

#include "engine/graphics/sprite.h"
#include "engine/math/color.h"
#include "engine/particles/float_range.h"

namespace engine {
class ParticleSystem;
class Transform;
}  // namespace engine

namespace game {

struct SparkBurst {
  int count = 16;
  engine::FloatRange speed{90.0f, 220.0f};  // canvas units a second
  engine::FloatRange size{10.0f, 20.0f};    // canvas units across
  engine::FloatRange lifetime{0.45f, 0.8f};  // seconds
  float radius = 12.0f;                      // of the circle the sparks start on
  engine::Color color = engine::Color::white;

  // The burst, on a new child of `parent` at its middle, not yet played.
  engine::ParticleSystem& Build(engine::Transform& parent, std::shared_ptr<const engine::Sprite> spark) const;
};

}  // namespace game
