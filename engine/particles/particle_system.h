// ParticleSystem: a component that emits, moves and draws small sprites.
//
//   Settings   duration, loop, playOnAwake, start lifetime / speed / size /
//              colour, gravity, emission rate and bursts, shape, size and
//              colour over lifetime, max particles, simulation space, sprite
//   Playback   Play, Stop, Clear, Emit, isPlaying, isEmitting, particleCount
//   Particles  GetParticles, SetParticles (read live particles, write them back)
//   Frame      UpdateAll (the runtime calls it once per frame, after the animators)
//
// A play runs in cycles of `duration` seconds. While it emits, each burst
// emits its count as the cycle's time passes the burst's time, and
// `rateOverTime` particles a second are emitted in between. A looping system
// starts a new cycle at the end of each one until it is stopped; one that
// does not loop stops emitting at the end of its cycle (a burst at the very
// end still fires), and its play is over once its last particle has died.
// A zero duration makes one cycle of bursts at time 0 that never repeats.
//
// One step of a system, by `deltaTime`: every particle ages and dies when it
// has no lifetime left; the rest gain gravity and move by their velocity;
// then the particles the step emits are born, at the shape's places, with
// start values picked from the engine's random generator (Random), so a seed
// gives the same particles every run. No system ever holds more than
// `maxParticles`: what would go over is not emitted.
//
// Space. In Local space the particles live in the system's own space and
// move, turn and scale with its object. In World space they are born where
// the system stands and then go their own way, unscaled by the hierarchy; for
// a system under a canvas, "world" is its root canvas's space, so speeds and
// sizes are in canvas units on any screen.
//
// Drawing. A system under a canvas is drawn as part of that canvas, at its
// place in the hierarchy's draw order; any other is drawn in the 3D scene,
// each particle a quad facing the main camera. Each particle is the sprite
// (a plain square without one), `size` units across and tinted by its colour.
//
// A disabled system, or one on an inactive object, neither moves nor draws:
// it stops and clears itself when disabled, and refuses to play until it is
// enabled again. A steady frame allocates nothing: the particles live in a
// pool made for `maxParticles`.
//
// Sections: settings · playback · live particles · simulation.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/animation/animation_curve.h"
#include "engine/core/behaviour.h"
#include "engine/graphics/sprite.h"
#include "engine/math/gradient.h"
#include "engine/math/matrix.h"
#include "engine/math/vector.h"
#include "engine/particles/color_range.h"
#include "engine/particles/float_range.h"
#include "engine/particles/particle.h"
#include "engine/particles/particle_burst.h"
#include "engine/particles/particle_shape.h"

namespace engine {

enum class ParticleStopBehaviour {
  StopEmitting,          // the particles alive fly on until they die
  StopEmittingAndClear,  // and they are removed at once
};

enum class ParticleSimulationSpace { Local, World };

class ParticleSystem : public Behaviour {
 public:
  static constexpr int kDefaultMaxParticles = 1000;

  ParticleSystem();
  // The same settings, with no particles and not playing.
  ParticleSystem(const ParticleSystem& other);
  ~ParticleSystem() override;

  // ---- Settings ------------------------------------------------------------
  // Seconds of one cycle; may be changed at any time, and a play under way
  // follows the new length. A negative or NaN value is refused with an error.
  float duration() const { return duration_; }
  void duration(float seconds);
  bool loop = true;
  // Plays (itself, not its children) whenever it becomes enabled and active.
  bool playOnAwake = true;

  FloatRange startLifetime = 5.0f;  // seconds
  FloatRange startSpeed = 5.0f;     // units per second, along the shape's direction
  FloatRange startSize = 1.0f;      // units across
  ColorRange startColor = Color::white;
  // Times a gravity of 9.81 units per second² pulling down the simulation
  // space's y axis.
  float gravityModifier = 0.0f;

  // Particles a second while emitting; 0 or more.
  float rateOverTime() const { return rateOverTime_; }
  void rateOverTime(float perSecond);
  std::vector<ParticleBurst> bursts;
  ParticleShape shape;

