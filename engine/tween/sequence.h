// Sequence: a timeline of tweens, callbacks and pauses that plays as one
// tween. Build it in the frame it is made, before it first plays:
//
//   Tweens::Sequence()
//       .Append(Tweens::Move(hand, pose, 0.4f))     // 0.0 – 0.4
//       .Join(Tweens::Scale(circle, 1.2f, 0.2f))    // 0.0 – 0.2, with the move
//       .AppendInterval(0.1f)                       // 0.4 – 0.5
//       .AppendCallback([] { PlayClick(); })        // at 0.5
//       .SetLoops(-1, LoopType::Yoyo);
//
// Rules of the timeline:
// - Append places an element at the current end; Join places it where the
//   previous element (tween, callback or interval) began; Insert at a time.
// - An element added is owned by the sequence: it can be configured through
//   its own handle (ease, callbacks) but not killed, paused or retimed alone.
//   Its delay and loops are honoured as part of its length; endless loops
//   play once. Its own time scale setting and pause state are ignored.
// - Only tweens that have not played yet can be added (made in this frame).
// - Each element reads its start values when its turn first comes, so
//   elements chain from wherever the previous ones left the values.
// - A Restart loop sends every element back to its start values; a Yoyo
//   loop plays the whole timeline backwards. Callbacks fire whenever the
//   playhead passes them, either way, and once at a yoyo turn.
// - A sequence plays at a steady pace: it has no ease of its own.
#pragma once

#include <functional>

#include "engine/tween/fluent_tween.h"

namespace engine {

class Sequence : public FluentTween<Sequence> {
 public:
  using FluentTween::FluentTween;

  Sequence& Append(const TweenHandle& element);
  Sequence& Join(const TweenHandle& element);
  Sequence& Insert(float atSeconds, const TweenHandle& element);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float atSeconds, std::function<void()> callback);
  Sequence& AppendInterval(float seconds);
  // Pushes everything already placed later by `seconds`.
  Sequence& PrependInterval(float seconds);
};

}  // namespace engine
