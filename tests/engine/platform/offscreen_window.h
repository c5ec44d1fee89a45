// OffscreenWindowTest: an engine test with a real desktop window drawn
// without a display (SDL's offscreen driver, an EGL pbuffer under Mesa). When
// the machine cannot make an EGL context at all the case is skipped and says
// why; any other failure to open is a failure.
#pragma once

#include <memory>

#include "engine/platform/sdl_platform.h"
#include "tests/support/engine_test.h"

namespace engine::testing {

class OffscreenWindowTest : public EngineTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A small portrait window keeps software rendering quick.
  static SdlPlatform::WindowDef SmallWindow();

  std::unique_ptr<SdlPlatform> platform;
};

}  // namespace engine::testing
