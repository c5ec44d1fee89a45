// ReadWholeFile: the bytes of a file the engine or the game reads whole
// (JSON documents, pictures, sounds, fonts), read without exceptions. A
// folder, a missing file, one too large to be a file of the game or one that
// cannot be read gives nothing, with the reason told the way the person who
// placed the file fixes it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// The whole of the regular file at `path`; nothing, with `problem` set to
// e.g. "cannot read the file: it is a folder", otherwise.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::string& problem);

}  // namespace engine
