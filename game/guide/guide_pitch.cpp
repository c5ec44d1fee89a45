/*
 * Turns a distance into a frequency by geometric interpolation between two pitches.
 */
#include "game/guide/guide_pitch.h"

#include <algorithm>
#include <cmath>

namespace game {

float GuidePitch::Hertz(float distance, float snapDistance) const {
  const float span = farDistance - snapDistance;
  const float t = span > 0.0f ? std::clamp((distance - snapDistance) / span, 0.0f, 1.0f)
                              : (distance > snapDistance ? 1.0f : 0.0f);
  // With the defaults and a snap distance of 0.02, a distance of 0.06 gives t = 0.5 and about 381
  // Hz.
  return highHertz * std::pow(lowHertz / highHertz, t);
}

}  // namespace game
