// OpenURLButton: opens a web page set in the scene in the player's browser.
// Only http and https addresses are handed over; any other is refused and
// the log names the button and the address.
#pragma once

#include <string>

#include "engine/core/behaviour.h"

namespace game {

class OpenURLButton : public engine::Behaviour {
 public:
  // ---- Set by the scene -------------------------------------------------------
  std::string openUrl;

  // The button's click handler.
  void OnClick();

 protected:
  void Awake() override;
};

}  // namespace game
