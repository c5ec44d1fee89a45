// HandMaterial: the skin effect on a hand's renderer; it dresses the hand in
// the selected hand skin's material.
#pragma once

#include <string_view>

#include "game/skins/skin_effect.h"

namespace engine {
class MeshRenderer;
}

namespace game {

class HandMaterial : public SkinEffect {
 public:
  static constexpr std::string_view kSkinCategory = "Hand";

  HandMaterial() = default;
  // A copy finds its own renderer on first use.
  HandMaterial(const HandMaterial& other) : SkinEffect(other) {}

  std::string_view skinCategory() const override { return kSkinCategory; }
  // The renderer on the same object, fetched on first use and kept.
  engine::MeshRenderer* renderer();
  // The renderer's shared material becomes the hand skin's material.
  void Apply(const Skin& skin) override;

 private:
  engine::MeshRenderer* _renderer = nullptr;
};

}  // namespace game
