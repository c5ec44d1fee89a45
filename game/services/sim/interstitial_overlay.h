// InterstitialOverlay: a full-screen advert between the game's moments. Its
// poster takes every touch; the close button appears in the top right corner
// once `closeDelay` seconds of real time have passed since it came up, with a
// small countdown of the seconds left in its place until then.
#pragma once

#include "game/services/sim/ad_creative.h"
#include "game/services/sim/ad_poster.h"

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace game::sim {

class InterstitialOverlay {
 public:
  // Built hidden, under `parent` (the ad network's canvas).
  InterstitialOverlay(engine::Transform& parent, double closeDelay);

  // Up from `now` (seconds of real time), showing `creative`.
  void Show(const AdCreative& creative, double now);
  void Hide();
  // Counts down to the close button at `now`.
  void Tick(double now);

  bool showing() const;
  // The close button is up and can be pressed.
  bool canClose() const;
  engine::Button& closeButton() const { return *closeButton_; }

 private:
  const double closeDelay_;
  engine::GameObject* root_;
  AdPoster poster_;
  engine::GameObject* countdown_;
  engine::Text* countdownLabel_;
  engine::Button* closeButton_;
  double shownAt_ = 0.0;
};

}  // namespace game::sim
