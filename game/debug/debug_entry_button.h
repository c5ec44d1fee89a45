// DebugEntryButton: what every button of the debug panel's lists does alike:
// a click on the button of its object runs OnClick, and the label below it
// shows the entry's name.
#pragma once

#include <string>

#include "engine/core/behaviour.h"

namespace game {

class DebugEntryButton : public engine::Behaviour {
 public:
  // What a click on the button does.
  virtual void OnClick() = 0;

 protected:
  void Awake() override;
  // Writes `text` on the first text below the button, hidden ones included.
  void SetLabel(const std::string& text);
};

}  // namespace game
