/*
 * Places a UI image at a screen point and drives its alpha and scale from one fade. Show starts
 * the fade, Update advances it each frame until it gives no value, and Hide then stops it and
 * restores the scale.
 */
#include "game/hints/hint_ring.h"

#include <cmath>
#include <numbers>

#include "engine/core/game_object.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"

namespace game {

void HintRing::Awake() {
  if (image == nullptr) image = GetComponent<engine::Image>();
  if (image != nullptr) image->enabled(false);
}

void HintRing::Show(engine::Vector2 point, engine::Color color, float seconds) {
  if (image == nullptr || seconds <= 0.0f) return;
  image->color = color;
  screenPoint_ = point;
  fade_.Start(seconds);
  transform().position(engine::Vector3(point, 0.0f));
  // The assigned colour brought its own alpha, so it is zeroed before the image is enabled.
  image->color.a = 0.0f;
  image->enabled(true);
}

void HintRing::Hide() {
  fade_.Stop();
  if (image != nullptr) image->enabled(false);
  transform().localScale(engine::Vector3(1.0f));
}

void HintRing::Update() {
  if (!showing() || image == nullptr) return;
  const std::optional<float> fade = fade_.Advance(engine::Time::deltaTime());
  if (!fade) {
    Hide();
    return;
  }
  image->color.a = shownAlpha * *fade;
  // Swings from 0 to 1 and back once per BREATH_SECONDS: at 0.4 s elapsed the cosine is -1, so
  // breath is 1 and the scale 1.15.
  const float breath = 0.5f - 0.5f * std::cos(2.0f * std::numbers::pi_v<float> * fade_.elapsed() / BREATH_SECONDS);
  transform().localScale(engine::Vector3(1.0f + BREATH_SCALE * breath, 1.0f + BREATH_SCALE * breath, 1.0f));
  transform().position(engine::Vector3(screenPoint_, 0.0f));
}

}  // namespace game
