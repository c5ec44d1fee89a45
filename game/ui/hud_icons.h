// HudIcons: the game's own icons, drawn by code in the engine's flat style
// (SpritePainter), so the game ships no hand-drawn pictures. Icons are white
// on transparent, to be tinted by the image that shows them; the coin has its
// own gold and the pointing hand its own dark edge, as a cursor is shown
// untinted. Sizes are in pixels, square; a size below one pixel is refused
// with std::invalid_argument naming the icon.
#pragma once

#include <memory>

#include "engine/graphics/sprite.h"

namespace game {

class HudIcons {
 public:
  static std::shared_ptr<const engine::Sprite> Coin(int size);
  static std::shared_ptr<const engine::Sprite> Lock(int size);
  static std::shared_ptr<const engine::Sprite> ThumbsUp(int size);
  // The pointer's picture: a white hand with a dark edge, its index finger
  // up and the fingertip at the middle of the top edge (the hot spot).
  static std::shared_ptr<const engine::Sprite> PointingHand(int size);
  // The settings button's cog: eight teeth round a hollow hub.
  static std::shared_ptr<const engine::Sprite> Gear(int size);
  // The reset button's arrow, going round anticlockwise nearly a full turn.
  static std::shared_ptr<const engine::Sprite> CircularArrow(int size);
  // The hint button's light bulb: a round glass narrowing to a neck, two
  // bands of its screw base under it, and short rays above.
  static std::shared_ptr<const engine::Sprite> LightBulb(int size);
  // A loudspeaker with sound waves when `on`, with a cross beside it when not.
  static std::shared_ptr<const engine::Sprite> Speaker(int size, bool on);
  // A phone shaking (lines either side) when `on`, struck through when not.
  static std::shared_ptr<const engine::Sprite> Vibration(int size, bool on);
  // A pack page's play button: a triangle pointing right, its corners rounded,
  // its weight set a little right of the middle so it looks centred.
  static std::shared_ptr<const engine::Sprite> PlayTriangle(int size);
  // The rewarded video's sign: a film camera, its body with a lens and two
  // reels on top, turned right.
  static std::shared_ptr<const engine::Sprite> VideoCamera(int size);
};

}  // namespace game
