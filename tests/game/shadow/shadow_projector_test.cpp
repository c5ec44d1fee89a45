// The projector panels on the wall: which ones a figure's initialisation
// shows, how they are registered, and what a game restart puts back in them.
#include "game/shadow/shadow_projector.h"

#include <array>
#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/graphics/render_texture.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/raw_image.h"
#include "game/core/async_event_extensions.h"
#include "game/shadow/shadow_image.h"
#include "tests/game/core/game_flow_fixture.h"

namespace game::testing {
namespace {

constexpr int kPanels = 4;

// panels is filled while a scene is being built. A test that builds its own scene fills just the
// entries it needs and leaves the others null.
class ShadowProjectorTest : public GameFlowTest {
 protected:
  void SetUp() override {
    GameFlowTest::SetUp();
    // The single subject gives the manager a figure to pick. The panels react to a figure's
    // initialisation, so without one they would stay hidden.
    content.AddSubject(content.AddPack("farm", 0), "Cat");
  }

  // The scene with one panel per sub-level, 0 to 3, and the manager playing `subLevel`.
  void BuildPanels(int subLevel) {
    BuildScene([&](GameManager& m) {
      m.currentSubLevel = subLevel;
      for (int i = 0; i < kPanels; ++i) {
        ShadowProjector& panel =
            engine::GameObject::Create("Panel " + std::to_string(i)).AddComponent<ShadowProjector>();
        panel.subLevelIndex = i;
        panels[static_cast<std::size_t>(i)] = &panel;
      }
    });
  }

  // Reads the group of all four panels, so it may be called only after BuildPanels; a null entry
  // would be dereferenced.
  std::array<float, kPanels> Alphas() const {
    std::array<float, kPanels> alphas{};
    for (std::size_t i = 0; i < alphas.size(); ++i) alphas[i] = panels[i]->canvasGroup->alpha();
    return alphas;
  }

