// The shadow camera renders every frame, most of them of a scene that has not
// moved since the last: whatever changed, or did not, the pictures are the
// bytes a camera rendering the scene for the first time paints.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/graphics/capsule.h"
#include "engine/graphics/render_texture.h"
#include "engine/screen/screen.h"
#include "engine/shadow/shadow_camera.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

constexpr int kWidth = 60;
constexpr int kHeight = 96;
constexpr float kWallZ = -0.1f;

class ShadowCameraRepeatTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Screen::SetSize(kWidth, kHeight);
    light = &GameObject::Create("Light").transform();
    light->position({0.08f, -0.05f, 0.5f});
    shadow = &MakeCamera("Shadow Camera", lowRes, display);
    finger = &GameObject::Create("Finger").AddComponent<Capsule>(Vector3(-0.1f, -0.05f, 0.2f),
                                                                  Vector3(0.08f, 0.06f, 0.15f), 0.03f);
    GameObject::Create("Palm").AddComponent<Capsule>(Vector3(0.05f, -0.1f, 0.1f), Vector3(0.05f, -0.1f, 0.1f), 0.05f);
  }

  // The game's framing: at (0, 0, 1), turned round to look down -z at the wall.
  ShadowCamera& MakeCamera(const std::string& name, RenderTexture& exact, RenderTexture& soft) {
    GameObject& object = GameObject::Create(name);
    object.transform().localPosition({0, 0, 1});
    object.transform().localEulerAngles({0, 180, 0});
    object.AddComponent<Camera>();
    ShadowCamera& camera = object.AddComponent<ShadowCamera>();
    camera.light = light;
    camera.wallZ = kWallZ;
    camera.lowResTarget = &exact;
    camera.displayTarget = &soft;
    return camera;
  }

  // Both pictures of the scene as it stands, by a camera that has never rendered.
  std::vector<std::vector<Color32>> RenderedAfresh() {
    RenderTexture exact{"exact", kWidth, kHeight};
    RenderTexture soft{"soft", kWidth, kHeight};
    ShadowCamera& fresh = MakeCamera("Fresh", exact, soft);
    fresh.enabled(false);  // out of the frame's renders: only this call paints
    const Camera& framing = *shadow->GetComponent<Camera>();
    fresh.transform().position(framing.transform().position());
    fresh.transform().rotation(framing.transform().rotation());
    fresh.GetComponent<Camera>()->fieldOfView = framing.fieldOfView;
    fresh.wallZ = shadow->wallZ;
    fresh.shadowColor = shadow->shadowColor;
    fresh.lightColor = shadow->lightColor;
    fresh.Render();
    Destroy(fresh.gameObject());
    return {exact.contents().pixels32(), soft.contents().pixels32()};
  }

  std::vector<std::vector<Color32>> Rendered() const {
    return {lowRes.contents().pixels32(), display.contents().pixels32()};
  }

  RenderTexture lowRes{"lowRes", kWidth, kHeight};
  RenderTexture display{"display", kWidth, kHeight};
  Transform* light = nullptr;
  ShadowCamera* shadow = nullptr;
  Capsule* finger = nullptr;
};

TEST_F(ShadowCameraRepeatTest, WhateverChangesBetweenFramesThePicturesAreThoseOfAFirstRender) {
  const Color32 scribble{1, 2, 3, 4};
  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"nothing", [] {}},
      {"a capsule moved", [this] { finger->transform().position({0.02f, 0.01f, 0.0f}); }},
      {"a capsule grown", [this] { finger->radius = 0.045f; }},
      {"a capsule added",
       [] { GameObject::Create("Thumb").AddComponent<Capsule>(Vector3(0.1f), Vector3(0.12f, 0.1f, 0.1f), 0.02f); }},
      {"a capsule put away", [this] { finger->gameObject().SetActive(false); }},
      {"the light moved", [this] { light->position({-0.04f, 0.02f, 0.6f}); }},
      {"the wall moved", [this] { shadow->wallZ = -0.3f; }},
      {"the camera turned", [this] { shadow->transform().localEulerAngles({3, 178, 0}); }},
      {"the camera moved", [this] { shadow->transform().localPosition({0.05f, 0, 1}); }},
      {"the field of view widened", [this] { shadow->GetComponent<Camera>()->fieldOfView = 75.0f; }},
      {"the colours changed", [this] { shadow->shadowColor = Color{0.2f, 0.1f, 0.4f, 1.0f}; }},
      {"the pictures painted over by someone else",
       [&] {
         lowRes.target().pixels32().assign(kWidth * kHeight, scribble);
         display.target().pixels32().assign(kWidth * kHeight, scribble);
       }},
  };
  for (const auto& [what, change] : changes) {
    SCOPED_TRACE(what);
    Step();  // rendered once as it was
    change();
    Step();
    EXPECT_EQ(Rendered(), RenderedAfresh());
    Step();  // and again, nothing having changed since
    EXPECT_EQ(Rendered(), RenderedAfresh());
  }
}

// The wall's picture may be switched off for a while; when it comes back it
// shows the scene as it is then, not as it was when it went.
TEST_F(ShadowCameraRepeatTest, APictureSwitchedOffWhileTheSceneChangedComesBackUpToDate) {
  Step();
  shadow->displayTarget = nullptr;
  finger->transform().position({0.03f, -0.02f, 0.0f});
  Step();
  shadow->displayTarget = &display;
  Step();
  EXPECT_EQ(Rendered(), RenderedAfresh());
}

// What the last render cast is what a wall drawn on the GPU shows: a render
// that the set-up did not allow casts nothing, and the next one that it
// allows casts the scene again, even one that has not moved since.
TEST_F(ShadowCameraRepeatTest, TheCastersAreThoseOfTheLastRenderTheSetUpAllowed) {
  Step();
  ASSERT_EQ(shadow->casters().size(), 2u);
  EXPECT_EQ(shadow->casters().front().radius(), static_cast<double>(finger->worldSegment().radius));

  Transform* const lamp = shadow->light;
  shadow->light = nullptr;
  Step();
  EXPECT_TRUE(shadow->casters().empty()) << "no light: no shadow to show";

  shadow->light = lamp;
  Step();
  EXPECT_EQ(shadow->casters().size(), 2u) << "the same scene as two renders ago is cast again";
  EXPECT_EQ(shadow->castStage().light, glm::dvec3(lamp->position()));
}

}  // namespace
}  // namespace engine
