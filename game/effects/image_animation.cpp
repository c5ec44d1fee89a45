#include "game/effects/image_animation.h"

#include "engine/core/game_object.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"

namespace game {

void ImageAnimation::Awake() {
  image = GetComponent<engine::Image>();
  lastFrameChange = std::numeric_limits<float>::lowest();
  // A float division: at 6 a second a frame lasts a sixth of a second, not
  // 0 (as whole numbers would have it). No frames a second: no page ever turns.
  secondsPerFrame = framesPerSecond > 0 ? 1.0f / static_cast<float>(framesPerSecond)
                                        : std::numeric_limits<float>::infinity();
}

void ImageAnimation::Start() { ShowFrame(); }

float ImageAnimation::currentTime() const {
  return static_cast<float>(timeScaleIndependant ? engine::Time::realtimeSinceStartup() : engine::Time::time());
}

void ImageAnimation::Update() {
  const int count = static_cast<int>(sprites.size());
  if (!loop && index >= count) return;  // played through
  if (currentTime() < lastFrameChange + secondsPerFrame) return;
  ++index;
  if (index >= count) {
    if (loop) index = 0;
    if (destroyOnEnd) {
      engine::Destroy(gameObject());
      return;
    }
    if (!loop) return;  // the last frame stays
  }
  ShowFrame();
}

void ImageAnimation::ShowFrame() {
  if (image != nullptr && index >= 0 && index < static_cast<int>(sprites.size()))
    image->sprite = sprites[static_cast<std::size_t>(index)];
  lastFrameChange = currentTime();
}

}  // namespace game
