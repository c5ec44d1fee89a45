#include "engine/feedback/screen_flash_effect.h"

namespace engine {

void ScreenFlashEffect::OnProgress(float progress) {
  Graphic* const shown = graphic.get();
  if (shown == nullptr) return;
  // Quick to fade at first, then lingering: a flash of light, not a blink.
  const float left = 1.0f - progress;
  shown->color = Color{color.r, color.g, color.b, color.a * left * left};
}

void ScreenFlashEffect::OnEnd() {
  if (Graphic* const shown = graphic.get()) shown->color = Color{color.r, color.g, color.b, 0.0f};
}

}  // namespace engine
