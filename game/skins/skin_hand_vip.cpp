/*
 * Unlocks a skin once the sticker book holds enough stars. Init subscribes to the book and finds
 * the next lower threshold, from which GetUnlockProgress measures.
 */
#include "game/skins/skin_hand_vip.h"

#include "engine/log/log.h"
#include "game/skins/skin_manager.h"

namespace game {
namespace {

// The stars of the scene's sticker book; none without a book.
int CurrentStarCount() {
  const Stickerbook* book = Stickerbook::instance();
  return book != nullptr ? book->StarCount() : 0;
}

}  // namespace

void SkinHandVIP::Init() {
  if (starsToUnlock <= 0) {
    engine::log::Error("SkinHandVIP '{0}': starsToUnlock is {1}; expected a positive star count", id,
                       starsToUnlock);
  }
  ListenToStickerbook();
  FindPreviousThreshold();
}

void SkinHandVIP::ListenToStickerbook() {
  // Init can run again on the same skin, so the old listener goes first; otherwise one change
  // would be heard twice.
  if (Stickerbook* previous = _book.get()) previous->OnLevelChanged.Unsubscribe(_levelChanged);
  _book = Stickerbook::instance();
  Stickerbook* book = _book.get();
  if (book == nullptr) return;
  const engine::Ref<SkinHandVIP> self(this);
  _levelChanged = book->OnLevelChanged.Subscribe([self](const Stickerbook::StickerRef& sticker, int level) {
    if (self) self->OnLevelChanged(sticker, level);
  });
}

// Despite its name, `_previousSkinIndex` holds a star count: the highest threshold below this
// skin's, or 0.
void SkinHandVIP::FindPreviousThreshold() {
  _previousSkinIndex = 0;
  const SkinManager* manager = SkinManager::instance();
  if (manager == nullptr) return;
  for (const Skin* skin : manager->skins()) {
    const auto* vip = dynamic_cast<const SkinHandVIP*>(skin);
    if (vip == nullptr || vip == this || vip->starsToUnlock >= starsToUnlock) continue;
    if (vip->starsToUnlock > _previousSkinIndex) _previousSkinIndex = vip->starsToUnlock;
  }
}

float SkinHandVIP::GetUnlockProgress() const {
  const int stars = CurrentStarCount();
  // Keeps the division below from a zero or negative divisor.
  if (starsToUnlock <= _previousSkinIndex) return stars >= starsToUnlock ? 1.0f : 0.0f;
  // With thresholds 10 and 25, 16 stars give (16 - 10) / (25 - 10) = 0.4.
  return static_cast<float>(stars - _previousSkinIndex) / static_cast<float>(starsToUnlock - _previousSkinIndex);
}

void SkinHandVIP::OnLevelChanged(const Stickerbook::StickerRef&, int) {
  // Recounts the whole book, so the changed sticker and its level are not needed.
  if (CurrentStarCount() >= starsToUnlock) Unlock();
}

}  // namespace game
