// Sliding panels and edge buttons: where each side starts and how long each
// slide takes, slides that overlap, the panels' drawing order, and when an
// edge button shows itself.
#include "game/ui/sliding_menu.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/settings/stored_settings.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/sliding_button.h"
#include "game/ui/sliding_menus.h"
#include "tests/game/core/game_flow_fixture.h"
#include "tests/support/engine_test.h"

namespace game::testing {
namespace {

using engine::GameObject;
using engine::RectTransform;

// A panel with one object among its contents, and an edge button, each
// under a full-screen parent.
class SlidingTest : public engine::testing::EngineTest {
 protected:
  // The sides are set while the scene loads, ahead of the first frame, so when Build returns the
  // panel and the button already wait off the sides asked for.
  void Build(SlidingMenu::SlidingSide menuSide, SlidingButton::SlidingSide buttonSide) {
    LoadTestScene([&](engine::Scene&) {
      GameObject& screen = GameObject::Create("Screen");
      RectTransform::Of(screen).sizeDelta({540.0f, 960.0f});
      GameObject& panel = GameObject::Create("Panel", screen.transform());
      menu = &panel.AddComponent<SlidingMenu>();
      menu->slidingSide = menuSide;
      contents = &GameObject::Create("Contents", panel.transform());
      menu->contentsToHide = {contents};
      GameObject& tab = GameObject::Create("Tab", screen.transform());
      tabButton = &tab.AddComponent<engine::Button>();
      button = &tab.AddComponent<SlidingButton>();
      button->slidingSide = buttonSide;
    });
    Step();
  }

  // Counted in panel widths: 0 is on screen, -1 a whole width off to the left and 1 a whole width
  // off to the right.
  float MenuPosition() const { return menu->GetPosition(); }
  // The button slides by its pivot, not its anchors. On the left edge a pivot x of 1 is hidden and
  // 0 is shown; on the right edge it is the other way round.
  float ButtonPosition() const { return RectTransform::Of(button->gameObject()).pivot().x; }

