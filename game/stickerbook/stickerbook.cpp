#include "game/stickerbook/stickerbook.h"

#include <algorithm>

#include "engine/settings/stored_settings.h"
#include "game/core/game_manager.h"

namespace game {

std::string Stickerbook::GetStickerLevelKey(const engine::Sprite* sticker) {
  // "{0}_{1}": built by hand, as every pick reads every subject's level.
  std::string key = STICKER_LEVEL_KEY;
  key += '_';
  if (sticker) key += sticker->name();
  return key;
}

int Stickerbook::GetLevel(const engine::Sprite* sticker) {
  return engine::StoredSettings::GetInt(GetStickerLevelKey(sticker), 0);
}

bool Stickerbook::IsUnlocked(const engine::Sprite* sticker) { return GetLevel(sticker) > 0; }

int Stickerbook::StarCount() const {
  int stars = 0;
  for (const auto& [sticker, level] : stickerLevels) stars += level;
  return stars;
}

void Stickerbook::LevelUp(const StickerRef& sticker) {
  if (!sticker) return;
  const int level = GetLevel(sticker.get());
  if (level < MAX_STARS) SetLevel(sticker, level + 1);
}

void Stickerbook::SetLevel(const StickerRef& sticker, int level) {
  engine::StoredSettings::SetInt(GetStickerLevelKey(sticker.get()), level);
  const auto known = std::find_if(stickerLevels.begin(), stickerLevels.end(),
                                  [&](const auto& entry) { return entry.first->name() == sticker->name(); });
  if (known != stickerLevels.end()) {
    known->second = level;
  } else {
    stickerLevels.emplace_back(sticker, level);
  }
  OnLevelChanged.Raise(sticker, level);
}

void Stickerbook::LoadLevels() {
  GameManager* manager = GameManager::instance();
  if (manager == nullptr) return;
  for (const StickerRef& sticker : manager->GetAllStickers()) SetLevel(sticker, GetLevel(sticker.get()));
}

void Stickerbook::Open() {
  if (isOpen_) return;
  isOpen_ = true;
  OnOpenChanged.Raise(true);
}

void Stickerbook::Close() {
  if (!isOpen_) return;
  isOpen_ = false;
  OnOpenChanged.Raise(false);
}

void Stickerbook::Start() { LoadLevels(); }

}  // namespace game
