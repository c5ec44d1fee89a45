/*
 * Emits, moves and stores particles for every particle system. Each instance adds itself to a
 * shared registry when constructed, and UpdateAll walks that registry, calling Step on the active
 * ones. Step ages and moves the live particles, then lets AdvanceEmission turn the same deltaTime
 * into bursts and rate emission; both end in Spawn, which enforces the particle cap. Play only
 * sets flags and counters, so its first particles appear at the next step, while Emit goes
 * straight to Spawn. The particle vector stays ordered oldest first throughout.
 */
#include "engine/particles/particle_system.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

constexpr float kGravity = 9.81f;
// Rates times durations that should come out whole (100 a second for 0.3 s)
// land a hair below it in floats; this much of a particle counts as whole.
constexpr float kWholeParticleTolerance = 1e-3f;

// Every system in creation order; nullptr where one was destroyed, until the
// next pass closes the hole.
struct Registry {
  std::vector<ParticleSystem*> systems;
  bool hasHoles = false;
};

// Built on first use, so a system constructed during static initialisation still finds a ready
// registry.
Registry& registry() {
  static Registry instance;
  return instance;
}

// The systems a call "with children" reaches: this one, then every enabled
// one on an active object below it.
template <typename Action>
void ForSelfAndChildren(ParticleSystem& self, bool withChildren, Action action) {
  action(self);
  if (!withChildren) return;
  for (ParticleSystem* system : self.GetComponentsInChildren<ParticleSystem>()) {
    // The self test keeps this system from being acted on twice should the list include it.
    if (system != &self && system->enabled()) action(*system);
  }
}

}  // namespace

ParticleSystem::ParticleSystem() {
  particles_.reserve(static_cast<std::size_t>(maxParticles_));
  Register();
}

// Particles, play state, cycle time and carry are left at their defaults, and the copy takes its
// own registry slot. The pool is reserved anew because copying a vector would not carry its spare
// capacity over.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Behaviour(other),
      loop(other.loop),
      playOnAwake(other.playOnAwake),
      startLifetime(other.startLifetime),
      startSpeed(other.startSpeed),
      startSize(other.startSize),
      startColor(other.startColor),
      gravityModifier(other.gravityModifier),
      bursts(other.bursts),
      shape(other.shape),
      sizeOverLifetime(other.sizeOverLifetime),
      colorOverLifetime(other.colorOverLifetime),
      simulationSpace(other.simulationSpace),
      sprite(other.sprite),
      duration_(other.duration_),
      rateOverTime_(other.rateOverTime_),
      maxParticles_(other.maxParticles_) {
  particles_.reserve(static_cast<std::size_t>(maxParticles_));
  Register();
}

ParticleSystem::~ParticleSystem() { Unregister(); }

void ParticleSystem::Register() {
  registryIndex_ = registry().systems.size();
  registry().systems.push_back(this);
}

// Blanks the slot instead of erasing it: a system may be destroyed while UpdateAll is looping, and
// erasing would shift later entries under its index.
void ParticleSystem::Unregister() {
  auto& systems = registry().systems;
  if (registryIndex_ < systems.size() && systems[registryIndex_] == this) {
    systems[registryIndex_] = nullptr;
    registry().hasHoles = true;
  }
}

// ============================================================================
// Settings
// ============================================================================

void ParticleSystem::MakeOneShotBurst(int count) {
  playOnAwake = false;
  loop = false;
  duration(0.1f);
  rateOverTime(0.0f);
  bursts = {{0.0f, count}};
  // The cap equals the burst, so playing again while old particles live only fills the room left:
  // with a count of 30 and 12 still alive, 18 are born.
  maxParticles(count);
  simulationSpace = ParticleSimulationSpace::World;
}

void ParticleSystem::duration(float seconds) {
  // Written as a negated >= so that NaN, for which every comparison is false, is refused too.
  if (!(seconds >= 0.0f) || std::isinf(seconds)) {
    log::Error("ParticleSystem '{0}': a duration must be a finite number of seconds, 0 or more; got {1}, kept {2}",
               gameObject().name(), seconds, duration_);
    return;
  }
  duration_ = seconds;
}

void ParticleSystem::rateOverTime(float perSecond) {
  // An infinite rate would make emissionCarry_ NaN in EmitOverTime (infinity less infinity), and
  // the rate would then emit nothing until the next Play.
  if (!(perSecond >= 0.0f) || std::isinf(perSecond)) {
    log::Error("ParticleSystem '{0}': an emission rate must be a finite number, 0 or more; got {1}, kept {2}",
               gameObject().name(), perSecond, rateOverTime_);
    return;
  }
  rateOverTime_ = perSecond;
}

void ParticleSystem::maxParticles(int count) {
  if (count < 0) {
    log::Error("ParticleSystem '{0}': max particles cannot be negative; got {1}, kept {2}", gameObject().name(),
               count, maxParticles_);
    return;
  }
  maxParticles_ = count;
  // The youngest are at the back, so resizing drops those. The reserve below never shrinks the
  // pool, but raising the cap may reallocate it and invalidate spans taken from particles().
  if (particles_.size() > static_cast<std::size_t>(count)) particles_.resize(static_cast<std::size_t>(count));
  particles_.reserve(static_cast<std::size_t>(count));
}

