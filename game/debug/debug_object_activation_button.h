// DebugObjectActivationButton: a button of the debug panel that switches one
// scene object on and off.
#pragma once

#include "engine/core/ref.h"
#include "game/debug/debug_entry_button.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class DebugObjectActivationButton : public DebugEntryButton {
 public:
  engine::Ref<engine::GameObject> go;  // null once destroyed: the button does nothing then

  // Keeps the entry and writes its name on the button.
  void Init(engine::GameObject* entry);
  void OnClick() override;
};

}  // namespace game
