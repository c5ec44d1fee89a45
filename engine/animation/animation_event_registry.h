// AnimationEventRegistry: the operations that animation events may call. A
// component type registers its operations by name once, at start-up:
//
//   AnimationEventRegistry::Register<HandCharacter>("Snap", &HandCharacter::Snap);
//   AnimationEventRegistry::Register<Audience>("Cheer", [](Audience& a, const AnimationEvent& e) {
//     a.Cheer(e.intParameter);
//   });
//
// When a clip reaches an event, every component of the animator's object whose
// type registered that name is called, enabled or not, in component order.
// Registrations describe types, not game state, so they outlive the runtime's reset.
#pragma once

#include <functional>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "engine/animation/animation_event.h"
#include "engine/core/component.h"

namespace engine {

class GameObject;

class AnimationEventRegistry {
 public:
  // `operation` is called as operation(T&) or operation(T&, const AnimationEvent&);
  // member function pointers work too. Registering a name again for the same
  // type replaces the earlier operation.
  template <typename T, typename Operation>
  static void Register(std::string_view name, Operation operation);

  // Calls the event's operation on every component of `object` that answers
  // it; returns how many did.
  static int Send(const GameObject& object, const AnimationEvent& event);

 private:
  // Calls the operation when the component is of the registered type.
  using Call = std::function<bool(Component&, const AnimationEvent&)>;
  static void Add(std::string_view name, std::type_index type, Call call);
};

template <typename T, typename Operation>
void AnimationEventRegistry::Register(std::string_view name, Operation operation) {
  static_assert(std::is_base_of_v<Component, T>, "operations belong to components");
  constexpr bool takesEvent = std::is_invocable_v<Operation, T&, const AnimationEvent&>;
  static_assert(takesEvent || std::is_invocable_v<Operation, T&>,
                "an operation is called as operation(T&) or operation(T&, const AnimationEvent&)");
  Add(name, std::type_index(typeid(T)), [operation](Component& component, const AnimationEvent& event) {
    T* const receiver = dynamic_cast<T*>(&component);
    if (receiver == nullptr) return false;
    if constexpr (takesEvent) {
      std::invoke(operation, *receiver, event);
    } else {
      std::invoke(operation, *receiver);
    }
    return true;
  });
}

}  // namespace engine
