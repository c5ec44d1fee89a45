// Reading and writing image files (PNG) as textures. A picture is decoded
// only once its header has been read and its size found sane: a file of a
// few bytes must not make the decoder allocate gigabytes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "engine/graphics/texture2d.h"

namespace engine {

// The largest picture read, on either side: the game's biggest pictures are
// a few hundred pixels wide.
inline constexpr int kLargestImageSide = 4096;

struct ImageSize {
  int width = 0;
  int height = 0;
};

// The size that the PNG `bytes` declare in their header, without decoding
// them; nothing, with `error` saying why, for bytes that are not a PNG or
// declare an empty picture or one wider or taller than kLargestImageSide.
std::optional<ImageSize> ReadPngSize(std::span<const std::uint8_t> bytes, std::string& error);
// The PNG `bytes` as an RGBA8 texture named `name`, checked as ReadPngSize
// does before they are decoded; on failure, nothing, with `error` set.
std::optional<Texture2D> DecodePng(std::span<const std::uint8_t> bytes, std::string name, std::string& error);
// The image at `file` as an RGBA8 texture named after the file's stem; on
// failure, nothing, with `error` saying what went wrong.
std::optional<Texture2D> LoadImageFile(const std::filesystem::path& file, std::string& error);
// Writes `texture` to `file` as PNG; false, with `error` set, on failure.
bool SavePng(const Texture2D& texture, const std::filesystem::path& file, std::string& error);

}  // namespace engine
