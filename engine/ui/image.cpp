/*
 * Guards an image's fill settings so that the origin always exists for the current method and the
 * amount stays within 0 to 1.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/log/log.h"

namespace engine {

int Image::OriginCount(FillMethod method) { return method == FillMethod::Radial360 ? 4 : 2; }

void Image::fillMethod(FillMethod method) {
  fillMethod_ = method;
  // Radial origin 3 becomes 0 under Horizontal, while origin 1 stays. Set the method before the
  // origin, since fillOrigin checks against the method in force.
  if (fillOrigin_ >= OriginCount(method)) fillOrigin_ = 0;
}

void Image::fillOrigin(int origin) {
  if (origin < 0 || origin >= OriginCount(fillMethod_)) {
    log::Error("Image '{0}': fill origin {1} does not exist for this fill method (0 to {2}); kept {3}",
               gameObject().name(), origin, OriginCount(fillMethod_) - 1, fillOrigin_);
    return;
  }
  fillOrigin_ = origin;
}

void Image::fillAmount(float amount) {
  // Tested before the clamp, which would let NaN through.
  if (std::isnan(amount)) {
    log::Error("Image '{0}': fill amount must be a number; kept {1}", gameObject().name(), fillAmount_);
    return;
  }
  fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

}  // namespace engine
