// The figure's target on its panel: what the outline shows at a figure's
// initialisation, after each one-by-one step and at the finish.
#include "game/shadow/figure_outline.h"

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "game/core/async_event_extensions.h"
#include "tests/game/core/game_flow_fixture.h"

namespace game::testing {
namespace {

using Mode = GameManager::GameplayMode;

// A manager that plays the one-by-one way; the outline asks nothing more of it.
class OneByOneModeManager : public GameManager {
 public:
  // The mode is read through a virtual call, so the outline sees OneByOne even though the fixture
  // holds a plain GameManager pointer.
  GameplayMode gameplayMode() const override { return GameplayMode::OneByOne; }
};

// SetUp prepares one figure with all three kinds of target: a silhouette, an outline drawing and
// two steps. A test then calls BuildOutline, sets the manager's fields, raises its events by hand
// and reads the image.
class FigureOutlineTest : public GameFlowTest {
 protected:
  void SetUp() override {
    GameFlowTest::SetUp();
    ShadowAnimal& cat = content.AddSubject(content.AddPack("farm", 0), "Cat", 1);
    // The sprites all share one texture and differ only by name, so the tests compare names.
    cat.outline = std::make_shared<engine::Sprite>("cat outline", content.target);
    figure = cat.figures.front();
    figure->targetShadowTexture = std::make_shared<engine::Sprite>("cat silhouette", content.target);
    OneByOneSettings settings;
    for (const char* name : {"step 0", "step 1"}) {
      OneByOneStep step;
      step.targetShadowTexture = std::make_shared<engine::Sprite>(name, content.target);
      settings.steps.push_back(step);
    }
    // Assigned once both steps are in, since the assignment copies the local settings.
    figure->oneByOneSettings = settings;
  }

  // A manager playing `mode` and a hidden, empty outline.
  void BuildOutline(Mode mode, bool useShadow) {
    LoadTestScene([&](engine::Scene&) {
      engine::GameObject& object = engine::GameObject::Create("GameManager");
      manager = mode == Mode::OneByOne ? &object.AddComponent<OneByOneModeManager>()
                                       : &object.AddComponent<GameManager>();
      engine::GameObject& panel = engine::GameObject::Create("Outline");
      // Added before the outline, so that it is already on the object when that component is
      // created. Nothing here hands it over; the init test checks that the outline found it.
      image = &panel.AddComponent<engine::Image>();
      // Starts hidden, so an image that is enabled later was enabled by the outline.
      image->enabled(false);
      outline = &panel.AddComponent<FigureOutline>();
      outline->useShadow = useShadow;
    });
    manager->enabled(false);  // its own road of figures stays still: the tests raise its events
  }

  std::string Shown() const { return image->sprite ? image->sprite->name() : "nothing"; }

