// DebugFigureButton: a button of the debug panel that plays one figure at once.
#pragma once

#include "game/debug/debug_entry_button.h"

namespace game {

class ShadowFigure;

class DebugFigureButton : public DebugEntryButton {
 public:
  ShadowFigure* figure = nullptr;

  // Keeps the entry and writes its name on the button.
  void Init(ShadowFigure* entry);
  void OnClick() override;
};

}  // namespace game
