/*
 * Append opens the file when needed, rolls it if the next line would not fit, then writes and
 * flushes. The size is counted in memory from what Open found.
 */
#include "game/services/sim/rolling_lines_file.h"

#include <system_error>
#include <utility>

#include "engine/log/log.h"

namespace game::sim {

namespace fs = std::filesystem;

RollingLinesFile::RollingLinesFile(fs::path file, std::uintmax_t sizeLimit)
    : file_(std::move(file)), sizeLimit_(sizeLimit) {}

fs::path RollingLinesFile::rolledFile() const {
  fs::path rolled = file_;
  rolled.replace_filename(file_.stem().string() + ".1" + file_.extension().string());
  return rolled;
}

bool RollingLinesFile::Append(std::string_view line) {
  if (!stream_.is_open() && !Open()) return false;
  const std::uintmax_t added = line.size() + 1;
  // An empty file takes a line of any length. With a limit of 100 and 90 bytes held, a 9-character
  // line still fits with its newline; a 10-character one rolls the file.
  if (size_ > 0 && size_ + added > sizeLimit_) {
    Roll();
    if (!stream_.is_open() && !Open()) return false;
  }
  stream_ << line << '\n';
  stream_.flush();
  if (!stream_) {
    ReportOnce("the line could not be written");
    // Closing makes the next Append reopen the file and read its real size, as part of the line
    // may have been written.
    stream_.close();
    return false;
  }
  size_ += added;
  return true;
}

bool RollingLinesFile::Open() {
  std::error_code error;
  fs::create_directories(file_.parent_path(), error);
  stream_.open(file_, std::ios::binary | std::ios::app);
  if (!stream_.is_open()) {
    ReportOnce("the file cannot be opened for appending");
    return false;
  }
  const std::uintmax_t existing = fs::file_size(file_, error);
  size_ = error ? 0 : existing;
  return true;
}

void RollingLinesFile::Roll() {
  stream_.close();
  std::error_code error;
  fs::rename(file_, rolledFile(), error);
  if (error) ReportOnce("it cannot be rolled to " + rolledFile().string() + ": " + error.message());
  size_ = 0;
}

void RollingLinesFile::ReportOnce(std::string_view problem) {
  if (reported_) return;
  reported_ = true;
  engine::log::Error("{0}: {1}; lines are lost until it can be written", file_.string(), problem);
}

}  // namespace game::sim
