// HintRing: the ladder's second step. A ghost of a circle, a ring of the
// circles' size, stands where one circle belongs and breathes there while it
// shows, faded in and out; it never takes a touch.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "game/hints/hint_fade.h"

namespace engine {
class Image;
}

namespace game {

class HintRing : public engine::Behaviour {
 public:
  static constexpr float FADE_SECONDS = 0.3f;
  static constexpr float BREATH_SECONDS = 0.8f;  // one breath in and out
  static constexpr float BREATH_SCALE = 0.15f;   // how much larger at its fullest

  // ---- Set by the scene -------------------------------------------------------
  engine::Image* image = nullptr;  // on this object
  float shownAlpha = 1.0f;

  // Shows the ring at `screenPoint` (pixels) for `seconds` in all, in
  // `color` (the circle's own, so the player sees which circle it is for).
  void Show(engine::Vector2 screenPoint, engine::Color color, float seconds);
  void Hide();
  bool showing() const { return fade_.showing(); }
  engine::Vector2 screenPoint() const { return screenPoint_; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::Vector2 screenPoint_{0.0f};
  HintFade fade_{FADE_SECONDS};
};

}  // namespace game
