// The engine's log: information, warning and error lines, formatted with
// fmt's positional placeholders ("Differences: {0}", "{0}-{1}") at run time.
//
// Lines go to the console (stderr) and, once OpenFile has been called, to a
// file as well. Observers (the test capture is one) receive every line too.
// This header stays light on purpose: the spdlog side lives in log.cpp.
#pragma once

#include <fmt/core.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace engine::log {

enum class Level { Info, Warning, Error };

// One finished line, as an observer receives it.
struct Line {
  Level level = Level::Info;
  std::string message;

  friend bool operator==(const Line&, const Line&) = default;
};

// Receives every line written while it is attached. OnLine is called under the
// log's lock, so it must not log itself.
class Observer {
 public:
  virtual ~Observer() = default;
  virtual void OnLine(Level level, std::string_view message) = 0;
};

// Whether the console keeps printing while an observer is attached.
enum class Console { Keep, Quiet };

void AddObserver(Observer& observer, Console console);
void RemoveObserver(Observer& observer);

// Also writes every line to `file` (appending; the folder is created). A file
// that cannot be opened is reported on the console and the log goes on there.
void OpenFile(const std::filesystem::path& file);
// Closes the log file and brings the console back (tests call this between
// cases). Attached observers stay: they detach at the end of their scope.
void Reset();

namespace detail {
// Formats and writes one line. A malformed format (an unclosed brace, a
// placeholder without its argument) never throws out of here: the raw format
// text is written at error level with a note saying what was wrong.
void Emit(Level level, std::string_view format, fmt::format_args args);
}  // namespace detail

template <typename... Args>
void Info(std::string_view format, const Args&... args) {
  detail::Emit(Level::Info, format, fmt::make_format_args(args...));
}

template <typename... Args>
void Warning(std::string_view format, const Args&... args) {
  detail::Emit(Level::Warning, format, fmt::make_format_args(args...));
}

template <typename... Args>
void Error(std::string_view format, const Args&... args) {
  detail::Emit(Level::Error, format, fmt::make_format_args(args...));
}

}  // namespace engine::log
