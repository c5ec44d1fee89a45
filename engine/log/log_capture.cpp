/*
 * Attaches itself to the log for as long as it lives and copies each line into a list; the readers
 * look at that list under mutex_, since lines may arrive from other threads.
 */
#include "engine/log/log_capture.h"

#include <algorithm>

namespace engine {

LogCapture::LogCapture() { log::AddObserver(*this, log::Console::Quiet); }

// RemoveObserver waits for the log's lock, so no OnLine can still be running when the members are
// destroyed.
LogCapture::~LogCapture() { log::RemoveObserver(*this); }

std::vector<log::Line> LogCapture::lines() const {
  const std::lock_guard lock(mutex_);
  return lines_;
}

std::vector<std::string> LogCapture::messages() const {
  const std::lock_guard lock(mutex_);
  std::vector<std::string> result;
  result.reserve(lines_.size());
  for (const log::Line& line : lines_) result.push_back(line.message);
  return result;
}

bool LogCapture::Contains(log::Level level, std::string_view text) const {
  const std::lock_guard lock(mutex_);
  return std::any_of(lines_.begin(), lines_.end(), [&](const log::Line& line) {
    return line.level == level && line.message.find(text) != std::string::npos;
  });
}

// A line that has the text twice counts once.
int LogCapture::Count(std::string_view text) const {
  const std::lock_guard lock(mutex_);
  return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const log::Line& line) {
    return line.message.find(text) != std::string::npos;
  }));
}

void LogCapture::OnLine(log::Level level, std::string_view message) {
  const std::lock_guard lock(mutex_);
  lines_.push_back({level, std::string(message)});
}

}  // namespace engine
