/*
 * Makes tweens and sequences as records in one shared pool, and kills, completes or advances them
 * in bulk by slot. The bulk commands go through ForEachTopLevel, which hands matching slots to a
 * TweenPlayer built for that one call. Update advances the records first and collects the pool
 * last. Update and Reset refuse to run while the pool is busy; the kill and complete calls have no
 * such check.
 */
#include "engine/tween/tweens.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "engine/log/log.h"
#include "engine/tween/tween_player.h"
#include "engine/tween/tween_pool.h"

namespace engine {

using detail::TweenKind;
using detail::TweenPlayer;
using detail::TweenPool;
using detail::TweenRecord;

Tween detail::CreateTweener(std::unique_ptr<ValueDriver> driver, float duration) {
  if (!driver->IsBound()) {
    log::Error("Tweens::To needs both a getter and a setter; no tween was made");
    return Tween{};
  }
  // The negated comparison also catches NaN, for which any ordering test is false; a plain
  // duration < 0 would let it through.
  if (!(duration >= 0.0f) || std::isinf(duration)) {
    log::Error("A tween's duration must be a finite number of seconds, zero or more; got {0}. It ends at once",
               duration);
    duration = 0.0f;
  }
  TweenPool& pool = TweenPool::Instance();
  const TweenId id = pool.Create(TweenKind::Tweener);
  TweenRecord& record = pool.At(id.slot);
  record.driver = std::move(driver);
  record.duration = duration;
  return Tween(id);
}

namespace {

// Runs `command` on every live top-level record that `matches`, as they
// stood when called: tweens made by the callbacks on the way are spared.
template <typename Matches, typename Command>
void ForEachTopLevel(Matches matches, Command command) {
  TweenPool& pool = TweenPool::Instance();
  // Taken once, so slots that callbacks append lie past the end of the walk.
  const std::size_t count = pool.order().size();
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint32_t slot = pool.order()[i];
    const TweenRecord& record = pool.At(slot);
    // Tested just before each command, so a tween that an earlier callback killed is skipped.
    if (record.alive && !record.IsNested() && matches(record)) command(slot);
  }
}

void KillWhere(const auto& matches, bool complete) {
  TweenPlayer player(TweenPool::Instance());
  ForEachTopLevel(matches, [&](std::uint32_t slot) {
    if (complete) {
      player.Complete(slot);
    } else {
      player.Kill(slot);
    }
  });
}

}  // namespace

::engine::Sequence Tweens::Sequence() { return ::engine::Sequence(TweenPool::Instance().Create(TweenKind::Sequence)); }

void Tweens::Kill(const void* target, bool complete) {
  // A record's target is null until set, so a null here would match the tweens that were never
  // given one.
  if (target == nullptr) {
    log::Error("Tweens::Kill and Tweens::Complete need a target; a null target names no tween");
    return;
  }
  KillWhere([target](const TweenRecord& record) { return record.target == target; }, complete);
}

void Tweens::Complete(const void* target) { Kill(target, true); }

void Tweens::KillAll(bool complete) {
  KillWhere([](const TweenRecord&) { return true; }, complete);
}

void Tweens::Update(float deltaTime, float unscaledDeltaTime) {
  TweenPool& pool = TweenPool::Instance();
  if (pool.busy()) {
    log::Error("Tweens::Update was called from inside a tween callback and was ignored");
    return;
  }
  TweenPlayer player(pool);
  ForEachTopLevel(
      [](const TweenRecord&) { return true; },
      [&](std::uint32_t slot) { player.Advance(slot, pool.At(slot).realtime ? unscaledDeltaTime : deltaTime); });
  // Comes after the walk, whose fixed count relies on order() not shrinking meanwhile.
  pool.Collect();
}

void Tweens::Reset() {
  TweenPool& pool = TweenPool::Instance();
  if (pool.busy()) {
    log::Error("Tweens::Reset was called from inside a tween callback and was ignored");
    return;
  }
  pool.Clear();
}

int Tweens::ActiveCount() { return TweenPool::Instance().ActiveCount(); }

}  // namespace engine
