/*
 * Puts its own object away once the assigned group's alpha reaches zero.
 */
#include "game/scenes/splash_screen.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"

namespace game::scenes {

void SplashScreen::Update() {
  if (group != nullptr && group->alpha() <= 0.0f) gameObject().SetActive(false);
}

}  // namespace game::scenes
