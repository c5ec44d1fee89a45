// DebugHandSkinButton: a button of the debug panel that puts one hand skin on
// the hands, stored as the player's choice, locked or not.
#pragma once

#include "game/debug/debug_entry_button.h"

namespace game {

class Skin;

class DebugHandSkinButton : public DebugEntryButton {
 public:
  Skin* skin = nullptr;

  // Keeps the entry and writes its name on the button.
  void Init(Skin* entry);
  void OnClick() override;
};

}  // namespace game
