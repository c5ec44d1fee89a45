/*
 * Listens for each figure the game manager initialises and compares every dot's place in the row
 * with the current sub-level.
 */
#include "game/controls/dots_container.h"

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/log/log.h"
#include "game/controls/dot.h"
#include "game/core/game_manager.h"

namespace game {

void DotsContainer::Awake() {
  GameManager* game = GameManager::instance();
  if (game == nullptr) {
    engine::log::Warning("DotsContainer '{0}': no game manager in the scene; the dots will show no sub-level",
                         gameObject().name());
    return;
  }
  // The game manager may still raise the event when this row is gone, so the listener checks a Ref
  // instead of holding a bare pointer.
  const engine::Ref<DotsContainer> self(this);
  game->OnInitFigure.Subscribe([self](ShadowFigure* figure) {
    if (self) self->OnInitFigure(figure);
  });
}

void DotsContainer::OnInitFigure([[maybe_unused]] ShadowFigure* figure) {
  // The sub-level is the game manager's: the figure alone does not know where in its level it stands.
  const GameManager* game = GameManager::instance();
  if (game == nullptr) return;
  const int current = game->currentSubLevel;
  for (std::size_t i = 0; i < dots.size(); ++i) {
    if (dots[i] == nullptr) continue;
    const int index = static_cast<int>(i);
    // With the current sub-level at 2, dots 0 and 1 show as passed, and dot 2 is highlighted but
    // keeps the inactive colour.
    dots[i]->SetValidated(index < current);
    dots[i]->SetActive(index == current);
  }
}

}  // namespace game
