/*
 * Slots circulate between the free list and the update order, while records are addressed by chunk
 * and index. Create() takes a slot; MarkDead() hides its record from Find() but not from At();
 * Collect() later recycles it. A sequence's timeline leads to its children's slots, so marking and
 * releasing both recurse through it.
 */
#include "engine/tween/tween_pool.h"

#include <algorithm>
#include <cassert>

namespace engine::detail {

TweenPool& TweenPool::Instance() {
  static TweenPool pool;
  return pool;
}

TweenId TweenPool::Create(TweenKind kind) {
  std::uint32_t slot;
  if (!freeSlots_.empty()) {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    slot = slotCount_++;
    // Slot 256 gives 256 / 256 = 1, so with one chunk present it adds the second; slots 0 to 255
    // share the first.
    if (slot / kChunkSize >= chunks_.size()) chunks_.push_back(std::make_unique<Chunk>());
  }
  TweenRecord& record = At(slot);
  assert(!record.inUse && "a free slot holds no tween");
  record.inUse = true;
  record.alive = true;
  record.kind = kind;
  order_.push_back(slot);
  return TweenId{slot, record.generation};
}

TweenRecord* TweenPool::Find(TweenId id) {
  if (id.slot >= slotCount_) return nullptr;
  TweenRecord& record = At(id.slot);
  return record.inUse && record.alive && record.generation == id.generation ? &record : nullptr;
}

TweenRecord& TweenPool::At(std::uint32_t slot) {
  assert(slot < slotCount_);
  return (*chunks_[slot / kChunkSize])[slot % kChunkSize];
}

const TweenRecord& TweenPool::At(std::uint32_t slot) const {
  assert(slot < slotCount_);
  return (*chunks_[slot / kChunkSize])[slot % kChunkSize];
}

void TweenPool::MarkDead(std::uint32_t slot) {
  TweenRecord& record = At(slot);
  record.alive = false;
  for (const TimelineEntry& entry : record.timeline)
    if (!entry.IsCallback()) MarkDead(entry.child);
}

void TweenPool::Collect() {
  assert(!busy() && "records are released only when no callback can still be running");
  std::erase_if(order_, [this](std::uint32_t slot) {
    TweenRecord& record = At(slot);
    // A nested record leaves the order list here but keeps its slot until its parent is released.
    // Release() clears inUse, so the test below drops the parent too.
    if (record.inUse && !record.alive && !record.IsNested()) Release(slot);
    return !record.inUse || !record.alive || record.IsNested();
  });
}

void TweenPool::Release(std::uint32_t slot) {
  TweenRecord& record = At(slot);
  for (const TimelineEntry& entry : record.timeline)
    if (!entry.IsCallback()) Release(entry.child);
  Wipe(record);
  freeSlots_.push_back(slot);
}

void TweenPool::Wipe(TweenRecord& record) {
  // Bumping the generation is what makes every handle to the old tween stale.
  const std::uint32_t nextGeneration = record.generation + 1 == 0 ? 1 : record.generation + 1;
  // This overwrites the generation as well, hence the value saved above; after 4294967295 comes 1,
  // since 0 is never issued.
  record = TweenRecord{};
  record.generation = nextGeneration;
}

void TweenPool::Clear() {
  assert(!busy() && "the pool cannot be cleared from inside a tween callback");
  // The chunks stay: handles from before stay recognisably stale, and the
  // next round of tweens needs no allocation.
  freeSlots_.clear();
  // Runs downwards so that slot 0 is pushed last and Create(), which takes from the back, hands it
  // out first.
  for (std::uint32_t slot = slotCount_; slot-- > 0;) {
    TweenRecord& record = At(slot);
    if (record.inUse) Wipe(record);
    freeSlots_.push_back(slot);
  }
  order_.clear();
}

int TweenPool::ActiveCount() const {
  int count = 0;
  for (const std::uint32_t slot : order_) {
    const TweenRecord& record = At(slot);
    if (record.alive && !record.IsNested()) ++count;
  }
  return count;
}

}  // namespace engine::detail
