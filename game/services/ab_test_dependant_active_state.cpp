/*
 * Builds a test from scene objects, lets the A/B test manager pick one, then activates that object
 * and deactivates the other variants' objects. Without a manager, they all stay as the scene set
 * them.
 */
#include "game/services/ab_test_dependant_active_state.h"

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "game/services/ab_test_manager.h"

namespace game {

void ABTestDependantActiveState::Awake() {
  ABTestManager* manager = ABTestManager::instance();
  if (manager == nullptr) {
    engine::log::Warning("ABTestDependantActiveState '{0}': no A/B test manager in the scene; test {1} is not run",
                         gameObject().name(), key);
    return;
  }
  engine::GameObject* chosen = nullptr;
  std::vector<ABTestVariant> tests;
  tests.reserve(variants.size());
  for (const Variant& variant : variants)
    tests.push_back({variant.variantName, variant.weight, [&chosen, go = variant.go] { chosen = go; }});
  // The callbacks run before this call returns, so they can write to the local by reference. If
  // none runs, chosen stays null and every variant's object is deactivated.
  manager->InitABTest(key, [&chosen, go = existingPlayers] { chosen = go; }, defaultVariant, tests);
  for (const Variant& variant : variants)
    if (variant.go != nullptr) variant.go->SetActive(variant.go == chosen);
}

}  // namespace game
