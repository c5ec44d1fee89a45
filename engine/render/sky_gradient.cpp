/*
 * Resolves the two colour names to a pointer to member, so that one const lookup serves both
 * GetColor, which reads through it, and SetColor, which writes through it.
 */
#include "engine/render/sky_gradient.h"

#include "engine/core/game_object.h"
#include "engine/log/log.h"

namespace engine {

Color SkyGradient::*SkyGradient::Field(std::string_view name) const {
  // The match is exact, case included: "_topcolor" ends in the error below.
  if (name == kTopColorName) return &SkyGradient::topColor;
  if (name == kBottomColorName) return &SkyGradient::bottomColor;
  log::Error("SkyGradient on '{0}' has no colour named '{1}' (it has {2} and {3})", gameObject().name(), name,
             kTopColorName, kBottomColorName);
  return nullptr;
}

Color SkyGradient::GetColor(std::string_view name) const {
  const auto field = Field(name);
  return field != nullptr ? this->*field : Color::black;
}

void SkyGradient::SetColor(std::string_view name, const Color& color) {
  if (const auto field = Field(name)) this->*field = color;
}

}  // namespace engine
