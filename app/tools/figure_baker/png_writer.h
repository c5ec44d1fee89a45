// WritePng: writes a texture as an RGBA8 PNG through zlib at its fastest
// setting. The baker writes a few dozen full-screen silhouettes on every
// build, and the engine's general writer, which searches hard for the
// smallest file and is built without optimisation in debug builds, takes a
// quarter of a second for each; a silhouette's flat rows pack small anyway.
#pragma once

#include <filesystem>
#include <string>

#include "engine/graphics/texture2d.h"

namespace tools {

// False, with `error` saying why, when the file cannot be written.
bool WritePng(const engine::Texture2D& texture, const std::filesystem::path& file, std::string& error);

}  // namespace tools
