// InterstitialOverlay: a full-screen advert between the game's moments, up
// for as long as the overlay lives. Its poster takes every touch; the close
// button appears in the top right corner once `closeDelay` seconds of real
// time have passed since it came up, with a small countdown of the seconds
// left in its place until then.
#pragma once

#include "game/services/sim/ad_creative.h"
#include "game/services/sim/ad_poster.h"
#include "game/services/sim/ad_root.h"

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace game::sim {

class InterstitialOverlay {
 public:
  // Up under `parent` (the ad network's canvas) from `now`, in seconds of
  // real time, showing `creative`.
  InterstitialOverlay(engine::Transform& parent, const AdCreative& creative, double closeDelay, double now);

  // Counts down to the close button at `now`.
  void Tick(double now);

  // The close button is up and can be pressed.
  bool canClose() const;
  engine::Button& closeButton() const { return *closeButton_; }

 private:
  const double closeDelay_;
  const double shownAt_;
  AdRoot root_;
  AdPoster poster_;
  engine::GameObject* countdown_;
  engine::Text* countdownLabel_;
  engine::Button* closeButton_;
};

}  // namespace game::sim
