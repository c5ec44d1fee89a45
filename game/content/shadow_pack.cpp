/*
 * Opens a pack by star count or by a stored flag, which PreUnlock sets under a key that holds the
 * pack's id.
 */
#include "game/content/shadow_pack.h"

#include <fmt/format.h>

#include "engine/settings/stored_settings.h"
#include "game/stickerbook/stickerbook.h"

namespace game {

std::string ShadowPack::PreUnlockedPackKey() const { return fmt::format("{0}-{1}", PRE_UNLOCKED_PACK_KEY, id); }

void ShadowPack::PreUnlock() const { engine::StoredSettings::SetInt(PreUnlockedPackKey(), 1); }

bool ShadowPack::IsUnlocked() const {
  const Stickerbook* book = Stickerbook::instance();
  // Without a sticker book the count is 0, which still opens packs that need 0 stars.
  const int stars = book ? book->StarCount() : 0;
  return stars >= starsToUnlock || engine::StoredSettings::GetInt(PreUnlockedPackKey(), 0) > 0;
}

}  // namespace game
