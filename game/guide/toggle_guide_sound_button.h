// ToggleGuideSoundButton: the settings panel's "Guide sound": switches the
// scene's GuideSound on and off. Without one in the scene it reads off and
// changes nothing but what it stores.
#pragma once

#include "game/ui/toggle_button.h"

namespace game {

class ToggleGuideSoundButton : public ToggleButton {
 public:
  bool GetValue() const override;
  void SetValue(bool value) override;
};

}  // namespace game
