/*
 * Routes clicks from the Button on the same object to the subclass's OnClick, and writes the
 * label.
 */
#include "game/debug/debug_entry_button.h"

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace game {

void DebugEntryButton::Awake() {
  if (auto* button = GetComponent<engine::Button>()) {
    // The weak Ref turns a click after this component's destruction into a no-op.
    button->onClick.Subscribe([self = engine::Ref<DebugEntryButton>(this)] {
      if (self) self->OnClick();
    });
  }
}

void DebugEntryButton::SetLabel(const std::string& text) {
  if (auto* label = gameObject().GetComponentInChildren<engine::Text>(true)) label->text = text;
}

}  // namespace game
