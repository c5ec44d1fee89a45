// AdPoster: one advert laid out over the whole of its object, as the
// full-screen ads show it: the advert's colour behind everything, two soft
// discs of its accent, its emblem, brand and headline, and its call to
// action. The background is a hit target, so a touch anywhere on the poster
// is the advert's and never reaches the game beneath it. The rewarded video
// moves the emblem and the discs to animate it.
#pragma once

#include "engine/math/vector.h"
#include "game/services/sim/ad_creative.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace game::sim {

class AdPoster {
 public:
  // Builds the poster of `creative` over `object`, which it stretches over its parent.
  AdPoster(engine::GameObject& object, const AdCreative& creative);

  engine::RectTransform& emblem() const { return *emblem_; }
  engine::RectTransform& upperDisc() const { return *upperDisc_; }
  engine::RectTransform& lowerDisc() const { return *lowerDisc_; }

  // Where the emblem stands when still, from the poster's centre.
  static constexpr float EMBLEM_RAISE = 150.0f;
  // Where the discs stand when still, from their corners.
  static engine::Vector2 upperDiscRest();
  static engine::Vector2 lowerDiscRest();

 private:
  engine::RectTransform* emblem_;
  engine::RectTransform* upperDisc_;
  engine::RectTransform* lowerDisc_;
};

}  // namespace game::sim
