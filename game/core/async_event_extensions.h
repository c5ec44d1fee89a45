// AsyncEventExtensions: raising asynchronous events.
//
//   co_await AsyncEventExtensions::Raise(OnGameRestart);        // inside a routine
//   AsyncEventExtensions::Raise(OnFigureFinished, true, [] {    // from plain code:
//     /* runs once every listener's routine has ended */       // returns at once
//   });
//
// Every listener is invoked in subscription order, each one's routine started
// (and run to its first wait) before the next is invoked; the raise ends in
// the first frame in which all of them have ended.
#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/routines/latch.h"
#include "engine/routines/routine.h"
#include "game/core/async_event_handler.h"
#include "game/core/async_event_host.h"

namespace game {

class AsyncEventExtensions {
 public:
  using Callback = std::function<void()>;

  // The shared host, made on first use and kept for the whole run.
  static AsyncEventHost& eventHost();

  // A routine that runs every listener of `e` and ends when all have ended.
  template <typename... Args>
  static engine::Routine Raise(const AsyncEventHandler<Args...>& e, std::type_identity_t<Args>... args) {
    return RaiseAll(e.Snapshot(), std::move(args)...);
  }

  // Starts the raise on the host and returns at once; `onComplete` (may be
  // empty) runs when it has ended, even for an event with no listener.
  template <typename... Args>
  static void Raise(const AsyncEventHandler<Args...>& e, std::type_identity_t<Args>... args, Callback onComplete) {
    eventHost().StartCoroutine(Raise_CR(e.Snapshot(), std::move(args)..., std::move(onComplete)));
  }

 private:
  template <typename... Args>
  static engine::Routine RaiseAll(std::vector<typename AsyncEventHandler<Args...>::Listener> listeners, Args... args) {
    if (listeners.empty()) co_return;
    // Shared with the listener routines, which run on the host and may
    // outlive this routine if its owner is stopped. The last one to end opens
    // the latch, so the raise ends in the very frame the slowest listener does.
    auto completed = std::make_shared<std::size_t>(0);
    const std::size_t count = listeners.size();
    engine::Latch allEnded;
    AsyncEventHost& host = eventHost();
    for (auto& listener : listeners) {
      host.StartCoroutine(ExecuteOnelistener<Args...>(listener, args..., [completed, count, allEnded]() mutable {
        if (++*completed == count) allEnded.Open();
      }));
    }
    co_await allEnded;
  }

  template <typename... Args>
  static engine::Routine Raise_CR(std::vector<typename AsyncEventHandler<Args...>::Listener> listeners, Args... args,
                                  Callback onComplete) {
    co_await RaiseAll<Args...>(std::move(listeners), std::move(args)...);
    if (onComplete) onComplete();
  }

  template <typename... Args>
  static engine::Routine ExecuteOnelistener(typename AsyncEventHandler<Args...>::Listener listener, Args... args,
                                            Callback onComplete) {
    engine::Routine routine = listener(args...);
    if (routine.valid()) {
      co_await routine;
    } else {
      co_await engine::NextFrame{};  // no routine counts as one frame
    }
    if (onComplete) onComplete();
  }
};

}  // namespace game
