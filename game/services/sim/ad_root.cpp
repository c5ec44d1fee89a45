/*
 * Creates an ad's root element under a parent and, when the owner goes, hides it and hands it over
 * for destruction.
 */
#include "game/services/sim/ad_root.h"

#include "engine/core/game_object.h"
#include "game/ui/interface_building.h"

namespace game::sim {

AdRoot::AdRoot(const std::string& name, engine::Transform& parent)
    : object_(CreateElement(name, parent)) {}

AdRoot::~AdRoot() {
  engine::GameObject* object = object_.get();
  if (object == nullptr) return;
  object->SetActive(false);
  engine::Destroy(*object);
}

}  // namespace game::sim
