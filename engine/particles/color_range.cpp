/*
 * Picks a start colour, with one random draw shared by all channels.
 */
#include "engine/particles/color_range.h"

#include "engine/random/random.h"

namespace engine {

Color ColorRange::Pick() const { return isConstant() ? min : Color::Lerp(min, max, Random::value()); }

}  // namespace engine
