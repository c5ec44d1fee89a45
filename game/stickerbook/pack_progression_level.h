// PackProgressionLevel: one pack's marker on the pack bar: a dot on the
// bar, the pack's icon under a lock, and the level at which the pack opens
// (counted from 1). Passed by the fill it takes the fill's colour and drops
// its lock; at the fill's very end it swells, ready to be lit; lit by the
// bar's OnBarShow it bursts and keeps its look for good.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/math/color.h"

namespace engine {
class Image;
class ParticleSystem;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class PackProgressionBar;
class ShadowPack;

class PackProgressionLevel : public engine::Behaviour {
 public:
  static constexpr float REACHED_SCALE = 1.5f;          // the swell at the fill's end
  static constexpr float REACHED_SCALE_DURATION = 0.1f;

  // ---- Set by the scene -------------------------------------------------------
  engine::Image* dot = nullptr;
  engine::Image* icon = nullptr;
  engine::Text* index = nullptr;
  engine::ParticleSystem* particles = nullptr;
  engine::Image* lockImg = nullptr;

  // ---- Set by Init --------------------------------------------------------------
  engine::Color validatedColor = engine::Color::white;
  engine::RectTransform* rectTransform = nullptr;  // its anchor x is the marker's place on the bar
  bool validated = false;                          // lit by OnBarShow

  // Shows `pack` (its icon and opening level; no icon without a pack) and
  // follows `bar`.
  void Init(const ShadowPack* pack, PackProgressionBar& bar);

  // The bar's listeners.
  void OnValueChanged(float value);
  void OnBarShow(float value);

  void RemapReferences(const engine::ObjectRemap& remap) override;

 private:
  float position() const;
  void ShowReached();
};

}  // namespace game
