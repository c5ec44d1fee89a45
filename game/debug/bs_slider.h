// BSSlider: a six-step slider, stepped by the keypad's plus and minus keys (or
// by buttons), its fill running through a gradient; the last step punches and
// shakes a thumbs-up.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/math/gradient.h"

namespace engine {
class Image;
class Slider;
}  // namespace engine

namespace game {

class BSSlider : public engine::Behaviour {
 public:
  static constexpr int NB_STEPS = 5;  // the last step
  static constexpr float STEP_DURATION = 0.3f;
  static constexpr float THUMBS_PUNCH_DURATION = 1.0f;
  static constexpr float THUMBS_SHAKE_DURATION = 1.2f;

  // The last one created, or null once it is gone.
  static BSSlider* instance();

  // ---- Set by the scene -------------------------------------------------------
  engine::Slider* slider = nullptr;
  engine::Gradient colors;            // the fill's colour, read from 1 at step 0 to 0 at the last step
  engine::Image* thumbsUp = nullptr;  // the picture of the last step

  // ---- State --------------------------------------------------------------------
  int index = 0;

  void IncreaseIndex();
  void DecreaseIndex();
  void UpdateState(int newIndex);
  void FinalState();
  void ShakeThumbs();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  // To `newIndex` when it is another step.
  void StepTo(int newIndex);
};

}  // namespace game
