// StateMachineBehaviourRegistry: the state behaviour types that controller
// files may name. The game registers each of its types once, at start-up,
// before controllers are loaded; a controller naming an unregistered type does
// not load. Registrations describe types, not game state, so they outlive the
// runtime's reset.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/animation/state_machine_behaviour.h"

namespace engine {

class StateMachineBehaviourRegistry {
 public:
  using Factory = std::function<std::unique_ptr<StateMachineBehaviour>()>;

  // Registers T, made with its default constructor, under `name`; a second
  // registration of the name replaces the first.
  template <typename T>
  static void Register(std::string_view name) {
    static_assert(std::is_base_of_v<StateMachineBehaviour, T>, "state behaviours derive from StateMachineBehaviour");
    Register(name, [] { return std::make_unique<T>(); });
  }
  static void Register(std::string_view name, Factory factory);

  static bool IsRegistered(std::string_view name);
  // A new instance of the type registered as `name`; null when none is.
  static std::unique_ptr<StateMachineBehaviour> Create(std::string_view name);
  // Every registered name, sorted, for error messages.
  static std::vector<std::string> names();
};

}  // namespace engine
