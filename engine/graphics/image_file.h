// Reading and writing image files (PNG) as textures.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/graphics/texture2d.h"

namespace engine {

// The image at `file` as an RGBA8 texture named after the file's stem; on
// failure, nothing, with `error` saying what went wrong.
std::optional<Texture2D> LoadImageFile(const std::filesystem::path& file, std::string& error);
// Writes `texture` to `file` as PNG; false, with `error` set, on failure.
bool SavePng(const Texture2D& texture, const std::filesystem::path& file, std::string& error);

}  // namespace engine
