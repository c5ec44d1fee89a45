#include "game/debug/debug_bg_skin_button.h"

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/graphics/sprite.h"
#include "game/skins/wall_background.h"

namespace game {

void DebugBGSkinButton::Awake() {
  if (auto* button = GetComponent<engine::Button>()) {
    button->onClick.Subscribe([self = engine::Ref<DebugBGSkinButton>(this)] {
      if (self) self->OnClick();
    });
  }
}

void DebugBGSkinButton::Init(const std::shared_ptr<const engine::Sprite>& entry) {
  skin = entry;
  SetLabel(entry != nullptr ? entry->name() : std::string());
}

void DebugBGSkinButton::OnClick() {
  if (WallBackground* wall = WallBackground::instance(); wall != nullptr && skin != nullptr) wall->Debug_SetBackground(skin);
}

void DebugBGSkinButton::SetLabel(const std::string& text) {
  if (auto* label = gameObject().GetComponentInChildren<engine::Text>(true)) label->text = text;
}

}  // namespace game
