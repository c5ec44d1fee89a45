#include "engine/tween/tween_player.h"

#include <algorithm>
#include <cassert>
#include <functional>
#include <memory>

#include "engine/core/object.h"
#include "engine/tween/ease.h"

namespace engine::detail {
namespace {

// Sums of frame times fall a hair short of round numbers (sixty frames of
// 1/60 s make 0.99999994 s in float); within this, a moment counts as reached.
constexpr float kTimeTolerance = 1e-5f;

void Fire(const TweenCallback& callback) {
  if (callback == nullptr) return;
  const TweenCallback running = callback;
  (*running)();
}

void Fire(const std::function<void()>& timelineCallback) {
  // Timeline callbacks cannot be replaced once the sequence plays.
  if (timelineCallback) timelineCallback();
}

bool Reached(float time, float moment) { return time + kTimeTolerance >= moment; }

}  // namespace

// ============================================================================
// Top-level commands
// ============================================================================

void TweenPlayer::Advance(std::uint32_t slot, float seconds) {
  const TweenPool::CallbackScope scope(pool_);
  TweenRecord& record = pool_.At(slot);
  assert(record.alive && !record.IsNested());
  record.ticked = true;
  if (LinkBroken(record)) {
    pool_.MarkDead(slot);
    return;
  }
  if (record.paused) return;
  seconds = std::max(seconds, 0.0f);
  if (!record.started) {
    record.delayElapsed += seconds;
    if (!Reached(record.delayElapsed, record.delay)) return;
    seconds = std::max(record.delayElapsed - record.delay, 0.0f);
    Start(record);
    if (!record.alive) return;
  } else if (seconds == 0.0f) {
    return;
  }
  const Playhead next = StepForward(record, seconds);
  MoveTo(record, next.cycle, next.position);
  if (!record.alive) return;
  Fire(record.onUpdate);
  if (record.alive && next.finished) Finish(slot);
}

void TweenPlayer::Complete(std::uint32_t slot) {
  const TweenPool::CallbackScope scope(pool_);
  TweenRecord& record = pool_.At(slot);
  if (!record.alive || record.completing) return;
  if (LinkBroken(record)) {
    pool_.MarkDead(slot);
    return;
  }
  record.completing = true;
  if (!record.started) {
    record.delayElapsed = record.delay;
    Start(record);
    if (!record.alive) return;
  }
  // An endless tween has no last loop: it ends where the current one does.
  MoveTo(record, record.IsEndless() ? record.cycle : record.LastCycle(), record.duration);
  if (!record.alive) return;
  Fire(record.onUpdate);
  if (record.alive) Finish(slot);
}

void TweenPlayer::Kill(std::uint32_t slot) {
  const TweenPool::CallbackScope scope(pool_);
  TweenRecord& record = pool_.At(slot);
  if (!record.alive) return;
  pool_.MarkDead(slot);
  Fire(record.onKill);
}

// ============================================================================
// Time of one tween
// ============================================================================

TweenPlayer::Playhead TweenPlayer::StepForward(const TweenRecord& record, float seconds) {
  // Nothing to play: a zero-length tween lands at the end of its last loop
  // (of the current one when endless) at once. Loops shorter than the
  // tolerance count as zero-length, or an endless one would never leave
  // this frame.
  if (record.duration <= kTimeTolerance) {
    return {record.IsEndless() ? record.cycle : record.LastCycle(), record.duration, true};
  }
  const int last = record.LastCycle();
  int cycle = record.cycle;
  float position = record.position + seconds;
  while (Reached(position, record.duration) && cycle < last) {
    position = std::max(position - record.duration, 0.0f);
    ++cycle;
  }
  if (Reached(position, record.duration)) return {cycle, record.duration, true};
  return {cycle, position, false};
}

TweenPlayer::Playhead TweenPlayer::LocalPlayhead(const TweenRecord& element, float local) {
  assert(!element.IsEndless() && "endless loops are played once inside a sequence");
  if (element.duration <= 0.0f) {
    if (!Reached(local, element.delay)) return {};
    return {element.LastCycle(), 0.0f, true};
  }
  const float body = local - element.delay;
  if (body <= 0.0f) return {};
  const int cycle = std::min(static_cast<int>(body / element.duration), element.LastCycle());
  const float position = std::clamp(body - static_cast<float>(cycle) * element.duration, 0.0f, element.duration);
  return {cycle, position, cycle == element.LastCycle() && Reached(position, element.duration)};
}

bool TweenPlayer::LinkBroken(const TweenRecord& record) { return record.linked && !Object::IsAlive(record.link); }

void TweenPlayer::Start(TweenRecord& record) {
  record.started = true;
  if (record.kind == TweenKind::Tweener) record.driver->Capture(record.relative);
  Fire(record.onStart);
}

void TweenPlayer::Finish(std::uint32_t slot) {
  TweenRecord& record = pool_.At(slot);
  record.completing = true;
  Fire(record.onComplete);
  Kill(slot);  // does nothing if the complete callback killed it already
}

void TweenPlayer::MoveTo(TweenRecord& record, int cycle, float position) {
  if (record.kind == TweenKind::Tweener) {
    // A tween's value depends only on where it is, not on the way there.
    record.cycle = cycle;
    record.position = position;
    Render(record);
    return;
  }
  // A sequence walks loop by loop: its callbacks and elements on the way
  // must all be passed.
  while (record.alive) {
    if (record.cycle < cycle) {
      PlaySpan(record, record.duration);
      if (record.alive) WrapForward(record);
    } else if (record.cycle > cycle) {
      PlaySpan(record, 0.0f);
      if (record.alive) WrapBackward(record);
    } else {
      PlaySpan(record, position);
      return;
    }
  }
}

void TweenPlayer::Render(TweenRecord& tweener) {
  const float fraction = tweener.duration > 0.0f ? std::clamp(tweener.position / tweener.duration, 0.0f, 1.0f) : 1.0f;
  const float progress = tweener.PlaysForward(tweener.cycle) ? fraction : 1.0f - fraction;
  tweener.driver->Apply(Evaluate(tweener.ease, progress));
}

// ============================================================================
// Sequences
// ============================================================================

void TweenPlayer::PlaySpan(TweenRecord& sequence, float position) {
  const float from = sequence.position;
  sequence.position = position;
  const float length = sequence.duration;
  if (sequence.PlaysForward(sequence.cycle)) {
    MoveContent(sequence, from, position);
  } else {
    MoveContent(sequence, length - from, length - position);
  }
  sequence.includeCycleStart = false;
}

void TweenPlayer::WrapForward(TweenRecord& sequence) {
  ++sequence.cycle;
  sequence.position = 0.0f;
  if (sequence.loopType == LoopType::Restart) {
    SnapContent(sequence, 0.0f, true);
    sequence.includeCycleStart = true;
  }
  // A yoyo turns round where it stands: the callback it just reached is not
  // passed a second time.
}

void TweenPlayer::WrapBackward(TweenRecord& sequence) {
  --sequence.cycle;
  sequence.position = sequence.duration;
  if (sequence.loopType == LoopType::Restart) {
    SnapContent(sequence, sequence.duration, false);
    sequence.includeCycleStart = true;
  }
}

void TweenPlayer::MoveContent(TweenRecord& sequence, float from, float to) {
  // Moments inside the span where an element begins or ends, or a callback
  // sits, cut it into pieces played one after another: elements and
  // callbacks then meet in the order of their times, even within one long
  // frame or a Complete().
  bool includeStart = sequence.includeCycleStart;
  float cursor = from;
  while (sequence.alive) {
    const float next = NextMoment(sequence, cursor, to);
    PlayPiece(sequence, cursor, next, includeStart);
    if (next == to) return;
    cursor = next;
    includeStart = false;
  }
}

float TweenPlayer::NextMoment(const TweenRecord& sequence, float from, float to) {
  const bool forward = to >= from;
  float next = to;
  for (const TimelineEntry& entry : sequence.timeline) {
    for (const float moment : {entry.at, entry.at + entry.length}) {
      if (forward ? (moment > from && moment < next) : (moment < from && moment > next)) next = moment;
    }
  }
  return next;
}

void TweenPlayer::PlayPiece(TweenRecord& sequence, float from, float to, bool includeStart) {
  // The timeline is fixed once the sequence plays, so indices stay valid
  // whatever the callbacks do.
  const std::vector<TimelineEntry>& timeline = sequence.timeline;
  if (to >= from) {
    for (std::size_t i = 0; i < timeline.size() && sequence.alive; ++i) {
      const TimelineEntry& entry = timeline[i];
      if (entry.at > to) break;
      if (entry.IsCallback()) {
        if (entry.at > from || (includeStart && entry.at == from)) Fire(entry.callback);
      } else if (from - entry.at <= entry.length) {
        GotoLocal(pool_.At(entry.child), std::clamp(to - entry.at, 0.0f, entry.length));
      }
    }
    return;
  }
  for (std::size_t i = timeline.size(); i-- > 0 && sequence.alive;) {
    const TimelineEntry& entry = timeline[i];
    if (entry.at > from) continue;  // still ahead of the playhead going back
    if (entry.IsCallback()) {
      if ((entry.at < from || (includeStart && entry.at == from)) && entry.at >= to) Fire(entry.callback);
    } else if (to - entry.at <= entry.length) {
      GotoLocal(pool_.At(entry.child), std::clamp(to - entry.at, 0.0f, entry.length));
    }
  }
}

void TweenPlayer::GotoLocal(TweenRecord& element, float local) {
  // An element whose linked object is gone is left alone: touching its
  // getter or setter could reach freed memory.
  if (!element.alive || LinkBroken(element)) return;
  if (element.started && local == element.localTime) return;
  element.localTime = local;
  if (!Reached(local, element.delay)) {
    // Played back to before its own start: it shows its start values again.
    if (!element.started) return;
    MoveTo(element, 0, 0.0f);
    element.atEnd = false;
    if (element.alive) Fire(element.onUpdate);
    return;
  }
  if (!element.started) {
    Start(element);
    if (!element.alive) return;
  }
  const Playhead next = LocalPlayhead(element, local);
  MoveTo(element, next.cycle, next.position);
  if (!element.alive) return;
  Fire(element.onUpdate);
  const bool arrived = next.finished && !element.atEnd;
  element.atEnd = next.finished;
  if (arrived && element.alive) Fire(element.onComplete);
}

void TweenPlayer::SnapContent(TweenRecord& sequence, float at, bool rewinding) {
  const auto snap = [&](const TimelineEntry& entry) {
    if (!entry.IsCallback()) SnapLocal(pool_.At(entry.child), std::clamp(at - entry.at, 0.0f, entry.length), rewinding);
  };
  // Rewinding, the earliest element must set its start values last; going
  // to the end, the latest must set its end values last.
  if (rewinding) {
    std::for_each(sequence.timeline.rbegin(), sequence.timeline.rend(), snap);
  } else {
    std::for_each(sequence.timeline.begin(), sequence.timeline.end(), snap);
  }
}

void TweenPlayer::SnapLocal(TweenRecord& element, float local, bool rewinding) {
  // One that never started has no start values to go back to.
  if (!element.started || LinkBroken(element)) return;
  const Playhead next = LocalPlayhead(element, local);
  element.localTime = local;
  element.atEnd = next.finished;
  element.cycle = next.cycle;
  element.position = next.position;
  if (element.kind == TweenKind::Tweener) {
    Render(element);
    return;
  }
  const bool forward = element.PlaysForward(element.cycle);
  SnapContent(element, forward ? next.position : element.duration - next.position, rewinding);
  element.includeCycleStart = true;
}

}  // namespace engine::detail
