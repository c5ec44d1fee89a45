// HintOutline: the ladder's first step. It draws the current figure's target
// big over the wall, where the player's shadow has to go: the figure's
// target silhouette (the one the target frame shows), turned into its shape
// alone, a strong edge round a faint fill, laid over the stretch of wall the
// shadow camera frames, as the main camera sees it. It fades in, holds and
// fades out; it never takes a touch.
#pragma once

#include <memory>

#include "engine/core/behaviour.h"
#include "engine/graphics/sprite.h"
#include "engine/math/vector.h"
#include "game/hints/hint_fade.h"

namespace engine {
class Image;
}

namespace game {

class HintOutline : public engine::Behaviour {
 public:
  static constexpr float FADE_SECONDS = 0.4f;
  static constexpr float FILL_ALPHA = 0.3f;  // of the shape's inside, under its edge
  static constexpr int EDGE_PIXELS = 2;      // of the silhouette's picture

  // ---- Set by the scene -------------------------------------------------------
  engine::Image* image = nullptr;  // on this object; its colour's alpha is the shown alpha
  // Two opposite corners, in the world, of the wall the shadow camera frames.
  engine::Vector3 wallCornerA{0.0f};
  engine::Vector3 wallCornerB{0.0f};
  float shownAlpha = 1.0f;

  // Shows `silhouette`'s shape for `seconds` in all.
  void Show(const std::shared_ptr<const engine::Sprite>& silhouette, float seconds);
  void Hide();
  bool showing() const { return fade_.showing(); }

  // The shape of a silhouette (dark on light) as white on transparent: its
  // edge opaque, its inside at FILL_ALPHA. Nullptr without a texture.
  static std::shared_ptr<const engine::Sprite> ShapeOf(const engine::Sprite& silhouette);

 protected:
  void Awake() override;
  void Update() override;

 private:
  // Over the framed wall, on the screen.
  void PlaceOverWall();

  std::shared_ptr<const engine::Sprite> shownSilhouette_;
  HintFade fade_{FADE_SECONDS};
};

}  // namespace game
