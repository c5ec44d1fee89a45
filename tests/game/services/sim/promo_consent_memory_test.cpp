// The plug-in's memory of the consent answer: what the stored settings hold
// under its key becomes the answer a new run's plug-in starts with, and a
// value that is neither answer is reported and asked again.
#include "game/services/sim/promo_consent_memory.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/settings/stored_settings.h"
#include "tests/support/engine_test.h"

namespace game::sim {
namespace {

struct RecallCase {
  const char* what;
  std::optional<std::string> stored;
  bool answered;
  bool accepted;
  bool warned;
};

class PromoConsentMemoryTest : public engine::testing::EngineTest,
                               public ::testing::WithParamInterface<RecallCase> {};

TEST_P(PromoConsentMemoryTest, RecallsTheStoredAnswerIntoThePluginsSettings) {
  const RecallCase& c = GetParam();
  if (c.stored) engine::StoredSettings::SetString(PromoConsentMemory::KEY, *c.stored);
  PromoPluginSettings given;
  given.answerDelay = 3.0;
  const PromoPluginSettings recalled = PromoConsentMemory::Recall(given);
  EXPECT_EQ(recalled.consentAnswered, c.answered) << c.what;
  EXPECT_EQ(recalled.consentAccepted, c.accepted) << c.what;
  EXPECT_EQ(recalled.answerDelay, 3.0) << "the other settings pass through";
  EXPECT_EQ(log.Contains(engine::log::Level::Warning, "PromoPluginConsent: expected \"accepted\" or \"refused\""),
            c.warned)
      << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Stored, PromoConsentMemoryTest,
    ::testing::Values(RecallCase{"Nothing", std::nullopt, false, false, false},
                      RecallCase{"Accepted", "accepted", true, true, false},
                      RecallCase{"Refused", "refused", true, false, false},
                      RecallCase{"Garbled", "yes please", false, false, true},
                      RecallCase{"Empty", "", false, false, true}),
    [](const auto& testCase) { return std::string(testCase.param.what); });

}  // namespace
}  // namespace game::sim
