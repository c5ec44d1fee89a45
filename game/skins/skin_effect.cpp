/*
 * Passes the manager's selections on to Apply when the category matches, from Awake until
 * OnDestroy.
 */
#include "game/skins/skin_effect.h"

#include "game/skins/skin.h"
#include "game/skins/skin_manager.h"

namespace game {

void SkinEffect::ApplySkin(const Skin& skin) {
  if (skin.category == skinCategory()) Apply(skin);
}

void SkinEffect::Awake() {
  SkinManager* manager = SkinManager::instance();
  if (manager == nullptr) return;
  _manager = manager;
  const engine::Ref<SkinEffect> self(this);
  _skinSelected = manager->OnSkinSelected.Subscribe([self](const Skin* skin) {
    if (self && skin != nullptr) self->ApplySkin(*skin);
  });
}

void SkinEffect::OnDestroy() {
  // Uses the manager remembered in Awake, as the current instance may be another one by now.
  if (SkinManager* manager = _manager.get()) manager->OnSkinSelected.Unsubscribe(_skinSelected);
}

}  // namespace game
