// AssetCache: the images, sounds and other files that content files name by
// a path relative to the content root. Each path is loaded once, so every
// reference to one image path shares one sprite (and so one sticker) and one
// texture. A reference to a path outside the root, to a missing file or to an
// image whose header is not that of a PNG of a size the game reads is
// recorded against the field that made it.
//
// A sprite's picture is decoded the first time it is drawn, not when the
// content loads: most stickers and pictures are not shown in a session. A
// picture whose header passed but whose pixels do not decode then shows
// nothing, and the log names the file and why, once. A texture the game
// reads pixel by pixel (ReadTexture) is decoded at once.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/data/json_reader.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture2d.h"

namespace game {

class AssetCache {
 public:
  explicit AssetCache(std::filesystem::path root) : root_(std::move(root)) {}

  // The image at the path in `key`, as a sprite named after the file's stem.
  std::shared_ptr<const engine::Sprite> ReadSprite(const engine::JsonReader& json, std::string_view key,
                                                   engine::FieldPresence presence);
  // The image at the path in `key`, as a texture (shared with its sprite).
  std::shared_ptr<const engine::Texture2D> ReadTexture(const engine::JsonReader& json, std::string_view key,
                                                       engine::FieldPresence presence);
  // The WAV file at the path in `key`, as a clip named after the file's stem.
  std::shared_ptr<const engine::AudioClip> ReadSound(const engine::JsonReader& json, std::string_view key,
                                                     engine::FieldPresence presence);
  // The full path of the existing file named in `key`, for a file another
  // module reads later; empty when absent or at fault.
  std::filesystem::path ReadFilePath(const engine::JsonReader& json, std::string_view key,
                                     engine::FieldPresence presence, std::string_view whatFile);

  // The path, relative to the root, that `sprite` was loaded from; empty for
  // a sprite this cache did not load.
  std::string SourceOf(const engine::Sprite* sprite) const;

 private:
  // One image file whose header has passed, decoded when first needed; its
  // sprite's source shares it, so it outlives the cache.
  struct Picture {
    std::filesystem::path file;
    std::shared_ptr<const engine::Texture2D> texture;
    std::string decodeError;  // why the pixels do not decode, once they have failed

    // The texture, decoded now if it has not been; nullptr (with decodeError) when it does not decode.
    std::shared_ptr<const engine::Texture2D> Decode();
  };

  // The path in `key`, relative to the root and in normal form, once it is
  // known to name an existing file inside the root.
  std::optional<std::string> ReadExistingFile(const engine::JsonReader& json, std::string_view key,
                                              engine::FieldPresence presence, std::string_view whatFile);
  // The image at `path` (checked by ReadExistingFile) once its header has
  // passed; nullptr, recorded against `key`, otherwise.
  std::shared_ptr<Picture> CheckPicture(const std::string& path, const engine::JsonReader& json,
                                        std::string_view key);

  const std::filesystem::path root_;
  std::map<std::string, std::shared_ptr<Picture>, std::less<>> pictures_;
  std::map<std::string, std::string, std::less<>> refusedImages_;  // path → why its header did not pass
  std::map<std::string, std::shared_ptr<const engine::Sprite>, std::less<>> sprites_;
  std::map<std::string, std::shared_ptr<const engine::AudioClip>, std::less<>> sounds_;
};

}  // namespace game
