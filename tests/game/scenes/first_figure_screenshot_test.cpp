// The first figure as the player sees it, drawn by the real renderer into an
// offscreen window, twice: before its circles come in and once they are in.
// Each picture is judged by what covers it (the wall, the two hands, their
// shadow, the circles' rings, the target in its frame at the top left), and
// both are kept as PNGs under the build's tests/artifacts folder to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/find_objects.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture2d.h"
#include "engine/render/wall_surface.h"
#include "engine/screen/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/controls/circle_controller.h"
#include "game/controls/ui_manager.h"
#include "game/core/game_manager.h"
#include "game/scenes/game_scene_assets.h"
#include "game/scenes/splash_screen.h"
#include "game/shadow/shadow_projector.h"
#include "tests/game/scenes/game_screenshot_fixture.h"

namespace game::scenes {
namespace {

using engine::Color32;

using testing::kScreenshotArtifacts;

// How far, per 8-bit channel, a drawn colour may stray from the one it
// stands for (blending at edges, rounding in the driver).
constexpr int kTolerance = 12;

bool Near(int actual, float expected, int tolerance = kTolerance) {
  return std::abs(actual - static_cast<int>(std::lround(expected * 255.0f))) <= tolerance;
}

bool Near(const Color32& pixel, const engine::Color& color, int tolerance = kTolerance) {
  return Near(pixel.r, color.r, tolerance) && Near(pixel.g, color.g, tolerance) && Near(pixel.b, color.b, tolerance);
}

// A lit capsule is its colour times a light from the ambient 0.45 up to 1.
bool IsSkin(const Color32& pixel, const engine::Color& skin) {
  const float light = static_cast<float>(pixel.r) / (255.0f * skin.r);
  return light > 0.4f && light < 1.05f && Near(pixel.g, skin.g * light) && Near(pixel.b, skin.b * light);
}

// The wall in the hands' shadow: well darker than the lit wall in every channel.
bool IsShadowOnWall(const Color32& pixel, const engine::Color& wall) {
  return pixel.r < 0.7f * 255.0f * wall.r && pixel.g < 0.7f * 255.0f * wall.g && pixel.b < 0.7f * 255.0f * wall.b;
}

struct ScreenArea {
  float left = 0.0f;
  float bottom = 0.0f;
  float right = 0.0f;
  float top = 0.0f;
};

class FirstFigureScreenshotTest : public testing::GameScreenshotTest {
 protected:
  void SetUp() override {
    GameScreenshotTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    StartGame();
  }

  static std::vector<const CircleController*> CirclesShown() {
    std::vector<const CircleController*> shown;
    for (const CircleController* circle : UIManager::instance()->Controllers())
      if (circle->gameObject().activeInHierarchy() && circle->enabled()) shown.push_back(circle);
    return shown;
  }

  // The colour the hands are drawn in: their material's, or the renderer's own.
  static engine::Color SkinColor() {
    for (const engine::MeshRenderer* mesh : engine::FindObjectsOfType<engine::MeshRenderer>())
      if (mesh->sharedMaterial != nullptr) return mesh->sharedMaterial->color;
    return engine::Renderer::kDefaultSkinColor;
  }

  // What the wall shows away from the shadow: its colour, times the mean of
  // its picture (the pack's background, faint enough to count as one colour).
  static engine::Color WallLook() {
    const engine::WallSurface* wall = engine::FindObjectOfType<engine::WallSurface>();
    if (wall == nullptr) return engine::Color::clear;
    const engine::Texture2D* picture = wall->picture != nullptr ? wall->picture->texture() : nullptr;
    if (picture == nullptr) return wall->color;
    engine::Color sum = engine::Color::clear;
    for (const engine::Color& pixel : picture->GetPixels()) sum = sum + pixel;
    const auto count = static_cast<float>(picture->width() * picture->height());
    return wall->color * engine::Color{sum.r / count, sum.g / count, sum.b / count, 1.0f};
  }

  static ScreenArea AreaOf(const engine::RectTransform& rect) {
    const auto corners = rect.GetWorldCorners();  // bottom-left, top-left, top-right, bottom-right
    return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
  }

