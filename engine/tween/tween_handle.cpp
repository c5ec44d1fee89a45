/*
 * Queries, commands and setters look the id up in the pool on each call instead of keeping a
 * record pointer. Pause, Play, delay and loops only store fields, while Kill and Complete run a
 * TweenPlayer at once, so callbacks may run before they return. Those six refuse a tween nested in
 * a sequence; realtime, target, link and callbacks can still be set on one.
 */
#include "engine/tween/tween_handle.h"

#include <cmath>
#include <limits>
#include <memory>
#include <utility>

#include "engine/core/object.h"
#include "engine/log/log.h"
#include "engine/tween/tween_player.h"
#include "engine/tween/tween_pool.h"

namespace engine {
namespace {

using detail::TweenPool;
using detail::TweenRecord;

TweenRecord* Live(TweenId id) { return TweenPool::Instance().Find(id); }

constexpr const char* kControlTheSequence = "control the sequence instead";
constexpr const char* kSetItBeforeAdding = "set it before adding the tween";

// The live top-level record, or nullptr. A tween inside a sequence plays on
// the sequence's clock and has its place on the timeline, so commands and
// timing changes to it alone are refused, with a word why.
TweenRecord* TopLevel(TweenId id, const char* what, const char* advice) {
  TweenRecord* record = Live(id);
  if (record != nullptr && record->IsNested()) {
    log::Warning("{0} on a tween that belongs to a sequence was ignored: {1}", what, advice);
    return nullptr;
  }
  return record;
}

detail::TweenCallback& CallbackFor(TweenRecord& record, TweenEvent event) {
  switch (event) {
    case TweenEvent::Start:
      return record.onStart;
    case TweenEvent::Update:
      return record.onUpdate;
    case TweenEvent::Complete:
      return record.onComplete;
    case TweenEvent::Kill:
      break;
  }
  return record.onKill;
}

}  // namespace

bool TweenHandle::IsActive() const { return Live(id_) != nullptr; }

bool TweenHandle::IsPlaying() const {
  TweenPool& pool = TweenPool::Instance();
  // Climbs from the tween through its parents and stops at the first paused record. At() does not
  // check for life, but MarkDead() marks children with their parent, so a live child has a live
  // parent.
  for (const TweenRecord* record = pool.Find(id_); record != nullptr;
       record = record->IsNested() ? &pool.At(record->parent) : nullptr) {
    if (record->paused) return false;
    if (!record->IsNested()) return true;
  }
  return false;
}

float TweenHandle::Elapsed(bool includeLoops) const {
  const TweenRecord* record = Live(id_);
  if (record == nullptr || !record->started) return 0.0f;
  if (!includeLoops) return record->position;
  // Whole loops done plus the current one: cycle 2 of a 0.5 s tween at position 0.2 gives 1.2.
  return static_cast<float>(record->cycle) * record->duration + record->position;
}

float TweenHandle::Duration(bool includeLoops) const {
  const TweenRecord* record = Live(id_);
  if (record == nullptr) return 0.0f;
  if (!includeLoops) return record->duration;
  if (record->IsEndless()) return std::numeric_limits<float>::infinity();
  return record->duration * static_cast<float>(record->loops);
}

void TweenHandle::Kill(bool complete) const {
  // The player gets a bare slot without its generation, so staleness must be ruled out first, or
  // an old handle could stop the slot's next tween.
  if (TopLevel(id_, "Kill", kControlTheSequence) == nullptr) return;
  detail::TweenPlayer player(TweenPool::Instance());
  if (complete) {
    player.Complete(id_.slot);
  } else {
    player.Kill(id_.slot);
  }
}

void TweenHandle::Complete() const {
  if (TopLevel(id_, "Complete", kControlTheSequence) == nullptr) return;
  detail::TweenPlayer(TweenPool::Instance()).Complete(id_.slot);
}

void TweenHandle::Pause() const {
  if (TweenRecord* record = TopLevel(id_, "Pause", kControlTheSequence)) record->paused = true;
}

void TweenHandle::Play() const {
  if (TweenRecord* record = TopLevel(id_, "Play", kControlTheSequence)) record->paused = false;
}

void TweenHandle::ApplyDelay(float seconds) const {
  TweenRecord* record = TopLevel(id_, "SetDelay", kSetItBeforeAdding);
  if (record == nullptr) return;
  // The negated >= also catches NaN, which fails every ordered comparison; infinity passes it and
  // needs its own test.
  if (!(seconds >= 0.0f) || std::isinf(seconds)) {
    log::Error("A tween delay must be a finite number of seconds, zero or more; got {0}. No delay is used", seconds);
    seconds = 0.0f;
  }
  record->delay = seconds;
}

void TweenHandle::ApplyLoops(int count, LoopType type) const {
  TweenRecord* record = TopLevel(id_, "SetLoops", kSetItBeforeAdding);
  if (record == nullptr) return;
  if (count < -1) {
    log::Error("A tween's loop count must be -1 (endless) or at least 1; got {0}. It plays once", count);
    count = 1;
  }
  // A count of 0 becomes 1 without an error, -1 stays endless, and -5 was already turned into 1
  // above.
  record->loops = count == 0 ? 1 : count;
  record->loopType = type;
}

void TweenHandle::ApplyRealtime(bool realtime) const {
  if (TweenRecord* record = Live(id_)) record->realtime = realtime;
}

void TweenHandle::ApplyTarget(const void* target) const {
  if (TweenRecord* record = Live(id_)) record->target = target;
}

void TweenHandle::ApplyLink(const Object& object) const {
  if (TweenRecord* record = Live(id_)) {
    record->linked = true;
    // Keeps the id, not the address, so the player can ask Object::IsAlive() later without
    // touching a destroyed object.
    record->link = object.id();
  }
}

void TweenHandle::ApplyCallback(TweenEvent event, std::function<void()> callback) const {
  TweenRecord* record = Live(id_);
  if (record == nullptr) return;
  // An empty function is stored as null, which the player's Fire() skips. Shared ownership lets
  // Fire() hold a copy, so a callback that replaces itself survives until it returns.
  CallbackFor(*record, event) = callback ? std::make_shared<const std::function<void()>>(std::move(callback)) : nullptr;
}

}  // namespace engine
