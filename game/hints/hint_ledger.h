// HintLedger: what the player has bought of the hint ladder, in the stored
// settings. Each figure keeps the highest step bought for it under
// "HintStep_<figure>", so a reset of the figure or a relaunch never charges
// twice for a step; "FreeHintUsed" marks the one free hint of the whole game
// as taken.
#pragma once

#include <string>

#include "game/hints/hint_settings.h"

namespace game {

class HintLedger {
 public:
  static constexpr const char* FREE_HINT_USED_KEY = "FreeHintUsed";

  // "HintStep_<figure>".
  static std::string StepKey(const std::string& figure);
  // The highest step bought for `figure`: 0 for none, at most STEP_COUNT (a
  // damaged store's value reads within that range).
  static int BoughtStep(const std::string& figure);
  // Step `step` bought for `figure`; the free hint is taken with it.
  static void RecordBought(const std::string& figure, int step);
  static bool freeHintUsed();
  // What step `step` costs now: nothing while the free hint is left.
  static int Price(const HintSettings& settings, int step);
};

}  // namespace game
