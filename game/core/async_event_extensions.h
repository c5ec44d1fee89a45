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
#include <type_traits>
#include <utility>
#include <vector>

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
  static engine::Routine Raise(const AsyncEventHandler<>& e) { return RaiseAll(Bind<>(e.Snapshot())); }
  static void Raise(const AsyncEventHandler<>& e, Callback onComplete) {
    eventHost().StartCoroutine(Raise_CR(Bind<>(e.Snapshot()), std::move(onComplete)));
  }

  template <typename T>
  static engine::Routine Raise(const AsyncEventHandler<T>& e, std::type_identity_t<T> param) {
    return RaiseAll(Bind<T>(e.Snapshot(), std::move(param)));
  }
  template <typename T>
  static void Raise(const AsyncEventHandler<T>& e, std::type_identity_t<T> param, Callback onComplete) {
    eventHost().StartCoroutine(Raise_CR(Bind<T>(e.Snapshot(), std::move(param)), std::move(onComplete)));
  }

  template <typename T1, typename T2>
  static engine::Routine Raise(const AsyncEventHandler<T1, T2>& e, std::type_identity_t<T1> param1,
                               std::type_identity_t<T2> param2) {
    return RaiseAll(Bind<T1, T2>(e.Snapshot(), std::move(param1), std::move(param2)));
  }
  template <typename T1, typename T2>
  static void Raise(const AsyncEventHandler<T1, T2>& e, std::type_identity_t<T1> param1,
                    std::type_identity_t<T2> param2, Callback onComplete) {
    eventHost().StartCoroutine(
        Raise_CR(Bind<T1, T2>(e.Snapshot(), std::move(param1), std::move(param2)), std::move(onComplete)));
  }

 private:
  // A listener with the raise's arguments bound. The routines below take
  // these, so they are plain functions compiled once in the .cpp: clang 14
  // cannot emit a coroutine that is a template or inline when UBSan checks
  // function calls.
  using BoundListener = std::function<engine::Routine()>;

  template <typename... Args>
  static std::vector<BoundListener> Bind(std::vector<typename AsyncEventHandler<Args...>::Listener> listeners,
                                         Args... args) {
    std::vector<BoundListener> bound;
    bound.reserve(listeners.size());
    for (auto& listener : listeners)
      bound.emplace_back([listener = std::move(listener), args...] { return listener(args...); });
    return bound;
  }

  static engine::Routine RaiseAll(std::vector<BoundListener> listeners);
  static engine::Routine Raise_CR(std::vector<BoundListener> listeners, Callback onComplete);
  static engine::Routine ExecuteOnelistener(BoundListener listener, Callback onComplete);
};

}  // namespace game
