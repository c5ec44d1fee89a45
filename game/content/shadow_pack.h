// ShadowPack: a pack of subjects, unlocked once the player has enough stars
// (or pre-unlocked for good by a rewarded video).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/graphics/sprite.h"
#include "engine/math/color.h"

namespace game {

class ShadowAnimal;

class ShadowPack : public engine::Object {
 public:
  static constexpr std::string_view kTypeName = "ShadowPack";  // how logs name the type
  static constexpr const char* PRE_UNLOCKED_PACK_KEY = "PackPreUnlocked";

  explicit ShadowPack(std::string assetName) { name(std::move(assetName)); }

  std::string id;
  std::string packName;
  std::shared_ptr<const engine::Sprite> packIcon;
  int starsToUnlock = 0;  // also orders the packs in figure selection
  std::shared_ptr<const engine::Sprite> packBackground;
  engine::Color packColor = engine::Color::white;
  std::vector<ShadowAnimal*> animals;  // in authored order

  // "PackPreUnlocked-<id>".
  std::string PreUnlockedPackKey() const;
  void PreUnlock() const;
  // Enough stars in the sticker book, or pre-unlocked once.
  bool IsUnlocked() const;
};

}  // namespace game
