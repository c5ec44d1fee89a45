// StaticReset: statics that hold game state (singleton instances, shared
// events, counters) register how to clear themselves, so a test, or a
// restarted game, begins from the state a fresh process would have.
#pragma once

namespace engine {

class StaticReset {
 public:
  using ResetFunction = void (*)();
  // Adds `reset` once (registering the same function again does nothing).
  static void Register(ResetFunction reset);
  static void RunAll();
};

}  // namespace engine
