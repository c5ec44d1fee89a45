// AdCreative: the made-up adverts the desktop's ad network shows, each a
// brand, a headline, a call to action, its colours and an emblem drawn by
// code (SpritePainter), so no advert ships as a picture. The network shows
// them in turn; the overlays lay them out.
#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/graphics/sprite.h"
#include "engine/math/color.h"

namespace game::sim {

struct AdCreative {
  enum class Emblem { Marble, PaperBoat, Lamp, SodaCan };

  std::string brand;
  std::string headline;
  std::string callToAction;
  engine::Color background;
  engine::Color accent;
  engine::Color ink;  // text on the background
  Emblem emblem;

  // Every advert, in the order they are shown.
  static std::span<const AdCreative> All();
  // The emblem as a square sprite of `size` pixels, painted the first time it
  // is drawn (a headless run never paints it).
  std::shared_ptr<const engine::Sprite> EmblemSprite(int size) const;
};

}  // namespace game::sim
