/*
 * Keeps one process-wide table from operation name to callables, one per component type, and
 * delivers an event by trying each callable under its name on each component of the object.
 */
#include "engine/animation/animation_event_registry.h"

#include <map>
#include <string>
#include <vector>

#include "engine/core/game_object.h"

namespace engine {
namespace {

struct Registration {
  std::type_index type;
  std::function<bool(Component&, const AnimationEvent&)> call;
};

using Registrations = std::map<std::string, std::vector<Registration>, std::less<>>;

// The function-local static is built on first use, so registrations made during static
// initialisation find it ready.
Registrations& registrations() {
  static Registrations all;
  return all;
}

}  // namespace

void AnimationEventRegistry::Add(std::string_view name, std::type_index type, Call call) {
  auto& entries = registrations()[std::string(name)];
  for (Registration& entry : entries) {
    if (entry.type == type) {
      entry.call = std::move(call);
      return;
    }
  }
  entries.push_back(Registration{type, std::move(call)});
}

int AnimationEventRegistry::Send(const GameObject& object, const AnimationEvent& event) {
  const auto found = registrations().find(event.operation);
  if (found == registrations().end()) return 0;
  const std::vector<Registration>& entries = found->second;
  // Counts successful calls: a component that matches registrations for both its own type and a
  // base type is called, and counted, for each.
  int answered = 0;
  // By index: an operation may add components to the object while we go.
  for (std::size_t i = 0; i < object.components().size(); ++i) {
    Component& component = *object.components()[i];
    for (const Registration& entry : entries)
      if (entry.call(component, event)) ++answered;
  }
  return answered;
}

}  // namespace engine
