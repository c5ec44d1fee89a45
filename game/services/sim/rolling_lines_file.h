// RollingLinesFile: a file of lines, each appended and flushed at once, so a
// killed game loses no line. Before a line would take the file past its size
// limit, the file is renamed to its ".1" sibling (analytics.jsonl becomes
// analytics.1.jsonl, replacing an older one) and a new file begins.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>

namespace game::sim {

class RollingLinesFile {
 public:
  RollingLinesFile(std::filesystem::path file, std::uintmax_t sizeLimit);

  // Appends `line` and a newline; false, with an error logged once, when the
  // file cannot be written.
  bool Append(std::string_view line);

  const std::filesystem::path& file() const { return file_; }
  // The sibling an earlier file is rolled to.
  std::filesystem::path rolledFile() const;

 private:
  bool Open();
  void Roll();
  void ReportOnce(std::string_view problem);

  std::filesystem::path file_;
  std::uintmax_t sizeLimit_;
  std::ofstream stream_;
  std::uintmax_t size_ = 0;
  bool reported_ = false;
};

}  // namespace game::sim
