// BannerStrip: the banner advert, a strip across the bottom of the screen a
// twelfth of its height tall: the advert's emblem, brand and headline, and
// its call to action at the right. The strip is a hit target, so a touch on
// it is the advert's, not the game's.
#pragma once

#include "game/services/sim/ad_creative.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace game::sim {

class BannerStrip {
 public:
  // The strip's height, in canvas units of the 960-unit-high screen.
  static constexpr float HEIGHT = 80.0f;

  // Built hidden, under `parent` (the ad network's canvas).
  explicit BannerStrip(engine::Transform& parent);

  void Show(const AdCreative& creative);
  void Hide();
  bool showing() const;

 private:
  engine::GameObject* root_;
  engine::Image* background_;
  engine::Image* emblem_;
  engine::Text* brand_;
  engine::Text* headline_;
  engine::Image* action_;
  engine::Text* actionLabel_;
};

}  // namespace game::sim
