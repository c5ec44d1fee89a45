// Log: the promotion bridge's own logger. Every line carries PREFIX and goes
// to the game's log at the level it was written at.
#pragma once

#include <string_view>

namespace game::orvell {

enum class LogLevel { VERBOSE = 0, DEBUG = 1, WARNING = 2, ERROR = 3, NONE = 4 };

class Log {
 public:
  static constexpr std::string_view PREFIX = "OrvellSDK > ";

  static void Verbose(std::string_view message) { LogMessage(message, LogLevel::VERBOSE); }
  static void Debug(std::string_view message) { LogMessage(message, LogLevel::DEBUG); }
  static void Warning(std::string_view message) { LogMessage(message, LogLevel::WARNING); }
  static void Error(std::string_view message) { LogMessage(message, LogLevel::ERROR); }
  // Verbose and debug lines are ordinary lines; any level outside the four
  // is reported as an error.
  static void LogMessage(std::string_view message, LogLevel level);
};

}  // namespace game::orvell
