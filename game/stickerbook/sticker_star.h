// StickerStar: one star under a sticker (and on the polaroid): an empty star
// and a filled one, one of them shown. On a locked page the whole star hides.
#pragma once

#include "engine/core/behaviour.h"

namespace engine {
class GameObject;
}

namespace game {

class StickerStar : public engine::Behaviour {
 public:
  // ---- Set by the scene -------------------------------------------------------
  engine::GameObject* locked = nullptr;    // the empty star
  engine::GameObject* unlocked = nullptr;  // the filled star

  // Filled when `unlocked`, empty otherwise.
  void SetUnlocked(bool unlocked);
  // The star shows only on an unlocked page.
  void SetPackUnlocked(bool unlocked);
};

}  // namespace game
