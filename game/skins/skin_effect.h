// SkinEffect: a scene object that changes with the selected skin of one
// category. Until the skins land, this declares what a skin effect offers.
#pragma once

#include <string_view>

#include "engine/core/behaviour.h"

namespace game {

class Skin;

class SkinEffect : public engine::Behaviour {
 public:
  // The category of the skins this effect shows.
  virtual std::string_view skinCategory() const = 0;
  // Shows `skin`, a skin of this effect's category.
  virtual void Apply(const Skin& skin) = 0;
};

}  // namespace game
