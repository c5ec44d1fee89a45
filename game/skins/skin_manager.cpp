/*
 * Keeps each skin's unlocked state in the stored settings alone: IsUnlocked reads it back on each
 * call, and UnlockSkin writes it. The selected and previewed skins are pointers compared by
 * address, so callers must pass the skins of the list itself, not copies. Start reads the list and
 * the default skin, so both must be set before it runs.
 */
#include "game/skins/skin_manager.h"

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/settings/stored_settings.h"
#include "game/skins/skin.h"

namespace game {

std::vector<Skin*> SkinManager::GetSkins(std::string_view category, std::string_view pool) const {
  std::vector<Skin*> found;
  for (Skin* skin : _skins) {
    if (skin->category == category && skin->pool == pool) found.push_back(skin);
  }
  return found;
}

std::string SkinManager::UnlockedKey(const Skin& skin) { return fmt::format("{0}_{1}", UNLOCKED_KEY, skin.id); }

bool SkinManager::IsUnlocked(const Skin& skin) { return engine::StoredSettings::GetInt(UnlockedKey(skin), 0) > 0; }

void SkinManager::UnlockSkin(const Skin& skin) {
  if (IsUnlocked(skin)) return;
  // Stored before the event, so a listener that calls IsUnlocked already gets true.
  engine::StoredSettings::SetInt(UnlockedKey(skin), 1);
  OnSkinUnlocked.Raise(&skin);
}

void SkinManager::SelectSkin(const Skin& skin) {
  if (&skin == _selectedSkin) return;
  _selectedSkin = &skin;
  engine::StoredSettings::SetString(SELECTED_KEY, skin.id);
  OnSkinSelected.Raise(&skin);
}

void SkinManager::PreviewSkin(const Skin& skin) {
  if (&skin == _previewedSkin) return;
  _previewedSkin = &skin;
  OnSkinPreviewed.Raise(&skin);
}

void SkinManager::Start() {
  _isInitializing = true;
  for (Skin* skin : _skins) skin->Init();
  if (defaultSkin != nullptr) {
    UnlockSkin(*defaultSkin);
  } else {
    engine::log::Error("SkinManager '{0}': defaultSkin is not set; expected the skin worn when nothing is stored",
                       gameObject().name());
  }
  // When UnlockSkin has just stored the default skin for the first time, that skin is announced
  // again here, so listeners must bear hearing the same skin twice.
  AnnounceUnlockedSkins();
  // The stored key is only read here: it is written when the player selects.
  _selectedSkin = StoredSelection();
  // Raised directly, not through SelectSkin, which would store the default skin's id as if the
  // player had picked it.
  if (_selectedSkin != nullptr) OnSkinSelected.Raise(_selectedSkin);
  _isInitializing = false;
}

void SkinManager::AnnounceUnlockedSkins() {
  for (const Skin* skin : _skins) {
    if (IsUnlocked(*skin)) OnSkinUnlocked.Raise(skin);
  }
}

const Skin* SkinManager::StoredSelection() const {
  const std::string defaultId = defaultSkin != nullptr ? defaultSkin->id : std::string();
  const std::string stored = engine::StoredSettings::GetString(SELECTED_KEY, defaultId);
  for (const Skin* skin : _skins) {
    if (skin->id == stored) return skin;
  }
  // A skin taken out of the game since it was selected, or a damaged store:
  // the default is worn, and the key stays for a game that knows the skin.
  if (stored != defaultId) {
    engine::log::Warning("SkinManager '{0}': stored \"{1}\" is '{2}', which names no skin; expected one of its "
                         "skins' ids, so the default skin is worn",
                         gameObject().name(), SELECTED_KEY, stored);
  }
  return defaultSkin;
}

}  // namespace game
