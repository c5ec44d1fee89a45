/*
 * Builds one item per skin and animates a random unlock among those still locked. Init fills
 * skinItems from the manager's skins and subscribes to its selection, which comes back through
 * OnSkinSelected to remark the items. ShowUnlockAnim is a coroutine: it blocks the canvas group,
 * takes the locked items once, then unlocks through the manager. Both its early exits and its
 * normal end must make the group interactable again.
 */
#include "game/shop/skin_item_list.h"

#include <algorithm>
#include <cstddef>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/haptics/haptics.h"
#include "engine/log/log.h"
#include "engine/random/random.h"
#include "engine/ui/canvas_group.h"
#include "game/shop/skin_item.h"
#include "game/skins/skin.h"
#include "game/skins/skin_manager.h"
#include "game/sound/sound_manager.h"

namespace game {

void SkinItemList::Init() {
  // Whatever stands in the list before it is built (an editor's placeholder
  // items) goes at once: hidden now, destroyed at the end of the frame.
  for (engine::Transform* child : transform().children()) {
    // The clearing has to come before the copies are made, since they become children of this same
    // transform.
    child->gameObject().SetActive(false);
    engine::Destroy(child->gameObject());
  }
  SkinManager* manager = SkinManager::instance();
  if (manager == nullptr) {
    engine::log::Error("SkinItemList '{0}': no SkinManager in the scene; the list shows no skin", gameObject().name());
    return;
  }
  if (skinItemTemplate == nullptr) {
    engine::log::Error("SkinItemList '{0}': skinItemTemplate is not set; the list shows no skin", gameObject().name());
    return;
  }
  std::vector<Skin*> skins = manager->GetSkins(category, pool);
  // Stable, so skins of equal order keep the manager's sequence: A, B, C with orders 1, 0, 1 come
  // out as B, A, C.
  std::stable_sort(skins.begin(), skins.end(), [](const Skin* a, const Skin* b) { return a->order() < b->order(); });
  for (const Skin* skin : skins) {
    engine::GameObject& copy = engine::Instantiate(skinItemTemplate->gameObject(), &transform());
    // Lets the template itself stay inactive in the scene.
    copy.SetActive(true);
    SkinItem* item = copy.GetComponent<SkinItem>();
    item->Init(*skin);
    skinItems.push_back(item);
  }
  const engine::Ref<SkinItemList> self(this);
  manager->OnSkinSelected.Subscribe([self](const Skin* skin) {
    if (self) self->OnSkinSelected(skin);
  });
}

void SkinItemList::OnSkinSelected(const Skin* skin) {
  // Items are matched by the skin's address, so choosing a skin that has no item here clears every
  // mark.
  for (SkinItem* item : skinItems) item->SetSelected(item->skin() == skin);
}

bool SkinItemList::HasLockedItem() const {
  return std::any_of(skinItems.begin(), skinItems.end(), [](const SkinItem* item) { return !item->IsUnlocked(); });
}

std::vector<SkinItem*> SkinItemList::LockedItems() const {
  std::vector<SkinItem*> locked;
  for (SkinItem* item : skinItems)
    if (!item->IsUnlocked()) locked.push_back(item);
  return locked;
}

// Draws again until the pick differs. The list must therefore hold an item other than `lastPick`,
// or the loop would not end; callers pass two or more items.
SkinItem* SkinItemList::PickOtherThan(const std::vector<SkinItem*>& locked, const SkinItem* lastPick) {
  SkinItem* pick = nullptr;
  do {
    pick = locked[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(locked.size())))];
  } while (pick == lastPick);
  return pick;
}

void SkinItemList::SetCanvasGroupInteractable(bool interactable) {
  if (canvasGroup_ != nullptr) canvasGroup_->interactable = interactable;
}

engine::Routine SkinItemList::ShowUnlockAnim() {
  canvasGroup_ = GetComponentInParent<engine::CanvasGroup>();
  SetCanvasGroupInteractable(false);
  const std::vector<SkinItem*> locked = LockedItems();
  SkinManager* manager = SkinManager::instance();
  if (locked.empty()) engine::log::Error("Trying to unlock random but all skins have been unlocked");
  if (manager == nullptr)
    engine::log::Error("SkinItemList '{0}': no SkinManager in the scene; no skin can be unlocked", gameObject().name());
  if (locked.empty() || manager == nullptr) {
    SetCanvasGroupInteractable(true);
    co_return;
  }
  // PickOtherThan could not leave a lone item once it was the last pick, so this case must return
  // before the hops.
  if (locked.size() == 1) {
    manager->UnlockSkin(*locked.front()->skin());
    locked.front()->UnlockAnim();
    SetCanvasGroupInteractable(true);
    co_return;
  }

  const SkinItem* lastPick = nullptr;
  for (int step = 0; step < UNLOCK_ANIM_STEPS; ++step) {
    SkinItem* pick = PickOtherThan(locked, lastPick);
    for (SkinItem* item : locked) item->SetHilighted(item == pick);
    engine::Haptics::Impact(engine::HapticImpact::Medium);
    if (SoundManager* sounds = SoundManager::instance()) sounds->PlaySfx(hilightSfx, true);
    lastPick = pick;
    // The wait grows from 0.05 s at step 0 to 0.05 + 0.0075 * 14 = 0.155 s at step 14, about 1.54
    // s over the fifteen hops.
    co_await engine::WaitForSeconds(UNLOCK_ANIM_FIRST_WAIT + UNLOCK_ANIM_WAIT_GROWTH * static_cast<float>(step));
  }
  co_await engine::WaitForSeconds(UNLOCK_ANIM_LAST_PAUSE);

  // Passing `lastPick` keeps the winner off the item highlighted last.
  SkinItem* winner = PickOtherThan(locked, lastPick);
  for (SkinItem* item : locked) item->SetHilighted(false);
  manager->UnlockSkin(*winner->skin());
  winner->UnlockAnim();
  manager->SelectSkin(*winner->skin());
  SetCanvasGroupInteractable(true);
}

}  // namespace game
