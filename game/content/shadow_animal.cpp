/*
 * Picks a subject's current figure from its stored sticker level.
 */
#include "game/content/shadow_animal.h"

#include <algorithm>

#include "engine/settings/stored_settings.h"
#include "game/stickerbook/stickerbook.h"

namespace game {

int ShadowAnimal::currentLevel() const {
  return engine::StoredSettings::GetInt(Stickerbook::GetStickerLevelKey(picture.get()), 0);
}

ShadowFigure* ShadowAnimal::GetCurrentFigure() const {
  if (figures.empty()) return nullptr;
  // Negative levels become 0 before the unsigned cast; with three figures, level 5 gives index 2.
  const std::size_t index = std::min(static_cast<std::size_t>(std::max(currentLevel(), 0)), figures.size() - 1);
  return figures[index];
}

}  // namespace game
