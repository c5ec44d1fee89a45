/*
 * Writes a number into a text label and remembers the raw level it stands for, so that the label
 * is rebuilt only when the manager's level differs. Start gives the first display, and the restart
 * event leads to the later ones after a delay.
 */
#include "game/screens/level_display.h"

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/log/log.h"
#include "engine/ui/text.h"
#include "game/core/game_manager.h"

namespace game {

void LevelDisplay::Awake() {
  levelLbl = GetComponent<engine::Text>();
  if (levelLbl == nullptr)
    engine::log::Error("LevelDisplay '{0}': no Text on its object; the level is not shown", gameObject().name());
  GameManager* manager = GameManager::instance();
  if (manager == nullptr) return;
  const engine::Ref<LevelDisplay> self(this);
  manager->OnGameRestart.Subscribe([self] { return self ? self->OnGameRestart() : engine::Routine(); });
}

void LevelDisplay::Start() { UpdateLevel(); }

void LevelDisplay::UpdateLevel() {
  GameManager* manager = GameManager::instance();
  if (manager == nullptr) return;
  const int level = manager->currentLevel();
  if (level != currentLevel) SetLevelText(level);
}

void LevelDisplay::SetLevelText(int amount) {
  // With prefix "Level " and offset 1, amount 0 reads "Level 1".
  if (levelLbl != nullptr) levelLbl->text = fmt::format("{0}{1}", prefix, amount + offset);
  // The level is kept without the offset, because UpdateLevel compares it with the manager's own
  // counter.
  currentLevel = amount;
}

engine::Routine LevelDisplay::OnGameRestart() {
  // This routine runs on the events' shared host, not on the display.
  const engine::Ref<LevelDisplay> self(this);
  co_await engine::WaitForSeconds(RESTART_DELAY);
  // The display may have gone during the wait, so the Ref is tested again.
  if (self) UpdateLevel();
}

}  // namespace game
