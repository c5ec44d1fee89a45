// TweenPlayer: moves tweens and sequences through time and calls them back.
//
//   Advance    one frame of a top-level tween: delay, start, loops, end
//   Complete   straight to the end, with the update and complete callbacks
//   Kill       stop where it is, with the kill callback only
//
// Sequences play their timeline: each element is given the local time the
// sequence's playhead puts it at, in timeline order when playing forwards and
// in reverse order when a yoyo plays backwards, so that the element that
// would naturally come last sets a shared value last. An element reads its
// start values the first time its turn comes; time left over when a loop or
// an element ends runs on into the next one.
//
// Any callback may create, kill or complete tweens, this one included: every
// step rechecks that the tween is still alive before going on, and records
// are only released later (TweenPool::Collect).
//
// Sections: top-level commands · time of one tween · sequences.
#pragma once

#include <cstdint>

#include "engine/tween/tween_pool.h"
#include "engine/tween/tween_record.h"

namespace engine::detail {

class TweenPlayer {
 public:
  explicit TweenPlayer(TweenPool& pool) : pool_(pool) {}

  void Advance(std::uint32_t slot, float seconds);
  void Complete(std::uint32_t slot);
  void Kill(std::uint32_t slot);

 private:
  // Where a tween's playhead is: a loop, and seconds into that loop.
  struct Playhead {
    int cycle = 0;
    float position = 0.0f;
    bool finished = false;  // that is the end of the last loop
  };

  static Playhead StepForward(const TweenRecord& record, float seconds);
  // Where an element of a sequence stands at `local` seconds from its place.
  static Playhead LocalPlayhead(const TweenRecord& element, float local);
  static bool LinkBroken(const TweenRecord& record);

  void Start(TweenRecord& record);
  void Finish(std::uint32_t slot);
  void MoveTo(TweenRecord& record, int cycle, float position);
  static void Render(TweenRecord& tweener);

  // ---- Sequences ---------------------------------------------------------
  // Moves the playhead within the current loop to `position`.
  void PlaySpan(TweenRecord& sequence, float position);
  void WrapForward(TweenRecord& sequence);
  void WrapBackward(TweenRecord& sequence);
  // Plays the timeline from `from` to `to` seconds, either way.
  void MoveContent(TweenRecord& sequence, float from, float to);
  // The first moment after `from` on the way to `to` where something begins
  // or ends; `to` itself when nothing does.
  static float NextMoment(const TweenRecord& sequence, float from, float to);
  // A span with nothing beginning or ending inside it.
  void PlayPiece(TweenRecord& sequence, float from, float to, bool includeStart);
  void GotoLocal(TweenRecord& element, float local);
  // Jumps the timeline to `at` (a restart loop going back to its start, or
  // on to its end) without callbacks.
  void SnapContent(TweenRecord& sequence, float at, bool rewinding);
  void SnapLocal(TweenRecord& element, float local, bool rewinding);

  TweenPool& pool_;
};

}  // namespace engine::detail
