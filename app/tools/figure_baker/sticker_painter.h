// StickerPainter: the pictures a subject shows in the sticker book, drawn from
// the silhouette of its figure: the sticker (the silhouette in one flat colour
// on transparent) and the outline (the silhouette's edge as a line drawing).
// Both are square, with the silhouette cropped to its bounds, centred and
// scaled to fit inside a margin, so an outline lies exactly on its sticker.
//
// The arms run down and off the render: a silhouette much taller than wide
// is cut from below to kTallest times its width, and fades out toward the
// cut, so the sticker shows the figure rather than the arms under it.
#pragma once

#include <string>

#include "app/tools/figure_baker/silhouette.h"
#include "engine/graphics/texture2d.h"
#include "engine/math/color.h"

namespace tools {

class StickerPainter {
 public:
  // Share of the picture's side left clear on each side of the silhouette.
  static constexpr float kMargin = 0.06f;
  // Height over width beyond which the silhouette is cut from below, and the
  // share of the kept height over which it fades out toward the cut.
  static constexpr float kTallest = 1.2f;
  static constexpr float kFade = 0.25f;

  // `silhouette` must cover some pixel and outlive the painter; `size` is the side in pixels.
  StickerPainter(const Silhouette& silhouette, int size);

  engine::Texture2D PaintSticker(std::string name, const engine::Color& color) const;
  // A line `lineWidth` pixels wide along the silhouette's edge (where it
  // covers half a pixel), with soft sides.
  engine::Texture2D PaintOutline(std::string name, const engine::Color& ink, float lineWidth) const;

 private:
  // Picture point (pixels) to silhouette point, and back.
  float SourceX(float pictureX) const { return centreX_ + (pictureX - half_) / scale_; }
  float SourceY(float pictureY) const { return centreY_ + (pictureY - half_) / scale_; }
  float PictureX(float sourceX) const { return half_ + (sourceX - centreX_) * scale_; }
  float PictureY(float sourceY) const { return half_ + (sourceY - centreY_) * scale_; }
  // How much of the silhouette shows at source height `sourceY`: 0 below the
  // cut, 1 above the fade.
  float Shown(float sourceY) const;

  const Silhouette& silhouette_;
  int size_;
  float half_;
  float scale_;  // picture pixels per silhouette pixel
  float centreX_;
  float centreY_;
  float cutY_;   // source rows below this are cut away
  float fadeY_;  // and those up to this fade in
};

}  // namespace tools
