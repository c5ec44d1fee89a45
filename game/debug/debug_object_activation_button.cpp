/*
 * Reads the entry's name once, when the button is set up, and flips the object's own active flag
 * on each click.
 */
#include "game/debug/debug_object_activation_button.h"

#include "engine/core/game_object.h"

namespace game {

void DebugObjectActivationButton::Init(engine::GameObject* entry) {
  go = entry;
  SetLabel(entry != nullptr ? entry->name() : std::string());
}

void DebugObjectActivationButton::OnClick() {
  if (engine::GameObject* object = go.get()) object->SetActive(!object->activeSelf());
}

}  // namespace game
