// HandControl: which fingers of one hand the player drags; each controllable
// finger gets a circle.
#pragma once

#include <array>

namespace game {

struct HandControl {
  bool thumbControl = true;
  bool indexControl = true;
  bool middleControl = true;
  bool ringControl = true;
  bool pinkieControl = true;

  // The five flags, thumb first.
  std::array<bool, 5> controls() const {
    return {thumbControl, indexControl, middleControl, ringControl, pinkieControl};
  }
  // False for an index outside 0 to 4.
  bool IsControllable(int index) const { return index >= 0 && index < 5 && controls()[static_cast<std::size_t>(index)]; }
  int ControllablesCount() const {
    int count = 0;
    for (const bool c : controls()) count += c ? 1 : 0;
    return count;
  }
};

}  // namespace game
