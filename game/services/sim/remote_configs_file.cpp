#include "game/services/sim/remote_configs_file.h"

#include <system_error>
#include <utility>

#include "engine/data/whole_file.h"
#include "engine/log/log.h"

namespace game::sim {

namespace fs = std::filesystem;

constexpr const char* kWhiteSpace = " \t\r\n";

RemoteConfigsFile::RemoteConfigsFile(std::optional<fs::path> folder, double delay) : delay_(delay) {
  if (folder) file_ = *folder / FILE_NAME;
}

bool RemoteConfigsFile::Poll(double now) {
  if (!file_) return false;
  if (!startedAt_) {
    startedAt_ = now;
    nextLook_ = now + delay_;
  }
  if (now < nextLook_) return false;
  nextLook_ = now + POLL_INTERVAL;

  std::error_code error;
  const fs::file_time_type time = fs::last_write_time(*file_, error);
  if (error) return false;  // no file (yet): not ready, or the configs already read stay
  // Not a file's size (a folder in its place): the read below says what is wrong.
  const std::uintmax_t size = fs::file_size(*file_, error);
  const Stamp stamp{time, error ? 0 : size};
  if (read_ && *read_ == stamp) return false;
  return Read(stamp);
}

bool RemoteConfigsFile::Read(const Stamp& stamp) {
  std::string problem;
  std::optional<std::string> text = engine::ReadWholeFile(*file_, problem);
  if (!text) {
    if (!reportedUnreadable_)
      engine::log::Error("{0}: {1}; the remote configs stay as they were", file_->string(), problem);
    reportedUnreadable_ = true;
    return false;
  }
  reportedUnreadable_ = false;
  read_ = stamp;
  // The content is the service's string, "{...}": the line end an editor
  // leaves after it (or blank lines around it) belongs to the file, not to
  // the content, whose first and last characters are its brackets.
  const std::size_t first = text->find_first_not_of(kWhiteSpace);
  content_ = first == std::string::npos ? std::string()
                                        : text->substr(first, text->find_last_not_of(kWhiteSpace) - first + 1);
  ready_ = true;
  return true;
}

}  // namespace game::sim