// ============================================================================
// Playback
// ============================================================================

bool ParticleSystem::CanRun(const char* operation) const {
  if (isActiveAndEnabled()) return true;
  log::Warning("ParticleSystem '{0}': cannot {1} while disabled or on an inactive object", gameObject().name(),
               operation);
  return false;
}

void ParticleSystem::Play(bool withChildren) {
  ForSelfAndChildren(*this, withChildren, [](ParticleSystem& system) {
    // Only emission blocks a restart: a system whose last particles are still flying starts a new
    // cycle and keeps them.
    if (!system.CanRun("play") || system.emitting_) return;
    system.playing_ = true;
    system.emitting_ = true;
    system.cycleTime_ = 0.0f;
    system.emissionCarry_ = 0.0f;
  });
}

// Does not ask CanRun, so OnDisable can use it whatever the enabled state.
void ParticleSystem::Stop(bool withChildren, ParticleStopBehaviour stopBehaviour) {
  ForSelfAndChildren(*this, withChildren, [stopBehaviour](ParticleSystem& system) {
    system.playing_ = false;
    system.emitting_ = false;
    if (stopBehaviour == ParticleStopBehaviour::StopEmittingAndClear) system.particles_.clear();
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForSelfAndChildren(*this, withChildren, [](ParticleSystem& system) { system.particles_.clear(); });
}

void ParticleSystem::Emit(int count) {
  // Leaves the play flags alone; the particles still age and move, because Step runs AgeAndMove
  // whether or not a play is on.
  if (count <= 0 || !CanRun("emit")) return;
  Spawn(count);
}

void ParticleSystem::OnEnable() {
  // Without children, as each child system answers for its own playOnAwake.
  if (playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() { Stop(false, ParticleStopBehaviour::StopEmittingAndClear); }

// ============================================================================
// Live particles
// ============================================================================

int ParticleSystem::GetParticles(std::span<Particle> out) const {
  const std::size_t copied = std::min(out.size(), particles_.size());
  std::copy_n(particles_.begin(), copied, out.begin());
  return static_cast<int>(copied);
}

void ParticleSystem::SetParticles(std::span<const Particle> particles, int count) {
  // A negative count becomes 0 before the cast, which would otherwise turn it into a huge size. A
  // count of 50 with a span of 40 and a cap of 30 keeps 30.
  const std::size_t kept = std::min({static_cast<std::size_t>(std::max(count, 0)), particles.size(),
                                     static_cast<std::size_t>(maxParticles_)});
  // Its own particles handed back (particles()) only lose their tail.
  if (particles.data() == particles_.data()) {
    // A vector may not be assigned from its own elements, so this case shrinks in place.
    particles_.resize(kept);
    return;
  }
  // Within the reserved capacity: no allocation.
  particles_.assign(particles.begin(), particles.begin() + static_cast<std::ptrdiff_t>(kept));
}

float ParticleSystem::CurrentSize(const Particle& particle) const {
  if (!sizeOverLifetime) return particle.startSize;
  return particle.startSize * sizeOverLifetime->Evaluate(particle.normalizedAge());
}

Color ParticleSystem::CurrentColor(const Particle& particle) const {
  if (!colorOverLifetime) return particle.startColor;
  return particle.startColor * colorOverLifetime->Evaluate(particle.normalizedAge());
}

// Chooses the space by the same tests as CurrentEmitter. The two must agree, or particles would be
// born in one space and drawn in another.
Matrix4 ParticleSystem::simulationToWorldMatrix() const {
  if (simulationSpace == ParticleSimulationSpace::Local) return transform().localToWorldMatrix();
  if (const Canvas* canvas = GetComponentInParent<Canvas>()) return canvas->rootCanvas().transform().localToWorldMatrix();
  return Matrix4(1.0f);
}

// ============================================================================
// Simulation
// ============================================================================

void ParticleSystem::UpdateAll(float deltaTime) {
  Registry& all = registry();
  // Holes are closed only here, before the loop starts. Unregister relies on registryIndex_, so
  // the indices are rewritten: [A, null, C] becomes [A, C] and C moves from 2 to 1.
  if (all.hasHoles) {
    std::erase(all.systems, nullptr);
    for (std::size_t i = 0; i < all.systems.size(); ++i) all.systems[i]->registryIndex_ = i;
    all.hasHoles = false;
  }
  const std::size_t stepping = all.systems.size();
  // Goes by index, not iterator, since a system constructed during the pass may reallocate the
  // vector; one destroyed during it leaves a nullptr to skip.
  for (std::size_t i = 0; i < stepping; ++i) {
    ParticleSystem* const system = all.systems[i];
    if (system != nullptr && system->isActiveAndEnabled()) system->Step(deltaTime);
  }
}

// Emission follows movement, so newborns stay at their birth place with full lifetime until the
// next step. The end of play is tested last, once this step's deaths and births are both known.
void ParticleSystem::Step(float deltaTime) {
  AgeAndMove(deltaTime);
  if (emitting_) AdvanceEmission(deltaTime);
  if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::AgeAndMove(float deltaTime) {
  const Vector3 gravity(0.0f, -kGravity * gravityModifier * deltaTime, 0.0f);
  // The dead go before anything moves, and erase_if keeps the survivors in order, oldest first.
  std::erase_if(particles_, [deltaTime](Particle& particle) {
    particle.remainingLifetime -= deltaTime;
    return particle.remainingLifetime <= 0.0f;
  });
  for (Particle& particle : particles_) {
    // Velocity changes before position, so gravity already counts in this step: from rest with a
    // modifier of 1 and a step of 0.1 s, velocity becomes -0.981 and the particle falls 0.0981.
    particle.velocity += gravity;
    particle.position += particle.velocity * deltaTime;
  }
}

void ParticleSystem::AdvanceEmission(float deltaTime) {
  // A zero-length cycle cannot repeat: it plays its bursts once.
  const bool repeats = loop && duration_ > 0.0f;
  // The duration may have been shortened under a play already past it.
  cycleTime_ = std::min(cycleTime_, duration_);
  float left = deltaTime;
  // One long step may cross several cycles. With a looping duration of 1, cycleTime_ 0.8 and a
  // step of 2.5, left runs 2.5, 2.3, 1.3, 0.3: a burst at 0 fires three times and the cycle stands
  // at 0.3. Repeating needs a positive duration, so each further pass uses up time and the loop
  // ends.
  while (true) {
    const float from = cycleTime_;
    const float toEnd = duration_ - from;
    if (left < toEnd) {
      EmitBursts(from, from + left, false);
      EmitOverTime(left);
      cycleTime_ = from + left;
      return;
    }
    // The step reaches the end of this cycle.
    EmitBursts(from, duration_, !repeats);
    EmitOverTime(std::max(toEnd, 0.0f));
    if (!repeats) {
      cycleTime_ = duration_;
      emitting_ = false;
      return;
    }
    left -= toEnd;
    cycleTime_ = 0.0f;
  }
}

void ParticleSystem::EmitBursts(float from, float to, bool includeEnd) {
  for (const ParticleBurst& burst : bursts) {
    // A burst at time 0 belongs to the cycle's first step.
    const bool passed = burst.time >= from && (burst.time < to || (includeEnd && burst.time <= to));
    if (passed && burst.count > 0) Spawn(burst.count);
  }
}

void ParticleSystem::EmitOverTime(float seconds) {
  // Fractions carry over between steps: at 10 a second and 60 steps a second each step adds about
  // 0.167, and the sixth yields one particle.
  emissionCarry_ += rateOverTime_ * seconds;
  const float whole = std::floor(emissionCarry_ + kWholeParticleTolerance);
  // Rounding up by the tolerance can leave a tiny negative rest (0.9998 - 1), which is cut to 0.
  emissionCarry_ = std::max(emissionCarry_ - whole, 0.0f);
  // Capped before the cast, as a float beyond int's range has no defined conversion. The whole
  // part has already left the carry, so particles refused by a full pool are not owed later.
  if (whole > 0.0f) Spawn(static_cast<int>(std::min(whole, static_cast<float>(maxParticles_))));
}

ParticleSystem::Emitter ParticleSystem::CurrentEmitter() const {
  if (simulationSpace == ParticleSimulationSpace::Local) return {};
  const Transform& self = transform();
  if (const Canvas* canvas = GetComponentInParent<Canvas>()) {
    const Transform& frame = canvas->rootCanvas().transform();
    // Expresses the system's pose relative to the root canvas: with the canvas turned 30 degrees
    // and the system 50 about the same axis, the emitter is turned 20.
    return {frame.InverseTransformPoint(self.position()), glm::inverse(frame.rotation()) * self.rotation()};
  }
  return {self.position(), self.rotation()};
}

void ParticleSystem::Spawn(int count) {
  assert(particles_.capacity() >= static_cast<std::size_t>(maxParticles_) && "the pool is made for maxParticles");
  // Every birth passes this limit, so push_back stays within the reserved pool and never
  // reallocates.
  const int room = maxParticles_ - particleCount();
  const int born = std::min(count, room);
  if (born <= 0) return;
  const Emitter emitter = CurrentEmitter();
  for (int i = 0; i < born; ++i) particles_.push_back(NewParticle(emitter));
}

Particle ParticleSystem::NewParticle(const Emitter& emitter) const {
  // The order of the random draws is part of the result: rearranging these picks changes the
  // particles a given seed produces.
  const ParticleSpawn spawn = shape.Sample();
  Particle particle;
  particle.position = emitter.origin + emitter.rotation * spawn.position;
  particle.velocity = emitter.rotation * spawn.direction * startSpeed.Pick();
  particle.startLifetime = startLifetime.Pick();
  particle.remainingLifetime = particle.startLifetime;
  particle.startSize = startSize.Pick();
  particle.startColor = startColor.Pick();
  return particle;
}

}  // namespace engine
