// RewardedVideoOverlay: a full-screen video advert, up for as long as the
// overlay lives, that runs for `length` seconds of real time: its poster moves (the emblem bobs, the discs drift),
// a ring in the top left corner empties as the seconds left count down, and
// the close button is there from the start. A line at the bottom says that
// closing before the end earns nothing, and once the video has run to the
// end, that the reward is earned.
#pragma once

#include "game/services/sim/ad_creative.h"
#include "game/services/sim/ad_poster.h"
#include "game/services/sim/ad_root.h"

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
  // Up under `parent` (the ad network's canvas), the video of `creative`
  // starting at `now`, in seconds of real time.
  RewardedVideoOverlay(engine::Transform& parent, const AdCreative& creative, double length, double now);

  // Plays the video on to `now`.
  void Tick(double now);

  bool watchedToEnd(double now) const { return now - startedAt_ >= length_; }
  engine::Button& closeButton() const { return *closeButton_; }

  static constexpr const char* EARLY_CLOSE_NOTE = "Close now and there is no reward";
  static constexpr const char* REWARD_EARNED_NOTE = "Reward earned: close the video";

 private:
  const double length_;
  const double startedAt_;
  AdRoot root_;
  AdPoster poster_;
  engine::Image* ring_;
  engine::Text* secondsLeft_;
  engine::Text* note_;
  engine::Button* closeButton_;
};

}  // namespace game::sim
