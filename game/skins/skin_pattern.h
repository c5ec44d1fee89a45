// SkinPattern: the patterns a hand skin can wear, painted by code into a
// square tile that repeats seamlessly both ways (the capsule pass wraps it
// round every finger). Each is painted from two colours: the skin's base
// colour and its accent.
//
//   Plain     no tile: the base colour alone
//   Stripes   diagonal bands of the accent
//   Dots      round dots of the accent in staggered rows
//   Checks    a chequerboard of the two
//   TwoTone   base on one side of each finger, accent on the other, blended
//             round it (one tile goes once round)
//   Marble    accent veins winding through the base
//   Brushed   fine streaks along the finger, for metal
//   Glitter   sparkling specks of the accent
//   Starry    a night of the base with a haze of the accent and white stars
//
// The same kind and colours always paint the same tile.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/graphics/texture2d.h"
#include "engine/math/color.h"

namespace game {

enum class SkinPatternKind { Plain, Stripes, Dots, Checks, TwoTone, Marble, Brushed, Glitter, Starry };

struct SkinPattern {
  static constexpr int kTileSize = 64;  // pixels a side

  SkinPatternKind kind = SkinPatternKind::Plain;
  engine::Color base = engine::Color::white;
  engine::Color accent = engine::Color::black;

  // The kind named as in the skins file ("stripes", "twoTone", ...); nothing
  // for another name.
  static std::optional<SkinPatternKind> KindNamed(std::string_view name);
  // The names KindNamed knows, for an error message.
  static std::string KindNames();

  // The tile, named `name`; nullptr for Plain.
  std::shared_ptr<const engine::Texture2D> Paint(std::string name) const;
};

}  // namespace game
