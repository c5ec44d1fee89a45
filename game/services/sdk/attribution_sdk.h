// AttributionSdk: the install-attribution service, as the game uses it: an
// instance for the game's API key, which opts the user in and connects. The
// desktop has LoggedAttribution (game/services/sim/).
#pragma once

#include <string>

namespace game {

class AttributionSdk {
 public:
  virtual ~AttributionSdk() = default;

  // The service as reached with `apiKey`. The key is a secret of the game's:
  // no implementation writes it anywhere.
  virtual AttributionSdk& GetInstance(const std::string& apiKey) = 0;
  virtual void OptIn() = 0;
  virtual void Connect() = 0;
};

}  // namespace game
