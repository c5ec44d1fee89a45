// OffscreenWindowTest: an engine test with a real desktop window drawn
// without a display (SDL's offscreen driver, an EGL pbuffer under Mesa). When
// the machine cannot make an EGL context at all the case is skipped and says
// why; any other failure to open is a failure.
#pragma once

#include <memory>
#include <string>

#include "engine/graphics/texture2d.h"
#include "engine/platform/sdl/sdl_platform.h"
#include "tests/support/engine_test.h"

namespace engine::testing {

class OffscreenWindowTest : public EngineTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A small portrait window keeps software rendering quick.
  static SdlPlatform::WindowDef SmallWindow();
  // Saves `frame` as the PNG `fileName` beside the test binary, for a person
  // to look at; a picture that cannot be saved fails the test.
  static void KeepPicture(const Texture2D& frame, const std::string& fileName);

  std::unique_ptr<SdlPlatform> platform;
};

}  // namespace engine::testing
