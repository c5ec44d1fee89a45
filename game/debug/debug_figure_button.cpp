/*
 * Labels a button with a figure's name and passes that figure to the game manager on a click.
 */
#include "game/debug/debug_figure_button.h"

#include "engine/core/game_object.h"
#include "game/content/shadow_figure.h"
#include "game/core/game_manager.h"

namespace game {

void DebugFigureButton::Init(ShadowFigure* entry) {
  figure = entry;
  SetLabel(entry != nullptr ? entry->name() : std::string());
}

void DebugFigureButton::OnClick() {
  // Unlike the skin buttons, this passes the entry on even when it is null.
  if (GameManager* manager = GameManager::instance()) manager->Debug_SetFigure(figure);
}

}  // namespace game
