// EngineLogWatch: the engine's log as the build's tools show it. Information
// lines (the comparer's readings, for one) would bury a tool's own output, so
// only warnings and errors are printed, under the tool's name; the errors are
// counted, since an engine error while a tool works means a broken rig or
// set-up and its output is not to be trusted.
#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <utility>

#include "engine/log/log.h"

namespace tools {

class EngineLogWatch final : private engine::log::Observer {
 public:
  explicit EngineLogWatch(std::string tool) : tool_(std::move(tool)) {
    engine::log::AddObserver(*this, engine::log::Console::Quiet);
  }
  ~EngineLogWatch() override { engine::log::RemoveObserver(*this); }
  EngineLogWatch(const EngineLogWatch&) = delete;
  EngineLogWatch& operator=(const EngineLogWatch&) = delete;

  int errors() const { return errors_; }

 private:
  void OnLine(engine::log::Level level, std::string_view message) override {
    if (level == engine::log::Level::Info) return;
    if (level == engine::log::Level::Error) ++errors_;
    fmt::print(stderr, "{0}: engine {1}: {2}\n", tool_, level == engine::log::Level::Error ? "error" : "warning",
               message);
  }

  std::string tool_;
  int errors_ = 0;
};

}  // namespace tools
