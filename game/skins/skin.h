// Skin: a look the player can unlock and select, and SkinHand, the skins that
// dress the hands. Skins are data assets shared for the whole run; the skin
// manager of the game scene knows them all and keeps their stored state.
#pragma once

#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/graphics/material.h"
#include "engine/graphics/sprite.h"

namespace game {

class Skin : public engine::Object {
 public:
  std::string id;                                 // unique; the stored keys are made from it
  std::shared_ptr<const engine::Sprite> preview;  // shown on the skin's shop item
  std::string category = "default";               // what the skin dresses, as SkinEffect.skinCategory()
  std::string pool = "default";                   // the shop list that shows the skin

  // Called by the skin manager's initial sequence, once per start.
  virtual void Init() {}
  // Where the skin sorts in the shop: lower first.
  virtual int order() const { return 0; }

  // Unlocks the skin through the scene's skin manager.
  void Unlock();
};

class SkinHand : public Skin {
 public:
  static constexpr const char* CATEGORY = "Hand";
  static constexpr const char* POOL_CLASSIC = "Classic";
  static constexpr const char* POOL_VIP = "VIP";

  SkinHand() { category = CATEGORY; }

  std::shared_ptr<const engine::Material> handMaterial;  // put on the hand renderers
};

}  // namespace game