  SlidingMenu* menu = nullptr;
  GameObject* contents = nullptr;
  engine::Button* tabButton = nullptr;
  SlidingButton* button = nullptr;
};

using Side = SlidingMenu::SlidingSide;
using ButtonSide = SlidingButton::SlidingSide;

// One slide: what moves, from where to where, in how long. A slide out is
// played after the matching slide in has landed.
struct Slide {
  std::string name;
  Side menuSide;
  ButtonSide buttonSide;
  // Chooses which of the two is moved and measured. The other one is built as well, but its side
  // has no bearing on the result.
  bool moveButton;
  bool out;
  // Panel widths when the panel moves, pivot x when the button does, so the same number means
  // different places: 0 is an open panel but a hidden button on the right edge.
  float from;
  float to;
  float duration;
};

class SlideTest : public SlidingTest, public ::testing::WithParamInterface<Slide> {};

TEST_P(SlideTest, StartsOffItsSideAndMovesLinearlyForItsDuration) {
  const Slide& slide = GetParam();
  Build(slide.menuSide, slide.buttonSide);
  const auto position = [&] { return slide.moveButton ? ButtonPosition() : MenuPosition(); };
  const auto in = [&] { slide.moveButton ? button->Show(true) : menu->Open(); };
  const auto out = [&] { slide.moveButton ? button->Hide() : menu->Close(); };
  // A second is well beyond the 0.25 s of a slide in, so the slide out begins from rest at its
  // starting place.
  if (slide.out) {
    in();
    StepSeconds(1.0);
  }
  EXPECT_FLOAT_EQ(position(), slide.from);
  slide.out ? out() : in();
  // A single frame as long as half the slide. A panel from the left is then 0.125 s into its 0.25
  // s and stands at -0.5; easing of most kinds would still pass here, but a wrong duration would
  // not. The second half must land exactly on the end.
  Step(1, slide.duration / 2.0);
  EXPECT_NEAR(position(), (slide.from + slide.to) / 2.0f, 1e-4f) << "halfway in half the time";
  Step(1, slide.duration / 2.0);
  EXPECT_FLOAT_EQ(position(), slide.to);
}

// The durations are written out instead of taken from the classes' constants, so a slide that
// changes its pace fails here. A button hides faster, in 0.15 s, than it shows, in 0.25 s.
INSTANTIATE_TEST_SUITE_P(
    EverySide, SlideTest,
    ::testing::Values(Slide{"PanelFromLeftOpens", Side::FromLeft, ButtonSide::FromLeft, false, false, -1.0f, 0.0f, 0.25f},
                      Slide{"PanelFromRightOpens", Side::FromRight, ButtonSide::FromLeft, false, false, 1.0f, 0.0f, 0.25f},
                      Slide{"PanelFromLeftCloses", Side::FromLeft, ButtonSide::FromLeft, false, true, 0.0f, -1.0f, 0.25f},
                      Slide{"PanelFromRightCloses", Side::FromRight, ButtonSide::FromLeft, false, true, 0.0f, 1.0f, 0.25f},
                      Slide{"ButtonOnTheLeftShows", Side::FromLeft, ButtonSide::FromLeft, true, false, 1.0f, 0.0f, 0.25f},
                      Slide{"ButtonOnTheRightShows", Side::FromLeft, ButtonSide::FromRight, true, false, 0.0f, 1.0f, 0.25f},
                      Slide{"ButtonOnTheLeftHides", Side::FromLeft, ButtonSide::FromLeft, true, true, 0.0f, 1.0f, 0.15f},
                      Slide{"ButtonOnTheRightHides", Side::FromLeft, ButtonSide::FromRight, true, true, 1.0f, 0.0f, 0.15f}),
    [](const ::testing::TestParamInfo<Slide>& slide) { return slide.param.name; });

TEST_F(SlidingTest, APanelMovesWholeWidthsAndItsContentsComeAndGoWithIt) {
  Build(Side::FromLeft, ButtonSide::FromLeft);
  const RectTransform& layout = RectTransform::Of(menu->gameObject());
  // At position -1 the anchors span -1 to 0 across the parent, so the panel touches the screen's
  // edge without overlapping it.
  EXPECT_FLOAT_EQ(layout.anchorMax().x, 0.0f) << "its right edge on the screen's left edge";
  EXPECT_FALSE(contents->activeSelf()) << "closed from its start";
  menu->Open();
  EXPECT_TRUE(contents->activeSelf()) << "shown as the slide begins";
  StepSeconds(SlidingMenu::TRANSITION_DURATION);
  EXPECT_FLOAT_EQ(layout.anchorMin().x, 0.0f);
  EXPECT_FLOAT_EQ(layout.anchorMax().x, 1.0f);
  menu->Close();
  // One frame into the slide the contents must still be active; hiding them in Close itself would
  // slide out an empty panel.
  Step();
  EXPECT_TRUE(contents->activeSelf()) << "seen sliding out";
  StepSeconds(SlidingMenu::TRANSITION_DURATION);
  EXPECT_FALSE(contents->activeSelf());
}

// No frame passes between the calls and the checks, so the events have to be raised within Open
// and Close, not when a slide lands.
TEST_F(SlidingTest, OpeningAndClosingAreAnnouncedAsTheyStart) {
  Build(Side::FromRight, ButtonSide::FromLeft);
  std::string heard;
  menu->OnOpen.Subscribe([&] { heard += "open "; });
  menu->OnClose.Subscribe([&] { heard += "close "; });
  menu->Open();
  EXPECT_EQ(heard, "open ");
  menu->Close();
  EXPECT_EQ(heard, "open close ");
}

// Two calls a moment apart, the first slide still under way: the second
// one holds, whatever the first was still doing.
enum class Call { Open, Close, Show, Hide };

struct Overlap {
  std::string name;
  // Where the part rests before the first call, so that this call really sets off a slide.
  bool startsIn;  // open or shown, landed
  Call first;
  Call second;
  bool endsIn;
};

class OverlapTest : public SlidingTest, public ::testing::WithParamInterface<Overlap> {
 protected:
  // Show is called as interactable here; the button shown just to be seen has its own test.
  void Do(Call call) {
    switch (call) {
      case Call::Open: menu->Open(); break;
      case Call::Close: menu->Close(); break;
      case Call::Show: button->Show(true); break;
      case Call::Hide: button->Hide(); break;
    }
  }
};

TEST_P(OverlapTest, TheLastCallHolds) {
  const Overlap& overlap = GetParam();
  Build(Side::FromLeft, ButtonSide::FromLeft);
  // The first call tells which part is tested, so both calls of a case must be for the same part.
  const bool panel = overlap.first == Call::Open || overlap.first == Call::Close;
  if (overlap.startsIn) {
    Do(panel ? Call::Open : Call::Show);
    StepSeconds(1.0);
  }
  Do(overlap.first);
  // Breaks off the first slide early: a closing panel has covered about 0.05 / 0.25, a fifth of
  // its way, when it is opened again.
  StepSeconds(0.05);
  Do(overlap.second);
  // Long enough for both slides to have ended. If the first one were still running, its late
  // finish would show up here, for instance by hiding the contents of a panel that was reopened.
  StepSeconds(1.0);
  if (panel) {
    EXPECT_FLOAT_EQ(MenuPosition(), overlap.endsIn ? menu->shownPos() : menu->hiddenPos());
    EXPECT_EQ(contents->activeSelf(), overlap.endsIn) << "the contents agree with where the panel is";
  } else {
    EXPECT_FLOAT_EQ(ButtonPosition(), overlap.endsIn ? button->shownPos() : button->hiddenPos());
  }
}

INSTANTIATE_TEST_SUITE_P(
    EitherWay, OverlapTest,
    ::testing::Values(Overlap{"PanelClosedThenOpened", true, Call::Close, Call::Open, true},
                      Overlap{"PanelOpenedThenClosed", false, Call::Open, Call::Close, false},
                      Overlap{"ButtonShownThenHidden", false, Call::Show, Call::Hide, false},
                      Overlap{"ButtonHiddenThenShown", true, Call::Hide, Call::Show, true}),
    [](const ::testing::TestParamInfo<Overlap>& overlap) { return overlap.param.name; });

TEST_F(SlidingTest, AButtonShownAsNotInteractableIsOnlyToBeSeen) {
  Build(Side::FromLeft, ButtonSide::FromLeft);
  std::string heard;
  button->OnShow.Subscribe([&] { heard += "show "; });
  button->OnHide.Subscribe([&] { heard += "hide "; });
  button->Show(false);
  StepSeconds(SlidingButton::TRANSITION_OPEN_DURATION);
  EXPECT_FLOAT_EQ(ButtonPosition(), button->shownPos()) << "it slides in all the same";
  EXPECT_FALSE(tabButton->interactable);
  EXPECT_EQ(heard, "") << "nothing to press is announced";
  // No frame is run between these calls, so the events and the interactable flag must change at
  // once. Hiding is announced even though the showing before it was not.
  button->Hide();
  button->Show(true);
  EXPECT_TRUE(tabButton->interactable);
  EXPECT_EQ(heard, "hide show ");
}

// Two panels under their keeper, as the sticker book and the shop are: the
// one opened last is drawn on top.
TEST_F(SlidingTest, ThePanelOpenedLastIsDrawnOnTop) {
  SlidingMenu* book = nullptr;
  SlidingMenu* shop = nullptr;
  GameObject* hud = nullptr;
  LoadTestScene([&](engine::Scene&) {
    GameObject& keeper = GameObject::Create("Sliding Menus");
    keeper.AddComponent<SlidingMenus>();
    book = &GameObject::Create("Book", keeper.transform()).AddComponent<SlidingMenu>();
    shop = &GameObject::Create("Shop", keeper.transform()).AddComponent<SlidingMenu>();
    shop->slidingSide = Side::FromRight;
    // Created after the panels, so it starts as the last child and each opening has something to
    // move above.
    hud = &GameObject::Create("Edge buttons", keeper.transform());
  });
  Step();
  // Children are drawn in order, the last on top. The list is read afresh at each call, since
  // opening a panel reorders it.
  const auto last = [&] { return &hud->transform().parent()->children().back()->gameObject(); };
  EXPECT_EQ(last(), hud);
  book->Open();
  EXPECT_EQ(last(), &book->gameObject());
  shop->Open();
  EXPECT_EQ(last(), &shop->gameObject()) << "the shop opened after the book goes above it";
  // The book was never closed, so opening a panel that is already open must still bring it to the
  // front.
  book->Open();
  EXPECT_EQ(last(), &book->gameObject());
}

// The edge button in a game: it comes as a subject begins once the player
// owns a star, and goes at the first drag of a circle.
class EdgeButtonTest : public GameFlowTest {
 protected:
  // The stars are stored before the scene is built, so that the book loads them, and the count of
  // shows is subscribed before the first frame, so that the show at the subject's start is
  // included.
  void Start(int stars) {
    ShadowPack& pack = content.AddPack("farm", 0);
    cat = &content.AddSubject(pack, "Cat");
    engine::StoredSettings::SetInt("StickerLevel_" + cat->picture->name(), stars);
    BuildScene();
    button = &GameObject::Create("Stickerbook button").AddComponent<SlidingButton>();
    button->OnShow.Subscribe([this] { shows++; });
    Step(2);  // the manager starts the subject with its first figure
    StepSeconds(SlidingButton::TRANSITION_OPEN_DURATION);
  }
  // The game manager announces a figure of the subject.
  void InitFigure(int subLevel) {
    // Set before the event is raised, so that its handlers find the new number. The figure passed
    // is the same each time; the sub-level alone tells a first figure from a later one.
    manager->currentSubLevel = subLevel;
    manager->OnInitFigure.Raise(cat->figures[0]);
    StepSeconds(SlidingButton::TRANSITION_OPEN_DURATION);
  }
  float Position() const { return RectTransform::Of(button->gameObject()).pivot().x; }

