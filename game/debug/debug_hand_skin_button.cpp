#include "game/debug/debug_hand_skin_button.h"

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/skins/skin.h"
#include "game/skins/skin_manager.h"

namespace game {

void DebugHandSkinButton::Awake() {
  if (auto* button = GetComponent<engine::Button>()) {
    button->onClick.Subscribe([self = engine::Ref<DebugHandSkinButton>(this)] {
      if (self) self->OnClick();
    });
  }
}

void DebugHandSkinButton::Init(Skin* entry) {
  skin = entry;
  SetLabel(entry != nullptr ? entry->id : std::string());
}

void DebugHandSkinButton::OnClick() {
  SkinManager* manager = SkinManager::instance();
  if (manager != nullptr && skin != nullptr) manager->SelectSkin(*skin);
}

void DebugHandSkinButton::SetLabel(const std::string& text) {
  if (auto* label = gameObject().GetComponentInChildren<engine::Text>(true)) label->text = text;
}

}  // namespace game
