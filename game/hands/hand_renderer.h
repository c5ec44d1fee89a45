// HandRenderer: keeps a hand's renderer in the material of the selected skin,
// listening to the skin manager itself. A renderer has one skin applier: on
// an object that also has a HandMaterial (the skin effect the hand rig uses),
// this one leaves the renderer to it.
#pragma once

#include "engine/core/behaviour.h"

namespace engine {
class MeshRenderer;
}

namespace game {

class Skin;

class HandRenderer : public engine::Behaviour {
 public:
  engine::MeshRenderer* renderer = nullptr;  // the renderer on the same object, taken on creation

  // The skin manager's selection listener; every selectable skin is a hand skin.
  void OnSkinSelected(const Skin* skin);

 protected:
  void Awake() override;
};

}  // namespace game
