// Two stages for the circles and their manager.
//
// CirclesTest: circles on a screen-space canvas under a controller manager,
// with no game manager and no hands: what circles do with touches on their
// own (grabbing, pushing, clamping, validating).
//
// ControllersTest: the game scene around the manager: a game manager playing
// content made in code, the main camera, the two hands of the rig builder
// and one circle per fingertip wired as its targetUI, with the praise label
// beside them, as the scene of the game lays them out.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/camera/camera.h"
#include "engine/graphics/render_texture.h"
#include "engine/math/vector.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "game/content/hand_control.h"
#include "game/content/hand_side.h"
#include "game/controls/circle_controller.h"
#include "game/controls/ui_manager.h"
#include "game/core/game_manager.h"
#include "game/hands/hands.h"
#include "tests/game/core/game_flow_fixture.h"
#include "tests/support/engine_test.h"

namespace game::testing {

// The circles' parent and their praise label, on a new screen-space canvas.
struct ControlsLayout {
  engine::Canvas* canvas = nullptr;
  UIManager* controls = nullptr;
  engine::Text* label = nullptr;
};
// Made inside a scene's builder; `configure` runs on the manager before it wakes.
ControlsLayout MakeControls(const std::function<void(UIManager&)>& configure);
// A circle under the manager, its picture not a hit target.
CircleController& MakeCircle(UIManager& controls, const char* name, int priority = 0);

class CirclesTest : public engine::testing::EngineTest {
 protected:
  struct CirclePlacement {
    const char* name;
    engine::Vector2 at;
    int priority = 0;
  };

  void Build(const std::vector<CirclePlacement>& placements, const std::function<void(UIManager&)>& configure = {});
  // A picture over the circles that catches touches, as a button would.
  engine::Image& AddPanelOver(engine::Vector2 centre);

  CircleController& circle(std::size_t index) const { return *circles.at(index); }
  static engine::Vector2 At(const CircleController& c) { return engine::Vector2(c.transform().position()); }

  ControlsLayout layout;
  UIManager* controls = nullptr;
  std::vector<CircleController*> circles;
  std::vector<CircleController*> grabbed;   // OnFingerMoveStart, in order
  std::vector<CircleController*> released;  // OnFingerMoveEnd, in order
};

class ControllersTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override;

  // Builds the scene; the figure's hand controls are set before it starts.
  void Build(const HandControl& left, const HandControl& right,
             const std::function<void(UIManager&, GameManager&)>& configure = {});

  CircleController& circle(HandSide side, int finger) const {
    return *circles[static_cast<std::size_t>(side)][static_cast<std::size_t>(finger)];
  }
  // Every circle, left hand first, thumb first.
  std::vector<CircleController*> AllCircles() const;
  // Runs frames until the manager has brought in the figure's circles (or 10 s have passed).
  void StepUntilCirclesIn(int expectedCount);
  int ActiveCircleCount() const;
  // The screen point of a world point, from the main camera.
  engine::Vector3 ScreenPoint(const engine::Vector3& world) const { return camera->WorldToScreenPoint(world); }

  bool oneByOneMode = false;  // set before Build: the game manager of the one-by-one mode
  // Set before Build: where the fingertips start, from the rig's rest, in each hand's frame.
  engine::Vector3 startOffset{0.0f};
  TestContent content;
  ShadowFigure* figure = nullptr;
  engine::RenderTexture shadow{"lowRes", kLowRes, kLowRes};
  GameManager* game = nullptr;
  UIManager* controls = nullptr;
  engine::Text* label = nullptr;
  Hands* hands = nullptr;
  engine::Camera* camera = nullptr;
  std::array<std::array<CircleController*, kFingerCount>, 2> circles{};
  double initTime = -1.0;  // game time of the last OnInitFigure
};

}  // namespace game::testing
