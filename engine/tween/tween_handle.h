// TweenHandle: what the game holds on to a running tween or sequence. It is a
// small value (a slot and a generation), cheap to copy and store. Once the
// tween is gone its slot may serve another tween with a newer generation, so
// an old handle is recognised as stale: every query on it answers "not
// active" and every command does nothing.
//
// Tween (tween.h) and Sequence (sequence.h) add their chainable setters on
// top; keep a TweenHandle where either kind may be stored.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>

namespace engine {

class Object;

struct TweenId {
  static constexpr std::uint32_t kNoSlot = std::numeric_limits<std::uint32_t>::max();

  std::uint32_t slot = kNoSlot;
  std::uint32_t generation = 0;  // 0 is never issued: a TweenId{} names nothing

  friend bool operator==(const TweenId&, const TweenId&) = default;
};

// The moments a tween can call back: its delay is over and it starts; it has
// moved; it reached its end; it stopped for good (after completing, too).
enum class TweenEvent { Start, Update, Complete, Kill };

// What a tween does after a cycle when it has loops left: start over from
// its start values, or play the cycle backwards (and forwards again).
enum class LoopType { Restart, Yoyo };

class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(TweenId id) : id_(id) {}

  TweenId id() const { return id_; }

  // Alive: not yet completed or killed (a tween inside a live sequence is alive).
  bool IsActive() const;
  // Alive and not paused (nor inside a paused sequence).
  bool IsPlaying() const;
  // Seconds played since the delay ended, over every loop so far (or within
  // the current loop only). 0 before the start.
  float Elapsed(bool includeLoops = true) const;
  // Seconds of one loop, or of all of them (infinite for endless loops).
  // The delay is never counted.
  float Duration(bool includeLoops = true) const;

  // Stops the tween. Without `complete` the values stay where they are and no
  // complete callback runs; with it, this is Complete().
  void Kill(bool complete = false) const;
  // Jumps to where the last loop ends (a yoyo with an even number of loops
  // ends back at its start; endless loops end where the current loop does),
  // runs the update, complete and kill callbacks, and stops the tween.
  // A tween still in its delay starts first, so OnStart runs too.
  void Complete() const;
  void Pause() const;
  void Play() const;

  friend bool operator==(const TweenHandle& a, const TweenHandle& b) { return a.id_ == b.id_; }

 protected:
  // The setters shared by tweens and sequences; FluentTween makes them chainable.
  void ApplyDelay(float seconds) const;
  void ApplyLoops(int count, LoopType type) const;
  void ApplyRealtime(bool realtime) const;
  void ApplyTarget(const void* target) const;
  void ApplyLink(const Object& object) const;
  void ApplyCallback(TweenEvent event, std::function<void()> callback) const;

  TweenId id_;
};

}  // namespace engine
