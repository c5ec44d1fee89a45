// AsyncEventHandler<Args...>: an event whose listeners each answer with a
// timed routine. Raising it (AsyncEventExtensions::Raise) runs them all
// together and waits for the slowest. AsyncEventHandler<> takes no argument.
#pragma once

#include <functional>
#include <vector>

#include "engine/events/subscriber_list.h"
#include "engine/routines/routine.h"

namespace game {

template <typename... Args>
class AsyncEventHandler {
 public:
  // A listener may return an empty Routine: it then counts as one frame.
  using Listener = std::function<engine::Routine(Args...)>;

  engine::Subscription Subscribe(Listener listener) { return listeners_.Subscribe(std::move(listener)); }
  void Unsubscribe(engine::Subscription subscription) { listeners_.Unsubscribe(subscription); }

  // An event with no listener is empty; raising it waits for nothing.
  bool empty() const { return listeners_.empty(); }
  std::size_t size() const { return listeners_.size(); }
  void Clear() { listeners_.Clear(); }

  // The listeners as they are now, in subscription order.
  std::vector<Listener> Snapshot() const { return listeners_.Snapshot(); }

 private:
  engine::SubscriberList<Listener> listeners_;
};

}  // namespace game
