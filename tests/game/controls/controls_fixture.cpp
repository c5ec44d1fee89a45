/*
 * Builds the scenes that the two fixtures run in, both on top of MakeControls and MakeCircle.
 * Objects are created and wired inside the LoadTestScene callback; whatever depends on the
 * finished scene, such as circle positions, fingertip rest poses and event subscriptions, follows
 * after it. In ControllersTest, SetUp makes the figure, Build fits its poses to the rig, and an
 * OnInitFigure subscriber stamps initTime, which StepUntilCirclesIn waits for. Build is meant to
 * run once per test, before the circles or the manager are used.
 */
#include "tests/game/controls/controls_fixture.h"

#include <string>

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "engine/ui/outline.h"
#include "engine/ui/rect_transform.h"
#include "game/content/shadow_figure.h"
#include "game/core/gameplay_manager_one_by_one.h"
#include "game/hands/hand_character.h"
#include "game/hands/hand_rig_builder.h"
#include "game/stickerbook/stickerbook.h"

namespace game::testing {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// The label is assigned before `configure` runs, so a test can replace or clear validatePerfectLbl
// there, while layout.label keeps pointing at the one made here. An empty `configure` is skipped,
// since calling an empty std::function throws.
ControlsLayout MakeControls(const std::function<void(UIManager&)>& configure) {
  ControlsLayout layout;
  layout.canvas = &GameObject::Create("Canvas").AddComponent<engine::Canvas>();
  GameObject& object = GameObject::Create("Controls", layout.canvas->transform());
  layout.controls = &object.AddComponent<UIManager>();
  GameObject& labelObject = GameObject::Create("Perfect", object.transform());
  layout.label = &labelObject.AddComponent<engine::Text>();
  layout.label->text = "Perfect!";
  layout.label->raycastTarget = false;
  labelObject.AddComponent<engine::Outline>().effectColor = engine::Color{0.2f, 0.4f, 0.6f, 1.0f};
  layout.controls->validatePerfectLbl = layout.label;
  if (configure) configure(*layout.controls);
  return layout;
}

CircleController& MakeCircle(UIManager& controls, const char* name, int priority) {
  GameObject& object = GameObject::Create(name, controls.transform());
  engine::Image& picture = object.AddComponent<engine::Image>();
  picture.raycastTarget = false;  // the manager, not the interface, takes touches on circles
  // The picture is sized from the controller's own RADIUS, so the two stay in proportion if that
  // constant changes.
  const float diameter = 2.0f * CircleController::RADIUS * 960.0f;
  engine::RectTransform::Of(object).sizeDelta(Vector2(diameter));
  CircleController& circle = object.AddComponent<CircleController>();
  circle.dotsImg = &picture;
  circle.priority = priority;
  return circle;
}

// ---- Circles alone ---------------------------------------------------------

void CirclesTest::Build(const std::vector<CirclePlacement>& placements,
                        const std::function<void(UIManager&)>& configure) {
  // Circles are appended in the order of the placements, and the loop after the load relies on
  // circles[i] belonging to placements[i]. The vector is not cleared, so a second Build in one
  // test would move the first circles instead of the new ones.
  LoadTestScene([&](engine::Scene&) {
    layout = MakeControls(configure);
    for (const CirclePlacement& placement : placements)
      circles.push_back(&MakeCircle(*layout.controls, placement.name, placement.priority));
  });
  // Placed once the canvas has woken and put itself over the screen.
  for (std::size_t i = 0; i < placements.size(); ++i) circles[i]->transform().position(Vector3(placements[i].at, 0.0f));
  controls = layout.controls;
  // Subscribed after the load, so the lists hold only what is raised from here on.
  controls->OnFingerMoveStart.Subscribe([this](CircleController* c) { grabbed.push_back(c); });
  controls->OnFingerMoveEnd.Subscribe([this](CircleController* c) { released.push_back(c); });
}

// The image keeps its default raycastTarget, unlike the circles and the label, because it has to
// catch touches. The panel is a sibling of the controls made after them, and its centre is a world
// position like those of the circles.
engine::Image& CirclesTest::AddPanelOver(Vector2 centre) {
  GameObject& object = GameObject::Create("Panel", layout.canvas->transform());
  engine::RectTransform::Of(object).sizeDelta(Vector2(200.0f));
  object.transform().position(Vector3(centre, 0.0f));
  return object.AddComponent<engine::Image>();
}

// ---- The game scene --------------------------------------------------------

void ControllersTest::SetUp() {
  // The base comes first. The figure then exists before the test body, which can still change its
  // settings ahead of Build.
  EngineTest::SetUp();
  figure = content.AddSubject(content.AddPack("farm", 0), "Cat", 1).figures.front();
  for (auto& pixel : shadow.target().pixels32()) pixel = engine::Color32{255, 255, 255, 255};
}

void ControllersTest::Build(const HandControl& left, const HandControl& right,
                            const std::function<void(UIManager&, GameManager&)>& configure) {
  figure->figureSetting.leftArmSetting.initialSetting.handControl = left;
  figure->figureSetting.rightArmSetting.initialSetting.handControl = right;
  LoadTestScene([&](engine::Scene&) {
    GameObject& gameObject = GameObject::Create("GameManager");
    // Both branches convert to GameManager*, so the rest of the fixture works the same in either
    // mode. The flag is read only here, and setting it after Build has no effect.
    game = oneByOneMode ? &gameObject.AddComponent<GameplayManagerOneByOne>() : &gameObject.AddComponent<GameManager>();
    game->lowResRenderTexture = &shadow;
    game->packs = content.packs();
    GameObject::Create("Stickerbook").AddComponent<Stickerbook>();

    camera = &HandRigBuilder::BuildMainCamera();
    hands = &HandRigBuilder::BuildHands();

    // No callback is passed on, because this Build's `configure` also takes the game manager and
    // has to run once the hands and circles are wired.
    const ControlsLayout layout = MakeControls({});
    controls = layout.controls;
    label = layout.label;
    controls->characters = {hands->leftHand, hands->rightHand};
    // The enum value and the finger number index `circles` directly, with finger 0 the thumb and 4
    // the pinkie, the same order in which the rest pose is read below.
    for (const HandSide side : {HandSide::Left, HandSide::Right}) {
      for (int f = 0; f < kFingerCount; ++f) {
        const std::string name = fmt::format("Circle {0} {1}", static_cast<int>(side), f);
        CircleController& c = MakeCircle(*controls, name.c_str());
        circles[static_cast<std::size_t>(side)][static_cast<std::size_t>(f)] = &c;
        hands->GetHand(side)->rigTips[static_cast<std::size_t>(f)].targetUI = &c.transform();
      }
    }
    if (configure) configure(*controls, *game);
  });
  // The figure starts and ends every fingertip where the rig rests, a pose it
  // surely reaches, so each circle starts right on its fingertip and no hand
  // pulls a circle it cannot reach.
  for (const HandSide side : {HandSide::Left, HandSide::Right}) {
    const HandCharacter& hand = *hands->GetHand(side);
    HandPose rest;
    rest.thumbTip = hand.GetTipLocalPosition(0);
    rest.indexTip = hand.GetTipLocalPosition(1);
    rest.middleTip = hand.GetTipLocalPosition(2);
    rest.ringTip = hand.GetTipLocalPosition(3);
    rest.pinkieTip = hand.GetTipLocalPosition(4);
    ArmSetting& arm =
        side == HandSide::Left ? figure->figureSetting.leftArmSetting : figure->figureSetting.rightArmSetting;
    // The target takes the pose before the loop below shifts it in place, so only the start moves.
    // With a startOffset of (0.1, 0, 0), a thumb resting at x = 0.2 starts at 0.3 and ends at 0.2.
    arm.targetPose = rest;
    for (Vector3* tip : {&rest.thumbTip, &rest.indexTip, &rest.middleTip, &rest.ringTip, &rest.pinkieTip})
      *tip += startOffset;
    arm.initialSetting.initialPose = rest;
  }
  game->OnInitFigure.Subscribe([this](ShadowFigure*) { initTime = engine::Time::time(); });
}

std::vector<CircleController*> ControllersTest::AllCircles() const {
  std::vector<CircleController*> all;
  for (const auto& hand : circles) all.insert(all.end(), hand.begin(), hand.end());
  return all;
}

// Needs Build first, since the circle pointers are null until then. It reads each circle's own
// active flag, not that of its parents.
int ControllersTest::ActiveCircleCount() const {
  int count = 0;
  for (const CircleController* c : AllCircles()) count += c->gameObject().activeSelf() ? 1 : 0;
  return count;
}

void ControllersTest::StepUntilCirclesIn(int expectedCount) {
  // Circles are created active, so their number alone could end the wait too early; a negative
  // initTime means that no figure has begun.
  for (int frame = 0; frame < 600 && (initTime < 0.0 || ActiveCircleCount() < expectedCount); ++frame) Step();
  // The loop also stops on a larger count, which this exact comparison then rejects. A failed
  // ASSERT leaves only this helper, so the calling test carries on.
  ASSERT_EQ(ActiveCircleCount(), expectedCount) << "the figure's circles never all came in";
  StepSeconds(0.5);  // the last one has popped in
}

}  // namespace game::testing
