/*
 * Gives a test case its own offscreen SDL window, opened in SetUp and closed in TearDown before
 * the base fixture ends, and saves frames as PNG files in the executable's folder, or in the
 * working directory when that path is unknown.
 */
#include "tests/engine/platform/offscreen_window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/graphics/image_file.h"
#include "engine/platform/process_stats.h"

namespace engine::testing {

void OffscreenWindowTest::KeepPicture(const Texture2D& frame, const std::string& fileName) {
  const std::optional<std::filesystem::path> binary = ExecutablePath();
  const std::filesystem::path folder = binary ? binary->parent_path() : std::filesystem::current_path();
  std::string error;
  EXPECT_TRUE(SavePng(frame, folder / fileName, error)) << error;
}

SdlPlatform::WindowDef OffscreenWindowTest::SmallWindow() {
  SdlPlatform::WindowDef def;
  def.title = "Kagee test";
  def.width = 180;
  def.height = 320;
  def.vsync = false;
  return def;
}

void OffscreenWindowTest::SetUp() {
  EngineTest::SetUp();
  // Set before Open so that SDL finds it when it picks a video driver; the 1 replaces a value
  // already there.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  std::string error;
  platform = SdlPlatform::Open(SmallWindow(), error);
  if (platform != nullptr) return;
  // The skip hangs on these message texts, so rewording either one where it is made turns a skip
  // into a failure.
  const bool machineHasNoEgl = error.find("video did not start") != std::string::npos ||
                               error.find("OpenGL ES 3.0 context could be made") != std::string::npos;
  if (machineHasNoEgl) GTEST_SKIP() << "No EGL context can be made on this machine: " << error;
  FAIL() << error;
}

void OffscreenWindowTest::TearDown() {
  platform.reset();
  EngineTest::TearDown();
}

}  // namespace engine::testing
