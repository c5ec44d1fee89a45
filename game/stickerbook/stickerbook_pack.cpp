/*
 * A page shows two separate states. Its lock follows the pack and is refreshed at Start, when a
 * figure begins at sub-level 0 and after a rewarded video; the label and fill beside it use the
 * stars of the whole book. Its completion depends only on the page's own stickers, which call
 * UpdateCompletionState whenever they lock or unlock. The play button acts on the isUnlocked value
 * left by the last refresh.
 */
#include "game/stickerbook/stickerbook_pack.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/settings/stored_settings.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/content/shadow_pack.h"
#include "game/core/game_manager.h"
#include "game/services/ads_manager.h"
#include "game/services/analytics_manager.h"
#include "game/stickerbook/sticker.h"
#include "game/stickerbook/stickerbook.h"

namespace game {
namespace {

void Show(engine::Component* part, bool shown) {
  if (part != nullptr) part->gameObject().SetActive(shown);
}

int StarCount() {
  const Stickerbook* book = Stickerbook::instance();
  return book != nullptr ? book->StarCount() : 0;
}

}  // namespace

int StickerbookPack::unlockIndex() const { return pack != nullptr ? pack->starsToUnlock : 0; }

void StickerbookPack::Awake() {
  const engine::Ref<StickerbookPack> self(this);
  if (playBtn != nullptr) {
    playBtn->onClick.Subscribe([self] {
      if (self) self->OnPlayBtnClicked();
    });
  }
  if (GameManager* manager = GameManager::instance()) {
    // Remembered so that OnDestroy unsubscribes from this same manager, if it still exists.
    manager_ = manager;
    initFigure_ = manager->OnInitFigure.Subscribe([self](ShadowFigure* figure) {
      if (self) self->OnInitFigure(figure);
    });
  }
}

void StickerbookPack::OnDestroy() {
  if (GameManager* manager = manager_.get()) manager->OnInitFigure.Unsubscribe(initFigure_);
}

void StickerbookPack::Start() {
  const Stickerbook* book = Stickerbook::instance();
  Show(playBtn, book != nullptr && book->displayPlayPackButtons);
  // A page built after the game's first figure would otherwise show no state
  // until the next subject begins.
  UpdateUnlockState();
}

void StickerbookPack::OnInitFigure(ShadowFigure* figure) {
  (void)figure;
  const GameManager* manager = GameManager::instance();
  // Later sub-levels of a subject leave the lock display as it is.
  if (manager != nullptr && manager->currentSubLevel == 0) UpdateUnlockState();
}

void StickerbookPack::UpdateUnlockState() {
  if (pack == nullptr) return;
  // The pack itself decides whether it is open; the star count below only feeds the label and the
  // fill.
  SetUnlocked(pack->IsUnlocked());
  const int stars = StarCount();
  const int needed = unlockIndex();
  if (lockLbl != nullptr) lockLbl->text = fmt::format("{0}/{1}", stars, needed);
  // A pack that needs no star is unlocked from the start: its lock is full.
  const float fill = needed > 0 ? static_cast<float>(stars) / static_cast<float>(needed) : 1.0f;
  // With 5 stars of 20 the fill is 0.25; with 25 it would be 1.25 and is held at 1, while the
  // label still reads 25/20.
  if (lockFillImg != nullptr) lockFillImg->fillAmount(std::clamp(fill, 0.0f, 1.0f));
}

void StickerbookPack::SetUnlocked(bool unlocked) {
  Show(lockImg, !unlocked);
  Show(progressionSlider, unlocked);
  Show(playIcon, unlocked);
  Show(rewardedIcon, !unlocked);
  if (bgImg != nullptr) bgImg->color = unlocked ? BG_COLOR_UNLOCKED : BG_COLOR_LOCKED;
  const engine::Color iconColor = unlocked ? ICON_COLOR_UNLOCKED : ICON_COLOR_LOCKED;
  if (nameLbl != nullptr) nameLbl->color = iconColor;
  if (iconImg != nullptr) iconImg->color = iconColor;
  // Entries are used without a null test, here and in the completion methods, so the list must
  // hold no empty slots.
  for (Sticker* sticker : stickers) sticker->SetPackUnlocked(unlocked);
  isUnlocked = unlocked;
}

bool StickerbookPack::IsPackComplete() const {
  // An empty page counts as complete, in agreement with the rate of 1 that GetCompletionRate gives
  // it.
  return std::all_of(stickers.begin(), stickers.end(), [](const Sticker* s) { return s->isComplete(); });
}

float StickerbookPack::GetCompletionRate() const {
  if (stickers.empty()) return 1.0f;
  int stars = 0;
  for (const Sticker* sticker : stickers) stars += sticker->level();
  // Three stickers at levels 3, 1 and 0 give 4 of 9, about 0.44. The early return above keeps an
  // empty page from dividing by zero.
  return static_cast<float>(stars) / static_cast<float>(stickers.size() * Stickerbook::MAX_STARS);
}

void StickerbookPack::UpdateCompletionState() {
  // Recomputed in full on each call, so it does not matter in which order the stickers report.
  if (progressionSlider != nullptr) progressionSlider->value(GetCompletionRate());
  const engine::Color color = IsPackComplete() ? COLOR_COMPLETE : COLOR_INCOMPLETE;
  for (engine::Graphic* graphic : completionImgs) graphic->color = color;
}

void StickerbookPack::OnPlayBtnClicked() {
  const std::string packName = nameLbl != nullptr ? nameLbl->text : std::string();
  if (isUnlocked) {
    AnalyticsManager::LogDesignEvent("Button", "PlayPack", packName, 0);
    OnPackSelected.Raise(pack);
  } else {
    AnalyticsManager::LogDesignEvent("Button", "UnlockPack", packName, 0);
    if (AdsManager* ads = AdsManager::instance()) {
      // The page may be destroyed before the video reports back, so the callback holds a Ref and
      // tests it before touching the pack.
      const engine::Ref<StickerbookPack> self(this);
      ads->ShowRewardedVideo(
          [self](bool rewarded) {
            if (!rewarded || !self || self->pack == nullptr) return;
            self->pack->PreUnlock();
            // The reward only opens the page. OnPackSelected is not raised here, so playing the
            // pack takes another press.
            self->UpdateUnlockState();
          },
          {});
    }
  }
  // Set on every press, for open and locked packs alike, and whatever the video's result.
  engine::StoredSettings::SetInt(GameManager::HAS_FORCED_PACK_KEY, 1);
}

}  // namespace game
