// ComponentPropertyRegistry: number properties of components that clips may
// animate by name, such as "color.a" (the alpha of whatever colour the object
// shows). The transform's values and the active flag are the animator's own;
// everything else a component owns is offered here. A component type
// registers a getter and a setter once, at start-up, before clips are loaded:
// a clip that names a property nobody registered does not load.
//
//   ComponentPropertyRegistry::Register<Image>(
//       "color.a", [](const Image& i) { return i.color().a; },
//       [](Image& i, float a) { Color c = i.color(); c.a = a; i.color(c); });
//
// Several types may register the same name; an object's first component of a
// registered type takes the curve. Registrations describe types, not game
// state, so they outlive the runtime's reset.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/component.h"

namespace engine {

struct ComponentProperty {
  std::type_index type;
  std::function<bool(const Component&)> accepts;
  std::function<float(const Component&)> get;
  std::function<void(Component&, float)> set;
};

class ComponentPropertyRegistry {
 public:
  // `get` is called as get(const T&) -> float, `set` as set(T&, float); member
  // function pointers work too. Registering a name again for the same type
  // replaces the earlier getter and setter.
  template <typename T, typename Get, typename Set>
  static void Register(std::string_view name, Get get, Set set);

  static bool IsRegistered(std::string_view name);
  // The registration of `name` that applies to `component`, or nullptr.
  static const ComponentProperty* Find(std::string_view name, const Component& component);
  // Every registered name, sorted, for error messages.
  static std::vector<std::string> names();

 private:
  static void Add(std::string_view name, ComponentProperty property);
};

template <typename T, typename Get, typename Set>
void ComponentPropertyRegistry::Register(std::string_view name, Get get, Set set) {
  static_assert(std::is_base_of_v<Component, T>, "properties belong to components");
  static_assert(std::is_invocable_r_v<float, Get, const T&>, "get is called as get(const T&) -> float");
  static_assert(std::is_invocable_v<Set, T&, float>, "set is called as set(T&, float)");
  Add(name, ComponentProperty{
                std::type_index(typeid(T)),
                [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; },
                [get](const Component& c) { return static_cast<float>(std::invoke(get, static_cast<const T&>(c))); },
                [set](Component& c, float value) { std::invoke(set, static_cast<T&>(c), value); },
            });
}

}  // namespace engine
