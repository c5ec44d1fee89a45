// ProgressGauge: the match meter of the game screen. A slider shows how close
// the shadow is to the target; its fill takes its colour from a gradient and
// a thumbs-up icon brightens from black to white and swells as the match
// rises. It follows the game manager's progress, jumping to each value when
// progress is measured every frame and animating to it when it is measured
// on each release, and empties itself after a game restart.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/math/color.h"
#include "engine/math/gradient.h"
#include "engine/routines/routine.h"
#include "engine/tween/ease.h"

namespace engine {
class Image;
class Slider;
}  // namespace engine

namespace game {

class ProgressGauge : public engine::Behaviour {
 public:
  static constexpr engine::Color THUMBS_UP_START_COLOR = engine::Color::black;
  static constexpr engine::Color THUMBS_UP_END_COLOR = engine::Color::white;
  static constexpr float THUMBS_UP_START_SCALE = 1.0f;
  static constexpr float THUMBS_UP_END_SCALE = 1.5f;

  // ---- Set by the scene ----------------------------------------------------
  // The fill's colour, read at 1 − value: position 0 is a full match.
  engine::Gradient colors;
  engine::Image* thumbsUp = nullptr;

  // ---- Taken on creation -----------------------------------------------------
  engine::Slider* slider = nullptr;    // on the gauge's own object; its range is the scene's
  engine::Image* fillImage = nullptr;  // the picture of the slider's fill

  // True: new values are animated; false: applied at once.
  bool tweenValue() const { return tweenValue_; }
  void tweenValue(bool value) { tweenValue_ = value; }

  float GetValue() const;
  // Applies `value` at once to the slider, the fill colour and the icon.
  void SetValue(float value);
  // Animates to `value` over 0.3 s, easing out, or applies it at once.
  void UpdateValue(float value);
  // The same with its own length and curve; a new animation replaces one
  // still running.
  void UpdateValue(float value, float duration, engine::Ease ease);

 protected:
  void Awake() override;
  void Start() override;

 private:
  // The game manager's restart listener: 1 s later the gauge empties over 1 s.
  engine::Routine OnGameRestart();

  bool tweenValue_ = false;
};

}  // namespace game
