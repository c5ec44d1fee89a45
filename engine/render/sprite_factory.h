// SpriteFactory: the interface's artwork, drawn by code in one flat style, so
// the game ships no hand-drawn pictures. Shapes are white on transparent, to
// be tinted by the image that shows them; the coin has its own gold and the
// pointing hand its own dark edge, as a cursor is shown untinted. Sizes are
// in pixels (square unless both sides are given); sides below one pixel are
// refused with std::invalid_argument.
#pragma once

#include <memory>
#include <string>

#include "engine/graphics/sprite.h"

namespace engine {

class SpriteFactory {
 public:
  static std::shared_ptr<const Sprite> Disc(int size);
  // A circle outline whose band is `thickness` (a fraction of the size, in (0, 0.5]).
  static std::shared_ptr<const Sprite> Ring(int size, float thickness);
  // Buttons and panels.
  static std::shared_ptr<const Sprite> RoundedRect(int width, int height, float cornerRadius);
  static std::shared_ptr<const Sprite> Star(int size, int points = 5, float innerRatio = 0.45f);
  static std::shared_ptr<const Sprite> Coin(int size);
  static std::shared_ptr<const Sprite> Lock(int size);
  static std::shared_ptr<const Sprite> ThumbsUp(int size);
  // The pointer's picture: a white hand with a dark edge, its index finger
  // up and the fingertip at the middle of the top edge (the hot spot).
  static std::shared_ptr<const Sprite> PointingHand(int size);
  // The settings button's cog: eight teeth round a hollow hub.
  static std::shared_ptr<const Sprite> Gear(int size);
  // The reset button's arrow, going round anticlockwise nearly a full turn.
  static std::shared_ptr<const Sprite> CircularArrow(int size);
  // A loudspeaker with sound waves when `on`, with a cross beside it when not.
  static std::shared_ptr<const Sprite> Speaker(int size, bool on);
  // A phone shaking (lines either side) when `on`, struck through when not.
  static std::shared_ptr<const Sprite> Vibration(int size, bool on);
};

}  // namespace engine
