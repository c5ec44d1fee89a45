// ColorUtils: colours written as the hexadecimal numbers designers quote.
#pragma once

#include "engine/math/color.h"

namespace game {

class ColorUtils {
 public:
  // 0xRRGGBB to a colour, slightly see-through: the alpha byte is 238, not
  // 255. Only the low three bytes count (integer division truncating toward
  // zero picks each one), so 1746921 (0x1AA7E9) gives the bytes 26, 167, 233.
  static engine::Color FromHex(int hex);
};

}  // namespace game
