// RewardedVideoOverlay: a full-screen video advert that runs for `length`
// seconds of real time: its poster moves (the emblem bobs, the discs drift),
// a ring in the top left corner empties as the seconds left count down, and
// the close button is there from the start. A line at the bottom says that
// closing before the end earns nothing, and once the video has run to the
// end, that the reward is earned.
#pragma once

#include "game/services/sim/ad_creative.h"
#include "game/services/sim/ad_poster.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace game::sim {

class RewardedVideoOverlay {
 public:
  // Built hidden, under `parent` (the ad network's canvas).
  RewardedVideoOverlay(engine::Transform& parent, double length);

  // Starts the video at `now` (seconds of real time), showing `creative`.
  void Show(const AdCreative& creative, double now);
  void Hide();
  // Plays the video on to `now`.
  void Tick(double now);

  bool showing() const;
  bool watchedToEnd(double now) const { return now - startedAt_ >= length_; }
  engine::Button& closeButton() const { return *closeButton_; }

  static constexpr const char* EARLY_CLOSE_NOTE = "Close now and there is no reward";
  static constexpr const char* REWARD_EARNED_NOTE = "Reward earned: close the video";

 private:
  const double length_;
  engine::GameObject* root_;
  AdPoster poster_;
  engine::Image* ring_;
  engine::Text* secondsLeft_;
  engine::Text* note_;
  engine::Button* closeButton_;
  double startedAt_ = 0.0;
};

}  // namespace game::sim
