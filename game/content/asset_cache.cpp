/*
 * Turns the path written in a JSON field into a shared asset, in stages. ReadExistingFile checks
 * the path and brings it to one normal form, CheckPicture tests an image's header, and
 * Picture::Decode reads the pixels when somebody needs them. The normal form is the key of each
 * map, so "art/./cat.png" and "art/cat.png" meet in one entry. A failure while reading a field is
 * recorded on that field and gives a null or empty result, so the caller can go on to the next
 * field.
 */
#include "game/content/asset_cache.h"

#include <fmt/format.h>

#include <cstdint>
#include <span>
#include <system_error>

#include "engine/data/whole_file.h"
#include "engine/graphics/image_file.h"
#include "engine/log/log.h"

namespace game {

using engine::FieldPresence;
using engine::JsonReader;

namespace {

constexpr std::string_view kImageFile = "a PNG image";
constexpr std::string_view kSoundFile = "a WAV sound";

// Lexically inside the root: neither absolute nor climbing out with "..".
bool StaysInsideRoot(const std::filesystem::path& relative) {
  // Looking at the first part alone is enough because the caller passes a normalised path, in
  // which a ".." that climbs out has moved to the front: "art/../../cat.png" becomes "../cat.png"
  // and is refused, while "art/../cat.png" becomes "cat.png" and passes.
  return !relative.empty() && !relative.has_root_path() && *relative.begin() != "..";
}

}  // namespace

std::optional<std::string> AssetCache::ReadExistingFile(const JsonReader& json, std::string_view key,
                                                        FieldPresence presence, std::string_view whatFile) {
  const std::string expected = fmt::format("the path of {0} relative to the content folder", whatFile);
  const std::optional<std::string> written = json.ReadString(key, presence, expected);
  if (!written) return std::nullopt;
  const std::filesystem::path relative = std::filesystem::path(*written).lexically_normal();
  if (written->empty() || !StaysInsideRoot(relative)) {
    json.AddError(key, fmt::format("expected {0}, found \"{1}\"", expected, *written));
    return std::nullopt;
  }
  std::error_code error;
  // A folder such as "." gets past the check above and is stopped here. The error_code overload
  // makes a failed lookup count as no file, where the other one would throw.
  if (!std::filesystem::is_regular_file(root_ / relative, error)) {
    json.AddError(key, fmt::format("expected {0} at {1}, found no such file", whatFile, relative.generic_string()));
    return std::nullopt;
  }
  // Forward slashes on every platform, so keys and messages do not depend on the system.
  return relative.generic_string();
}

std::shared_ptr<AssetCache::Picture> AssetCache::CheckPicture(const std::string& path, const JsonReader& json,
                                                             std::string_view key) {
  if (const auto checked = pictures_.find(path); checked != pictures_.end()) return checked->second;
  // A refusal is remembered with its reason: a bad image named by three fields is read once, yet
  // each of the three fields gets its own error.
  auto refused = refusedImages_.find(path);
  if (refused == refusedImages_.end()) {
    std::string why;
    const std::filesystem::path file = root_ / path;
    if (const std::optional<std::string> bytes = engine::ReadWholeFile(file, why)) {
      const auto* const data = reinterpret_cast<const std::uint8_t*>(bytes->data());
      if (engine::ReadPngSize(std::span(data, bytes->size()), why)) {
        // The bytes read for the header are dropped here; Decode opens the file again, so an image
        // that is never shown holds no pixels.
        auto picture = std::make_shared<Picture>(Picture{file, nullptr, {}});
        pictures_.emplace(path, picture);
        return picture;
      }
    }
    refused = refusedImages_.emplace(path, std::move(why)).first;
  }
  json.AddError(key, fmt::format("expected {0} at {1}, found a file that does not decode ({2})", kImageFile, path,
                                 refused->second));
  return nullptr;
}

std::shared_ptr<const engine::Texture2D> AssetCache::Picture::Decode() {
  // Both outcomes are final: after a success the texture is set, after a failure decodeError is,
  // and neither is tried again.
  if (texture || !decodeError.empty()) return texture;
  std::string why;
  if (std::optional<engine::Texture2D> image = engine::LoadImageFile(file, why)) {
    texture = std::make_shared<const engine::Texture2D>(std::move(*image));
  } else {
    // The reason must not be empty, since a non-empty decodeError is what marks the failure as
    // final.
    decodeError = why.empty() ? std::string("no reason given") : std::move(why);
  }
  return texture;
}

std::shared_ptr<const engine::Texture2D> AssetCache::ReadTexture(const JsonReader& json, std::string_view key,
                                                                 FieldPresence presence) {
  const std::optional<std::string> path = ReadExistingFile(json, key, presence, kImageFile);
  if (!path) return nullptr;
  const std::shared_ptr<Picture> picture = CheckPicture(*path, json, key);
  if (!picture) return nullptr;
  // Goes through the same Picture as a sprite of this path, so whichever comes first decodes for
  // both.
  std::shared_ptr<const engine::Texture2D> texture = picture->Decode();
  if (!texture) {
    json.AddError(key, fmt::format("expected {0} at {1}, found a file that does not decode ({2})", kImageFile, *path,
                                   picture->decodeError));
  }
  return texture;
}

std::shared_ptr<const engine::Sprite> AssetCache::ReadSprite(const JsonReader& json, std::string_view key,
                                                             FieldPresence presence) {
  const std::optional<std::string> path = ReadExistingFile(json, key, presence, kImageFile);
  if (!path) return nullptr;
  // Handing back the very same sprite matters beyond memory: the loader's checks compare pictures
  // by address.
  if (const auto loaded = sprites_.find(*path); loaded != sprites_.end()) return loaded->second;
  std::shared_ptr<Picture> picture = CheckPicture(*path, json, key);
  if (!picture) return nullptr;
  auto sprite = std::make_shared<const engine::Sprite>(engine::Sprite::MadeWhenNeeded(picture->file.stem().string(), [picture] {
    std::shared_ptr<const engine::Texture2D> texture = picture->Decode();
    if (!texture) {
      // By now the JSON field is out of reach, so the failure goes to the log; Decode itself stays
      // silent.
      engine::log::Error("{0}: expected {1}, found a file that does not decode ({2}); the picture is not shown",
                         picture->file.string(), kImageFile, picture->decodeError);
    }
    return texture;
  }));
  sprites_.emplace(*path, sprite);
  return sprite;
}

std::shared_ptr<const engine::AudioClip> AssetCache::ReadSound(const JsonReader& json, std::string_view key,
                                                               FieldPresence presence) {
  const std::optional<std::string> path = ReadExistingFile(json, key, presence, kSoundFile);
  if (!path) return nullptr;
  if (const auto loaded = sounds_.find(*path); loaded != sounds_.end()) return loaded->second;
  const std::filesystem::path file = root_ / *path;
  // The clip is given the path, and the sound's contents are not examined here.
  auto clip = std::make_shared<const engine::AudioClip>(file.stem().string(), file);
  sounds_.emplace(*path, clip);
  return clip;
}

std::filesystem::path AssetCache::ReadFilePath(const JsonReader& json, std::string_view key, FieldPresence presence,
                                               std::string_view whatFile) {
  const std::optional<std::string> path = ReadExistingFile(json, key, presence, whatFile);
  return path ? root_ / *path : std::filesystem::path();
}

std::string AssetCache::SourceOf(const engine::Sprite* sprite) const {
  // A search by address through all sprites, slow but needed just for error messages; null matches
  // nothing, as stored sprites are never null.
  for (const auto& [path, loaded] : sprites_) {
    if (loaded.get() == sprite) return path;
  }
  return {};
}

}  // namespace game
