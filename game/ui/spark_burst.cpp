/*
 * Turns the struct's settings into a particle system on a new child element and hands it back for
 * the caller to play.
 */
#include "game/ui/spark_burst.h"

#include <utility>

#include "engine/animation/animation_curve.h"
#include "engine/core/game_object.h"
#include "engine/math/gradient.h"
#include "engine/particles/particle_system.h"
#include "game/ui/interface_building.h"

namespace game {

engine::ParticleSystem& SparkBurst::Build(engine::Transform& parent, std::shared_ptr<const engine::Sprite> spark) const {
  engine::GameObject& object = CreateElement("Burst", parent);
  PinTo(object, engine::Vector2(0.5f), engine::Vector2(0.0f), engine::Vector2(0.0f));
  engine::ParticleSystem& burst = object.AddComponent<engine::ParticleSystem>();
  burst.MakeOneShotBurst(count);
  burst.shape.type = engine::ParticleShape::Type::Circle;
  burst.shape.radius = radius;
  burst.startSpeed = speed;
  burst.startSize = size;
  burst.startLifetime = lifetime;
  burst.startColor = color;
  // A spark ends at a fifth of its starting size: one born 20 units across is 4 at the end.
  burst.sizeOverLifetime = engine::AnimationCurve({{0.0f, 1.0f}, {1.0f, 0.2f}});
  engine::Gradient fade;
  // Alpha comes first, then time: opaque until 60% of the life, so a 0.5 s spark starts fading at
  // 0.3 s.
  fade.alphaKeys({{1.0f, 0.0f}, {1.0f, 0.6f}, {0.0f, 1.0f}});
  burst.colorOverLifetime = fade;
  burst.sprite = std::move(spark);
  return burst;
}

}  // namespace game
