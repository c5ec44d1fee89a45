// The row of sub-level dots: on each figure the passed sub-levels show the
// active colour, the one being played the inactive colour with its
// highlight, and the rest the inactive colour alone.
#include "game/controls/dots_container.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "game/controls/dot.h"
#include "game/core/game_manager.h"
#include "game/stickerbook/stickerbook.h"
#include "tests/game/core/game_flow_fixture.h"
#include "tests/support/engine_test.h"

namespace game::testing {
namespace {

using engine::GameObject;

// The two colours differ in every channel but alpha, so a dot showing the wrong one cannot pass.
constexpr engine::Color kPassed{0.1f, 0.8f, 0.2f, 1.0f};
constexpr engine::Color kToCome{0.9f, 0.9f, 0.9f, 1.0f};

// Sets up a game manager and a row of dots without stepping through a level: tests set
// currentSubLevel and raise OnInitFigure themselves. `figure` points into what `content` made and
// is the argument for that event.
class DotsTest : public engine::testing::EngineTest {
 protected:
  void Build(int dotCount) {
    ShadowFigure& f = *content.AddSubject(content.AddPack("farm", 0), "Cat", 1).figures.front();
    figure = &f;
    LoadTestScene([&](engine::Scene&) {
      game = &GameObject::Create("GameManager").AddComponent<GameManager>();
      game->lowResRenderTexture = &shadow;
      game->packs = content.packs();
      GameObject::Create("Stickerbook").AddComponent<Stickerbook>();
      GameObject& row = GameObject::Create("Dots");
      container = &row.AddComponent<DotsContainer>();
      // Only the row is given colours. The dots are left without any, so that the first test can
      // tell whether they were handed down.
      container->colorActive = kPassed;
      container->colorInactive = kToCome;
      for (int i = 0; i < dotCount; ++i) {
        GameObject& object = GameObject::Create("Dot " + std::to_string(i), row.transform());
        Dot& dot = object.AddComponent<Dot>();
        dot.dotImg = &object.AddComponent<engine::Image>();
        dot.backgroundImg = &GameObject::Create("Highlight", object.transform()).AddComponent<engine::Image>();
        // The position in this list is the sub-level a dot stands for, so the dots must be added
        // in order.
        container->dots.push_back(&dot);
      }
    });
  }

  TestContent content;
  engine::RenderTexture shadow{"lowRes", kLowRes, kLowRes};
  ShadowFigure* figure = nullptr;
  GameManager* game = nullptr;
  DotsContainer* container = nullptr;
};

TEST_F(DotsTest, EachFigureLightsThePassedSubLevelsAndHighlightsTheCurrentOne) {
  Build(4);
  Step();
  for (const Dot* dot : container->dots) {
    EXPECT_EQ(dot->colorActive, kPassed) << "copied from the row";
    EXPECT_EQ(dot->colorInactive, kToCome);
    EXPECT_FALSE(dot->backgroundImg->enabled()) << "no highlight before the first figure";
  }

  struct Expected {
    engine::Color color;
    bool highlighted;
  };
  // For sub-level 2, dots 0 and 1 lie below it and are passed, dot 2 is current and dot 3 is still
  // to come. Going back to 0 afterwards checks that the colours and the highlight of the earlier
  // figure are cleared.
  const struct {
    int subLevel;
    std::vector<Expected> dots;
  } cases[] = {
      {2, {{kPassed, false}, {kPassed, false}, {kToCome, true}, {kToCome, false}}},
      {0, {{kToCome, true}, {kToCome, false}, {kToCome, false}, {kToCome, false}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("sub-level " + std::to_string(c.subLevel));
    // Set before the event, which carries only the figure and not the sub-level. The dots are
    // checked with no step in between, so they must be updated within Raise itself.
    game->currentSubLevel = c.subLevel;
    game->OnInitFigure.Raise(figure);
    for (std::size_t i = 0; i < c.dots.size(); ++i) {
      SCOPED_TRACE("dot " + std::to_string(i));
      EXPECT_EQ(container->dots[i]->dotImg->color, c.dots[i].color);
      EXPECT_EQ(container->dots[i]->backgroundImg->enabled(), c.dots[i].highlighted);
    }
  }
}

// The bare dot is added once the scene is running, so its error is expected as soon as the
// component is added, before any frame. It then joins the list with both picture pointers null,
// and the step and the event must get past it.
TEST_F(DotsTest, ADotWithoutItsPicturesIsReportedAndHarmless) {
  Build(1);
  GameObject& object = GameObject::Create("Bare dot", container->transform());
  Dot& bare = object.AddComponent<Dot>();
  container->dots.push_back(&bare);
  EXPECT_TRUE(log.Contains(engine::log::Level::Error, "Dot 'Bare dot': dotImg is not set"));
  Step();
  game->OnInitFigure.Raise(figure);
  // Dot 0 shows the inactive colour because the current sub-level is 0; at 1 or above it would
  // count as passed.
  EXPECT_EQ(container->dots.front()->dotImg->color, kToCome) << "the other dots still show their sub-level";
}

}  // namespace
}  // namespace game::testing
