// SubscriberList<Callback>: the listeners of an event, in subscription order,
// each under a Subscription that removes it again. Events of every kind
// (plain ones here, the game's asynchronous ones) keep their listeners in one.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

// Names one subscription so it can be removed again.
struct Subscription {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

template <typename Callback>
class SubscriberList {
 public:
  Subscription Subscribe(Callback callback) {
    const Subscription subscription{nextId_++};
    entries_.push_back({subscription.id, std::move(callback)});
    return subscription;
  }
  void Unsubscribe(Subscription subscription) {
    std::erase_if(entries_, [&](const Entry& e) { return e.id == subscription.id; });
  }

  bool empty() const { return entries_.empty(); }
  std::size_t size() const { return entries_.size(); }
  void Clear() { entries_.clear(); }

  // The listeners as they are now: a raise works on this copy, so listeners
  // added or removed meanwhile take part from the next raise on.
  std::vector<Callback> Snapshot() const {
    std::vector<Callback> copy;
    copy.reserve(entries_.size());
    for (const Entry& entry : entries_) copy.push_back(entry.callback);
    return copy;
  }

 private:
  struct Entry {
    std::uint64_t id;
    Callback callback;
  };
  std::vector<Entry> entries_;
  std::uint64_t nextId_ = 1;
};

}  // namespace engine
