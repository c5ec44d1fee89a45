// Shop: the shop's sliding panel, where the player picks the hands' skin and
// unlocks new ones at random, for coins or for a rewarded video. It sits on
// the panel's sliding menu, and the bag button that opens it lies among its
// children; the button shows and hides by itself as the sticker book's does.
#pragma once

#include "game/core/mono_singleton.h"

namespace game {

class SlidingButton;
class SlidingMenu;

class Shop : public MonoSingleton<Shop> {
 public:
  // ---- Taken on creation ------------------------------------------------------
  SlidingMenu* slidingMenu = nullptr;      // on the shop's object
  SlidingButton* slidingButton = nullptr;  // among its children

  // Slides the shop's panel in or out.
  void Open();
  void Close();
  // Slides the bag button in (to be pressed, or only seen) or out.
  void ShowButton(bool interactable);
  void HideButton();

 protected:
  void OnAwake() override;
};

}  // namespace game
