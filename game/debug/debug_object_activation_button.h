// DebugObjectActivationButton: a button of the debug panel that switches one
// scene object on and off.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class DebugObjectActivationButton : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> go;  // null once destroyed: the button does nothing then

  // Keeps the entry and writes its name on the button.
  void Init(engine::GameObject* entry);
  void OnClick();

 protected:
  void Awake() override;

 private:
  void SetLabel(const std::string& text);
};

}  // namespace game
