/*
 * Keeps one slot in step with the book: Awake takes the slot's identity from the locked image and
 * subscribes, then each matching announcement sets the level, the drawing and the stars. Lock and
 * Unlock also have the page recompute its completion.
 */
#include "game/stickerbook/sticker.h"

#include <cstddef>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/outline.h"
#include "game/stickerbook/sticker_star.h"
#include "game/stickerbook/stickerbook.h"
#include "game/stickerbook/stickerbook_pack.h"

namespace game {

bool Sticker::isComplete() const { return level_ == Stickerbook::MAX_STARS; }

void Sticker::Awake() {
  if (lockedImg != nullptr) sprite = lockedImg->sprite;
  // The page must be found before Lock runs, since Lock reports to it.
  pack = gameObject().GetComponentInParent<StickerbookPack>();
  Lock();
  Stickerbook* book = Stickerbook::instance();
  if (book == nullptr) return;
  const engine::Ref<Sticker> self(this);
  book_ = book;
  levelChanged_ = book->OnLevelChanged.Subscribe([self](const Stickerbook::StickerRef& sticker, int lvl) {
    if (self) self->OnLevelChanged(sticker, lvl);
  });
  // A page made after the book has loaded its levels has heard none of them.
  if (const int stored = Stickerbook::GetLevel(sprite.get()); sprite && stored > 0) OnLevelChanged(sprite, stored);
}

void Sticker::OnDestroy() {
  // Unsubscribes through the remembered book, so nothing is called if that book has already gone.
  if (Stickerbook* book = book_.get()) book->OnLevelChanged.Unsubscribe(levelChanged_);
}

// Only the images change here. The sprite that Awake copied stays the slot's identity, so a
// picture meant to identify the slot must be given before Awake.
void Sticker::Init(std::shared_ptr<const engine::Sprite> picture) {
  if (lockedImg != nullptr) lockedImg->sprite = picture;
  if (unlockedImg != nullptr) unlockedImg->sprite = std::move(picture);
}

void Sticker::Lock() {
  if (unlockedImg != nullptr) unlockedImg->enabled(false);
  if (lockedImg != nullptr) lockedImg->enabled(true);
  if (pack != nullptr) pack->UpdateCompletionState();
}

void Sticker::Unlock() {
  if (unlockedImg != nullptr) unlockedImg->enabled(true);
  if (lockedImg != nullptr) lockedImg->enabled(false);
  if (pack != nullptr) pack->UpdateCompletionState();
}

void Sticker::OnLevelChanged(const std::shared_ptr<const engine::Sprite>& sticker, int lvl) {
  if (!sticker || sticker != sprite) return;
  // Stored before Unlock, because the page reads level() while Unlock runs.
  level_ = lvl;
  if (lvl > 0) Unlock();
  // At level 2, stars 0 and 1 are filled and star 2 is empty.
  for (std::size_t i = 0; i < stars.size(); ++i) stars[i]->SetUnlocked(static_cast<int>(i) < lvl);
}

void Sticker::SetPackUnlocked(bool unlocked) {
  if (lockedImg != nullptr) {
    lockedImg->color.a = unlocked ? 1.0f : LOCKED_PACK_ALPHA;
    if (auto* outline = lockedImg->gameObject().GetComponent<engine::Outline>()) outline->enabled(unlocked);
  }
  for (StickerStar* star : stars) star->SetPackUnlocked(unlocked);
}

}  // namespace game
