// FinishScreenPackBar: shows the pack bar on the finish screen. As the
// screen opens (the game manager's OnShowSuccessScreen) the bar, on the same
// object, fades in with the panel and fills toward the level being
// finished; when that level opens a pack, the pack's marker lights as the
// fill reaches it.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/routines/routine.h"

namespace game {
class PackProgressionBar;
}

namespace game::scenes {

class FinishScreenPackBar : public engine::Behaviour {
 public:
  // ---- Taken on creation ------------------------------------------------------
  PackProgressionBar* bar = nullptr;

 protected:
  void Awake() override;

 private:
  void Present();
  engine::Routine LightMarkerOnArrival(float value);
};

}  // namespace game::scenes
