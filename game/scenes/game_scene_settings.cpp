/*
 * Turns the designer's JSON into a GameSceneSettings, or into a list of what is wrong with it. The
 * helpers in the unnamed namespace each read one kind of value, and those that judge it add their
 * own error and return nothing. Load runs all the reads before it judges the outcome, so one
 * attempt can report problems from the whole file. Checks that compare two fields follow the
 * reads. The error list decides the result: the optionals are dereferenced only when it has not
 * grown, so a read that fails must always leave an error behind.
 */
#include "game/scenes/game_scene_settings.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "engine/data/json_reader.h"
#include "engine/platform/web_address.h"
#include "game/services/tenjin_controller.h"

namespace game::scenes {

using engine::FieldPresence;
using engine::JsonReader;

namespace {

using ProgressUpdate = GameManager::ProgressUpdateMode;
using ProgressCalculation = GameManager::ProgressCalculation;

// A named value among a few, told as the designer writes it.
template <typename Value, std::size_t N>
std::optional<Value> ReadChoice(const JsonReader& json, std::string_view key,
                                const std::array<std::pair<std::string_view, Value>, N>& choices) {
  // The same text serves the reader's own error and the one for an unknown name. Two choices give:
  // one of "OnEveryFrame", "OnControllerRelease". The comma goes before each name but the first.
  std::string expected = "one of";
  for (std::size_t i = 0; i < N; ++i) expected += fmt::format("{0} \"{1}\"", i == 0 ? "" : ",", choices[i].first);
  const std::optional<std::string> name = json.ReadString(key, FieldPresence::Required, expected);
  if (!name) return std::nullopt;
  // The comparison is exact, so "oneveryframe" is refused like any unknown name.
  for (const auto& [choice, value] : choices)
    if (choice == *name) return value;
  json.AddError(key, fmt::format("expected {0}, found \"{1}\"", expected, *name));
  return std::nullopt;
}

// [{ "time": t, "color": [r, g, b, a] }, ...]: at least one key.
std::optional<engine::Gradient> ReadGradient(const JsonReader& json, std::string_view key) {
  // No list and an empty list are different cases: the first is the reader's failure, the second
  // reads well but gives a gradient nothing to work with, so it needs an error of its own.
  const std::optional<std::vector<JsonReader>> keys = json.ReadObjectList(key, FieldPresence::Required);
  if (!keys) return std::nullopt;
  if (keys->empty()) {
    json.AddError(key,
                  "expected at least one key { \"time\": t, \"color\": "
                  "[r, g, b, a] }, found none");
    return std::nullopt;
  }
  std::vector<engine::GradientColorKey> colors;
  std::vector<engine::GradientAlphaKey> alphas;
  // A bad key does not end the loop, so the keys after it are still checked and reported. The flag
  // then drops the whole gradient instead of building one from the good keys alone.
  bool complete = true;
  for (const JsonReader& entry : *keys) {
    const std::optional<float> time = entry.ReadFraction("time", FieldPresence::Required);
    const std::optional<engine::Color> color = entry.ReadColor("color", FieldPresence::Required);
    if (!time || !color) {
      complete = false;
      continue;
    }
    // Each written key becomes two at the same time: { "time": 0.5, "color": [1, 0, 0, 0.25] }
    // gives a red colour key at 0.5 and an alpha key of 0.25 at 0.5.
    colors.push_back({*color, *time});
    alphas.push_back({color->a, *time});
  }
  if (!complete) return std::nullopt;
  engine::Gradient gradient;
  gradient.SetKeys(std::move(colors), std::move(alphas));
  return gradient;
}

// An ad network's application key: lower-case letters and digits, of the
// length such keys are issued in. Its value is a secret: the error only says
// what was expected.
std::optional<std::string> ReadAdsAppKey(const std::optional<JsonReader>& keys, std::string_view platform) {
  constexpr std::size_t kShortest = 8;
  constexpr std::size_t kLongest = 32;
  // With no object there is no reader to attach an error to; the failure belongs to the read of
  // the object itself.
  if (!keys) return std::nullopt;
  std::optional<std::string> key = keys->ReadString(platform, FieldPresence::Required, "the ad network's app key");
  if (!key) return std::nullopt;
  // Both bounds are inclusive. The letters are compared as plain ranges, so the locale has no say
  // and any other character, a capital included, fails.
  const bool wellFormed = key->size() >= kShortest && key->size() <= kLongest &&
                          std::all_of(key->begin(), key->end(),
                                      [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); });
  if (!wellFormed) {
    keys->AddError(platform, fmt::format("expected {0} to {1} lower-case letters and digits, found {2} characters",
                                         kShortest, kLongest, key->size()));
    return std::nullopt;
  }
  return key;
}

// The hint ladder: three prices that rise step by step, and how long each step shows.
std::optional<HintSettings> ReadHints(const JsonReader& json) {
  // Reads all six fields before judging any, then checks the prices against each other. Nothing
  // comes back unless the whole ladder is usable.
  const std::optional<JsonReader> hints = json.ReadObject("hints", FieldPresence::Required);
  if (!hints) return std::nullopt;
  constexpr std::array<std::string_view, HintSettings::STEP_COUNT> kPrices{"outlinePrice", "ringPrice", "movePrice"};
  // The index is the step: kPrices, this array and HintSettings::prices must keep the same order.
  std::array<std::optional<int>, HintSettings::STEP_COUNT> prices;
  for (std::size_t i = 0; i < kPrices.size(); ++i) prices[i] = hints->ReadCount(kPrices[i], FieldPresence::Required);
  constexpr engine::NumberRange kSeconds{0.0f, 60.0f};
  const auto outlineSeconds = hints->ReadNumber("outlineSeconds", FieldPresence::Required, kSeconds);
  const auto ringSeconds = hints->ReadNumber("ringSeconds", FieldPresence::Required, kSeconds);
  const auto moveSeconds = hints->ReadNumber("moveSeconds", FieldPresence::Required, kSeconds);
  hints->ReportUnknownFields();
  // The three prices are tested one by one, and the loop below dereferences each of them. A
  // further step therefore needs a name in kPrices and a test here.
  if (!prices[0] || !prices[1] || !prices[2] || !outlineSeconds || !ringSeconds || !moveSeconds) return std::nullopt;
  bool usable = true;
  for (std::size_t i = 0; i < kPrices.size(); ++i) {
    // The first price must be at least 1 and each later one at least a coin above the one before.
    // With 10, 10, 30 the second is refused (its floor is 11) and the third passes. A refused
    // price still sets the next floor, so each step is judged against what is written.
    const int floor = i == 0 ? 1 : *prices[i - 1] + 1;
    if (*prices[i] < floor) {
      hints->AddError(kPrices[i], fmt::format("expected a price of at least {0} coins, found {1}", floor, *prices[i]));
      usable = false;
    }
  }
  if (!usable) return std::nullopt;
  HintSettings settings;
  for (std::size_t i = 0; i < kPrices.size(); ++i) settings.prices[i] = *prices[i];
  settings.outlineSeconds = *outlineSeconds;
  settings.ringSeconds = *ringSeconds;
  settings.moveSeconds = *moveSeconds;
  return settings;
}

// Lets Load read a colour from a group that may be absent without testing the group at each call.
std::optional<engine::Color> ReadColor(const std::optional<JsonReader>& group, std::string_view key) {
  return group ? group->ReadColor(key, FieldPresence::Required) : std::nullopt;
}

// A colour as designers quote it, six hexadecimal digits "RRGGBB", opaque.
std::optional<engine::Color> ParseHexColor(std::string_view text) {
  // The length is fixed first, so the three two-digit slices below are always complete.
  if (text.size() != 6) return std::nullopt;
  std::array<float, 3> channels{};
  for (std::size_t c = 0; c < channels.size(); ++c) {
    int byte = 0;
    for (const char digit : text.substr(c * 2, 2)) {
      int value = 0;
      if (digit >= '0' && digit <= '9') value = digit - '0';
      else if (digit >= 'A' && digit <= 'F') value = digit - 'A' + 10;
      else if (digit >= 'a' && digit <= 'f') value = digit - 'a' + 10;
      else return std::nullopt;
      // The high digit comes first: "A0" gives 10, then 10 * 16 + 0 = 160, a channel of about
      // 0.627. Dividing by 255 makes "FF" exactly 1.
      byte = byte * 16 + value;
    }
    channels[c] = static_cast<float>(byte) / 255.0f;
  }
  return engine::Color{channels[0], channels[1], channels[2], 1.0f};
}

// ["RRGGBB", ...]: at least one colour.
std::optional<std::vector<engine::Color>> ReadHexPalette(const std::optional<JsonReader>& group,
                                                         std::string_view key) {
  if (!group) return std::nullopt;
  const std::optional<std::vector<std::string>> entries = group->ReadStringList(key, FieldPresence::Required);
  if (!entries) return std::nullopt;
  if (entries->empty()) {
    group->AddError(key, "expected at least one colour \"RRGGBB\", found none");
    return std::nullopt;
  }
  std::vector<engine::Color> palette;
  // The order of the entries is kept, as circles take their colours by number. Reading stops at
  // the first bad entry, unlike in ReadGradient, so a palette reports one bad colour at a time.
  for (std::size_t i = 0; i < entries->size(); ++i) {
    const std::optional<engine::Color> color = ParseHexColor((*entries)[i]);
    if (!color) {
      // The index counts from 0: a fault in the third colour is named "highContrastPalette[2]".
      group->AddError(fmt::format("{0}[{1}]", key, i),
                      fmt::format("expected a colour of six hexadecimal digits \"RRGGBB\", found \"{0}\"",
                                  (*entries)[i]));
      return std::nullopt;
    }
    palette.push_back(*color);
  }
  return palette;
}

}  // namespace