  // The share of `area`'s pixels (the whole picture by default) that `is` picks.
  static float Share(const engine::Texture2D& picture, const std::function<bool(const Color32&)>& is,
                     std::optional<ScreenArea> area = std::nullopt) {
    const ScreenArea a = area.value_or(
        ScreenArea{0.0f, 0.0f, static_cast<float>(picture.width()), static_cast<float>(picture.height())});
    const int left = std::max(0, static_cast<int>(a.left));
    const int right = std::min(picture.width(), static_cast<int>(a.right));
    const int bottom = std::max(0, static_cast<int>(a.bottom));
    const int top = std::min(picture.height(), static_cast<int>(a.top));
    int inside = 0;
    int picked = 0;
    for (int y = bottom; y < top; ++y) {
      for (int x = left; x < right; ++x) {
        ++inside;
        picked += is(picture.pixels32()[static_cast<std::size_t>(y * picture.width() + x)]) ? 1 : 0;
      }
    }
    return inside > 0 ? static_cast<float>(picked) / static_cast<float>(inside) : 0.0f;
  }

};

TEST_F(FirstFigureScreenshotTest, TheWallTheHandsTheirShadowTheTargetAndThenTheCirclesShowWhereTheyShould) {
  // The game scene comes in as soon as the start scene's promotion plug-in
  // has said it has nothing to show, and initialises its first figure at
  // once; the circles follow a second later. The splash screen is still
  // fading out over the game by then: the pictures judge the game beneath
  // it, so the splash is put away first.
  for (int frame = 0; frame < 600 && GameManager::instance() == nullptr; ++frame) Step();
  GameManager* manager = GameManager::instance();
  ASSERT_NE(manager, nullptr);
  StepSeconds(0.2);
  ASSERT_NE(manager->currentFigure, nullptr) << "no figure was picked";
  SplashScreen* splash = engine::FindObjectOfType<SplashScreen>();
  ASSERT_NE(splash, nullptr);
  splash->gameObject().SetActive(false);
  ASSERT_TRUE(CirclesShown().empty()) << "the circles came in before their time";
  const engine::Texture2D before = Shoot("first_figure_before_circles");

  for (int frame = 0; frame < 600 && (manager->currentState != GameManager::State::InGame || CirclesShown().empty());
       ++frame)
    Step();
  ASSERT_EQ(manager->currentState, GameManager::State::InGame) << "the first figure never primed";
  StepSeconds(0.5);  // the last circle's pop-in
  const engine::Texture2D after = Shoot("first_figure_with_circles");
  SCOPED_TRACE("the pictures are in " + kScreenshotArtifacts.string());

  const engine::Color wall = WallLook();
  const engine::Color skin = SkinColor();
  const auto isWall = [&](const Color32& p) { return Near(p, wall); };
  const auto isSkin = [&](const Color32& p) { return IsSkin(p, skin); };
  const auto isShadow = [&](const Color32& p) { return !IsSkin(p, skin) && IsShadowOnWall(p, wall); };
  const float width = static_cast<float>(engine::Screen::width());
  const float height = static_cast<float>(engine::Screen::height());
  const ScreenArea leftHalf{0.0f, 0.0f, width / 2.0f, height};
  const ScreenArea rightHalf{width / 2.0f, 0.0f, width, height};
  // Below the interface at the top, where the hands throw their shadow.
  const ScreenArea stage{0.0f, 0.0f, width, height * 0.75f};
  const std::pair<const char*, const engine::Texture2D*> shots[] = {{"before the circles", &before},
                                                                     {"with the circles", &after}};
  for (const auto& [what, picture] : shots) {
    SCOPED_TRACE(what);
    EXPECT_GT(Share(*picture, isWall), 0.5f) << "the wall should fill most of the screen";
    EXPECT_GT(Share(*picture, isSkin, leftHalf), 0.06f) << "a hand should stand left of the centre";
    EXPECT_GT(Share(*picture, isSkin, rightHalf), 0.06f) << "a hand should stand right of the centre";
    EXPECT_LT(Share(*picture, isSkin), 0.35f) << "the hands should leave the wall to be seen";
    EXPECT_GT(Share(*picture, isShadow, stage), 0.05f) << "the hands should throw a shadow on the wall";
    EXPECT_LT(Share(*picture, isShadow, stage), 0.3f) << "the shadow should be of the hands' size";
  }

  // The target, in its frame at the top left: the live shadow's light with
  // the target drawn over it, both mostly white and black.
  const ShadowProjector* target = engine::FindObjectOfType<ShadowProjector>();
  ASSERT_NE(target, nullptr);
  const ScreenArea frame = AreaOf(engine::RectTransform::Of(target->gameObject()));
  EXPECT_LT(frame.right, width / 3.0f) << "the target should stand at the left";
  EXPECT_GT(frame.bottom, height * 2.0f / 3.0f) << "the target should stand at the top";
  const auto isWhite = [](const Color32& p) { return p.r > 235 && p.g > 235 && p.b > 235; };
  const auto isDark = [](const Color32& p) { return p.r < 90 && p.g < 90 && p.b < 90; };
  EXPECT_GT(Share(after, isWhite, frame), 0.5f) << "the target's frame should be light";
  EXPECT_GT(Share(after, isDark, frame), 0.08f) << "the target's frame should show a silhouette";

  // Each circle's ring, in its own colour, around it; none of those colours
  // anywhere before the circles came in.
  const std::vector<const CircleController*> circles = CirclesShown();
  ASSERT_FALSE(circles.empty());
  const float radius = CircleController::RADIUS * height;
  for (const CircleController* circle : circles) {
    SCOPED_TRACE(circle->gameObject().name());
    const engine::Color ring = circle->dotsImg->color;
    const auto isRing = [&](const Color32& p) { return Near(p, ring); };
    const engine::Vector3 at = circle->transform().position();
    const ScreenArea around{at.x - radius, at.y - radius, at.x + radius, at.y + radius};
    EXPECT_GT(Share(after, isRing, around), 0.15f) << "the ring should show around its circle";
    EXPECT_EQ(Share(before, isRing), 0.0f) << "the ring's colour should not show before the circles";
  }
}

}  // namespace
}  // namespace game::scenes
