// DebugFigureButton: a button of the debug panel that plays one figure at once.
#pragma once

#include <string>

#include "engine/core/behaviour.h"

namespace game {

class ShadowFigure;

class DebugFigureButton : public engine::Behaviour {
 public:
  ShadowFigure* figure = nullptr;

  // Keeps the entry and writes its name on the button.
  void Init(ShadowFigure* entry);
  void OnClick();

 protected:
  void Awake() override;

 private:
  void SetLabel(const std::string& text);
};

}  // namespace game