  // Over each particle's life, from 0 at birth to 1 at death: a multiplier
  // of its start size, and a colour multiplying its start colour. Unset,
  // they change nothing.
  std::optional<AnimationCurve> sizeOverLifetime;
  std::optional<Gradient> colorOverLifetime;

  int maxParticles() const { return maxParticles_; }
  // At least 0; lowering it drops the youngest particles over the new cap.
  void maxParticles(int count);
  ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
  // Drawn for every particle; without one, a plain square.
  std::shared_ptr<const Sprite> sprite;

  // Makes the system one burst of `count` particles in the world, played when
  // asked (not on waking) and never repeated: the settings of a pop of
  // sparks, confetti or stars.
  void MakeOneShotBurst(int count);

  // ---- Playback ------------------------------------------------------------
  // Starts a play from the beginning of a cycle; while it is still emitting,
  // does nothing. With children, every enabled system on an active object
  // below it plays too.
  void Play(bool withChildren = true);
  // Ends the emission; the play is over at once (isPlaying turns false).
  void Stop(bool withChildren = true,
            ParticleStopBehaviour stopBehaviour = ParticleStopBehaviour::StopEmitting);
  // Removes every particle; the play, if any, goes on.
  void Clear(bool withChildren = true);
  // Emits `count` particles at once, playing or not (up to maxParticles).
  void Emit(int count);

  // From Play until Stop, or until a play that does not loop has stopped
  // emitting and its last particle has died.
  bool isPlaying() const { return playing_; }
  // Playing and still inside its emission.
  bool isEmitting() const { return emitting_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  // Seconds into the current cycle.
  float time() const { return cycleTime_; }

  // ---- Live particles ------------------------------------------------------
  // Copies the live particles, oldest first, into `out` as far as it holds
  // them; returns how many were copied.
  int GetParticles(std::span<Particle> out) const;
  // Replaces the live particles with the first `count` of `particles`
  // (count is clamped to the span's size and to maxParticles). The system
  // then holds exactly those: a GetParticles buffer handed back with fewer
  // particles removes the rest.
  void SetParticles(std::span<const Particle> particles, int count);
  // The particles themselves, for drawing.
  std::span<const Particle> particles() const { return particles_; }
  // From the simulation space to world space: the object's own matrix in
  // Local space; in World space the root canvas's matrix for a system under
  // a canvas (canvas units to screen pixels), else the identity.
  Matrix4 simulationToWorldMatrix() const;

  // How a particle looks now: its start size and colour times the
  // over-lifetime settings at its age.
  float CurrentSize(const Particle& particle) const;
  Color CurrentColor(const Particle& particle) const;

  // Steps every enabled system on an active object, in creation order;
  // systems made during the pass take their first step next time.
  static void UpdateAll(float deltaTime);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Register();
  void Unregister();
  // Refuses (with a warning) while disabled or on an inactive object.
  bool CanRun(const char* operation) const;

  void Step(float deltaTime);
  void AgeAndMove(float deltaTime);
  // Advances the cycle by `deltaTime`, emitting what it passes.
  void AdvanceEmission(float deltaTime);
  // Emits the bursts with times in [from, to) of a cycle, or [from, to] at
  // the end of the last one.
  void EmitBursts(float from, float to, bool includeEnd);
  void EmitOverTime(float seconds);
  // Where the emitter stands in the simulation space, for this step's births.
  struct Emitter {
    Vector3 origin{0.0f};
    Quaternion rotation = kIdentityRotation;
  };
  Emitter CurrentEmitter() const;
  void Spawn(int count);
  Particle NewParticle(const Emitter& emitter) const;

  float duration_ = 5.0f;
  float rateOverTime_ = 10.0f;
  int maxParticles_ = kDefaultMaxParticles;

  std::vector<Particle> particles_;  // oldest first; capacity maxParticles_
  bool playing_ = false;
  bool emitting_ = false;
  float cycleTime_ = 0.0f;
  float emissionCarry_ = 0.0f;  // the part of a particle owed by the rate
  std::size_t registryIndex_ = 0;
};

}  // namespace engine
