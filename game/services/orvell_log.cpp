/*
 * Sends the bridge's messages to the engine log, folding its levels into info, warning and error.
 */
#include "game/services/orvell_log.h"

#include "engine/log/log.h"

namespace game::orvell {

void Log::LogMessage(std::string_view message, LogLevel level) {
  switch (level) {
    case LogLevel::VERBOSE:
    case LogLevel::DEBUG:
      engine::log::Info("{0}{1}", PREFIX, message);
      return;
    case LogLevel::WARNING:
      engine::log::Warning("{0}{1}", PREFIX, message);
      return;
    case LogLevel::ERROR:
      engine::log::Error("{0}{1}", PREFIX, message);
      return;
    case LogLevel::NONE:
      // NONE leaves the switch and reaches the error below, as does a number cast from outside the
      // enumeration, such as 7.
      break;
  }
  engine::log::Error("{0}Log level value {1} is invalid; the message was: {2}", PREFIX, static_cast<int>(level),
                     message);
}

}  // namespace game::orvell
