// The wall's background in the real game, drawn by the real renderer, in
// both styles: the first pack's at the start, and a pack played from the
// sticker book sliding down over it, half the wall covered halfway through
// the slide and all of it at the end. The frames are kept as PNGs under the
// build's tests/artifacts folder to look at.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/find_objects.h"
#include "engine/core/game_object.h"
#include "engine/graphics/sprite.h"
#include "engine/settings/stored_settings.h"
#include "game/content/shadow_pack.h"
#include "game/core/game_manager.h"
#include "game/scenes/splash_screen.h"
#include "game/services/ab_test_manager.h"
#include "game/skins/wall_background.h"
#include "game/stickerbook/stickerbook_pack.h"
#include "tests/game/scenes/game_screenshot_fixture.h"

namespace game::scenes {
namespace {

using engine::Color;

struct StyleCase {
  const char* name;
  int variant;  // of the A/B test "BG": 0 colour washes, 1 pictures
  friend void PrintTo(const StyleCase& style, std::ostream* out) { *out << style.name; }
};

class WallBackgroundScreenshotTest : public testing::GameScreenshotTest,
                                     public ::testing::WithParamInterface<StyleCase> {
 protected:
  void SetUp() override {
    GameScreenshotTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    engine::StoredSettings::SetInt(std::string(ABTestManager::PREFS_KEY_PREFIX) + WallBackground::AB_TEST_BACKGROUNDS_KEY,
                                   GetParam().variant);
    StartGame();
    for (int frame = 0; frame < 600 && GameManager::instance() == nullptr; ++frame) Step();
    StepSeconds(0.2);
    if (SplashScreen* splash = engine::FindObjectOfType<SplashScreen>()) splash->gameObject().SetActive(false);
  }

  ShadowPack* Pack(const std::string& id) const {
    for (ShadowPack* pack : assets->content.packs())
      if (pack->id == id) return pack;
    return nullptr;
  }

  // How a pack's background looks on the wall, away from the shadow: the
  // washed colour, or the mean of its faint picture.
  static Color LookOf(const ShadowPack& pack) {
    if (WallBackground::colorBackgrounds)
      return Color::Lerp(pack.packColor, Color::white, WallBackground::COLOR_WASH);
    const engine::Texture2D* picture = pack.packBackground != nullptr ? pack.packBackground->texture() : nullptr;
    if (picture == nullptr) return Color::white;
    Color sum = Color::clear;
    for (const Color& pixel : picture->GetPixels()) sum = sum + pixel;
    const auto count = static_cast<float>(picture->width() * picture->height());
    return Color{sum.r / count, sum.g / count, sum.b / count, 1.0f};
  }

  // The share of a strip along the screen's left and right edges, between
  // two heights (shares of the screen's height), that looks like `look`.
  static float EdgesLike(const engine::Texture2D& frame, float from, float to, const Color& look) {
    const int edge = frame.width() / 8;
    const int bottom = static_cast<int>(from * static_cast<float>(frame.height()));
    const int top = static_cast<int>(to * static_cast<float>(frame.height()));
    return 0.5f * (testing::ShareOfColor(frame, 0, bottom, edge, top, look) +
                   testing::ShareOfColor(frame, frame.width() - edge, bottom, frame.width(), top, look));
  }
};

TEST_P(WallBackgroundScreenshotTest, APackPlayedFromTheBookSlidesDownOverTheWall) {
  const ShadowPack* garden = Pack("garden");
  ShadowPack* wild = Pack("wild");
  ASSERT_NE(garden, nullptr);
  ASSERT_NE(wild, nullptr);
  const std::string style = GetParam().name;
  EXPECT_EQ(WallBackground::colorBackgrounds, GetParam().variant == 0);
  const Color from = LookOf(*garden);
  const Color to = LookOf(*wild);

  // The hands' shadows reach the screen's edges here and there: a strip
  // counts as showing a background when most of it looks like it and next to
  // none like the other.
  const auto expectShowing = [&](const engine::Texture2D& frame, float fromHeight, float toHeight, const Color& look,
                                 const Color& other, const char* what) {
    EXPECT_GT(EdgesLike(frame, fromHeight, toHeight, look), 0.6f) << what;
    EXPECT_LT(EdgesLike(frame, fromHeight, toHeight, other), 0.05f) << what;
  };
  const engine::Texture2D start = Shoot("wall_background_" + style + "_start");
  expectShowing(start, 0.1f, 0.7f, from, to, "the first pack's background");

  StickerbookPack::OnPackSelected.Raise(wild);
  StepSeconds(WallBackground::TRANSITION_DURATION * 0.5);
  const engine::Texture2D halfway = Shoot("wall_background_" + style + "_halfway");
  expectShowing(halfway, 0.55f, 0.7f, to, from, "the new background over the upper half");
  expectShowing(halfway, 0.1f, 0.45f, from, to, "the old one still under the lower half");

  StepSeconds(WallBackground::TRANSITION_DURATION * 0.5 + 0.1);
  const engine::Texture2D end = Shoot("wall_background_" + style + "_end");
  expectShowing(end, 0.1f, 0.7f, to, from, "the new background over the whole wall");
}

INSTANTIATE_TEST_SUITE_P(Styles, WallBackgroundScreenshotTest,
                         ::testing::Values(StyleCase{"Colors", 0}, StyleCase{"Textures", 1}),
                         [](const ::testing::TestParamInfo<StyleCase>& style) { return style.param.name; });

}  // namespace
}  // namespace game::scenes
