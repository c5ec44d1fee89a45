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
  // Raise(e, …, onComplete) starts that on the host and returns at once;
  // `onComplete` (may be empty) runs when it has ended, even for an event
  // with no listener. Each comes in the event's three forms.
  static engine::Routine Raise(const AsyncEventHandler<>& e) { return RaiseAll<>(e.Snapshot()); }
  static void Raise(const AsyncEventHandler<>& e, Callback onComplete) {
    eventHost().StartCoroutine(Raise_CR<>(e.Snapshot(), std::move(onComplete)));
  }

  template <typename T>
  static engine::Routine Raise(const AsyncEventHandler<T>& e, std::type_identity_t<T> param) {
    return RaiseAll<T>(e.Snapshot(), std::move(param));
  }
  template <typename T>
  static void Raise(const AsyncEventHandler<T>& e, std::type_identity_t<T> param, Callback onComplete) {
    eventHost().StartCoroutine(Raise_CR<T>(e.Snapshot(), std::move(onComplete), std::move(param)));
  }

  template <typename T1, typename T2>
  static engine::Routine Raise(const AsyncEventHandler<T1, T2>& e, std::type_identity_t<T1> param1,
                               std::type_identity_t<T2> param2) {
    return RaiseAll<T1, T2>(e.Snapshot(), std::move(param1), std::move(param2));
  }
  template <typename T1, typename T2>
  static void Raise(const AsyncEventHandler<T1, T2>& e, std::type_identity_t<T1> param1,
                    std::type_identity_t<T2> param2, Callback onComplete) {
    eventHost().StartCoroutine(Raise_CR<T1, T2>(e.Snapshot(), std::move(onComplete), std::move(param1), std::move(param2)));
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
      host.StartCoroutine(ExecuteOnelistener<Args...>(listener, [completed, count, allEnded]() mutable {
        if (++*completed == count) allEnded.Open();
      }, args...));
    }
    co_await allEnded;
  }

  template <typename... Args>
  static engine::Routine Raise_CR(std::vector<typename AsyncEventHandler<Args...>::Listener> listeners,
                                  Callback onComplete, Args... args) {
    co_await RaiseAll<Args...>(std::move(listeners), std::move(args)...);
    if (onComplete) onComplete();
  }

  template <typename... Args>
  static engine::Routine ExecuteOnelistener(typename AsyncEventHandler<Args...>::Listener listener,
                                            Callback onComplete, Args... args) {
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
