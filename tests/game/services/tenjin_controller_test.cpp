// The attribution service is connected once, for the game's key, as the
// scene comes up; the key has the service's form, and it never reaches the
// log, neither when used nor when refused.
#include "game/services/tenjin_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "game/services/sim/logged_attribution.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

constexpr const char* kKey = "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345";

TEST(TenjinControllerTest, TakesOnlyThirtyTwoCapitalLettersAndDigitsAsAKey) {
  const std::vector<std::pair<std::string, bool>> cases = {
      {kKey, true},
      {"00000000000000000000000000000000", true},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ01234", false},    // 31
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456", false},  // 33
      {"abcdefghijklmnopqrstuvwxyz012345", false},   // lower case
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ01234-", false},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ 12345", false},
      {"", false},
  };
  for (const auto& [key, valid] : cases) EXPECT_EQ(TenjinController::IsApiKey(key), valid) << key;
}

class TenjinConnectTest : public engine::testing::EngineTest {};

TEST_F(TenjinConnectTest, ConnectsOnceOptedInWhenCreatedAndNeverLogsTheKey) {
  sim::LoggedAttribution attribution;
  LoadTestScene([&](engine::Scene&) {
    TenjinController& tenjin = engine::GameObject::Create("Tenjin").AddComponent<TenjinController>();
    tenjin.sdk = &attribution;
    tenjin.apiKey = kKey;
  });
  Step(3);
  EXPECT_EQ(log.Count("Attribution: connect, user opted in"), 1);
  for (const std::string& line : log.messages()) EXPECT_EQ(line.find("ABCDEFGH"), std::string::npos) << line;
}

}  // namespace
}  // namespace game
