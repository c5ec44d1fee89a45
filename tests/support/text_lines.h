// The lines of a text file, without their line ends; none when it cannot be read.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace engine::testing {

inline std::vector<std::string> LinesOf(const std::filesystem::path& file) {
  std::ifstream stream(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

}  // namespace engine::testing
