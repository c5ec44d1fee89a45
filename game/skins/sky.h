// Sky: the sky behind the scene turns to new hues at every restart of a
// level. A second after the restart it draws, for each of its two colours, a
// turn of 0.3 to 0.7 of the colour wheel, keeps each colour's saturation and
// value, and blends from the old gradient to the new one over two seconds.
// A grey (no saturation) stays grey.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/math/color.h"
#include "engine/routines/routine.h"

namespace engine {
class SkyGradient;
}

namespace game {

class Sky : public engine::Behaviour {
 public:
  static constexpr float CHANGE_DELAY = 1.0f;     // seconds after the restart
  static constexpr float CHANGE_DURATION = 2.0f;  // seconds the blend takes
  static constexpr float HUE_TURN_MIN = 0.3f;     // of the colour wheel
  static constexpr float HUE_TURN_MAX = 0.7f;

  engine::Color initialTopColor;
  engine::Color initialBottomColor;
  engine::Color targetTopColor;
  engine::Color targetBottomColor;
  float t = 0.0f;  // how far the blend has come

  // The gradient `t` of the way from the initial colours to the target ones.
  void SetColors(float t);
  // `color` turned `turn` of the way round the colour wheel, opaque.
  static engine::Color TurnHue(const engine::Color& color, float turn);
  // The restart's listener: the blend to new hues, started after CHANGE_DELAY.
  engine::Routine OnGameRestart();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::SkyGradient* material = nullptr;  // the gradient on this object
};

}  // namespace game
