// The stand-ins' data file: the shipped one loads, every field is optional,
// and each wrong value is refused by the field's name.
#include "game/services/sim/stand_in_settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/services/orvell_promo_args.h"
#include "tests/support/temporary_folder.h"

namespace game::sim {
namespace {

namespace fs = std::filesystem;

// Feeds JSON to StandInSettings::Load and checks both of its outputs: the optional it returns and
// the error list it fills through a reference. The text is either the shipped file, found in the
// same folder as the path in KAGEE_SHADOW_SETUP, or a literal that LoadText writes to a temporary
// folder first. The tests go from a file that loads, through an empty object and one with all its
// fields set, to single wrong values that must each yield no settings and one error.
const fs::path kShippedFile = fs::path(KAGEE_SHADOW_SETUP).parent_path() / "services.json";

std::optional<StandInSettings> LoadText(const std::string& text, std::vector<engine::DataError>& errors) {
  const engine::testing::TemporaryFolder folder;
  const fs::path file = folder / "services.json";
  // The stream is a temporary, so it is flushed and closed at the end of this statement. A named
  // stream would still be open during Load, and text this short could still sit in its buffer.
  std::ofstream(file) << text;
  return StandInSettings::Load(file, errors);
}

TEST(StandInSettingsTest, TheShippedFileLoadsAndAnEmptyOneKeepsEveryDefault) {
  std::vector<engine::DataError> errors;
  const std::optional<StandInSettings> shipped = StandInSettings::Load(kShippedFile, errors);
  // Stops the test on failure, because the next lines dereference the optional.
  ASSERT_TRUE(shipped) << engine::JoinErrors(errors);
  EXPECT_EQ(shipped->promotion.promotionResult, orvell::OnPromotionResultArgs::PROMOTION_LOADED);
  EXPECT_TRUE(shipped->ads.enabled);

  const std::optional<StandInSettings> empty = LoadText("{}", errors);
  ASSERT_TRUE(empty) << engine::JoinErrors(errors);
  // Compared with a default-built object rather than with literals, so changing a default needs no
  // edit here. One field is sampled from each of the three sections.
  const StandInSettings defaults;
  EXPECT_EQ(empty->remoteConfigsDelay, defaults.remoteConfigsDelay);
  EXPECT_EQ(empty->ads.latency, defaults.ads.latency);
  EXPECT_EQ(empty->promotion.answerDelay, defaults.promotion.answerDelay);
}

TEST(StandInSettingsTest, ReadsEveryField) {
  std::vector<engine::DataError> errors;
  // Within "ads" no two numbers are equal, so a loader that mixed up two of those fields would
  // fail below. The fractions 0.25, 0.5 and 0.75 are exact in binary, which is why plain equality
  // works.
  const std::optional<StandInSettings> settings = LoadText(R"({
    "remoteConfigs": { "delay": 4 },
    "promotion": { "result": "PROMOTION_FAILED_UNDEFINED_ERROR", "answerDelay": 0.25,
                   "consentCountry": false, "squareUrl": "https://example.com/sq" },
    "ads": { "enabled": false, "latency": 2, "fillRate": { "interstitial": 0.5, "rewardedVideo": 0.25, "banner": 0 },
             "interstitialCloseDelay": 1, "rewardedVideoLength": 7, "rewardOrder": "CloseThenReward",
             "lateRewardDelay": 0.75, "seed": 9 }
  })", errors);
  ASSERT_TRUE(settings) << engine::JoinErrors(errors);
  EXPECT_EQ(settings->remoteConfigsDelay, 4.0);
  EXPECT_EQ(settings->promotion.promotionResult, orvell::OnPromotionResultArgs::PROMOTION_FAILED_UNDEFINED_ERROR);
  EXPECT_EQ(settings->promotion.answerDelay, 0.25);
  EXPECT_FALSE(settings->promotion.inConsentCountry);
  EXPECT_EQ(settings->promotion.squareUrl, "https://example.com/sq");
  EXPECT_FALSE(settings->ads.enabled);
  EXPECT_EQ(settings->ads.latency, 2.0);
  EXPECT_EQ(settings->ads.interstitialFillRate, 0.5);
  EXPECT_EQ(settings->ads.rewardedFillRate, 0.25);
  EXPECT_EQ(settings->ads.bannerFillRate, 0.0);
  EXPECT_EQ(settings->ads.interstitialCloseDelay, 1.0);
  EXPECT_EQ(settings->ads.rewardedVideoLength, 7.0);
  EXPECT_EQ(settings->ads.rewardOrder, AdNetworkSettings::RewardOrder::CloseThenReward);
  EXPECT_EQ(settings->ads.lateRewardDelay, 0.75);
  EXPECT_EQ(settings->ads.seed, 9u);
}

TEST(StandInSettingsTest, RefusesAWrongValueByItsField) {
  // `field` is the dotted path from the root of the JSON, as the error has to spell it.
  struct Case {
    const char* text;
    const char* field;
  };
  // Each text holds exactly one fault, which the count of one error below depends on. A misspelt
  // key such as "latncy" counts as a fault too: it is refused, not ignored.
  const Case cases[] = {
      {R"({"remoteConfigs": {"delay": -1}})", "remoteConfigs.delay"},
      {R"({"promotion": {"result": "__PROMOTION_GDPR_ACCEPTED"}})", "promotion.result"},
      {R"({"promotion": {"answerDelay": 600}})", "promotion.answerDelay"},
      {R"({"promotion": {"squareUrl": "file:///etc/passwd"}})", "promotion.squareUrl"},
      {R"({"ads": {"fillRate": {"banner": 1.5}}})", "ads.fillRate.banner"},
      {R"({"ads": {"rewardOrder": "Never"}})", "ads.rewardOrder"},
      {R"({"ads": {"enabled": "no"}})", "ads.enabled"},
      {R"({"ads": {"latncy": 1}})", "ads.latncy"},
      {R"({"ads": {"seed": -3}})", "ads.seed"},
  };
  for (const Case& c : cases) {
    // A new list for each case, otherwise the errors of earlier cases would add to the count.
    std::vector<engine::DataError> errors;
    EXPECT_FALSE(LoadText(c.text, errors)) << c.text;
    // Guards errors[0] below. Unlike the EXPECT above it, a failure here ends the whole test, so
    // the remaining cases do not run.
    ASSERT_EQ(errors.size(), 1u) << c.text << "\n" << engine::JoinErrors(errors);
    EXPECT_NE(errors[0].ToString().find(c.field), std::string::npos) << errors[0].ToString();
  }
}

}  // namespace
}  // namespace game::sim
