// DebugHandSkinButton: a button of the debug panel that puts one hand skin on
// the hands, stored as the player's choice, locked or not.
#pragma once

#include <string>

#include "engine/core/behaviour.h"

namespace game {

class Skin;

class DebugHandSkinButton : public engine::Behaviour {
 public:
  Skin* skin = nullptr;

  // Keeps the entry and writes its name on the button.
  void Init(Skin* entry);
  void OnClick();

 protected:
  void Awake() override;

 private:
  void SetLabel(const std::string& text);
};

}  // namespace game
