#include "game/services/sim/stand_in_settings.h"

#include <fmt/format.h>

#include <array>
#include <string_view>
#include <utility>

#include "engine/data/json_reader.h"
#include "engine/platform/web_address.h"
#include "game/services/orvell_promo_args.h"

namespace game::sim {

using engine::FieldPresence;
using engine::JsonReader;

namespace {

using Result = orvell::OnPromotionResultArgs;
using RewardOrder = AdNetworkSettings::RewardOrder;

// A service answers within a minute or not at all; an ad runs at most as long.
constexpr engine::NumberRange kSeconds{0.0f, 60.0f};

// The promotion results a request can end with: the others are the plug-in's
// own answers (consent, a request already running), never a promotion's.
constexpr std::array<std::pair<std::string_view, int>, 3> kPromotionResults{{
    {"PROMOTION_LOADED", Result::PROMOTION_LOADED},
    {"PROMOTION_LOADED_WITH_VIDEO", Result::PROMOTION_LOADED_WITH_VIDEO},
    {"PROMOTION_FAILED_UNDEFINED_ERROR", Result::PROMOTION_FAILED_UNDEFINED_ERROR},
}};

constexpr std::array<std::pair<std::string_view, RewardOrder>, 3> kRewardOrders{{
    {"RewardThenClose", RewardOrder::RewardThenClose},
    {"CloseThenReward", RewardOrder::CloseThenReward},
    {"CloseOnly", RewardOrder::CloseOnly},
}};

// One of a few names, or nothing (with an error naming them) for any other.
template <typename Value, std::size_t N>
std::optional<Value> ReadChoice(const JsonReader& json, std::string_view key,
                                const std::array<std::pair<std::string_view, Value>, N>& choices) {
  // This text goes both to ReadString and into the error below. For kRewardOrders it becomes: one
  // of "RewardThenClose", "CloseThenReward", "CloseOnly".
  std::string expected = "one of";
  for (std::size_t i = 0; i < N; ++i) expected += fmt::format("{0} \"{1}\"", i == 0 ? "" : ",", choices[i].first);
  const std::optional<std::string> name = json.ReadString(key, FieldPresence::Optional, expected);
  if (!name) return std::nullopt;
  // The match is exact, case included: "closeonly" finds nothing and ends as an error, not
  // silently as the default.
  for (const auto& [choice, value] : choices)
    if (choice == *name) return value;
  json.AddError(key, fmt::format("expected {0}, found \"{1}\"", expected, *name));
  return std::nullopt;
}

template <typename Target, typename Read>
void Take(Target& target, const std::optional<Read>& read) {
  // An empty read keeps the target's default, whether the field was absent or, as in ReadChoice,
  // refused with an error. The cast lets the type that was read differ from the type that is kept.
  if (read) target = static_cast<Target>(*read);
}

void ReadRemoteConfigs(const JsonReader& json, StandInSettings& settings) {
  const std::optional<JsonReader> remote = json.ReadObject("remoteConfigs", FieldPresence::Optional);
  if (remote) Take(settings.remoteConfigsDelay, remote->ReadNumber("delay", FieldPresence::Optional, kSeconds));
}

void ReadPromotion(const JsonReader& json, PromoPluginSettings& promotion) {
  const std::optional<JsonReader> section = json.ReadObject("promotion", FieldPresence::Optional);
  if (!section) return;
  Take(promotion.promotionResult, ReadChoice(*section, "result", kPromotionResults));
  Take(promotion.answerDelay, section->ReadNumber("answerDelay", FieldPresence::Optional, kSeconds));
  Take(promotion.inConsentCountry, section->ReadBool("consentCountry", FieldPresence::Optional));
  if (const std::optional<std::string> url = section->ReadString("squareUrl", FieldPresence::Optional)) {
    // An address with a problem is reported and not kept, so squareUrl holds either its default or
    // an address that passed the check.
    if (const std::string problem = engine::WebAddressProblem(*url); !problem.empty())
      section->AddError("squareUrl", problem);
    else
      promotion.squareUrl = *url;
  }
}

void ReadAds(const JsonReader& json, AdNetworkSettings& ads) {
  const std::optional<JsonReader> section = json.ReadObject("ads", FieldPresence::Optional);
  if (!section) return;
  Take(ads.enabled, section->ReadBool("enabled", FieldPresence::Optional));
  Take(ads.latency, section->ReadNumber("latency", FieldPresence::Optional, kSeconds));
  // The three rates sit in an object of their own, and each is optional there too: with only
  // "banner" given, the other two keep their defaults.
  if (const std::optional<JsonReader> fill = section->ReadObject("fillRate", FieldPresence::Optional)) {
    Take(ads.interstitialFillRate, fill->ReadFraction("interstitial", FieldPresence::Optional));
    Take(ads.rewardedFillRate, fill->ReadFraction("rewardedVideo", FieldPresence::Optional));
    Take(ads.bannerFillRate, fill->ReadFraction("banner", FieldPresence::Optional));
  }
  Take(ads.interstitialCloseDelay, section->ReadNumber("interstitialCloseDelay", FieldPresence::Optional, kSeconds));
  Take(ads.rewardedVideoLength, section->ReadNumber("rewardedVideoLength", FieldPresence::Optional, kSeconds));
  Take(ads.rewardOrder, ReadChoice(*section, "rewardOrder", kRewardOrders));
  Take(ads.lateRewardDelay, section->ReadNumber("lateRewardDelay", FieldPresence::Optional, kSeconds));
  Take(ads.seed, section->ReadCount("seed", FieldPresence::Optional));
}

}  // namespace

std::optional<StandInSettings> StandInSettings::Load(const std::filesystem::path& file,
                                                     std::vector<engine::DataError>& errors) {
  std::optional<JsonReader> json = JsonReader::ParseFile(file, file.string(), errors);
  if (!json) return std::nullopt;
  // Compared with the count at the end, so only errors added by the reading below reject the file,
  // whatever number the count starts from.
  const std::size_t errorsBefore = json->errorCount();
  StandInSettings settings;
  ReadRemoteConfigs(*json, settings);
  ReadPromotion(*json, settings.promotion);
  ReadAds(*json, settings.ads);
  // Comes before the counts are compared, so an unknown field that is reported as an error also
  // rejects the file.
  json->ReportUnknownFields();
  if (json->errorCount() != errorsBefore) return std::nullopt;
  return settings;
}

}  // namespace game::sim