std::optional<GameSceneSettings> GameSceneSettings::Load(const std::filesystem::path& file,
                                                         std::vector<engine::DataError>& errors) {
  // The caller's list may already hold errors from elsewhere, so success is judged by whether it
  // grew, not by whether it is empty.
  const std::size_t errorsBefore = errors.size();
  const std::optional<JsonReader> json = JsonReader::ParseFile(file, file.generic_string(), errors);
  if (!json) return std::nullopt;

  // Each id maps to itself, so ReadChoice serves purely as a check. The views point at string
  // constants and stay valid until the id is copied into the settings.
  constexpr std::array<std::pair<std::string_view, std::string_view>, 2> modes{{
      {kAllFingersId, kAllFingersId},
      {kOneByOneId, kOneByOneId},
  }};
  constexpr std::array<std::pair<std::string_view, ProgressUpdate>, 2> updates{{
      {"OnEveryFrame", ProgressUpdate::OnEveryFrame},
      {"OnControllerRelease", ProgressUpdate::OnControllerRelease},
  }};
  constexpr std::array<std::pair<std::string_view, ProgressCalculation>, 2> calculations{{
      {"FingerPosition", ProgressCalculation::FingerPosition},
      {"ShadowFilling", ProgressCalculation::ShadowFilling},
  }};
  // From here on a failed read does not return early; it leaves an empty optional and the next
  // field is read all the same.
  const auto gameplayMode = ReadChoice(*json, "gameplayMode", modes);
  const auto progressUpdate = ReadChoice(*json, "progressUpdate", updates);
  const auto progressCalculation = ReadChoice(*json, "progressCalculation", calculations);
  const auto snapFingers = json->ReadBool("snapFingers", FieldPresence::Required);
  // Metres on the wall: a fingertip snaps from a few centimetres, never from across the room.
  const auto snapThreshold = json->ReadNumber("snapThreshold", FieldPresence::Required, {0.0f, 1.0f});
  const auto coloredControllers = json->ReadBool("coloredControllers", FieldPresence::Required);

  const auto circles = json->ReadObject("circles", FieldPresence::Required);
  const auto circleIdle = ReadColor(circles, "idleColor");
  const auto circleHeld = ReadColor(circles, "heldColor");
  // ReadGradient takes a reader and not an optional one, so the missing group is dealt with here.
  // The colour helpers make that test themselves.
  const auto circleGradient = circles ? ReadGradient(*circles, "gradient") : std::nullopt;
  const auto circlePalette = ReadHexPalette(circles, "highContrastPalette");

  // The tone from two octaves below A3 to two above A5: always heard, never shrill.
  constexpr engine::NumberRange kGuideHertz{55.0f, 1760.0f};
  const auto guide = json->ReadObject("guide", FieldPresence::Required);
  const auto guideLow = guide ? guide->ReadNumber("lowHertz", FieldPresence::Required, kGuideHertz) : std::nullopt;
  const auto guideHigh = guide ? guide->ReadNumber("highHertz", FieldPresence::Required, kGuideHertz) : std::nullopt;
  const auto guideFar =
      guide ? guide->ReadNumber("farDistance", FieldPresence::Required, {0.0f, 1.0f}) : std::nullopt;
  const auto guideVolume = guide ? guide->ReadFraction("volume", FieldPresence::Required) : std::nullopt;
  const auto guideChimeVolume = guide ? guide->ReadFraction("chimeVolume", FieldPresence::Required) : std::nullopt;
  // Long enough to keep a start or a stop from clicking, short enough to follow a grab.
  const auto guideRamp =
      guide ? guide->ReadNumber("rampSeconds", FieldPresence::Required, {0.01f, 0.5f}) : std::nullopt;

  const auto gauge = json->ReadObject("gauge", FieldPresence::Required);
  const auto gaugeGradient = gauge ? ReadGradient(*gauge, "gradient") : std::nullopt;
  const auto gaugeBackground = ReadColor(gauge, "backgroundColor");

  const auto dots = json->ReadObject("dots", FieldPresence::Required);
  const auto dotActive = ReadColor(dots, "activeColor");
  const auto dotInactive = ReadColor(dots, "inactiveColor");
  const auto dotHighlight = ReadColor(dots, "highlightColor");

  const auto label = json->ReadObject("perfectLabel", FieldPresence::Required);
  const auto labelColor = ReadColor(label, "color");
  const auto labelOutline = ReadColor(label, "outlineColor");

  const auto sky = json->ReadObject("sky", FieldPresence::Required);
  const auto skyTop = ReadColor(sky, "_TopColor");
  const auto skyBottom = ReadColor(sky, "_BottomColor");
  const auto wallColor = json->ReadColor("wallColor", FieldPresence::Required);
  const auto aboutPageUrl = json->ReadString("aboutPageUrl", FieldPresence::Required, "an http or https address");
  const auto attributionApiKey = json->ReadString("attributionApiKey", FieldPresence::Required,
                                                   "the attribution service's API key");
  const std::optional<JsonReader> adsAppKeys = json->ReadObject("adsAppKeys", FieldPresence::Required);
  const auto adsAndroidAppKey = ReadAdsAppKey(adsAppKeys, "android");
  const auto adsIosAppKey = ReadAdsAppKey(adsAppKeys, "ios");
  const auto hints = ReadHints(*json);
  // No list of known names is passed in, so this stays behind the last read of a top-level field.
  json->ReportUnknownFields();

  // The range in the read above starts at 0, and this test shuts 0 itself out. Written as "not
  // above", it would also refuse a value that is not a number. Like the checks below, it runs only
  // when the values it needs were read, so an absent field gets no second error.
  if (snapThreshold && !(*snapThreshold > 0.0f))
    json->AddError("snapThreshold", fmt::format("expected a distance above 0, found {0}", *snapThreshold));
  // The tone rises as the fingertip nears its target.
  if (guideLow && guideHigh && !(*guideHigh > *guideLow))
    guide->AddError("highHertz", fmt::format("expected a pitch above lowHertz ({0}), found {1}", *guideLow, *guideHigh));
  // With a snapThreshold of 0.1 a farDistance of 0.1 is refused and 0.4 passes, which leaves a
  // stretch between the two for the tone to change over. A value in guideFar means the guide
  // object was read, so guide can be dereferenced here.
  if (guideFar && snapThreshold && !(*guideFar > *snapThreshold))
    guide->AddError("farDistance",
                    fmt::format("expected a distance beyond snapThreshold ({0}), found {1}", *snapThreshold, *guideFar));
  if (aboutPageUrl) {
    // An empty text means there is no problem; anything else is used as the error message as it
    // stands.
    if (const std::string problem = engine::WebAddressProblem(*aboutPageUrl); !problem.empty())
      json->AddError("aboutPageUrl", problem);
  }
  // The key is a secret: the error tells its length, never its characters.
  if (attributionApiKey && !TenjinController::IsApiKey(*attributionApiKey))
    json->AddError("attributionApiKey",
                   fmt::format("expected {0} capital letters and digits, found {1} characters of another form",
                               TenjinController::API_KEY_LENGTH, attributionApiKey->size()));
  // All the dereferences below rest on this line. A new required field must add an error whenever
  // its optional stays empty, or an empty optional would be read here.
  if (errors.size() != errorsBefore) return std::nullopt;

  GameSceneSettings settings;
  // The view is copied into a string the settings own.
  settings.gameplayMode = std::string(*gameplayMode);
  settings.progressUpdate = *progressUpdate;
  settings.progressCalculation = *progressCalculation;
  settings.snapFingers = *snapFingers;
  settings.snapThreshold = *snapThreshold;
  settings.coloredControllers = *coloredControllers;
  settings.circleIdleColor = *circleIdle;
  settings.circleHeldColor = *circleHeld;
  settings.circleGradient = *circleGradient;
  settings.circleHighContrastPalette = *circlePalette;
  // The order is low pitch, high pitch, far distance: three plain numbers that would compile just
  // as well if swapped.
  settings.guidePitch = GuidePitch{*guideLow, *guideHigh, *guideFar};
  settings.guideVolume = *guideVolume;
  settings.guideChimeVolume = *guideChimeVolume;
  settings.guideRampSeconds = *guideRamp;
  settings.gaugeGradient = *gaugeGradient;
  settings.gaugeBackgroundColor = *gaugeBackground;
  settings.dotActiveColor = *dotActive;
  settings.dotInactiveColor = *dotInactive;
  settings.dotHighlightColor = *dotHighlight;
  settings.perfectLabelColor = *labelColor;
  settings.perfectLabelOutlineColor = *labelOutline;
  settings.skyTopColor = *skyTop;
  settings.skyBottomColor = *skyBottom;
  settings.wallColor = *wallColor;
  settings.aboutPageUrl = *aboutPageUrl;
  settings.attributionApiKey = *attributionApiKey;
  settings.adsAndroidAppKey = *adsAndroidAppKey;
  settings.adsIosAppKey = *adsIosAppKey;
  settings.hints = *hints;
  return settings;
}

}  // namespace game::scenes
