// DebugHandSkinList: the debug panel's list of every hand skin, in the skin
// manager's order, one button each.
#pragma once

#include "engine/core/behaviour.h"

namespace game {

class DebugHandSkinList : public engine::Behaviour {
 protected:
  // Before the first frame, so the buttons are there when the panel opens.
  void Start() override;
};

}  // namespace game
