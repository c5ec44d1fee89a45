// CircleTravel: how far each circle of a figure must travel on the screen,
// from where the figure starts it to the screen point of its fingertip's
// target. A circle stands over its fingertip's IK target as the main camera
// sees it (UIManager puts it there), and the bot drags it to where the
// target pose's tip is seen, so both ends are the camera's screen points of
// the tip in the frame it hangs in: pixels of the game's screen.
#pragma once

#include <vector>

#include "game/content/figure_setting.h"
#include "game/content/hand_side.h"

namespace game {
class Hands;
}
namespace engine {
class Camera;
}

namespace tools {

struct FingerTravel {
  game::HandSide hand = game::HandSide::Left;
  game::Finger finger = game::Finger::Thumb;
  float pixels = 0.0f;
};

// Every controllable finger of `setting`, the left hand's first, each thumb
// first. Puts both of `hands` at the figure's start, at once, as the game
// does when a figure comes in.
std::vector<FingerTravel> MeasureCircleTravel(const game::FigureSetting& setting, game::Hands& hands,
                                              const engine::Camera& camera);

float TotalTravel(const std::vector<FingerTravel>& fingers);

}  // namespace tools
