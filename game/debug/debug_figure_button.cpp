#include "game/debug/debug_figure_button.h"

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/content/shadow_figure.h"
#include "game/core/game_manager.h"

namespace game {

void DebugFigureButton::Awake() {
  if (auto* button = GetComponent<engine::Button>()) {
    button->onClick.Subscribe([self = engine::Ref<DebugFigureButton>(this)] {
      if (self) self->OnClick();
    });
  }
}

void DebugFigureButton::Init(ShadowFigure* entry) {
  figure = entry;
  SetLabel(entry != nullptr ? entry->name() : std::string());
}

void DebugFigureButton::OnClick() {
  if (GameManager* manager = GameManager::instance()) manager->Debug_SetFigure(figure);
}

void DebugFigureButton::SetLabel(const std::string& text) {
  if (auto* label = gameObject().GetComponentInChildren<engine::Text>(true)) label->text = text;
}

}  // namespace game
