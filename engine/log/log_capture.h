// Records every log line while it is alive, so a test can check what was
// reported. The console stays quiet meanwhile: the lines a test provokes on
// purpose would only bury the ones that matter.
#pragma once

#include "engine/log/log.h"

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class LogCapture final : private log::Observer {
 public:
  LogCapture();
  ~LogCapture() override;
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  // Every line recorded so far, oldest first.
  std::vector<log::Line> lines() const;
  std::vector<std::string> messages() const;
  // Whether some line of `level` has `text` in its message.
  bool Contains(log::Level level, std::string_view text) const;
  // How many lines, of any level, have `text` in their message.
  int Count(std::string_view text) const;

 private:
  void OnLine(log::Level level, std::string_view message) override;

  mutable std::mutex mutex_;
  std::vector<log::Line> lines_;
};

}  // namespace engine
