/*
 * Turns an impact into a string literal, or "unknown" for a value outside the enumerators.
 */
#include "engine/haptics/haptic_impact.h"

namespace engine {

const char* ToString(HapticImpact impact) {
  switch (impact) {
    case HapticImpact::Light: return "Light";
    case HapticImpact::Medium: return "Medium";
    case HapticImpact::Heavy: return "Heavy";
  }
  return "unknown";
}

}  // namespace engine