  ShadowAnimal* cat = nullptr;
  SlidingButton* button = nullptr;
  int shows = 0;
};

TEST_F(EdgeButtonTest, ComesAtASubjectsStartOnceThePlayerHasAStarAndGoesAtTheFirstDrag) {
  Start(1);
  EXPECT_EQ(shows, 1);
  EXPECT_FLOAT_EQ(Position(), button->shownPos());
  // Raises the controls' event directly, without a finger or a circle, so the button has to react
  // to the event itself.
  controls->OnFingerMoveStart.Raise(nullptr);
  StepSeconds(SlidingButton::TRANSITION_CLOSE_DURATION);
  EXPECT_FLOAT_EQ(Position(), button->hiddenPos());
}

struct Figure {
  std::string name;
  int stars;
  int subLevel;
};

class EdgeButtonStaysOutTest : public EdgeButtonTest, public ::testing::WithParamInterface<Figure> {};

TEST_P(EdgeButtonStaysOutTest, AndSaysNothing) {
  Start(GetParam().stars);
  // With a star, Start has already brought the button out, so it is sent back and the count
  // cleared. The hide needs no wait of its own: InitFigure runs 0.25 s, longer than the 0.15 s it
  // takes.
  button->Hide();
  shows = 0;
  InitFigure(GetParam().subLevel);
  EXPECT_EQ(shows, 0);
  EXPECT_FLOAT_EQ(Position(), button->hiddenPos());
}

// Each case breaks one condition alone. Sub-levels count from 0, so 1 and 2 are later figures of a
// player who has stars, while the last case is a first figure with no star.
INSTANTIATE_TEST_SUITE_P(OnLaterFiguresAndWithoutAStar, EdgeButtonStaysOutTest,
                         ::testing::Values(Figure{"SecondFigure", 1, 1}, Figure{"ThirdFigure", 3, 2},
                                           Figure{"NoStarYet", 0, 0}),
                         [](const ::testing::TestParamInfo<Figure>& figure) { return figure.param.name; });

}  // namespace
}  // namespace game::testing
