/*
 * Looks the button up anew on each call, caching nothing.
 */
#include "game/shop/tab_button.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"

namespace game {

engine::Button* TabButton::button() const { return GetComponent<engine::Button>(); }

}  // namespace game
