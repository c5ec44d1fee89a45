/*
 * Keeps a map from behaviour names to factories, filled by Register and read by Create.
 */
#include "engine/animation/state_machine_behaviour_registry.h"

#include <map>

namespace engine {
namespace {

using Factories = std::map<std::string, StateMachineBehaviourRegistry::Factory, std::less<>>;

// A local static exists from the first call on, so a registration may come before main.
Factories& factories() {
  static Factories all;
  return all;
}

}  // namespace

void StateMachineBehaviourRegistry::Register(std::string_view name, Factory factory) {
  factories().insert_or_assign(std::string(name), std::move(factory));
}

bool StateMachineBehaviourRegistry::IsRegistered(std::string_view name) {
  return factories().find(name) != factories().end();
}

std::unique_ptr<StateMachineBehaviour> StateMachineBehaviourRegistry::Create(std::string_view name) {
  const auto found = factories().find(name);
  // The factory runs anew at each call and the caller owns the result; an unknown name gives null
  // instead of an error.
  return found != factories().end() ? found->second() : nullptr;
}

// The map is ordered by key, which is what makes the list sorted.
std::vector<std::string> StateMachineBehaviourRegistry::names() {
  std::vector<std::string> all;
  for (const auto& [name, factory] : factories()) all.push_back(name);
  return all;
}

}  // namespace engine
