/*
 * Fills a ShadowFigure from its JSON object. ReadFigure is the way in: it passes nested objects to
 * the helpers here and to the figure setting reader, while images and sounds come through the
 * AssetCache it is handed. A value that cannot be read leaves a default in place and reading goes
 * on, so one pass can report several faults. A figure that comes back is therefore not proof of a
 * good file; the errors added along the way are.
 */
#include "game/content/figure_reader.h"

#include <fmt/format.h>

#include <array>
#include <utility>

#include "engine/animation/animation_asset_loader.h"
#include "game/content/content_ranges.h"
#include "game/content/figure_setting_reader.h"

namespace game {

using engine::FieldPresence;
using engine::JsonReader;

namespace {

// Matched by exact spelling, case included: "Left" is refused.
constexpr std::array<std::pair<const char*, HandSide>, 2> kHandNames{
    {{"left", HandSide::Left}, {"right", HandSide::Right}}};
constexpr std::array<std::pair<const char*, Finger>, kFingerCount> kFingerNames{{{"thumb", Finger::Thumb},
                                                                                 {"index", Finger::Index},
                                                                                 {"middle", Finger::Middle},
                                                                                 {"ring", Finger::Ring},
                                                                                 {"pinkie", Finger::Pinkie}}};

// The value named by the string in `key`, one of `names`.
template <typename Value, std::size_t N>
std::optional<Value> ReadName(const JsonReader& json, std::string_view key,
                              const std::array<std::pair<const char*, Value>, N>& names) {
  // Without a string there is nothing to compare, so the search and its error are skipped.
  const std::optional<std::string> written = json.ReadString(key, FieldPresence::Required);
  if (!written) return std::nullopt;
  std::string known;
  // The list for the error grows while the search runs, so it is complete only when no name
  // matched. For "up" as a hand the message reads: expected one of "left", "right", found "up".
  for (const auto& [name, value] : names) {
    if (*written == name) return value;
    known += fmt::format("{0}\"{1}\"", known.empty() ? "" : ", ", name);
  }
  json.AddError(key, fmt::format("expected one of {0}, found \"{1}\"", known, *written));
  return std::nullopt;
}

// Returns a step even when fields fail: the left hand, the thumb and a zero target stand in for
// what could not be read.
OneByOneStep ReadStep(const JsonReader& json, AssetCache& assets) {
  OneByOneStep step;
  step.hand = ReadName(json, "hand", kHandNames).value_or(step.hand);
  step.finger = ReadName(json, "finger", kFingerNames).value_or(step.finger);
  step.targetPos = json.ReadVector3("targetPos", FieldPresence::Required, kRigPositionRange).value_or(step.targetPos);
  step.targetShadowTexture = assets.ReadSprite(json, "targetShadowTexture", FieldPresence::Required);
  return step;
}

OneByOneSettings ReadOneByOneSettings(const JsonReader& json, AssetCache& assets) {
  OneByOneSettings settings{
      ShadowFigure::DEFAULT_LEFT_ARM_INIT_SETTING, ShadowFigure::DEFAULT_RIGHT_ARM_INIT_SETTING, {}};
  // Leaving the pose out keeps the whole default arm, hand control included. Once the object is
  // present, ReadArmInitialSetting requires a handControl in it, though its other fields may still
  // be absent.
  if (const auto left = json.ReadObject("leftInitialPose", FieldPresence::Optional))
    settings.leftInitialPose = ReadArmInitialSetting(*left, ShadowFigure::DEFAULT_LEFT_ARM_INIT_SETTING);
  if (const auto right = json.ReadObject("rightInitialPose", FieldPresence::Optional))
    settings.rightInitialPose = ReadArmInitialSetting(*right, ShadowFigure::DEFAULT_RIGHT_ARM_INIT_SETTING);
  if (const auto steps = json.ReadObjectList("steps", FieldPresence::Required)) {
    // The mode has nothing to play without a step, so an empty array is an error just as a missing
    // one is.
    if (steps->empty()) json.AddError("steps", "expected at least one step, found an empty array");
    // Appending keeps the file's order, which is the order of play.
    for (const JsonReader& step : *steps) settings.steps.push_back(ReadStep(step, assets));
  }
  return settings;
}

// The shadow animation's file, once it is known to load: a figure whose
// animation cannot be played would leave the hands still at its finish.
std::string ReadShadowAnimation(const JsonReader& json, AssetCache& assets) {
  const std::filesystem::path file =
      assets.ReadFilePath(json, "animationController", FieldPresence::Optional, "an animation controller file");
  // An empty path means there is no controller to try, and the figure keeps an empty string.
  if (file.empty()) return {};
  engine::AnimationAssetLoader loader;
  const engine::AnimationLoadResult<engine::RuntimeAnimatorController> loaded =
      loader.LoadRuntimeAnimatorController(file);
  // The load is only a trial: the loaded controller is dropped on return and the figure keeps the
  // path.
  if (loaded.ok()) return file.string();
  json.AddError("animationController", fmt::format("expected an animation controller that loads, found:\n{0}",
                                                   engine::JoinErrors(loaded.errors)));
  return {};
}

}  // namespace

void ReadFigure(const JsonReader& json, AssetCache& assets, ShadowFigure& figure) {
  // An absent object leaves what the figure already holds.
  if (const auto setting = json.ReadObject("figureSetting", FieldPresence::Optional))
    figure.figureSetting = ReadFigureSetting(*setting);
  if (const auto oneByOne = json.ReadObject("oneByOneSettings", FieldPresence::Optional))
    figure.oneByOneSettings = ReadOneByOneSettings(*oneByOne, assets);
  // Both rates fall back to the figure's own current values, so the defaults live in ShadowFigure
  // and not here.
  figure.fingerPosTargetMatchingRate = json.ReadFraction("fingerPosTargetMatchingRate", FieldPresence::Optional)
                                           .value_or(figure.fingerPosTargetMatchingRate);
  figure.shadowFillTargetMatchingRate = json.ReadFraction("shadowFillTargetMatchingRate", FieldPresence::Optional)
                                            .value_or(figure.shadowFillTargetMatchingRate);
  figure.targetShadowTexture = assets.ReadSprite(json, "targetShadowTexture", FieldPresence::Required);
  figure.targetShadowTextureLowRes = assets.ReadTexture(json, "targetShadowTextureLowRes", FieldPresence::Required);
  figure.sound = assets.ReadSound(json, "sound", FieldPresence::Required);
  figure.animationController = ReadShadowAnimation(json, assets);
  figure.picture = assets.ReadSprite(json, "picture", FieldPresence::Required);
}

}  // namespace game
