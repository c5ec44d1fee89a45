// DebugMenu: the hidden testing panel. It stays invisible and takes no touch
// until its debug button has been clicked nbClicksToDisplay times; every
// further nbClicksToDisplay clicks hide and show it again.
#pragma once

#include "game/core/mono_singleton.h"

namespace engine {
class Button;
class CanvasGroup;
}  // namespace engine

namespace game {

class DebugMenu : public MonoSingleton<DebugMenu> {
 public:
  // ---- Set by the scene -------------------------------------------------------
  engine::Button* debugButton = nullptr;  // lies outside the panel, so it takes clicks while the panel is hidden
  int nbClicksToDisplay = 10;             // a count below 1 counts as 1

  // ---- State --------------------------------------------------------------------
  engine::CanvasGroup* canvasGroup = nullptr;  // the panel's, taken or added on creation
  int nbClicks = 0;
  bool isActive = false;

  void SetActive(bool active);
  void OnDebugButtonClick();

 protected:
  void OnAwake() override;
};

}  // namespace game
