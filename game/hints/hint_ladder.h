// HintLadder: shows the steps of the hint ladder for the figure in play.
//
//   1  the target's outline over the wall (HintOutline), for outlineSeconds
//   2  a ghost ring (HintRing) where the circle belongs whose fingertip is
//      farthest from its target, for ringSeconds
//   3  the ring, and that circle moved onto it over moveSeconds and let go,
//      as a player's drag ends: the game's own release path snaps the
//      fingertip and checks the figure. The figure then pays no perfect bonus.
//
// What is shown goes when a figure starts (a reset too) or is finished. A
// player who grabs the moving circle takes it over: the move stops there and
// the player's release is the one that counts.
#pragma once

#include <optional>

#include "engine/core/behaviour.h"
#include "engine/routines/routine.h"
#include "game/hints/circle_goals.h"
#include "game/hints/hint_settings.h"

namespace game {

class HintOutline;
class HintRing;
class ShadowFigure;

class HintLadder : public engine::Behaviour {
 public:
  // ---- Set by the scene -------------------------------------------------------
  HintSettings settings;
  HintOutline* outline = nullptr;
  HintRing* ring = nullptr;

  // Whether step `step` has something to show for the figure in play now:
  // the figure's target, or a shown circle off its target.
  bool CanShow(int step) const;
  // Shows step `step`; false (nothing shown) when it cannot.
  bool Show(int step);
  // The circle step 2 and 3 point at: the shown one farthest from its target.
  std::optional<CircleGoals::Goal> PointedCircle() const;

 protected:
  void Awake() override;

 private:
  engine::Routine MoveOntoTarget(CircleGoals::Goal goal);
  void HideAll();

  bool moving_ = false;
};

}  // namespace game
