// ScreenFlashEffect: the screen flashes a colour. A graphic laid over the
// screen (an image that takes no touch) shows `color`, at its full alpha as
// the flash begins, fading to clear over the duration. The graphic is the
// flash's own: clear except while a flash shows, and clear again after.
#pragma once

#include "engine/core/ref.h"
#include "engine/feedback/feedback_effect.h"
#include "engine/math/color.h"
#include "engine/ui/graphic.h"

namespace engine {

class ScreenFlashEffect final : public FeedbackEffect {
 public:
  Ref<Graphic> graphic;
  Color color = Color::white;  // its alpha is the flash's brightest

 protected:
  void OnProgress(float progress) override;
  void OnEnd() override;
};

}  // namespace engine
