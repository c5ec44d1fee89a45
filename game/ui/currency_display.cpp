#include "game/ui/currency_display.h"

#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/math/mathf.h"
#include "engine/time/time.h"
#include "engine/ui/text.h"
#include "game/persistence/stats_manager.h"

namespace game {

void CurrencyDisplay::Awake() {
  currencyLbl = GetComponent<engine::Text>();
  if (currencyLbl == nullptr)
    engine::log::Error("CurrencyDisplay '{0}': no Text on its object; the coins are not shown", gameObject().name());
}

void CurrencyDisplay::Start() {
  if (const StatsManager* stats = StatsManager::instance()) SetCurrency(stats->currency(), true);
}

void CurrencyDisplay::Update() {
  const StatsManager* stats = StatsManager::instance();
  if (stats == nullptr) return;
  if (stats->currency() != currencyAmount) SetCurrency(stats->currency(), false);
}

void CurrencyDisplay::SetCurrency(int amount, bool force) {
  if (force) {
    currencyAmountFloat = static_cast<float>(amount);
    currencyAmount = amount;
  } else {
    // Lerp clamps the factor: a long frame lands on the balance, never past it.
    currencyAmountFloat = engine::Lerp(currencyAmountFloat, static_cast<float>(amount), engine::Time::deltaTime() * speed);
    // Halves go to the even neighbour, as the default rounding mode does.
    currencyAmount = static_cast<int>(std::nearbyint(currencyAmountFloat));
  }
  if (currencyLbl != nullptr) currencyLbl->text = std::to_string(currencyAmount);
}

}  // namespace game
