/*
 * Forwards the call to GameManager's NextFigure; without an instance nothing happens.
 */
#include "game/core/next_figure_event.h"

#include "game/core/game_manager.h"

namespace game {

void NextFigureEvent::NextFigure() {
  if (GameManager* manager = GameManager::instance()) manager->NextFigure();
}

}  // namespace game
