/*
 * Levels live in the stored settings under a key made from the sprite's name, and stickerLevels
 * mirrors them in memory for the star count. Writes go through SetLevel, which stores the value,
 * updates the mirror and then announces it. LoadLevels sends the stored values down the same path,
 * so listeners handle loading and earning alike.
 */
#include "game/stickerbook/stickerbook.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/settings/stored_settings.h"
#include "game/core/game_manager.h"
#include "game/services/ab_test_manager.h"
#include "game/ui/sliding_button.h"
#include "game/ui/sliding_menu.h"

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
  // A sticker already at MAX_STARS is left alone, with no write and no announcement.
  if (level < MAX_STARS) SetLevel(sticker, level + 1);
}

void Stickerbook::SetLevel(const StickerRef& sticker, int level) {
  engine::StoredSettings::SetInt(GetStickerLevelKey(sticker.get()), level);
  // Matched by name, as the storage key is, so two sprites of one name share an entry and their
  // stars are not summed twice.
  const auto known = std::find_if(stickerLevels.begin(), stickerLevels.end(),
                                  [&](const auto& entry) { return entry.first->name() == sticker->name(); });
  if (known != stickerLevels.end()) {
    known->second = level;
  } else {
    stickerLevels.emplace_back(sticker, level);
  }
  // Raised last, so a listener that asks for GetLevel or StarCount already gets the new value.
  OnLevelChanged.Raise(sticker, level);
}

void Stickerbook::LoadLevels() {
  GameManager* manager = GameManager::instance();
  if (manager == nullptr) return;
  // Writing back the value just read changes no level; it fills the list and raises the event for
  // each sticker.
  for (const StickerRef& sticker : manager->GetAllStickers()) SetLevel(sticker, GetLevel(sticker.get()));
}

void Stickerbook::Open() {
  if (slidingMenu == nullptr) {
    engine::log::Error("Stickerbook '{0}': no SlidingMenu on its object, so the book cannot open",
                       gameObject().name());
    return;
  }
  slidingMenu->Open();
}

void Stickerbook::Close() {
  if (slidingMenu != nullptr) slidingMenu->Close();
}

void Stickerbook::ShowButton(bool interactable) {
  if (slidingButton != nullptr) slidingButton->Show(interactable);
}

void Stickerbook::HideButton() {
  if (slidingButton != nullptr) slidingButton->Hide();
}

void Stickerbook::OnAwake() {
  InitPlayPackTest();
  slidingMenu = GetComponent<SlidingMenu>();
  slidingButton = gameObject().GetComponentInChildren<game::SlidingButton>(true);
}

void Stickerbook::InitPlayPackTest() {
  ABTestManager* tests = ABTestManager::instance();
  if (tests == nullptr) {
    engine::log::Warning("Stickerbook '{0}': no A/B test manager in the scene; test {1} is not run",
                         gameObject().name(), PLAY_PACK_BUTTON_ABTEST_KEY);
    return;
  }
  // Only PlayButtonON turns the flag on; PlayButtonOFF and the separate callback before the list
  // both set it to false.
  tests->InitABTest(PLAY_PACK_BUTTON_ABTEST_KEY, [this] { displayPlayPackButtons = false; },
                    {
                        {"PlayButtonON", 0.5f, [this] { displayPlayPackButtons = true; }},
                        {"PlayButtonOFF", 0.5f, [this] { displayPlayPackButtons = false; }},
                    });
}

// Loading waits for Start, so stickers that subscribed in their Awake by then hear the
// announcements.
void Stickerbook::Start() { LoadLevels(); }

}  // namespace game
