// ColorRange: a particle's start colour, either one colour or a colour picked
// anew for each particle on the straight line between two. A plain colour
// converts to a constant range.
#pragma once

#include "engine/math/color.h"

namespace engine {

struct ColorRange {
  Color min = Color::white;
  Color max = Color::white;

  constexpr ColorRange(const Color& constant) : min(constant), max(constant) {}  // implicit: a colour reads as a constant
  constexpr ColorRange(const Color& from, const Color& to) : min(from), max(to) {}

  bool isConstant() const { return min == max; }
  // A constant draws nothing from the engine's random generator.
  Color Pick() const;
};

}  // namespace engine
