// BackdropRenderTest: a renderer in an offscreen window over a sky of one
// flat colour, kBackdrop, so whatever a test draws stands out against it.
// Frame() draws, reads back and keeps the picture as <prefix><name>.png.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/graphics/texture2d.h"
#include "engine/math/color.h"
#include "engine/render/renderer.h"
#include "engine/render/sky_gradient.h"
#include "tests/engine/platform/offscreen_window.h"

namespace engine::testing {

class BackdropRenderTest : public OffscreenWindowTest {
 protected:
  static constexpr Color kBackdrop{0.8f, 0.8f, 0.8f, 1.0f};

  explicit BackdropRenderTest(std::string picturePrefix) : picturePrefix_(std::move(picturePrefix)) {}

  void SetUp() override {
    OffscreenWindowTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    renderer = std::make_unique<Renderer>();
    SkyGradient& sky = GameObject::Create("Sky").AddComponent<SkyGradient>();
    sky.topColor = kBackdrop;
    sky.bottomColor = kBackdrop;
  }
  void TearDown() override {
    renderer.reset();
    OffscreenWindowTest::TearDown();
  }

  // One frame, read back and kept as <prefix><picture>.png.
  Texture2D Frame(const std::string& picture) {
    Step();
    renderer->Draw();
    Texture2D frame = renderer->ReadPixels();
    KeepPicture(frame, picturePrefix_ + picture + ".png");
    return frame;
  }

  std::unique_ptr<Renderer> renderer;

 private:
  std::string picturePrefix_;
};

}  // namespace engine::testing
