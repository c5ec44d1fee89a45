// HandInitialSetting: the start rotations of all five fingers of a hand.
#pragma once

#include <array>
#include <optional>

#include "game/content/finger_initial_setting.h"
#include "game/content/hand_side.h"

namespace game {

struct HandInitialSetting {
  HandInitialSetting() = default;
  HandInitialSetting(FingerInitialSetting thumb, FingerInitialSetting index, FingerInitialSetting middle,
                     FingerInitialSetting ring, FingerInitialSetting pinkie)
      : thumbSetting(thumb), indexSetting(index), middleSetting(middle), ringSetting(ring), pinkieSetting(pinkie) {}

  // The five settings, thumb first. Built on first read and kept: later
  // changes of the five fields do not show here.
  const std::array<FingerInitialSetting, 5>& fingers() const {
    if (!_fingers) _fingers = std::array{thumbSetting, indexSetting, middleSetting, ringSetting, pinkieSetting};
    return *_fingers;
  }
  const FingerInitialSetting& GetFingerSetting(Finger finger) const { return GetFingerSetting(static_cast<int>(finger)); }
  const FingerInitialSetting& GetFingerSetting(int index) const { return fingers().at(static_cast<std::size_t>(index)); }

  FingerInitialSetting thumbSetting, indexSetting, middleSetting, ringSetting, pinkieSetting;

 private:
  mutable std::optional<std::array<FingerInitialSetting, 5>> _fingers;
};

}  // namespace game
