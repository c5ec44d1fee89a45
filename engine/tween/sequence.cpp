/*
 * Builds a sequence's timeline inside its pool record. The public methods choose a time, from the
 * record's duration, its lastElementStart or the caller, and hand it to PlaceElement or
 * PlaceCallback, which check that the sequence is still open before Place inserts the entry. The
 * interval methods change the times directly and add no entry. A refused call leaves the timeline
 * as it was, and every method returns the sequence, so a chain carries on.
 */
#include "engine/tween/sequence.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/log/log.h"
#include "engine/tween/tween_pool.h"

namespace engine {
namespace {

using detail::TimelineEntry;
using detail::TweenPool;
using detail::TweenRecord;

// The sequence's record if elements may still be added, else nullptr.
TweenRecord* OpenSequence(TweenId id, const char* operation) {
  TweenRecord* sequence = TweenPool::Instance().Find(id);
  if (sequence == nullptr) return nullptr;  // a stale handle: nothing to build on
  // Once playing or nested, the timeline must stay as it is: a parent has already copied this
  // sequence's length into its own entry.
  if (sequence->ticked || sequence->IsNested()) {
    log::Error("Sequence::{0} was ignored: a sequence is fixed once it has begun playing or was put into another one",
               operation);
    return nullptr;
  }
  return sequence;
}

bool ValidTime(float seconds, const char* operation, const char* what) {
  // NaN fails the comparison and infinity fails isfinite, so neither reaches the sorted timeline,
  // where a NaN would break the search.
  if (seconds >= 0.0f && std::isfinite(seconds)) return true;
  log::Error("Sequence::{0} was ignored: {1} must be a finite number of seconds, zero or more; got {2}", operation,
             what, seconds);
  return false;
}

// Keeps the timeline sorted by time; elements at the same time stay in the
// order they were added, which is the order they play in.
void Place(TweenRecord& sequence, TimelineEntry entry) {
  // upper_bound finds the first entry strictly later, so a newcomer lands behind those with an
  // equal time.
  const auto after = std::upper_bound(sequence.timeline.begin(), sequence.timeline.end(), entry.at,
                                      [](float at, const TimelineEntry& placed) { return at < placed.at; });
  // The end only moves outwards: 0.2 s inserted at 0.1 into a sequence of 0.4 s leaves it at 0.4,
  // where the next Append goes, while a Join would start at 0.1.
  sequence.duration = std::max(sequence.duration, entry.at + entry.length);
  sequence.lastElementStart = entry.at;
  sequence.timeline.insert(after, std::move(entry));
}

void PlaceElement(TweenId sequenceId, float at, const TweenHandle& element, const char* operation) {
  TweenRecord* sequence = OpenSequence(sequenceId, operation);
  if (sequence == nullptr) return;
  TweenPool& pool = TweenPool::Instance();
  TweenRecord* child = pool.Find(element.id());
  if (child == nullptr) {
    log::Error("Sequence::{0} was given a tween that is no longer active (or an empty handle); nothing was added",
               operation);
    return;
  }
  if (child == sequence) {
    log::Error("Sequence::{0} was ignored: a sequence cannot contain itself", operation);
    return;
  }
  // An element has one owner and must not have moved yet, since from here on the sequence decides
  // when it plays.
  if (child->IsNested() || child->ticked) {
    log::Error("Sequence::{0} was ignored: the tween already belongs to a sequence or has begun playing", operation);
    return;
  }
  if (child->IsEndless()) {
    log::Warning("Sequence::{0}: a tween with endless loops plays them once inside a sequence", operation);
    // Must come before TotalLength below, which would otherwise measure an endless element.
    child->loops = 1;
  }
  child->parent = sequenceId.slot;
  Place(*sequence, TimelineEntry{at, child->TotalLength(), element.id().slot, {}});
}

void PlaceCallback(TweenId sequenceId, float at, std::function<void()> callback, const char* operation) {
  TweenRecord* sequence = OpenSequence(sequenceId, operation);
  if (sequence == nullptr) return;
  if (!callback) {
    log::Error("Sequence::{0} was given an empty callback; nothing was added", operation);
    return;
  }
  // A callback has no length and no slot. Appended it leaves the end where it is; inserted past
  // the end it stretches the sequence to its own time.
  Place(*sequence, TimelineEntry{at, 0.0f, TweenId::kNoSlot, std::move(callback)});
}

}  // namespace

Sequence& Sequence::Append(const TweenHandle& element) {
  // Looked up here just to read the end time; a stale handle is passed over silently.
  if (const TweenRecord* sequence = TweenPool::Instance().Find(id_))
    PlaceElement(id_, sequence->duration, element, "Append");
  return *this;
}

Sequence& Sequence::Join(const TweenHandle& element) {
  if (const TweenRecord* sequence = TweenPool::Instance().Find(id_))
    PlaceElement(id_, sequence->lastElementStart, element, "Join");
  return *this;
}

Sequence& Sequence::Insert(float atSeconds, const TweenHandle& element) {
  if (ValidTime(atSeconds, "Insert", "the time")) PlaceElement(id_, atSeconds, element, "Insert");
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  if (const TweenRecord* sequence = TweenPool::Instance().Find(id_))
    PlaceCallback(id_, sequence->duration, std::move(callback), "AppendCallback");
  return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
  if (ValidTime(atSeconds, "InsertCallback", "the time"))
    PlaceCallback(id_, atSeconds, std::move(callback), "InsertCallback");
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  TweenRecord* sequence = OpenSequence(id_, "AppendInterval");
  if (sequence == nullptr || !ValidTime(seconds, "AppendInterval", "the interval")) return *this;
  // Set before the duration grows, so a Join after an interval of 0.1 s appended at 0.4 starts at
  // 0.4, not 0.5.
  sequence->lastElementStart = sequence->duration;
  sequence->duration += seconds;
  return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
  TweenRecord* sequence = OpenSequence(id_, "PrependInterval");
  if (sequence == nullptr || !ValidTime(seconds, "PrependInterval", "the interval")) return *this;
  // On a sequence with nothing placed yet the interval itself is the last
  // thing added, and a Join lines up with it, at 0.
  const bool anythingPlaced = !sequence->timeline.empty() || sequence->duration > 0.0f;
  // The same shift for all keeps the order sorted: entries at 0 and 0.4 move to 0.1 and 0.5 for an
  // interval of 0.1.
  for (TimelineEntry& entry : sequence->timeline) entry.at += seconds;
  if (anythingPlaced) sequence->lastElementStart += seconds;
  sequence->duration += seconds;
  return *this;
}

}  // namespace engine
