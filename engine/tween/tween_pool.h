// TweenPool: where every tween and sequence lives, one record per slot.
//
// Records sit in fixed-size chunks that never move, so a reference to one
// stays good while callbacks create more tweens. A killed record is only
// marked dead; its slot is released (callbacks destroyed, generation bumped,
// slot recycled) by Collect() at the end of an update, never while one of
// its own callbacks may still be running. Top-level tweens are advanced in
// creation order, kept in `order`.
//
// A steady frame allocates nothing here: chunks, the order list and the free
// list only grow while more tweens are alive than ever before.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/tween/tween_handle.h"
#include "engine/tween/tween_record.h"

namespace engine::detail {

class TweenPool {
 public:
  static TweenPool& Instance();

  // A fresh, alive, top-level record, appended to the update order.
  TweenId Create(TweenKind kind);
  // The live record `id` names, or nullptr for a stale or empty handle.
  TweenRecord* Find(TweenId id);
  TweenRecord& At(std::uint32_t slot);
  const TweenRecord& At(std::uint32_t slot) const;

  // Marks the record and everything nested in it dead (no callbacks).
  void MarkDead(std::uint32_t slot);
  // Releases the slots of dead top-level records and drops dead and nested
  // ones from the update order.
  void Collect();
  // Drops every record at once, without callbacks.
  void Clear();

  // Top-level slots in creation order; may hold dead or nested ones until Collect.
  const std::vector<std::uint32_t>& order() const { return order_; }
  int ActiveCount() const;

  // True while tweens may be calling back into game code: records must stay
  // put then (no Collect, no Clear).
  bool busy() const { return busyDepth_ > 0; }

  // Held by whatever may run tween callbacks (updates, kills, completes).
  class CallbackScope {
   public:
    explicit CallbackScope(TweenPool& pool) : pool_(pool) { ++pool_.busyDepth_; }
    ~CallbackScope() { --pool_.busyDepth_; }
    CallbackScope(const CallbackScope&) = delete;
    CallbackScope& operator=(const CallbackScope&) = delete;

   private:
    TweenPool& pool_;
  };

 private:
  static constexpr std::uint32_t kChunkSize = 256;
  using Chunk = std::array<TweenRecord, kChunkSize>;

  void Release(std::uint32_t slot);
  static void Wipe(TweenRecord& record);

  std::vector<std::unique_ptr<Chunk>> chunks_;
  std::uint32_t slotCount_ = 0;
  std::vector<std::uint32_t> freeSlots_;
  std::vector<std::uint32_t> order_;
  int busyDepth_ = 0;
};

}  // namespace engine::detail
