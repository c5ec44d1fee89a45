// SilentLog: while it lives, the engine's lines are formatted as in the game
// but printed nowhere, so that a benchmark measures its work and not the
// terminal.
#pragma once

#include <string_view>

#include "engine/log/log.h"

namespace bench {

class SilentLog final : public engine::log::Observer {
 public:
  SilentLog() { engine::log::AddObserver(*this, engine::log::Console::Quiet); }
  ~SilentLog() override { engine::log::RemoveObserver(*this); }
  SilentLog(const SilentLog&) = delete;
  SilentLog& operator=(const SilentLog&) = delete;
  void OnLine(engine::log::Level, std::string_view) override {}
};

}  // namespace bench
