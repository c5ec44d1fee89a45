// EdgeButton: the tab that opens a sliding panel (the sticker book, the shop),
// peeking out of the screen's edge on the panel's side while it is closed and
// riding on the panel's inner edge while it is open: a tab of the panel's
// cloth with its corners round on the side facing into the screen, an icon,
// a button, and the SlidingButton that slides it in and out.
#pragma once

#include <memory>
#include <string>

#include "engine/graphics/sprite.h"
#include "engine/math/color.h"
#include "game/ui/sliding_button.h"

namespace engine {
class Transform;
}

namespace game {

// On `panel`, for a panel sliding in from `side`, hidden until shown.
SlidingButton& BuildEdgeButton(const std::string& name, engine::Transform& panel, SlidingButton::SlidingSide side,
                               engine::Color cloth, std::shared_ptr<const engine::Sprite> icon);

}  // namespace game
