// SkinItemList: one list of the shop, an item per skin of its category and
// pool, the free ones first. Built once, on creation, from a template item; the
// skin manager's start then tells the items their stored state. The list
// follows the selection, and runs the lottery that unlocks one of its locked
// skins at random.
//
// The lottery: the highlight hops from locked item to locked item, never
// twice on the same one in a row, fifteen times with a tap of the haptics and
// a tick at each hop, slowing down as it goes; after a short pause it lands on
// one more item, which is unlocked (with its burst) and selected. With a
// single locked item there is nothing to draw: it is unlocked at once and the
// selection stays. The nearest canvas group takes no taps meanwhile.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/routines/routine.h"

namespace engine {
class CanvasGroup;
}

namespace game {

class Skin;
class SkinItem;

class SkinItemList : public engine::Behaviour {
 public:
  static constexpr int UNLOCK_ANIM_STEPS = 15;
  static constexpr float UNLOCK_ANIM_FIRST_WAIT = 0.05f;
  static constexpr float UNLOCK_ANIM_WAIT_GROWTH = 0.0075f;  // added to the wait at each step
  static constexpr float UNLOCK_ANIM_LAST_PAUSE = 0.15f;

  // ---- Set by the scene -------------------------------------------------------
  SkinItem* skinItemTemplate = nullptr;  // copied once per skin; kept outside the list
  std::string category = "default";
  std::string pool = "default";
  std::string hilightSfx;  // the sound manager's effect played at each hop of the lottery

  // The items made, in display order.
  std::vector<SkinItem*> skinItems;

  // Makes the items (on creation).
  void Init();
  // The skin manager's listener.
  void OnSkinSelected(const Skin* skin);
  // Whether some item of the list is still locked.
  bool HasLockedItem() const;
  // The lottery (see above).
  engine::Routine ShowUnlockAnim();

 protected:
  void Awake() override { Init(); }

 private:
  std::vector<SkinItem*> LockedItems() const;
  // A locked item at random, other than `lastPick`.
  static SkinItem* PickOtherThan(const std::vector<SkinItem*>& locked, const SkinItem* lastPick);
  void SetCanvasGroupInteractable(bool interactable);

  engine::CanvasGroup* canvasGroup_ = nullptr;  // the nearest one, found as a lottery starts
};

}  // namespace game
