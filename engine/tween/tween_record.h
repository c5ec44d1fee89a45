// TweenRecord: everything the engine keeps about one tween or sequence, in
// one slot of the pool. Internal to engine/tween; the game sees handles only.
//
// Time is kept as a loop index (`cycle`) and a position inside that loop, so
// endless loops never lose precision however long they run.
#pragma once

#include <cassert>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_handle.h"
#include "engine/tween/value_driver.h"

namespace engine::detail {

enum class TweenKind : std::uint8_t { Tweener, Sequence };

// Shared, so that whoever runs a callback keeps it alive for the length of
// the call even if the callback replaces itself (sets a new OnUpdate on its
// own tween).
using TweenCallback = std::shared_ptr<const std::function<void()>>;

// One element of a sequence's timeline: a nested tween or sequence, or a callback.
struct TimelineEntry {
  float at = 0.0f;                         // seconds from the start of the sequence's loop
  float length = 0.0f;                     // the element's delay and all its loops; 0 for callbacks
  std::uint32_t child = TweenId::kNoSlot;  // kNoSlot for a callback
  std::function<void()> callback;

  bool IsCallback() const { return child == TweenId::kNoSlot; }
};

struct TweenRecord {
  // ---- Identity ----------------------------------------------------------
  std::uint32_t generation = 1;
  bool inUse = false;  // the slot holds a tween, alive or waiting to be released
  bool alive = false;  // neither completed nor killed
  TweenKind kind = TweenKind::Tweener;
  std::uint32_t parent = TweenId::kNoSlot;  // the sequence that owns it

  // ---- Settings ----------------------------------------------------------
  Ease ease = Ease::OutQuad;
  float delay = 0.0f;
  float duration = 0.0f;  // one loop; for a sequence, the length of its timeline
  int loops = 1;          // -1: endless
  LoopType loopType = LoopType::Restart;
  bool realtime = false;
  bool relative = false;
  bool paused = false;
  const void* target = nullptr;
  bool linked = false;
  ObjectId link{};

  // ---- Progress ----------------------------------------------------------
  bool ticked = false;   // seen by an update: its timing and timeline are fixed
  bool started = false;  // its delay is over and its start values were read
  float delayElapsed = 0.0f;
  int cycle = 0;
  float position = 0.0f;  // seconds into the current loop
  // A sequence's callback lying exactly where the playhead begins a pass
  // fires only at the beginning of a pass, not again after a yoyo turn.
  bool includeCycleStart = true;
  // Inside a sequence: where the parent's playhead last put this element.
  float localTime = 0.0f;
  bool atEnd = false;
  bool completing = false;  // on its way to the end: a second Complete() waits for the first

  // ---- What it drives ----------------------------------------------------
  TweenCallback onStart;
  TweenCallback onUpdate;
  TweenCallback onComplete;
  TweenCallback onKill;
  std::unique_ptr<ValueDriver> driver;  // tweens
  std::vector<TimelineEntry> timeline;  // sequences, sorted by `at`, stable
  float lastElementStart = 0.0f;        // where Join places the next element

  bool IsEndless() const { return loops < 0; }
  bool IsNested() const { return parent != TweenId::kNoSlot; }
  int LastCycle() const { return IsEndless() ? std::numeric_limits<int>::max() : loops - 1; }
  bool PlaysForward(int loop) const { return loopType == LoopType::Restart || loop % 2 == 0; }
  // Delay and every loop: how long it occupies a sequence's timeline.
  float TotalLength() const {
    assert(!IsEndless() && "only a finite tween has a length");
    return delay + duration * static_cast<float>(loops);
  }
};

}  // namespace engine::detail
