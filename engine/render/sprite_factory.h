// SpriteFactory: the plain shapes every interface is made of, drawn by code,
// so nothing of them ships as a picture. Shapes are white on transparent, to
// be tinted by the image that shows them. Sizes are in pixels (square unless
// both sides are given); sides below one pixel and proportions out of range
// are refused with std::invalid_argument. Pictures of their own (a game's
// icons) are painted with SpritePainter and the distances of shape_distance.h.
#pragma once

#include <memory>

#include "engine/graphics/sprite.h"

namespace engine {

class SpriteFactory {
 public:
  static std::shared_ptr<const Sprite> Disc(int size);
  // A circle outline whose band is `thickness` (a fraction of the size, in (0, 0.5]).
  static std::shared_ptr<const Sprite> Ring(int size, float thickness);
  // Buttons and panels.
  static std::shared_ptr<const Sprite> RoundedRect(int width, int height, float cornerRadius);
  // At least 3 points; the inner corners at `innerRatio` (in (0, 1)) of the outer ones.
  static std::shared_ptr<const Sprite> Star(int size, int points = 5, float innerRatio = 0.45f);
  // The same star's outline, a band `thickness` of the size wide (in (0, 0.25]):
  // the empty place of a star still to earn.
  static std::shared_ptr<const Sprite> StarOutline(int size, float thickness, int points = 5,
                                                   float innerRatio = 0.45f);
};

}  // namespace engine
