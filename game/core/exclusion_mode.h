// ExclusionMode: how a RandomExhaust reads its exclusionNumber.
#pragma once

namespace game {

enum class ExclusionMode : int {
  // exclusionNumber elements stay open to the draw; every other recently
  // picked one is kept out.
  FixedRandomizedElmts = 0,
  // exclusionNumber recently picked elements are kept out.
  FixedExcludedElmts = 1,
};

}  // namespace game
