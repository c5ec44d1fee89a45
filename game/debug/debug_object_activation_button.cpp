#include "game/debug/debug_object_activation_button.h"

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace game {

void DebugObjectActivationButton::Awake() {
  if (auto* button = GetComponent<engine::Button>()) {
    button->onClick.Subscribe([self = engine::Ref<DebugObjectActivationButton>(this)] {
      if (self) self->OnClick();
    });
  }
}

void DebugObjectActivationButton::Init(engine::GameObject* entry) {
  go = entry;
  SetLabel(entry != nullptr ? entry->name() : std::string());
}

void DebugObjectActivationButton::OnClick() {
  if (engine::GameObject* object = go.get()) object->SetActive(!object->activeSelf());
}

void DebugObjectActivationButton::SetLabel(const std::string& text) {
  if (auto* label = gameObject().GetComponentInChildren<engine::Text>(true)) label->text = text;
}

}  // namespace game
