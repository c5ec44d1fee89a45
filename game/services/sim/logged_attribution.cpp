#include "game/services/sim/logged_attribution.h"

#include "engine/log/log.h"

namespace game::sim {

// One service answers for every key here; a phone's SDK picks the account by it.
AttributionSdk& LoggedAttribution::GetInstance(const std::string&) { return *this; }

void LoggedAttribution::Connect() {
  engine::log::Info("Attribution: connect, user {0}", optedIn_ ? "opted in" : "not opted in");
}

}  // namespace game::sim
