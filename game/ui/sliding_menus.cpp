/*
 * Gathers the panels below it once, in Awake, and listens for each one's opening to move it last
 * among its siblings, where it is drawn on top.
 */
#include "game/ui/sliding_menus.h"

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "game/ui/sliding_menu.h"

namespace game {

void SlidingMenus::Awake() {
  slidingMenus = GetComponentsInChildren<SlidingMenu>();
  const engine::Ref<SlidingMenus> self(this);
  for (SlidingMenu* menu : slidingMenus) {
    menu->OnOpen.Subscribe([self, opened = engine::Ref<SlidingMenu>(menu)] {
      if (self && opened) self->OnOpen(*opened);
    });
  }
}

void SlidingMenus::OnOpen(SlidingMenu& menu) { menu.transform().SetAsLastSibling(); }

}  // namespace game
