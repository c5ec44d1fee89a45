/*
 * Works straight on the stored settings and holds no state of its own; RecordBought uses up the
 * free hint, after which Price charges from the settings' table.
 */
#include "game/hints/hint_ledger.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/settings/stored_settings.h"

namespace game {

std::string HintLedger::StepKey(const std::string& figure) { return fmt::format("{0}_{1}", "HintStep", figure); }

int HintLedger::BoughtStep(const std::string& figure) {
  return std::clamp(engine::StoredSettings::GetInt(StepKey(figure), 0), 0, HintSettings::STEP_COUNT);
}

void HintLedger::RecordBought(const std::string& figure, int step) {
  engine::StoredSettings::SetInt(StepKey(figure), std::max(BoughtStep(figure), step));
  engine::StoredSettings::SetInt(FREE_HINT_USED_KEY, 1);
}

bool HintLedger::freeHintUsed() { return engine::StoredSettings::GetInt(FREE_HINT_USED_KEY, 0) != 0; }

int HintLedger::Price(const HintSettings& settings, int step) {
  if (!freeHintUsed()) return 0;
  // Steps count from 1 and the array from 0: step 2 reads prices[1], and step 9 is held to the
  // last price.
  const int index = std::clamp(step, 1, HintSettings::STEP_COUNT) - 1;
  return settings.prices[static_cast<std::size_t>(index)];
}

}  // namespace game
