// ShadowAnimal: one subject of a pack, with one sticker in the sticker book.
// Its figures are played one after another as it earns stars.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/graphics/sprite.h"
#include "engine/math/vector.h"

namespace game {

class ShadowPack;
class ShadowFigure;

class ShadowAnimal : public engine::Object {
 public:
  static constexpr std::string_view kTypeName = "ShadowAnimal";  // how logs name the type
  explicit ShadowAnimal(std::string assetName) { name(std::move(assetName)); }

  ShadowPack* pack = nullptr;
  std::shared_ptr<const engine::Sprite> picture;  // the sticker; its name keys the level
  std::vector<ShadowFigure*> figures;              // one per sticker level, in play order
  std::shared_ptr<const engine::Sprite> outline;
  engine::Vector2 pictureOffset{0.0f};
  float pictureScale = 1.0f;
  std::vector<engine::Vector2> starPositions;

  // The asset's name: the subject's identity in the picked history and logs.
  const std::string& id() const { return name(); }
  // Stars earned on this subject: the stored level of its sticker.
  int currentLevel() const;
  // The figure at the subject's star count, the last one past the end;
  // nullptr for a subject without figures (content never has one).
  ShadowFigure* GetCurrentFigure() const;
};

}  // namespace game
