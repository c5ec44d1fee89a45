// SkyGradient: the sky behind the wall, a vertical gradient from the bottom
// colour at the screen's lower edge to the top colour at its upper edge. Its
// two colours are also reachable by their material names "_TopColor" and
// "_BottomColor", the names the game's sky animates them by.
#pragma once

#include <string_view>

#include "engine/core/component.h"
#include "engine/math/color.h"

namespace engine {

class SkyGradient : public Component {
 public:
  static constexpr std::string_view kTopColorName = "_TopColor";
  static constexpr std::string_view kBottomColorName = "_BottomColor";
  // The sky of a scene that has no SkyGradient.
  static constexpr Color kDefaultTopColor{0.36f, 0.62f, 0.93f, 1.0f};
  static constexpr Color kDefaultBottomColor{0.78f, 0.90f, 1.0f, 1.0f};

  SkyGradient() = default;
  SkyGradient(const SkyGradient& other) = default;

  Color topColor = kDefaultTopColor;
  Color bottomColor = kDefaultBottomColor;

  // The colour called `name`; an unknown name is reported as an error and reads as black.
  Color GetColor(std::string_view name) const;
  // An unknown name is reported as an error and changes nothing.
  void SetColor(std::string_view name, const Color& color);

 private:
  // The field called `name`, or nullptr (reported) when there is none.
  Color SkyGradient::*Field(std::string_view name) const;
};

}  // namespace engine
