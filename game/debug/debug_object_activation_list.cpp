/*
 * Joins two lists at start, the scene's roots and then the additional objects, and hands them to
 * the shared button builder in that order; nothing here drops an additional object that is also a
 * root.
 */
#include "game/debug/debug_object_activation_list.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "game/debug/debug_list_building.h"
#include "game/debug/debug_object_activation_button.h"

namespace game {

void DebugObjectActivationList::Start() {
  std::vector<engine::GameObject*> objects = gameObject().scene().GetRootGameObjects();
  objects.insert(objects.end(), additionalObjects.begin(), additionalObjects.end());
  debug_list::BuildButtons<DebugObjectActivationButton>(*this, "DebugObjectActivationList",
                                                        "DebugObjectActivationButton", objects);
}

}  // namespace game
