/*
 * Cross-fades an image between two sprites by tweening its blending. The address of that blending
 * marks the fade, so a running one can be found and landed without keeping a handle.
 */
#include "game/ui/tween_additions.h"

#include <utility>

#include "engine/tween/tweens.h"
#include "engine/ui/image.h"

namespace game {
namespace {

// A fade's own target, so that other tweens of the image (its colour) are
// left alone.
const void* FadeOf(const engine::Image& image) { return &image.blending; }

}  // namespace

void TweenAdditions::CompleteFadeToSprite(engine::Image& image) { engine::Tweens::Complete(FadeOf(image)); }

engine::Tween TweenAdditions::FadeToSprite(engine::Image& image, std::shared_ptr<const engine::Sprite> toSprite,
                                           float duration) {
  // Must come before the second sprite is set: landing the old fade runs its completion, which
  // clears the second sprite and puts the blending back to 0.
  CompleteFadeToSprite(image);
  image.secondSprite = toSprite;
  engine::Image* target = &image;
  return engine::Tweens::To([target] { return target->blending; }, [target](float value) { target->blending = value; },
                            1.0f, duration)
      .SetTarget(FadeOf(image))
      .SetLink(image)
      .OnComplete([target, sprite = std::move(toSprite)] {
        target->sprite = sprite;
        target->secondSprite = nullptr;
        target->blending = 0.0f;
      });
}

}  // namespace game
