#include "engine/physics2d/physics2d.h"

#include <box2d/b2_body.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/physics2d/hinge_joint2d.h"
#include "engine/physics2d/rigidbody2d.h"

namespace engine {
namespace {

constexpr Vector2 kDefaultGravity{0.0f, -9.81f};
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

struct WorldState {
  Vector2 gravity = kDefaultGravity;
  std::unique_ptr<b2World> world;
  b2Body* ground = nullptr;
  std::vector<Rigidbody2D*> bodies;  // in the order they woke
  std::vector<HingeJoint2D*> hinges;
  // Reused by every step, so a steady step allocates nothing.
  std::vector<std::pair<int, Rigidbody2D*>> bodiesByDepth;
};

// Never destroyed: scenes held in statics are torn down after main returns,
// in an order nobody controls, and their bodies must still find the world.
WorldState& state() {
  static WorldState* const instance = new WorldState();
  return *instance;
}

int DepthOf(const Transform& transform) {
  int depth = 0;
  for (const Transform* t = transform.parent(); t != nullptr; t = t->parent()) ++depth;
  return depth;
}

}  // namespace

Vector2 Physics2D::gravity() { return state().gravity; }

void Physics2D::gravity(Vector2 value) {
  if (!std::isfinite(value.x) || !std::isfinite(value.y)) {
    log::Error("Physics2D: gravity must be finite, got ({0}, {1}); ignored", value.x, value.y);
    return;
  }
  WorldState& s = state();
  s.gravity = value;
  if (s.world != nullptr) s.world->SetGravity(b2Vec2(value.x, value.y));
}

void Physics2D::Step(float deltaTime) {
  if (!std::isfinite(deltaTime) || deltaTime <= 0.0f) {
    log::Error("Physics2D: a step must last a positive number of seconds, got {0}; ignored", deltaTime);
    return;
  }
  WorldState& s = state();
  if (s.world == nullptr) return;  // no body has ever woken: nothing to move
  for (Rigidbody2D* body : s.bodies) body->PushMovedTransform();
  for (HingeJoint2D* hinge : s.hinges) hinge->ConnectIfReady();
  s.world->Step(deltaTime, kVelocityIterations, kPositionIterations);
  WriteBodiesIntoTransforms();
}

void Physics2D::WriteBodiesIntoTransforms() {
  // Parents first: writing a parent moves its children's transforms, which
  // their own bodies then put right.
  WorldState& s = state();
  s.bodiesByDepth.clear();
  for (Rigidbody2D* body : s.bodies) s.bodiesByDepth.emplace_back(DepthOf(body->transform()), body);
  std::stable_sort(s.bodiesByDepth.begin(), s.bodiesByDepth.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [depth, body] : s.bodiesByDepth) body->PullIntoTransform();
}

void Physics2D::Reset() {
  WorldState& s = state();
  for (HingeJoint2D* hinge : s.hinges) hinge->ForgetJoint();
  for (Rigidbody2D* body : s.bodies) body->ForgetBody();
  s.hinges.clear();
  s.bodies.clear();
  s.ground = nullptr;
  s.world.reset();
  s.gravity = kDefaultGravity;
}

b2World& Physics2D::world() {
  WorldState& s = state();
  if (s.world == nullptr) {
    s.world = std::make_unique<b2World>(b2Vec2(s.gravity.x, s.gravity.y));
    // A sleeping body would not notice its static hook being moved by code
    // (a sign on a sliding panel); the world holds a few decorations, so
    // keeping every body awake costs nothing worth saving.
    s.world->SetAllowSleeping(false);
  }
  return *s.world;
}

b2Body& Physics2D::ground() {
  WorldState& s = state();
  if (s.ground == nullptr) {
    const b2BodyDef def;  // static, at the origin, unturned
    s.ground = world().CreateBody(&def);
  }
  return *s.ground;
}

void Physics2D::Add(Rigidbody2D& body) { state().bodies.push_back(&body); }

void Physics2D::Remove(Rigidbody2D& body) {
  WorldState& s = state();
  for (HingeJoint2D* hinge : s.hinges) hinge->ReleaseBody(body);
  std::erase(s.bodies, &body);
}

void Physics2D::Add(HingeJoint2D& hinge) { state().hinges.push_back(&hinge); }

void Physics2D::Remove(HingeJoint2D& hinge) { std::erase(state().hinges, &hinge); }

}  // namespace engine
