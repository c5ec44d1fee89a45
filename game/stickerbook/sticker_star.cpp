/*
 * Shows a star by switching game objects; filling it and hiding it on locked pages work
 * independently.
 */
#include "game/stickerbook/sticker_star.h"

#include "engine/core/game_object.h"

namespace game {

void StickerStar::SetUnlocked(bool filled) {
  if (locked != nullptr) locked->SetActive(!filled);
  if (unlocked != nullptr) unlocked->SetActive(filled);
}

void StickerStar::SetPackUnlocked(bool packUnlocked) { gameObject().SetActive(packUnlocked); }

}  // namespace game
