// Skin: a look the player can unlock and select, and SkinHand, the skins that
// dress the hands. Skins are data assets shared for the whole run.
#pragma once

#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/graphics/material.h"

namespace game {

class Skin : public engine::Object {
 public:
  std::string id;  // unique; the stored keys are made from it
};

class SkinHand : public Skin {
 public:
  std::shared_ptr<const engine::Material> handMaterial;  // put on the hand renderers
};

}  // namespace game
