#include "tests/engine/platform/offscreen_window.h"

#include <dlfcn.h>
#include <link.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/graphics/image_file.h"

namespace engine::testing {
namespace {

// The GL driver keeps allocations for the life of the process and is unloaded
// when the window closes; the leak checker then reports them against an
// unknown module. Pinning every library loaded so far keeps that memory
// reachable, so what the checker reports is ours.
void PinLoadedLibraries() {
  dl_iterate_phdr(
      [](dl_phdr_info* info, std::size_t, void*) {
        if (info->dlpi_name != nullptr && info->dlpi_name[0] != '\0')
          dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
        return 0;
      },
      nullptr);
}

}  // namespace

void OffscreenWindowTest::KeepPicture(const Texture2D& frame, const std::string& fileName) {
  std::error_code failed;
  const std::filesystem::path binary = std::filesystem::read_symlink("/proc/self/exe", failed);
  const std::filesystem::path folder = failed ? std::filesystem::current_path() : binary.parent_path();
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
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  std::string error;
  platform = SdlPlatform::Open(SmallWindow(), error);
  if (platform != nullptr) {
    PinLoadedLibraries();
    return;
  }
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
