// TweenAdditions: the game's own tween helpers.
//
// FadeToSprite cross-fades an image to another sprite: the sprite becomes the
// image's second one ("_SecondTex") and its blending ("_Blending") goes from
// where it stands to 1 over `duration`, with the tweens' default easing; at
// the end the sprite is the image's own and the blending is back at 0. A fade
// asked for while one runs first lands the one running, so the last sprite
// asked for is the one that stays.
#pragma once

#include <memory>

#include "engine/tween/tween.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace game {

class TweenAdditions {
 public:
  static engine::Tween FadeToSprite(engine::Image& image, std::shared_ptr<const engine::Sprite> toSprite,
                                    float duration);
  // Lands the image's running fade at once, if any: for whoever sets its
  // sprite outright, so that no fade ends later over it.
  static void CompleteFadeToSprite(engine::Image& image);
};

}  // namespace game