  std::array<ShadowProjector*, kPanels> panels{};
};

struct PanelCase {
  const char* name;
  int subLevel;
  // Set by hand after the scene is built, because creation leaves the panels at 0 whatever the
  // case needs.
  std::array<float, kPanels> before;  // the panels' opacities when the figure is initialised
  std::array<float, kPanels> after;   // 0.2 s later
};

class PanelShowTest : public ShadowProjectorTest, public ::testing::WithParamInterface<PanelCase> {};

TEST_P(PanelShowTest, PanelsUpToTheSubLevelShowAndLaterOnesHideAFifthOfASecondAfterTheInitialisation) {
  const PanelCase& c = GetParam();
  BuildPanels(c.subLevel);
  EXPECT_EQ(Alphas(), (std::array<float, kPanels>{0.0f, 0.0f, 0.0f, 0.0f})) << "every panel is hidden on creation";
  for (std::size_t i = 0; i < panels.size(); ++i) panels[i]->canvasGroup->alpha(c.before[i]);

  Step(2);  // start, then the first figure is picked and initialised
  ASSERT_EQ(events, (std::vector<std::string>{"init Cat_0"}));
  // The two waits enclose the fifth of a second: nothing may have changed at 0.15 s, and at 0.25 s
  // each panel must stand exactly at its final opacity.
  StepSeconds(0.15);
  EXPECT_EQ(Alphas(), c.before) << "not yet";
  StepSeconds(0.1);
  EXPECT_EQ(Alphas(), c.after);
}

// A panel shows when its index is not above the sub-level, so sub-level 2 shows 0, 1 and 2 and
// hides 3. In the half-faded case at sub-level 1, panel 0 would be shown and panel 2 hidden, but
// both stay at 0.5, while panels 1 and 3 switch as usual.
INSTANTIATE_TEST_SUITE_P(
    Cases, PanelShowTest,
    ::testing::Values(PanelCase{"SubLevelTwo", 2, {0.0f, 0.0f, 0.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 0.0f}},
                      PanelCase{"FinalFigure", 0, {0.0f, 1.0f, 1.0f, 1.0f}, {1.0f, 0.0f, 0.0f, 0.0f}},
                      PanelCase{"AlreadyRight", 1, {1.0f, 1.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}},
                      // Something else is fading these: no figure takes them over half way.
                      PanelCase{"HalfFadedPanelsAreLeftAlone", 1, {0.5f, 0.0f, 0.5f, 1.0f}, {0.5f, 1.0f, 0.5f, 0.0f}}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(ShadowProjectorTest, EachPanelIsRegisteredUnderItsSubLevelAndKeepsTheGroupItHas) {
  engine::CanvasGroup* ownGroup = nullptr;
  ShadowProjector* second = nullptr;
  BuildScene([&](GameManager&) {
    engine::GameObject& object = engine::GameObject::Create("Panel 0");
    // The group is added before the projector, so the projector finds it and has no reason to
    // create a second one.
    ownGroup = &object.AddComponent<engine::CanvasGroup>();
    panels[0] = &object.AddComponent<ShadowProjector>();
    panels[1] = &engine::GameObject::Create("Panel 1").AddComponent<ShadowProjector>();
    // The index is assigned after the component has been added and still decides the registration,
    // so a panel registers later than AddComponent but before BuildScene returns. Creation order
    // settles who wins a shared index.
    panels[1]->subLevelIndex = 1;
    second = &engine::GameObject::Create("Another panel 1").AddComponent<ShadowProjector>();
    second->subLevelIndex = 1;
  });

  EXPECT_EQ(ShadowProjector::GetProjector(0), panels[0]);
  EXPECT_EQ(ShadowProjector::GetProjector(1), panels[1]) << "the first of two panels with one index keeps it";
  EXPECT_TRUE(log.Contains(engine::log::Level::Error,
                           "ShadowProjector 'Another panel 1': sub-level 1 already belongs to 'Panel 1'"));
  EXPECT_EQ(ShadowProjector::GetProjector(2), nullptr);
  EXPECT_EQ(panels[1]->SubLevelIndex(), 1);

  EXPECT_EQ(panels[0]->canvasGroup, ownGroup);
  // Checks that the existing group was used rather than another added beside it.
  EXPECT_EQ(panels[0]->gameObject().GetComponents<engine::CanvasGroup>().size(), 1u);
  EXPECT_EQ(ownGroup->alpha(), 0.0f);
  ASSERT_NE(panels[1]->canvasGroup, nullptr) << "a panel without a group is given one";
  EXPECT_EQ(panels[1]->canvasGroup, panels[1]->GetComponent<engine::CanvasGroup>());
}

TEST_F(ShadowProjectorTest, RestartIsHeldTwoSecondsAndChangesNoPanel) {
  BuildPanels(0);
  Step(2);
  StepSeconds(0.3);  // the first figure has shown panel 0
  // Neither showing nor hiding a panel would leave it at 0.5, so any touch by the restart would be
  // visible at the end.
  panels[2]->canvasGroup->alpha(0.5f);
  bool restartEnded = false;
  AsyncEventExtensions::Raise(manager->OnGameRestart, [&] { restartEnded = true; });
  // 1.95 s and then 2.05 s enclose the two-second hold. No other listener may hold the restart
  // longer, or the second check would fail.
  StepSeconds(1.95);
  EXPECT_FALSE(restartEnded);
  StepSeconds(0.1);
  EXPECT_TRUE(restartEnded);
  // Panel 0 is still shown from the first figure, panel 2 keeps the value set by hand, and the
  // other two remain hidden.
  EXPECT_EQ(Alphas(), (std::array<float, kPanels>{1.0f, 0.0f, 0.5f, 0.0f}));
}

TEST_F(ShadowProjectorTest, DestroyedPanelLeavesItsIndex) {
  BuildPanels(0);
  // The Step that follows gives the destruction a frame to take effect before the lookup. An entry
  // left behind would hand out a pointer to a panel that no longer exists.
  engine::Destroy(panels[3]->gameObject());
  Step();
  EXPECT_EQ(ShadowProjector::GetProjector(3), nullptr);
}

// What the shadow image showed when the scene was built: the camera's live
// render, or a picture.
struct RestoreCase {
  const char* name;
  bool livesRender;
};

class ShadowImageTest : public ShadowProjectorTest, public ::testing::WithParamInterface<RestoreCase> {};

TEST_P(ShadowImageTest, TwoSecondsAfterARestartTheImageShowsWhatItFirstShowed) {
  engine::RenderTexture live{"live shadow", 4, 4};
  const auto picture = std::make_shared<engine::Texture2D>("wall picture", 2, 2);
  // One red pixel gives the picture content of its own, so comparing pixels later says more than
  // comparing two blank textures.
  picture->SetPixel(1, 0, engine::Color::red);
  const auto finishPhoto = std::make_shared<engine::Texture2D>("finish photo", 2, 2);
  engine::RawImage* rawImage = nullptr;
  BuildScene([&](GameManager&) {
    engine::GameObject& object = engine::GameObject::Create("Panel 0");
    rawImage = &object.AddComponent<engine::RawImage>();
    if (GetParam().livesRender) {
      rawImage->texture(&live);
    } else {
      rawImage->texture(picture);
    }
    // Added once the image has its texture, because what the image shows while the scene is built
    // is what has to come back later.
    object.AddComponent<ShadowImage>();
  });
  // Replaced without a Step after BuildScene, so the first texture must have been noted during the
  // build itself; noting it on the first frame would record the photo.
  rawImage->texture(finishPhoto);  // as a finish sequence shows its own picture

  bool restartEnded = false;
  AsyncEventExtensions::Raise(manager->OnGameRestart, [&] { restartEnded = true; });
  StepSeconds(1.95);
  EXPECT_FALSE(restartEnded) << "the image holds the restart until it has put its texture back";
  // Shortly before the two seconds are over the photo is still there, so the restart does not cut
  // the finish picture short.
  EXPECT_EQ(rawImage->mainTexture(), finishPhoto.get());
  StepSeconds(0.1);
  EXPECT_TRUE(restartEnded);
  if (GetParam().livesRender) {
    // The live render must be the very same object, since a copy would no longer follow the
    // camera. The picture is compared by name and pixels instead, so an equal copy is accepted as
    // well.
    EXPECT_EQ(rawImage->renderTexture(), &live);
  } else {
    ASSERT_NE(rawImage->mainTexture(), nullptr);
    EXPECT_EQ(rawImage->mainTexture()->name(), "wall picture");
    EXPECT_EQ(rawImage->mainTexture()->GetPixels(), picture->GetPixels());
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, ShadowImageTest,
                         ::testing::Values(RestoreCase{"LiveRender", true}, RestoreCase{"Picture", false}),
                         [](const auto& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace game::testing
