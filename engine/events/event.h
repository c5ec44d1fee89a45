// Event<Args...>: a plain callback list. Raising calls every listener at once,
// in subscription order. A raise works on the list as it was when it began, so
// listeners added or removed by a listener take effect from the next raise.
#pragma once

#include <functional>

#include "engine/events/subscriber_list.h"

namespace engine {

template <typename... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  Subscription Subscribe(Listener listener) { return listeners_.Subscribe(std::move(listener)); }
  void Unsubscribe(Subscription subscription) { listeners_.Unsubscribe(subscription); }

  void Raise(Args... args) const {
    if (listeners_.empty()) return;
    for (const Listener& listener : listeners_.Snapshot()) listener(args...);
  }

  bool empty() const { return listeners_.empty(); }
  std::size_t size() const { return listeners_.size(); }
  void Clear() { listeners_.Clear(); }

 private:
  SubscriberList<Listener> listeners_;
};

}  // namespace engine
