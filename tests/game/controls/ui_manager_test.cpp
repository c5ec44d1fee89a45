// The controller manager in the game scene: a figure's circles hide and come
// back one after another on their fingertips, only the first figure bumps
// them until the first grab, a finish validates every visible circle within
// a second, the hands' circles take their colours along the gradient, each
// figure numbers its circles and high contrast colours them by number, the
// pointer takes its picture at start, the nearest circle takes a touch where
// circles overlap, and a scripted finger drags a real fingertip.
#include "game/controls/ui_manager.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/graphics/texture2d.h"
#include "engine/platform/cursor.h"
#include "engine/time/time.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/hands/hand_character.h"
#include "tests/game/controls/controls_fixture.h"

namespace game::testing {
namespace {

using engine::Vector2;
using engine::Vector3;

// The five flags run from thumb to little finger, in step with the finger index that circle(side,
// f) takes: flags 1 and 2 of kIndexAndMiddle stand for circles 1 and 2 of that hand.
constexpr HandControl kNone{false, false, false, false, false};
// Leaves the flags at their defaults. The tests that use it wait for 2 * kFingerCount circles, so
// they depend on a default HandControl giving the player all five fingers.
constexpr HandControl kAll{};
constexpr HandControl kIndexAndMiddle{false, true, true, false, false};
constexpr HandControl kThumbAndPinkie{true, false, false, false, true};
constexpr HandControl kIndexOnly{false, true, false, false, false};
constexpr double kFrame = 1.0 / 60.0;  // the fixture's frame time

// Compares the x scale alone and gives 0 for an empty list. A circle at rest has scale 1, so a
// result above 1 means that some bump is running, and exactly 1 that no circle is enlarged.
float LargestScale(const std::vector<CircleController*>& circles) {
  float largest = 0.0f;
  for (const CircleController* c : circles) largest = std::max(largest, c->transform().localScale().x);
  return largest;
}

// ---- A figure's circles ----------------------------------------------------------

TEST_F(ControllersTest, CirclesHideThenTheControllableOnesComeBackOnTheirFingertipsOneByOne) {
  // Overlap allowed: neighbouring fingertips lie closer than two radii on screen.
  Build(kIndexAndMiddle, kThumbAndPinkie, [](UIManager& m, GameManager&) { m.allowCollisions = true; });
  // Seconds from the initialisation to the first frame in which each circle was seen active. Later
  // frames leave the entry as it is.
  std::map<const CircleController*, double> appeared;
  // initTime stays negative until the figure is initialised. The run then lasts 2.5 s more: the
  // fourth circle is due at 1.0 + 3 * 0.2 = 1.6 s, which leaves 0.9 s in which a circle that
  // should stay hidden could still show up. The cap of 600 frames, 10 s, ends the loop if no
  // figure ever starts.
  for (int frame = 0; frame < 600 && (initTime < 0.0 || engine::Time::time() < initTime + 2.5); ++frame) {
    Step();
    if (engine::Time::time() == initTime) {
      EXPECT_EQ(ActiveCircleCount(), 0) << "every circle hides at once";
    }
    // A circle that is active before the initialisation has not come back, so it must not get an
    // entry.
    if (initTime < 0.0) continue;
    for (const CircleController* c : AllCircles())
      if (c->gameObject().activeSelf() && !appeared.contains(c)) appeared[c] = engine::Time::time() - initTime;
  }

  // Left hand before right, thumb before little finger. Fingers the player cannot control take no
  // turn, so the right thumb follows the left middle finger after a single 0.2 s wait.
  const std::vector<const CircleController*> expectedOrder{&circle(HandSide::Left, 1), &circle(HandSide::Left, 2),
                                                           &circle(HandSide::Right, 0), &circle(HandSide::Right, 4)};
  // The loop below looks up the expected circles alone, so an extra circle would show in this
  // count and nowhere else.
  ASSERT_EQ(appeared.size(), expectedOrder.size()) << "only the controllable fingers' circles come back";
  double previous = 0.0;
  for (std::size_t k = 0; k < expectedOrder.size(); ++k) {
    SCOPED_TRACE("circle " + expectedOrder[k]->gameObject().name());
    ASSERT_TRUE(appeared.contains(expectedOrder[k]));
    const double at = appeared[expectedOrder[k]];
    // The first wait counts from the initialisation, because previous starts at 0. The appearances
    // are thus due at 1.0, 1.2, 1.4 and 1.6 s.
    const double wait = k == 0 ? 1.0 : 0.2;
    EXPECT_GE(at - previous, wait - 1e-6);
    // A wait can end only on a frame, so each appearance may come up to one frame late. The 1e-6
    // absorbs rounding in the summed time.
    EXPECT_LE(at - previous, wait + kFrame + 1e-6);
    EXPECT_TRUE(expectedOrder[k]->enabled());
    previous = at;
  }

  // Each appearance puts every circle, hidden ones too, on its fingertip target.
  for (const HandSide side : {HandSide::Left, HandSide::Right}) {
    for (int f = 0; f < kFingerCount; ++f) {
      SCOPED_TRACE("finger " + std::to_string(f));
      // The fingertip's IK target is a point in the world; ScreenPoint gives its place on screen
      // with the depth in z, which is the form the circle's own position has.
      const Vector3 target = ScreenPoint(hands->GetHand(side)->GetRigTip(f).target->position());
      const Vector3 placed = circle(side, f).transform().position();
      EXPECT_NEAR(glm::distance(Vector2(placed), Vector2(target)), 0.0f, 0.05f);
      EXPECT_NEAR(placed.z, target.z, 1e-4f) << "the circle carries its fingertip's depth";
    }
  }
}

TEST_F(ControllersTest, TheCirclesOfTheFirstFigureBumpUntilTheFirstGrab) {
  Build(kAll, kAll);
  StepUntilCirclesIn(2 * kFingerCount);
  const std::vector<CircleController*> all = AllCircles();
  // The last circle came in 2.8 s after the initialisation; the routine
  // waited 0.2 s more, then the bumps wait 3 s.
  while (LargestScale(all) <= 1.0f && engine::Time::time() < initTime + 7.0) Step();
  // The loop above stops at the first enlarged circle, so the time reached is the start of the
  // bumps: 2.8 + 0.2 + 3 = 6 s. If nothing bumps, it gives up at 7 s and the next check fails.
  EXPECT_GE(engine::Time::time() - initTime, 6.0 - 1e-6) << "the player is left alone for 3 s first";
  EXPECT_GT(LargestScale(all), 1.0f) << "the circles bump";
  StepSeconds(0.15);  // a couple of circles bump, the others have not begun

  // One circle is grabbed while a couple are bumping, so the stop has to reach circles that no
  // finger touched.
  Press(0, Vector2(circle(HandSide::Right, 4).transform().position()));
  Step();
  EXPECT_EQ(LargestScale(all), 1.0f) << "the first grab stops every bump";
  // Two more seconds, so that a routine which merely dropped its current circle would be caught
  // when it came to the next one.
  for (int frame = 0; frame < 120; ++frame) {
    Step();
    ASSERT_EQ(LargestScale(all), 1.0f) << "nor do the remaining circles start bumping later";
  }
}

TEST_F(ControllersTest, LaterFiguresNeverBump) {
  Build(kAll, kAll);
  StepUntilCirclesIn(2 * kFingerCount);
  game->ResetFigure();  // the same figure again: not the first one since the game started
  const double reset = initTime;
  StepUntilCirclesIn(2 * kFingerCount);
  const std::vector<CircleController*> all = AllCircles();
  // A first figure's bumps begin about 6 s after its initialisation, so watching for 8 s covers
  // that moment with 2 s to spare.
  while (engine::Time::time() < reset + 8.0) {
    Step();
    ASSERT_EQ(LargestScale(all), 1.0f) << "at " << engine::Time::time() - reset << " s";
  }
}

TEST_F(ControllersTest, InTheOneByOneModeTheCirclesHideAndTheManagerBringsNoneBack) {
  oneByOneMode = true;  // that mode shows its steps' circles itself
  Build(kAll, kAll);
  for (int frame = 0; frame < 600 && initTime < 0.0; ++frame) Step();
  // In the usual mode the first circle would be back after 1 s and the tenth after 2.8 s, so 3 s
  // are enough to show that none is coming.
  StepSeconds(3.0);
  EXPECT_EQ(ActiveCircleCount(), 0);
}

// ---- The end of a figure -----------------------------------------------------------

TEST_F(ControllersTest, AFinishValidatesEveryVisibleCircleWithinOneSecond) {
  Build(kIndexAndMiddle, kThumbAndPinkie);
  StepUntilCirclesIn(4);
  std::vector<CircleController*> visible;
  // The circles are collected in the order of the manager's own list, since the validation turns
  // checked below follow that order.
  for (CircleController* c : controls->Controllers())
    if (c->gameObject().activeSelf()) visible.push_back(c);
  ASSERT_EQ(visible.size(), 4u);
  visible[2]->Validate(true);  // a snap has just validated it: still shrinking, it keeps its turn
  StepSeconds(0.2);
  // The case needs this circle to be visible still when the finish begins. Had it already gone,
  // three circles would share the second and the turns would fall elsewhere.
  ASSERT_TRUE(visible[2]->gameObject().activeSelf());

  const double finish = engine::Time::time();
  game->FigureFinished();
  std::map<const CircleController*, double> validated;
  for (int frame = 0; frame < 120; ++frame) {
    // Looking before the step lets the circle validated inside FigureFinished itself be recorded
    // at 0 s. A circle that is no longer enabled counts as validated.
    for (const CircleController* c : visible)
      if (!c->enabled() && !validated.contains(c)) validated[c] = engine::Time::time() - finish;
    Step();
  }
  // Turn 2 is left out because its circle was validated before the finish, so its recorded time
  // says nothing about the turns.
  for (const std::size_t k : {0u, 1u, 3u}) {
    SCOPED_TRACE("turn " + std::to_string(k));
    ASSERT_TRUE(validated.contains(visible[k]));
    // Four visible circles share the second, which puts these three at 0, 0.25 and 0.75 s. The
    // early circle's place at 0.5 s stays empty and nobody moves up into it.
    const double expected = 0.25 * static_cast<double>(k);  // one turn each 1 / 4 s, the first at once
    EXPECT_GE(validated[visible[k]], expected - 1e-6);
    EXPECT_LE(validated[visible[k]], expected + kFrame + 1e-6);
    EXPECT_FALSE(visible[k]->gameObject().activeSelf()) << "each shrinks away";
  }
  // Validation leaves the dots in the held colour, although no finger was on this circle.
  EXPECT_EQ(visible[0]->dotsImg->color, visible[0]->touchOnColor);
}

// ---- Colours ----------------------------------------------------------------------

struct ColourCase {
  // Becomes part of the test's name, so it must be unique within the suite and made of letters and
  // digits.
  const char* name;
  bool coloredControllers;
};

class ControllerColoursTest : public ControllersTest, public ::testing::WithParamInterface<ColourCase> {};

TEST_P(ControllerColoursTest, EachHandsCirclesTakeTheGradientFromThumbToLittleFinger) {
  const ColourCase c = GetParam();
  // This grey has some green in it and the red to blue gradient has none, so no gradient colour
  // can be mistaken for the authored one.
  const engine::Color authored{0.5f, 0.5f, 0.5f, 1.0f};
  engine::Gradient gradient;
  gradient.SetKeys({{engine::Color::red, 0.0f}, {engine::Color::blue, 1.0f}}, {});
  Build(kAll, kAll, [&](UIManager& m, GameManager& g) {
    g.coloredControllers = c.coloredControllers;
    m.controllerColors = gradient;
    for (CircleController* circle : AllCircles()) circle->touchOffColor = authored;
  });
  StepUntilCirclesIn(2 * kFingerCount);

  for (const HandSide side : {HandSide::Left, HandSide::Right}) {
    for (int f = 0; f < kFingerCount; ++f) {
      SCOPED_TRACE("finger " + std::to_string(f));
      // Five fingers spread over the gradient's range from 0 to 1: the thumb reads it at 0, the
      // middle finger at 0.5 and the little finger at 1.
      const engine::Color expected = c.coloredControllers ? gradient.Evaluate(0.25f * static_cast<float>(f)) : authored;
      EXPECT_EQ(circle(side, f).touchOffColor, expected);
      // touchOffColor is the colour kept for a circle at rest and dotsImg is what the player sees.
      // Changing the first without the second would leave the old colour on screen.
      EXPECT_EQ(circle(side, f).dotsImg->color, expected);
    }
  }
  if (c.coloredControllers) {
    // The expected colours above come from the same Evaluate as the circles' colours may, so the
    // two ends are also compared with fixed colours.
    EXPECT_EQ(circle(HandSide::Left, 0).touchOffColor, engine::Color::red);
    EXPECT_EQ(circle(HandSide::Right, 4).touchOffColor, engine::Color::blue);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, ControllerColoursTest,
                         ::testing::Values(ColourCase{"Coloured", true}, ColourCase{"AuthoredColourKept", false}),
                         [](const auto& instance) { return std::string(instance.param.name); });

// ---- Numbers and high contrast ---------------------------------------------------------

// Gives every circle a label for its number, as the game's circles have.
void AddNumberLabels(const std::vector<CircleController*>& circles) {
  // Called from the build callback, so that the labels are there before the first figure gives out
  // its numbers.
  for (CircleController* c : circles)
    c->numberLbl = &engine::GameObject::Create("Number", c->transform()).AddComponent<engine::Text>();
}

TEST_F(ControllersTest, EachFigureNumbersItsCirclesLeftHandFirstThumbFirst) {
  Build(kIndexAndMiddle, kThumbAndPinkie, [&](UIManager&, GameManager&) { AddNumberLabels(AllCircles()); });
  StepUntilCirclesIn(4);
  // The count runs on across the hands and skips fingers the player cannot control, so the right
  // thumb is 3 and the right little finger 4.
  const std::map<const CircleController*, std::string> expected{{&circle(HandSide::Left, 1), "1"},
                                                                {&circle(HandSide::Left, 2), "2"},
                                                                {&circle(HandSide::Right, 0), "3"},
                                                                {&circle(HandSide::Right, 4), "4"}};
  for (const CircleController* c : AllCircles()) {
    SCOPED_TRACE(c->gameObject().name());
    const auto numbered = expected.find(c);
    // A circle without a part in the figure has an empty label and the number 0. A number left on
    // it would fail here.
    EXPECT_EQ(c->numberLbl->text, numbered != expected.end() ? numbered->second : "");
    EXPECT_EQ(c->number(), numbered != expected.end() ? std::stoi(numbered->second) : 0);
  }
}

struct ContrastCase {
  const char* name;
  bool coloredControllers;
};

class HighContrastTest : public ControllersTest, public ::testing::WithParamInterface<ContrastCase> {};

TEST_P(HighContrastTest, ColoursTheCirclesByNumberFromThePaletteAndOffGivesTheirUsualColoursBack) {
  const ContrastCase c = GetParam();
  const engine::Color authored{0.5f, 0.5f, 0.5f, 1.0f};
  // Differs from each resting and palette colour that the four circles take in this test, so the
  // check of the held circle cannot pass by coincidence.
  const engine::Color held{0.9f, 0.9f, 0.9f, 1.0f};
  // Three colours for four numbered circles, so that the last circle has to wrap round.
  const std::vector<engine::Color> palette{engine::Color::red, engine::Color::green, engine::Color::blue};
  engine::Gradient gradient;
  // The gradient runs through greys and holds none of the palette's colours, so a circle that high
  // contrast missed would be noticed.
  gradient.SetKeys({{engine::Color::black, 0.0f}, {engine::Color::white, 1.0f}}, {});
  Build(kIndexAndMiddle, kThumbAndPinkie, [&](UIManager& m, GameManager& g) {
    g.coloredControllers = c.coloredControllers;
    m.controllerColors = gradient;
    m.highContrastColors = palette;
    for (CircleController* circle : AllCircles()) {
      circle->touchOffColor = authored;
      circle->touchOnColor = held;
    }
  });
  StepUntilCirclesIn(4);
  const std::vector<CircleController*> numbered{&circle(HandSide::Left, 1), &circle(HandSide::Left, 2),
                                                &circle(HandSide::Right, 0), &circle(HandSide::Right, 4)};
  // The usual colour goes by finger and not by number: circle 3 is the right thumb and reads the
  // gradient at 0, circle 4 the right little finger at 1. Hence the way back from a circle to its
  // finger index.
  const auto usual = [&](const CircleController* circle) {
    const int finger = circle == numbered[0] ? 1 : circle == numbered[1] ? 2 : circle == numbered[2] ? 0 : 4;
    return c.coloredControllers ? gradient.Evaluate(0.25f * static_cast<float>(finger)) : authored;
  };
  // Takes the expected colour as a function of the circle, so one check serves the gradient, the
  // authored colour and the palette.
  const auto expectColours = [&](const char* when, const auto& colourOf) {
    SCOPED_TRACE(when);
    for (const CircleController* circle : numbered) {
      SCOPED_TRACE(circle->gameObject().name());
      EXPECT_EQ(circle->touchOffColor, colourOf(circle));
      EXPECT_EQ(circle->dotsImg->color, colourOf(circle));
    }
  };
  expectColours("off", usual);

  // No step follows before the colours are checked, so the switch has to recolour the circles
  // within this call.
  controls->highContrast(true);
  EXPECT_TRUE(controls->highContrast());
  // Circle 4 is past the palette's end: round again from the first.
  const std::map<const CircleController*, engine::Color> byNumber{
      {numbered[0], engine::Color::red}, {numbered[1], engine::Color::green},
      {numbered[2], engine::Color::blue}, {numbered[3], engine::Color::red}};
  const auto contrasted = [&](const CircleController* circle) { return byNumber.at(circle); };
  expectColours("on", contrasted);

  // Held, a circle shows its held colour; let go, its palette colour again.
  Press(0, Vector2(numbered[2]->transform().position()));
  Step();
  EXPECT_EQ(numbered[2]->dotsImg->color, held);
  Release(0);
  Step();
  expectColours("let go", contrasted);

  // High contrast has replaced touchOffColor itself, as the check above shows, so switching it off
  // has to bring back the gradient or authored colour from somewhere else. This too happens
  // without a step.
  controls->highContrast(false);
  expectColours("off again", usual);
}

INSTANTIATE_TEST_SUITE_P(Cases, HighContrastTest,
                         ::testing::Values(ContrastCase{"OverTheGradient", true},
                                           ContrastCase{"OverTheAuthoredColour", false}),
                         [](const auto& instance) { return std::string(instance.param.name); });

// ---- The pointer -----------------------------------------------------------------------

TEST_F(CirclesTest, AtStartThePointerTakesTheCursorPictureByTheMiddleOfItsTopEdge) {
  // Width and height differ, so a hotspot with its axes swapped would not match.
  const auto picture = std::make_shared<engine::Texture2D>("Finger", 24, 32);
  Build({{"A", {200.0f, 300.0f}}}, [&](UIManager& m) { m.cursor = picture; });
  EXPECT_EQ(engine::Cursor::texture(), nullptr) << "set when the manager starts, before its first frame";
  Step();
  EXPECT_EQ(engine::Cursor::texture(), picture);
  // Half the width, 24 / 2 = 12, and the full height of 32: the hotspot's y counts upwards from
  // the bottom edge, so the top edge is at 32.
  EXPECT_EQ(engine::Cursor::hotspot(), Vector2(12.0f, 32.0f));
  EXPECT_EQ(engine::Cursor::mode(), engine::CursorMode::Auto);
}

TEST_F(CirclesTest, WithoutACursorPictureThePointerIsTheSystemArrow) {
  // A picture and a mode other than Auto are set beforehand, so the checks below hold only if the
  // manager's start really resets the pointer.
  engine::Cursor::SetCursor(std::make_shared<engine::Texture2D>("Left over", 8, 8), {4.0f, 8.0f},
                            engine::CursorMode::ForceSoftware);
  Build({{"A", {200.0f, 300.0f}}});
  Step();
  EXPECT_EQ(engine::Cursor::texture(), nullptr);
  EXPECT_EQ(engine::Cursor::mode(), engine::CursorMode::Auto);
}

// ---- Touches ------------------------------------------------------------------------

TEST_F(CirclesTest, WhereCirclesOverlapTheFirstInListTakesTheTouchAndTheDepthSortPutsTheNearestFirst) {
  // By depth the order will be Near, Middle, Far. That is neither this list nor its reverse, so an
  // unsorted or merely reversed list would fail.
  Build({{"Far", {200.0f, 300.0f}}, {"Near", {220.0f, 300.0f}}, {"Middle", {210.0f, 310.0f}}},
        [](UIManager& m) { m.allowCollisions = true; });
  CircleController& far = circle(0);
  CircleController& near = circle(1);
  CircleController& middle = circle(2);
  // The point lies about 10.2 from the centres of Far and Near and 8 from Middle. Picking the
  // closest centre would give Middle, which is neither of the answers expected below.
  const Vector2 overlap{210.0f, 302.0f};

  Press(0, overlap);
  Step();
  EXPECT_EQ(grabbed, std::vector<CircleController*>{&far}) << "before a figure: hierarchy order";
  Release(0);
  Step();

  // Put back on their fingertips, the circles carry the fingertips' depths.
  far.transform().position(Vector3(200.0f, 300.0f, 0.9f));
  near.transform().position(Vector3(220.0f, 300.0f, 0.3f));
  middle.transform().position(Vector3(210.0f, 310.0f, 0.6f));

  controls->UpdateActiveControllers(nullptr);
  // Covers the 1 s wait before circles are put back, and one frame more so that the sort has run
  // whichever frame the wait ends on.
  StepSeconds(1.0 + kFrame);
  EXPECT_EQ(controls->Controllers(), (std::vector<CircleController*>{&near, &middle, &far}));
  // List and drawing order run opposite ways: the nearest circle is first in the list for touches
  // but has the highest sibling index.
  EXPECT_LT(far.transform().GetSiblingIndex(), middle.transform().GetSiblingIndex()) << "the deepest drawn behind";
  EXPECT_LT(middle.transform().GetSiblingIndex(), near.transform().GetSiblingIndex()) << "the nearest on top";

  // Shows all three, so that Near has to win against the others and not by being the only circle
  // there.
  for (CircleController* c : circles) c->gameObject().SetActive(true);
  // Drops the earlier grab of Far, since the check compares the whole list.
  grabbed.clear();
  Press(1, overlap);
  Step();
  EXPECT_EQ(grabbed, std::vector<CircleController*>{&near});
}

TEST_F(CirclesTest, AllControllersHaveBeenMovedCountsTheVisibleCirclesOnly) {
  Build({{"A", {100.0f, 300.0f}}, {"B", {300.0f, 300.0f}}, {"C", {300.0f, 700.0f}}});
  EXPECT_FALSE(controls->AllControllersHaveBeenMoved());
  // Each circle is pressed and let go without any drag in between, so being grabbed is enough to
  // count as moved.
  for (const std::size_t i : {0u, 1u}) {
    Press(0, At(circle(i)));
    Step();
    Release(0);
    Step();
  }
  EXPECT_FALSE(controls->AllControllersHaveBeenMoved()) << "C has not been grabbed";
  // Hiding C, the one circle not yet grabbed, is enough to turn the answer to true.
  circle(2).gameObject().SetActive(false);
  EXPECT_TRUE(controls->AllControllersHaveBeenMoved());
  for (CircleController* c : circles) c->gameObject().SetActive(false);
  EXPECT_TRUE(controls->AllControllersHaveBeenMoved()) << "with no circle shown";
  circle(2).Appear();
  EXPECT_FALSE(controls->AllControllersHaveBeenMoved()) << "appearing clears the mark";
}

// ---- The story ------------------------------------------------------------------------

TEST_F(ControllersTest, AFingerDragsACircleAndItsFingertipFollows) {
  Build(kIndexOnly, kNone);
  StepUntilCirclesIn(1);
  HandCharacter& left = *hands->leftHand;
  CircleController& index = circle(HandSide::Left, HandCharacter::INDEX_INDEX);
  std::vector<CircleController*> released;
  controls->OnFingerMoveEnd.Subscribe([&](CircleController* c) { released.push_back(c); });
  const Vector2 tipBefore(ScreenPoint(left.GetTipPosition(HandCharacter::INDEX_INDEX)));
  const Vector2 circleBefore(index.transform().position());
  // The rest of the test compares the movements of circle and fingertip, which has a meaning only
  // if they start together.
  ASSERT_LT(glm::distance(tipBefore, circleBefore), 1.0f) << "the circle starts on its fingertip";
  EXPECT_FALSE(controls->AllControllersHaveBeenMoved());

  // The finger lands off the centre on purpose. The circle has to keep this offset while it is
  // dragged and not jump to be centred under the finger.
  const Vector2 grab = circleBefore + Vector2(6.0f, -4.0f);
  Press(0, grab);
  Step();
  ASSERT_TRUE(index.IsBeingMoved());
  const Vector2 step{-1.5f, 0.0f};  // across the finger, the way it spreads  // down toward the palm: the resting
                                    // finger is straight, it bends to follow
  for (int frame = 1; frame <= 12; ++frame) {
    Move(0, grab + step * static_cast<float>(frame));
    Step();
    // The circle's centre moves by the finger's displacement since the grab, with the offset of
    // (6, -4) kept. After four frames, for instance, it stands 6 to the left of its start.
    EXPECT_EQ(Vector2(index.transform().position()), circleBefore + step * static_cast<float>(frame));
  }
  const Vector2 tipAfter(ScreenPoint(left.GetTipPosition(HandCharacter::INDEX_INDEX)));
  const Vector2 dragged = step * 12.0f;
  // The circle follows the finger exactly, while the fingertip gets there through the hand's rig,
  // so it is allowed to be a little off.
  EXPECT_LT(glm::distance(tipAfter, Vector2(index.transform().position())), 3.0f)
      << "the fingertip is under the circle";
  // Projects the fingertip's movement on the drag and divides by the drag's length squared, which
  // gives the share of the way covered. The drag is 12 * 1.5 = 18 long, so the tip must have gone
  // more than 16.2 in that direction.
  EXPECT_GT(glm::dot(tipAfter - tipBefore, dragged) / glm::dot(dragged, dragged), 0.9f)
      << "it went along with the finger";

  Release(0);
  Step();
  // Comparing the whole list also shows that the event was raised once and not in every frame of
  // the drag.
  EXPECT_EQ(released, std::vector<CircleController*>{&index});
  EXPECT_TRUE(controls->AllControllersHaveBeenMoved());
}

}  // namespace
}  // namespace game::testing
