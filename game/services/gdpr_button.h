// GdprButton: the settings panel's button that reopens the consent window.
// Outside the consent countries there is nothing to ask, so the button hides
// its own object each time it is enabled.
#pragma once

#include "game/ui/button_controller.h"

namespace game::orvell {

class GdprButton : public ButtonController {
 protected:
  void Awake() override;
  void OnEnable() override;
};

}  // namespace game::orvell
