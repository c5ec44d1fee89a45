/*
 * Loads clips, controllers and override controllers, each kind with its own map of finished assets
 * keyed by file. A public call starts an empty error list and passes it down through every nested
 * load, so a fault in a clip also fails the controller that names it. An override loads its base
 * controller, which in turn loads its clips, and all of them go through the same maps. Only
 * successes are kept, so a file that failed is read again when next asked for.
 */
#include "engine/animation/animation_asset_loader.h"

#include <optional>
#include <system_error>

#include <fmt/format.h>

#include "engine/animation/animation_clip_parser.h"
#include "engine/data/json_reader.h"
#include "engine/animation/animator_controller_parser.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Errors = std::vector<AnimationAssetError>;

// One spelling per file, so the same file named two ways is loaded once.
std::string CacheKey(const fs::path& file) {
  // The error code keeps a file system failure from throwing; the key is then cleaned up by its
  // text alone. Either way "clips/../clips/wave.clip.json" and "clips/wave.clip.json" share one
  // key.
  std::error_code error;
  const fs::path canonical = fs::weakly_canonical(file, error);
  return (error ? file.lexically_normal() : canonical).string();
}

// "wave" for "clips/wave.clip.json".
std::string NameFromFile(const fs::path& file) {
  const std::string fileName = file.filename().string();
  // Cuts at the first dot, not the last, so "hero.v2.clip.json" gives "hero". A name without a dot
  // is kept whole.
  return fileName.substr(0, fileName.find('.'));
}

std::optional<JsonReader> ReadJson(const fs::path& file, Errors& errors) {
  return JsonReader::ParseFile(file, file.string(), errors);
}

// The file that field `key` of `json` (read from `file`) names, relative to
// `file`'s folder; nothing, with the fault recorded, when there is none.
std::optional<fs::path> ResolveFile(const JsonReader& json, std::string_view key, const std::string& relative,
                                    const fs::path& file, std::string_view kind) {
  const fs::path resolved = file.parent_path() / relative;
  std::error_code error;
  // With the error code, a path that cannot be examined counts as no file instead of throwing.
  if (relative.empty() || !fs::is_regular_file(resolved, error)) {
    json.AddError(key, fmt::format("expected {0} at \"{1}\", found no such file", kind, resolved.string()));
    return std::nullopt;
  }
  return resolved;
}

std::optional<fs::path> ReadFileField(const JsonReader& json, std::string_view key, const fs::path& file,
                                      std::string_view kind) {
  const std::optional<std::string> relative = json.ReadString(key, FieldPresence::Required);
  if (!relative) return std::nullopt;
  return ResolveFile(json, key, *relative, file, kind);
}

// The names of the clips `controller` plays, for the message that rejects an override.
std::string PlayedClips(const AnimatorController& controller) {
  std::string listed;
  for (const AnimatorState& state : controller.states()) {
    // The search includes the quotes, so a clip "run" is still listed after "runFast"; a bare
    // search would take it for a repeat. States without a clip are skipped.
    if (!state.clip || listed.find(fmt::format("\"{0}\"", state.clip->name())) != std::string::npos) continue;
    listed += fmt::format("{0}\"{1}\"", listed.empty() ? "" : ", ", state.clip->name());
  }
  return listed.empty() ? "none" : listed;
}

// Compares the clip's own name, which its file may set, and not the name of the file it came from.
bool Plays(const AnimatorController& controller, std::string_view clipName) {
  for (const AnimatorState& state : controller.states())
    if (state.clip && state.clip->name() == clipName) return true;
  return false;
}

template <typename Asset>
AnimationLoadResult<Asset> Result(std::shared_ptr<const Asset> asset, Errors errors) {
  // An asset may have been built although a file it names recorded a fault. Dropping it here keeps
  // the rule that an asset and errors never come together.
  if (!errors.empty()) asset.reset();
  return AnimationLoadResult<Asset>{std::move(asset), std::move(errors)};
}

}  // namespace

AnimationLoadResult<AnimationClip> AnimationAssetLoader::LoadAnimationClip(const fs::path& file) {
  Errors errors;
  auto clip = Clip(file, errors);
  return Result(std::move(clip), std::move(errors));
}

AnimationLoadResult<AnimatorController> AnimationAssetLoader::LoadAnimatorController(const fs::path& file) {
  Errors errors;
  auto controller = Controller(file, errors);
  return Result(std::move(controller), std::move(errors));
}

AnimationLoadResult<AnimatorOverrideController> AnimationAssetLoader::LoadAnimatorOverrideController(
    const fs::path& file) {
  Errors errors;
  auto controller = Override(file, errors);
  return Result(std::move(controller), std::move(errors));
}

AnimationLoadResult<RuntimeAnimatorController> AnimationAssetLoader::LoadRuntimeAnimatorController(
    const fs::path& file) {
  const std::string key = CacheKey(file);
  // Both maps are searched before the file is opened, since its kind is known only from its
  // content or from an earlier load.
  if (const auto kept = controllers_.find(key); kept != controllers_.end()) return {kept->second, {}};
  if (const auto kept = overrides_.find(key); kept != overrides_.end()) return {kept->second, {}};
  Errors errors;
  std::shared_ptr<const RuntimeAnimatorController> controller;
  // The file is parsed once, and the same reader goes to whichever half builds the asset. That is
  // why ControllerFrom and OverrideFrom take a reader and leave the map lookup to their callers.
  if (const std::optional<JsonReader> json = ReadJson(file, errors)) {
    if (json->Has("controller")) {
      controller = OverrideFrom(*json, file, errors);
    } else {
      controller = ControllerFrom(*json, file, errors);
    }
  }
  return Result(std::move(controller), std::move(errors));
}

