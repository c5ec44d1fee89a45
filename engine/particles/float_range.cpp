/*
 * Settles a range to one number on each call.
 */
#include "engine/particles/float_range.h"

#include "engine/random/random.h"

namespace engine {

float FloatRange::Pick() const { return isConstant() ? min : Random::Range(min, max); }

}  // namespace engine
