/*
 * Labels a button with a skin's id and has the skin manager select that skin on a click.
 */
#include "game/debug/debug_hand_skin_button.h"

#include "engine/core/game_object.h"
#include "game/skins/skin.h"
#include "game/skins/skin_manager.h"

namespace game {

void DebugHandSkinButton::Init(Skin* entry) {
  skin = entry;
  SetLabel(entry != nullptr ? entry->id : std::string());
}

void DebugHandSkinButton::OnClick() {
  SkinManager* manager = SkinManager::instance();
  // The skin is dereferenced for the call, so null must be stopped here.
  if (manager != nullptr && skin != nullptr) manager->SelectSkin(*skin);
}

}  // namespace game
