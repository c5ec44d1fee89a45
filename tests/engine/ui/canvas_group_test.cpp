// Canvas groups: nested fades multiply, locks and touch blocking combine,
// and a group can stand apart from the groups above it.
#include "engine/ui/canvas_group.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine {
namespace {

// Builds a small tree, Screen over Panel over a Label that carries both an image and a button,
// with a canvas group on each of the two containers. The tests change the outer or inner group and
// read the effect at the bottom: the label's draw colour, the button's state or the hit list.
// Setting ignoreParentGroups on the inner group cuts off the outer one, which is how the tests
// separate their influence.
class CanvasGroupTest : public testing::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    GameObject& screen = Element("Screen");
    Place(screen, {0, 0, 540, 960});
    outer = &screen.AddComponent<CanvasGroup>();
    GameObject& panel = Element("Panel", &screen.transform());
    Place(panel, {0, 0, 540, 960});
    inner = &panel.AddComponent<CanvasGroup>();
    label = &ImageAt("Label", {100, 100, 100, 50}, &panel.transform());
    button = &label->gameObject().AddComponent<Button>();
  }

  CanvasGroup* outer = nullptr;
  CanvasGroup* inner = nullptr;
  Image* label = nullptr;
  Button* button = nullptr;
};

TEST_F(CanvasGroupTest, NestedGroupsMultiplyAlphaUnlessOneIgnoresItsParents) {
  outer->alpha(0.5f);
  inner->alpha(0.4f);
  // The label's own alpha is a third factor: the groups give 0.5 * 0.4 = 0.2, and the drawn alpha
  // is 0.2 * 0.5 = 0.1.
  label->color = {1, 0, 0, 0.5f};

  EXPECT_FLOAT_EQ(CanvasGroup::EffectOn(label->gameObject()).alpha, 0.2f);
  EXPECT_FLOAT_EQ(label->drawColor().a, 0.1f);
  EXPECT_FLOAT_EQ(label->drawColor().r, 1.0f);

  // With the outer group left out, 0.4 * 0.5 = 0.2 remains.
  inner->ignoreParentGroups = true;
  EXPECT_FLOAT_EQ(label->drawColor().a, 0.2f);

  // Set back first, so that disabling the outer group is the only thing that can lift the alpha to
  // 0.2 again.
  inner->ignoreParentGroups = false;
  outer->enabled(false);
  EXPECT_FLOAT_EQ(label->drawColor().a, 0.2f);
}

TEST_F(CanvasGroupTest, AlphaStaysWithinZeroAndOne) {
  outer->alpha(1.5f);
  EXPECT_FLOAT_EQ(outer->alpha(), 1.0f);
  outer->alpha(-0.5f);
  EXPECT_FLOAT_EQ(outer->alpha(), 0.0f);
}

TEST_F(CanvasGroupTest, AnyLockedGroupAboveLocksTheButton) {
  EXPECT_TRUE(button->IsInteractable());
  outer->interactable = false;
  EXPECT_FALSE(button->IsInteractable());
  EXPECT_EQ(button->currentState(), Selectable::State::Disabled);
  // Locked, it is still a hit target: touches do not reach what lies behind.
  EXPECT_TRUE(EventSystem::IsPointerOverInterfaceObject({150, 120}));

  // The outer group is still locked; the button is freed because the walk upwards stops at the
  // inner group.
  inner->ignoreParentGroups = true;
  EXPECT_TRUE(button->IsInteractable());
}

TEST_F(CanvasGroupTest, AGroupThatDoesNotBlockLetsTheHitTestThrough) {
  Image& behind = ImageAt("Behind", {0, 0, 540, 960});
  // Created last, the full-size image would lie on top; as first sibling it goes under the label.
  behind.transform().SetAsFirstSibling();
  ASSERT_EQ(EventSystem::RaycastAll({150, 120}).front().graphic, label);

  inner->blocksRaycasts = false;
  const std::vector<RaycastResult> hits = EventSystem::RaycastAll({150, 120});
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits.front().graphic, &behind);

  // With nothing behind, the point is the play area's.
  behind.gameObject().SetActive(false);
  EXPECT_FALSE(EventSystem::IsPointerOverInterfaceObject({150, 120}));
  EXPECT_TRUE(EventSystem::RaycastAll({150, 120}).empty());
}

}  // namespace
}  // namespace engine
