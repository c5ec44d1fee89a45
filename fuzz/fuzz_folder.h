// FuzzFolder: a private folder for a fuzz target whose reader takes a path,
// made once per process and removed at its exit; each input is written to
// the same file in it, so a run leaves nothing behind and every input is
// read exactly as the last one was.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace fuzz {

class FuzzFolder {
 public:
  // The folder of this process, made on first use.
  static const std::filesystem::path& path();
  // Writes `size` bytes at `data` to `name` in the folder and gives its path.
  static std::filesystem::path Write(std::string_view name, const std::uint8_t* data, std::size_t size);
};

}  // namespace fuzz
