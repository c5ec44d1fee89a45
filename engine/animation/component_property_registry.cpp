/*
 * Maps each property name to one entry per component type that registered it. Add fills the map,
 * and Find picks the entry whose type test accepts the given component. Entries are replaced but
 * never removed, so a pointer from Find stays valid as others are added.
 */
#include "engine/animation/component_property_registry.h"

#include <map>
#include <memory>

namespace engine {
namespace {

// Entries live behind pointers so that animators may hold on to one while
// other types register later.
using Registrations = std::map<std::string, std::vector<std::unique_ptr<ComponentProperty>>, std::less<>>;

// Being built on first use, the map is ready even for registrations made during static
// initialisation.
Registrations& registrations() {
  static Registrations all;
  return all;
}

}  // namespace

void ComponentPropertyRegistry::Add(std::string_view name, ComponentProperty property) {
  auto& entries = registrations()[std::string(name)];
  for (auto& entry : entries) {
    // Assigning into the existing object keeps its address, so holders of the pointer get the new
    // getter and setter.
    if (entry->type == property.type) {
      *entry = std::move(property);
      return;
    }
  }
  entries.push_back(std::make_unique<ComponentProperty>(std::move(property)));
}

bool ComponentPropertyRegistry::IsRegistered(std::string_view name) {
  return registrations().find(name) != registrations().end();
}

const ComponentProperty* ComponentPropertyRegistry::Find(std::string_view name, const Component& component) {
  const auto found = registrations().find(name);
  if (found == registrations().end()) return nullptr;
  // Entries are tried in order of registration, and the test accepts derived types too: a base
  // type registered first takes a derived component before the derived type's own entry.
  for (const auto& entry : found->second)
    if (entry->accepts(component)) return entry.get();
  return nullptr;
}

std::vector<std::string> ComponentPropertyRegistry::names() {
  std::vector<std::string> all;
  for (const auto& [name, entries] : registrations()) all.push_back(name);
  return all;
}

}  // namespace engine
