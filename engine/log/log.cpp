#include "engine/log/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <algorithm>
#include <cassert>
#include <memory>
#include <mutex>
#include <vector>

namespace engine::log {
namespace {

// A player's log must not fill a phone: the file rolls over at this size and
// keeps this many older files beside it.
constexpr std::size_t kMaxFileBytes = 1024 * 1024;
constexpr std::size_t kKeptOlderFiles = 2;

spdlog::level::level_enum ToSpdlog(Level level) {
  switch (level) {
    case Level::Info: return spdlog::level::info;
    case Level::Warning: return spdlog::level::warn;
    case Level::Error: return spdlog::level::err;
  }
  return spdlog::level::err;
}

// Everything behind the log, under one lock so lines from any thread come out
// whole and in one order on every output.
class Writer {
 public:
  Writer()
      : console_(std::make_shared<spdlog::sinks::stderr_color_sink_mt>()),
        logger_("kagee", console_) {
    logger_.set_pattern("[%Y-%m-%d %H:%M:%S.%e] [%l] %v");
    // A killed game must still leave its last lines in the file.
    logger_.flush_on(spdlog::level::info);
  }

  void Write(Level level, std::string_view message) {
    const std::lock_guard lock(mutex_);
    for (Observer* observer : observers_) observer->OnLine(level, message);
    logger_.log(ToSpdlog(level), spdlog::string_view_t(message.data(), message.size()));
  }

  void Add(Observer& observer, Console console) {
    const std::lock_guard lock(mutex_);
    assert(std::find(observers_.begin(), observers_.end(), &observer) == observers_.end() &&
           "an observer is attached once");
    observers_.push_back(&observer);
    if (console == Console::Quiet) quietObservers_.push_back(&observer);
    UpdateConsoleLevel();
  }

  void Remove(Observer& observer) {
    const std::lock_guard lock(mutex_);
    std::erase(observers_, &observer);
    std::erase(quietObservers_, &observer);
    UpdateConsoleLevel();
  }

  // Returns why the file could not be opened; empty when it was.
  std::string OpenFile(const std::filesystem::path& file) {
    const std::lock_guard lock(mutex_);
    CloseFile();
    try {
      file_ = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(file.string(), kMaxFileBytes,
                                                                     kKeptOlderFiles);
    } catch (const spdlog::spdlog_ex& error) {
      return error.what();
    }
    logger_.sinks().push_back(file_);
    return {};
  }

  void Reset() {
    const std::lock_guard lock(mutex_);
    CloseFile();
    UpdateConsoleLevel();
  }

 private:
  void CloseFile() {
    if (!file_) return;
    std::erase(logger_.sinks(), file_);
    file_->flush();
    file_.reset();
  }

  void UpdateConsoleLevel() {
    console_->set_level(quietObservers_.empty() ? spdlog::level::trace : spdlog::level::off);
  }

  std::mutex mutex_;
  std::shared_ptr<spdlog::sinks::stderr_color_sink_mt> console_;
  std::shared_ptr<spdlog::sinks::sink> file_;
  spdlog::logger logger_;
  std::vector<Observer*> observers_;
  std::vector<Observer*> quietObservers_;
};

Writer& TheWriter() {
  // Never destroyed: code that runs during static destruction (a last save
  // that fails, say) may still log, whatever order the statics die in.
  static Writer* const writer = new Writer();
  return *writer;
}

}  // namespace

void AddObserver(Observer& observer, Console console) { TheWriter().Add(observer, console); }

void RemoveObserver(Observer& observer) { TheWriter().Remove(observer); }

void OpenFile(const std::filesystem::path& file) {
  const std::string failure = TheWriter().OpenFile(file);
  if (!failure.empty()) {
    Error("Cannot open the log file {0} ({1}); logging to the console only", file.string(), failure);
  }
}

void Reset() { TheWriter().Reset(); }

namespace detail {

void Emit(Level level, std::string_view format, fmt::format_args args) {
  std::string message;
  try {
    message = fmt::vformat(fmt::string_view(format.data(), format.size()), args);
  } catch (const fmt::format_error& error) {
    TheWriter().Write(Level::Error,
                      fmt::format("{} [unformatted: {}]", format, error.what()));
    return;
  }
  TheWriter().Write(level, message);
}

}  // namespace detail
}  // namespace engine::log
