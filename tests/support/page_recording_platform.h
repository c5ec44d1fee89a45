// PageRecordingPlatform: a platform with no window that remembers the pages
// it was asked to open, for tests of the buttons that open web pages.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/platform.h"

namespace engine::testing {

class PageRecordingPlatform final : public Platform {
 public:
  bool hasWindow() const override { return false; }
  void PumpEvents() override {}
  void Present() override {}
  double time() const override { return 0.0; }
  bool OpenUrl(std::string_view url) override {
    opened.emplace_back(url);
    return true;
  }
  bool quitRequested() const override { return false; }

  std::vector<std::string> opened;
};

}  // namespace engine::testing
