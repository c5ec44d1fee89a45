// BannerStrip: the banner advert, up for as long as the strip lives: a strip
// across the bottom of the screen a twelfth of its height tall, under any
// full-screen ad, with the advert's emblem, brand and headline, and its call
// to action at the right. The strip is a hit target, so a touch on it is the
// advert's, not the game's.
#pragma once

#include "game/services/sim/ad_creative.h"
#include "game/services/sim/ad_root.h"

namespace engine {
class Transform;
}  // namespace engine

namespace game::sim {

class BannerStrip {
 public:
  // The strip's height, in canvas units of the 960-unit-high screen.
  static constexpr float HEIGHT = 80.0f;

  // Up under `parent` (the ad network's canvas), showing `creative`.
  BannerStrip(engine::Transform& parent, const AdCreative& creative);

 private:
  AdRoot root_;
};

}  // namespace game::sim
