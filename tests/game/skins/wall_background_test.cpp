// The packs' backgrounds on the wall: the first shown at once, a new pack's
// sliding down over 1.5 s in either style, the same pack leaving the wall
// alone, the last of quick picks winning, the baked packs' backgrounds light
// and faint, a wall without a figure keeping its look, the restart's and the
// sticker book's picks, the debug hook, and the A/B test that chooses the style.
#include "game/skins/wall_background.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "engine/core/game_object.h"
#include "engine/graphics/texture2d.h"
#include "engine/render/wall_surface.h"
#include "engine/settings/stored_settings.h"
#include "game/services/ab_test_manager.h"
#include "game/stickerbook/stickerbook_pack.h"
#include "tests/game/content/baked_content.h"
#include "tests/game/core/game_flow_fixture.h"

namespace game::testing {
namespace {

using engine::Color;

constexpr Color kWallColor{0.96f, 0.93f, 0.86f, 1.0f};
constexpr double kHalfSlide = WallBackground::TRANSITION_DURATION * 0.5;

class WallBackgroundTest : public GameFlowTest {
 protected:
  void SetUp() override {
    GameFlowTest::SetUp();
    garden = &content.AddPack("garden", 0);
    content.AddSubject(*garden, "Dog");
    garden->packColor = Color{0.36f, 0.62f, 0.38f, 1.0f};
    garden->packBackground = std::make_shared<engine::Sprite>("garden_background", nullptr);
    wild = &content.AddPack("wild", 12);
    content.AddSubject(*wild, "Wolf");
    wild->packColor = Color{0.3f, 0.45f, 0.7f, 1.0f};
    wild->packBackground = std::make_shared<engine::Sprite>("wild_background", nullptr);
  }

  // The game scene with a wall and its background, past the first pick.
  // `beforeWall` makes what must wake before the wall background.
  void Start(const std::function<void()>& beforeWall = {}) {
    BuildScene([&](GameManager&) {
      if (beforeWall) beforeWall();
      engine::GameObject& object = engine::GameObject::Create("Wall");
      wall = &object.AddComponent<engine::WallSurface>();
      wall->color = kWallColor;
      background = &object.AddComponent<WallBackground>();
      background->walls = {wall};
    });
    Step(3);
  }

  void PlayPack(const ShadowPack& pack) { manager->currentFigure = pack.animals.front()->figures.front(); }

  // What a pack's background is in the style chosen.
  static std::shared_ptr<const engine::Sprite> SpriteOf(const ShadowPack& pack) {
    return WallBackground::colorBackgrounds ? nullptr : pack.packBackground;
  }
  static Color ColorOf(const ShadowPack& pack) {
    return WallBackground::colorBackgrounds
               ? Color::Lerp(pack.packColor, Color::white, WallBackground::COLOR_WASH)
               : Color::white;
  }

  // The wall's base layer and the current background show `pack`'s, and no
  // slide is under way.
  void ExpectShowing(const ShadowPack& pack, const std::string& when) const {
    SCOPED_TRACE(when);
    EXPECT_EQ(wall->picture, SpriteOf(pack));
    EXPECT_EQ(wall->color, ColorOf(pack));
    EXPECT_EQ(background->currentSprite, SpriteOf(pack));
    EXPECT_EQ(background->currentColor, ColorOf(pack));
    EXPECT_EQ(background->GetForegroundPosY(), WallBackground::HIDDEN_POS_Y);
    EXPECT_EQ(wall->foregroundPosition, WallBackground::HIDDEN_POS_Y);
  }

