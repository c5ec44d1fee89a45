// Sticker: one subject's slot on a sticker-book page: the picture drawn as
// not yet earned or as earned, and its stars under it. It follows the
// sticker book's level announcements for its own sprite.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/events/subscriber_list.h"
#include "engine/graphics/sprite.h"

namespace engine {
class Image;
}

namespace game {

class Stickerbook;
class StickerbookPack;
class StickerStar;

class Sticker : public engine::Behaviour {
 public:
  static constexpr float LOCKED_PACK_ALPHA = 0.25f;

  // ---- Set by the scene -------------------------------------------------------
  engine::Image* lockedImg = nullptr;  // its sprite identifies the sticker
  engine::Image* unlockedImg = nullptr;
  std::vector<StickerStar*> stars;  // in order, normally three

  // ---- Taken on creation ---------------------------------------------------------
  std::shared_ptr<const engine::Sprite> sprite;
  StickerbookPack* pack = nullptr;  // the nearest page among its parents

  engine::Image* LockedImg() const { return lockedImg; }
  engine::Image* UnlockedImg() const { return unlockedImg; }
  const std::vector<StickerStar*>& Stars() const { return stars; }
  int level() const { return level_; }
  void level(int value) { level_ = value; }
  bool isUnlocked() const { return level_ > 0; }
  bool isComplete() const;

  // Both drawings show `picture`.
  void Init(std::shared_ptr<const engine::Sprite> picture);
  void Lock();
  void Unlock();
  // The sticker book's OnLevelChanged listener.
  void OnLevelChanged(const std::shared_ptr<const engine::Sprite>& sticker, int lvl);
  void SetPackUnlocked(bool unlocked);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  int level_ = 0;
  // What it listens to, so that a page put away leaves no listener behind.
  engine::Ref<Stickerbook> book_;
  engine::Subscription levelChanged_;
};

}  // namespace game
