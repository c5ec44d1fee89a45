// DebugBGSkinList: the debug panel's list of every background of the wall, one
// button each.
#pragma once

#include "engine/core/behaviour.h"

namespace game {

class DebugBGSkinList : public engine::Behaviour {
 protected:
  // Before the first frame, so the buttons are there when the panel opens.
  void Start() override;
};

}  // namespace game