  ShadowPack* garden = nullptr;
  ShadowPack* wild = nullptr;
  engine::WallSurface* wall = nullptr;
  WallBackground* background = nullptr;
};

// ---- Both styles ------------------------------------------------------------------

struct StyleCase {
  const char* name;
  bool colors;
  friend void PrintTo(const StyleCase& style, std::ostream* out) { *out << style.name; }
};

class WallBackgroundStyleTest : public WallBackgroundTest, public ::testing::WithParamInterface<StyleCase> {
 protected:
  void SetUp() override {
    WallBackgroundTest::SetUp();
    WallBackground::colorBackgrounds = GetParam().colors;
  }
};

TEST_P(WallBackgroundStyleTest, TheFirstPackShowsAtOnceWithoutASlide) {
  Start();
  ExpectShowing(*garden, "two frames after the start");
}

TEST_P(WallBackgroundStyleTest, ANewPackSlidesDownOverTheOldOneAndThenTakesItsPlace) {
  Start();
  PlayPack(*wild);
  background->PickBackground(manager->currentLevel(), true);
  StepSeconds(kHalfSlide);
  EXPECT_NEAR(background->GetForegroundPosY(), 0.5f, 0.03f) << "halfway down, at an even pace";
  EXPECT_EQ(wall->foregroundPosition, background->GetForegroundPosY());
  EXPECT_EQ(wall->foregroundPicture, SpriteOf(*wild));
  EXPECT_EQ(wall->foregroundColor, ColorOf(*wild));
  EXPECT_EQ(wall->picture, SpriteOf(*garden)) << "the old background stays underneath while it slides";
  EXPECT_EQ(background->currentColor, ColorOf(*garden));

  StepSeconds(kHalfSlide + 0.05);
  ExpectShowing(*wild, "once the slide is over");
}

TEST_P(WallBackgroundStyleTest, TheSamePackAgainChangesNothing) {
  Start();
  PlayPack(*garden);  // another level of the same pack
  background->PickBackground(manager->currentLevel(), true);
  StepSeconds(kHalfSlide);
  ExpectShowing(*garden, "no slide started");
}

TEST_P(WallBackgroundStyleTest, QuickPicksEndOnTheLastOne) {
  Start();
  PlayPack(*wild);
  background->PickBackground(0, true);
  StepSeconds(0.5);
  PlayPack(*garden);  // back to the pack underneath before the slide lands
  background->PickBackground(0, true);
  EXPECT_EQ(wall->foregroundPicture, SpriteOf(*garden)) << "the sliding layer turns to the last pick";
  EXPECT_EQ(wall->foregroundColor, ColorOf(*garden));
  StepSeconds(WallBackground::TRANSITION_DURATION - 0.5 + 0.05);
  EXPECT_EQ(wall->picture, SpriteOf(*garden)) << "the first slide never lands";
  EXPECT_EQ(wall->color, ColorOf(*garden));
  StepSeconds(0.5);
  ExpectShowing(*garden, "after the second slide");
  StepSeconds(1.0);
  ExpectShowing(*garden, "and nothing moves after it");
}

INSTANTIATE_TEST_SUITE_P(Styles, WallBackgroundStyleTest,
                         ::testing::Values(StyleCase{"Textures", false}, StyleCase{"Colors", true}),
                         [](const ::testing::TestParamInfo<StyleCase>& style) { return style.param.name; });

// ---- The packs' own backgrounds --------------------------------------------------

float Luminance(const Color& c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

// Every baked pack's background, in either style, is light and faint enough
// for the shadow to read on it as on the plain wall: a colour too dark for the
// wash, or a picture painted too dark or too busy, fails here.
class WallBackgroundContentTest : public engine::testing::EngineTest {};

TEST_F(WallBackgroundContentTest, EveryPacksBackgroundIsLightAndFaint) {
  BakedContent content;
  content.Load();
  ASSERT_TRUE(content.library.has_value());
  ASSERT_FALSE(content.library->packs().empty());
  for (const ShadowPack* pack : content.library->packs()) {
    SCOPED_TRACE(pack->id);
    EXPECT_GT(Luminance(Color::Lerp(pack->packColor, Color::white, WallBackground::COLOR_WASH)), 0.7f)
        << "the colour wash";
    ASSERT_NE(pack->packBackground, nullptr);
    const engine::Texture2D* picture = pack->packBackground->texture();
    ASSERT_NE(picture, nullptr);
    float darkest = 1.0f;
    float lightest = 0.0f;
    for (const Color& pixel : picture->GetPixels()) {
      darkest = std::min(darkest, Luminance(pixel));
      lightest = std::max(lightest, Luminance(pixel));
      ASSERT_EQ(pixel.a, 1.0f) << "the picture is opaque";
    }
    EXPECT_GT(darkest, 0.75f) << "the picture is light";
    EXPECT_LT(lightest - darkest, 0.1f) << "and low in contrast";
  }
}

// ---- What starts a pick -------------------------------------------------------------

TEST_F(WallBackgroundTest, ARestartPicksASecondLaterWithASlide) {
  Start();
  PlayPack(*wild);
  background->StartCoroutine(background->OnGameRestart());
  StepSeconds(WallBackground::RESTART_DELAY * 0.9);
  ExpectShowing(*garden, "within the first second");
  StepSeconds(WallBackground::RESTART_DELAY * 0.1 + kHalfSlide);
  EXPECT_LT(background->GetForegroundPosY(), 0.6f) << "sliding";
  StepSeconds(kHalfSlide);
  ExpectShowing(*wild, "after the slide");
}

TEST_F(WallBackgroundTest, APackPlayedFromTheStickerBookSlidesInAfterTheManagerMovesToIt) {
  Start();
  StickerbookPack::OnPackSelected.Raise(wild);
  EXPECT_EQ(manager->currentFigure->animal->pack, wild);
  StepSeconds(WallBackground::TRANSITION_DURATION + 0.05);
  ExpectShowing(*wild, "the pack the player played");
}

// ---- Without a figure -------------------------------------------------------------

TEST_F(WallBackgroundTest, WithoutAFigureInAPackTheWallKeepsItsLook) {
  Start();
  const auto stray = std::make_unique<ShadowFigure>("stray");  // in no subject
  for (ShadowFigure* figure : {static_cast<ShadowFigure*>(nullptr), stray.get()}) {
    manager->currentFigure = figure;
    background->PickBackground(0, true);
    background->PickBackground(0, false);
    StepSeconds(WallBackground::TRANSITION_DURATION);
    ExpectShowing(*garden, figure == nullptr ? "no figure" : "a figure in no subject");
  }
}

TEST_F(WallBackgroundTest, WithoutAFigureAtTheStartTheWallKeepsItsOwnColour) {
  content = TestContent();  // no packs at all: the manager finds nothing to play
  Start();
  EXPECT_EQ(wall->color, kWallColor);
  EXPECT_EQ(wall->picture, nullptr);
  EXPECT_EQ(background->GetForegroundPosY(), WallBackground::HIDDEN_POS_Y);
}

// ---- Debug ---------------------------------------------------------------------------

TEST_F(WallBackgroundTest, DebugSetBackgroundShowsASpriteAndKeepsTheCurrentBackground) {
  Start();
  const auto debug = std::make_shared<engine::Sprite>("debug", nullptr);
  background->Debug_SetBackground(debug);
  EXPECT_EQ(wall->picture, debug);
  EXPECT_EQ(wall->color, Color::white);
  EXPECT_EQ(background->currentSprite, garden->packBackground);
  EXPECT_EQ(background->GetForegroundPosY(), WallBackground::HIDDEN_POS_Y);
}

// ---- The A/B test -------------------------------------------------------------------

struct VariantCase {
  const char* name;
  std::optional<int> stored;  // the variant stored at an earlier launch
  bool existingPlayer;
  bool colors;
  friend void PrintTo(const VariantCase& variant, std::ostream* out) { *out << variant.name; }
};

class WallBackgroundABTest : public WallBackgroundTest, public ::testing::WithParamInterface<VariantCase> {};

TEST_P(WallBackgroundABTest, TheStoredVariantChoosesTheStyle) {
  const VariantCase& c = GetParam();
  if (c.existingPlayer) engine::StoredSettings::SetInt(ABTestManager::NEW_PLAYER_COUNTED_KEY, 1);
  if (c.stored) engine::StoredSettings::SetInt("AB_BG", *c.stored);
  WallBackground::colorBackgrounds = !c.colors;
  Start([] { engine::GameObject::Create("ABTestManager").AddComponent<ABTestManager>(); });
  EXPECT_EQ(WallBackground::colorBackgrounds, c.colors);
  ExpectShowing(*garden, "in the style chosen");
}

INSTANTIATE_TEST_SUITE_P(Variants, WallBackgroundABTest,
                         ::testing::Values(VariantCase{"Colors", 0, true, true}, VariantCase{"Textures", 1, true, false},
                                           VariantCase{"ExistingPlayerWithoutAVariant", std::nullopt, true, false}),
                         [](const ::testing::TestParamInfo<VariantCase>& variant) { return variant.param.name; });

TEST_F(WallBackgroundTest, ANewPlayerIsGivenOneOfTheTwoStylesForGood) {
  Start([] { engine::GameObject::Create("ABTestManager").AddComponent<ABTestManager>(); });
  const int stored = engine::StoredSettings::GetInt("AB_BG", -1);
  ASSERT_TRUE(stored == 0 || stored == 1) << stored;
  EXPECT_EQ(WallBackground::colorBackgrounds, stored == 0);
}

}  // namespace
}  // namespace game::testing