  ShadowFigure* figure = nullptr;
  engine::Image* image = nullptr;
  FigureOutline* outline = nullptr;
};

// `shown` and `sprite` are the expected outcome, the fields before them the set-up; `name` becomes
// the test's suffix.
struct InitCase {
  const char* name;
  Mode mode;
  bool useShadow;
  int subLevel;
  bool shown;
  const char* sprite;
};

class OutlineInitTest : public FigureOutlineTest, public ::testing::WithParamInterface<InitCase> {};

TEST_P(OutlineInitTest, ShowsTheTargetOfTheFinalFigureOnly) {
  const InitCase& c = GetParam();
  BuildOutline(c.mode, c.useShadow);
  EXPECT_EQ(outline->image, image);
  // Set before the event, because the outline decides while handling it.
  manager->currentSubLevel = c.subLevel;
  manager->OnInitFigure.Raise(figure);
  EXPECT_EQ(image->enabled(), c.shown);
  EXPECT_EQ(Shown(), c.sprite);
}

// In AllFingers mode useShadow picks the silhouette over the drawing; in OneByOne mode the first
// step's target wins whatever useShadow says. With sub-level 1 the outline touches neither the
// sprite nor the visibility, so the image stays empty and hidden.
INSTANTIATE_TEST_SUITE_P(
    Cases, OutlineInitTest,
    ::testing::Values(InitCase{"Silhouette", Mode::AllFingers, true, 0, true, "cat silhouette"},
                      InitCase{"OutlineDrawingDespiteASilhouette", Mode::AllFingers, false, 0, true, "cat outline"},
                      InitCase{"FirstStepOneByOne", Mode::OneByOne, true, 0, true, "step 0"},
                      InitCase{"OneByOneIgnoresUseShadow", Mode::OneByOne, false, 0, true, "step 0"},
                      InitCase{"OtherSubLevelIsLeftAlone", Mode::AllFingers, true, 1, false, "nothing"}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(FigureOutlineTest, NoFigureHidesIt) {
  BuildOutline(Mode::AllFingers, true);
  // Shown by hand, as BuildOutline hides it and the check below would otherwise pass with no work
  // done.
  image->enabled(true);
  manager->OnInitFigure.Raise(nullptr);
  EXPECT_FALSE(image->enabled());
}

TEST_F(FigureOutlineTest, EachFinishedStepShowsTheNextStepWithoutShowingTheImage) {
  BuildOutline(Mode::OneByOne, true);
  // The step event carries no figure, unlike the init event, so the outline has to take it from
  // the manager.
  manager->currentFigure = figure;
  manager->OnInitFigure.Raise(figure);
  ASSERT_EQ(Shown(), "step 0");

  // Moved on before the event: with step 0 finished, 1 is the index of the step to show next.
  manager->currentStep = 1;
  image->enabled(false);
  manager->OnFigureStepFinished.Raise();
  ASSERT_NE(image->secondSprite, nullptr);
  EXPECT_EQ(image->secondSprite->name(), "step 1") << "the next step fades in";
  // The margin takes the clock past the end of the fade, when the second sprite has become the
  // main one.
  StepSeconds(FigureOutline::STEP_FADE_DURATION + 0.05);
  EXPECT_EQ(Shown(), "step 1");
  EXPECT_FALSE(image->enabled()) << "a step event does not show a hidden outline";

  // The figure has steps 0 and 1, so index 2 is the first one out of range.
  manager->currentStep = 2;  // beyond the steps: a fault of the figure's data, reported
  manager->OnFigureStepFinished.Raise();
  EXPECT_TRUE(log.Contains(engine::log::Level::Error, "figure 'Cat_0' has no one-by-one step 2 to outline"));

  image->enabled(true);
  manager->currentFigure = nullptr;
  manager->OnFigureStepFinished.Raise();
  EXPECT_FALSE(image->enabled()) << "without a current figure there is nothing to outline";
}

TEST_F(FigureOutlineTest, AResetDuringAStepsFadeShowsTheFirstStep) {
  BuildOutline(Mode::OneByOne, true);
  manager->currentFigure = figure;
  manager->OnInitFigure.Raise(figure);
  manager->currentStep = 1;
  manager->OnFigureStepFinished.Raise();
  // Leaves the fade half done, with "step 1" still coming in when the reset arrives.
  StepSeconds(FigureOutline::STEP_FADE_DURATION * 0.5);

  manager->currentStep = 0;  // the player starts the figure again
  manager->OnInitFigure.Raise(figure);
  // Longer than the half that was left, so an old fade still running would have landed by now and
  // shown "step 1".
  StepSeconds(FigureOutline::STEP_FADE_DURATION);
  EXPECT_EQ(Shown(), "step 0") << "the fade from before the reset does not land over it";
  EXPECT_EQ(image->blending, 0.0f);
}

TEST_F(FigureOutlineTest, DisappearsTheMomentTheFigureIsSolved) {
  BuildOutline(Mode::AllFingers, true);
  manager->OnInitFigure.Raise(figure);
  ASSERT_TRUE(image->enabled());
  bool finishEnded = false;
  // The callback marks the end of the whole finish sequence. The image is checked before any frame
  // is stepped, so the hiding has to happen inside the Raise call itself.
  AsyncEventExtensions::Raise(manager->OnFigureFinished, true, [&] { finishEnded = true; });
  EXPECT_FALSE(image->enabled()) << "before any other finish sequence has run a frame";
  Step(2);
  EXPECT_TRUE(finishEnded);
}

}  // namespace
}  // namespace game::testing
