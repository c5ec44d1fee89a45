/*
 * Labels a button with a sprite's name and hands that sprite to the wall when clicked.
 */
#include "game/debug/debug_bg_skin_button.h"

#include "engine/core/game_object.h"
#include "engine/graphics/sprite.h"
#include "game/skins/wall_background.h"

namespace game {

void DebugBGSkinButton::Init(const std::shared_ptr<const engine::Sprite>& entry) {
  skin = entry;
  // A null entry is accepted: the label is blank and a click does nothing.
  SetLabel(entry != nullptr ? entry->name() : std::string());
}

void DebugBGSkinButton::OnClick() {
  if (WallBackground* wall = WallBackground::instance(); wall != nullptr && skin != nullptr) wall->Debug_SetBackground(skin);
}

}  // namespace game