std::shared_ptr<const AnimationClip> AnimationAssetLoader::Clip(const fs::path& file, Errors& errors) {
  const std::string key = CacheKey(file);
  if (const auto kept = clips_.find(key); kept != clips_.end()) return kept->second;
  const std::optional<JsonReader> json = ReadJson(file, errors);
  if (!json) return nullptr;
  auto clip = AnimationClipParser::Parse(*json, NameFromFile(file));
  // A clip is kept as soon as it parses, even if the controller that asked for it fails later. The
  // next load then finds it here.
  if (clip) clips_.emplace(key, clip);
  return clip;
}

std::shared_ptr<const AnimatorController> AnimationAssetLoader::Controller(const fs::path& file, Errors& errors) {
  if (const auto kept = controllers_.find(CacheKey(file)); kept != controllers_.end()) return kept->second;
  const std::optional<JsonReader> json = ReadJson(file, errors);
  return json ? ControllerFrom(*json, file, errors) : nullptr;
}

std::shared_ptr<const AnimatorOverrideController> AnimationAssetLoader::Override(const fs::path& file, Errors& errors) {
  if (const auto kept = overrides_.find(CacheKey(file)); kept != overrides_.end()) return kept->second;
  const std::optional<JsonReader> json = ReadJson(file, errors);
  return json ? OverrideFrom(*json, file, errors) : nullptr;
}

std::shared_ptr<const AnimatorController> AnimationAssetLoader::ControllerFrom(const JsonReader& json,
                                                                               const fs::path& file, Errors& errors) {
  // LoadAnimatorController and the base of an override both come through here, so an override
  // cannot serve as the base of another override. Returning at once gives one clear error instead
  // of one for each field that does not fit.
  if (json.Has("controller")) {
    json.AddError("", "expected an animator controller, found an override controller (it names a \"controller\")");
    return nullptr;
  }
  // Handed to the parser, which thus needs to know nothing of folders or kept clips. It holds
  // `file` and `errors` by reference, so it must not outlive this call.
  const auto loadClip = [&](const JsonReader& at, std::string_view key) -> std::shared_ptr<const AnimationClip> {
    const std::optional<fs::path> clipFile = ReadFileField(at, key, file, "a clip file");
    return clipFile ? Clip(*clipFile, errors) : nullptr;
  };
  auto controller = AnimatorControllerParser::Parse(json, NameFromFile(file), loadClip);
  if (controller) controllers_.emplace(CacheKey(file), controller);
  return controller;
}

std::shared_ptr<const AnimatorOverrideController> AnimationAssetLoader::OverrideFrom(const JsonReader& json,
                                                                                     const fs::path& file,
                                                                                     Errors& errors) {
  // Counting from here makes the check at the end cover this file and the files it names, whatever
  // the list held before.
  const std::size_t errorsBefore = errors.size();
  const std::string name = json.ReadString("name", FieldPresence::Optional).value_or(NameFromFile(file));
  const std::optional<fs::path> baseFile = ReadFileField(json, "controller", file, "an animator controller file");
  // A missing base does not stop the work: the clips below are still checked, so one load reports
  // as many faults as it can.
  const std::shared_ptr<const AnimatorController> base = baseFile ? Controller(*baseFile, errors) : nullptr;

  AnimatorOverrideController::ClipOverrides overrides;
  const auto clips = json.ReadStringMap("clips", FieldPresence::Required);
  for (const auto& [clipName, relative] : clips.value_or(std::vector<std::pair<std::string, std::string>>{})) {
    const std::string field = fmt::format("clips.{0}", clipName);
    // Skipped without a base, since there is nothing to compare the names with.
    if (base && !Plays(*base, clipName)) {
      json.AddError(field, fmt::format("the controller \"{0}\" plays no clip named \"{1}\"; it plays {2}", base->name(),
                                       clipName, PlayedClips(*base)));
    }
    const std::optional<fs::path> clipFile = ResolveFile(json, field, relative, file, "a clip file");
    // The key is the name of the clip being replaced, not of the replacement. A replacement is
    // loaded even when its key was rejected above, so that its own faults are told too.
    if (auto clip = clipFile ? Clip(*clipFile, errors) : nullptr) overrides.emplace(clipName, std::move(clip));
  }
  // Stays after the reads, as it is given no list of the expected fields.
  json.ReportUnknownFields();
  // `base` is not tested before it goes to the constructor. This relies on every failure above
  // having recorded an error.
  if (errors.size() != errorsBefore) return nullptr;
  auto controller = std::make_shared<const AnimatorOverrideController>(name, base, std::move(overrides));
  overrides_.emplace(CacheKey(file), controller);
  return controller;
}

}  // namespace engine
