// Image: a sprite drawn over its rectangle, tinted by its colour. A Filled
// image draws only part of itself, for gauges and bars that fill up:
//
//   fillMethod   Horizontal   origin 0 left, 1 right
//                Vertical     origin 0 bottom, 1 top
//                Radial360    origin 0 bottom, 1 right, 2 top, 3 left;
//                             sweeping clockwise or not (fillClockwise);
//                             the method unless another is set
//   fillAmount   the part drawn, in [0, 1], from the origin
//
// Without a sprite the rectangle is drawn plain in the colour. With
// preserveAspect the sprite keeps its proportions, centred in the rectangle.
//
// An image cross-fades to another sprite through secondSprite and blending
// (0: its own sprite only, 1: the second one only; the image's "_SecondTex"
// and "_Blending"): the second is drawn over the first, each with the share
// of the image's alpha that makes the pair exactly the blend of two opaque
// pictures, whatever the image's own alpha.
#pragma once

#include <memory>

#include "engine/graphics/sprite.h"
#include "engine/ui/graphic.h"

namespace engine {

class Image : public Graphic {
 public:
  enum class Type { Simple, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };

  Image() = default;
  Image(const Image& other) = default;

  std::shared_ptr<const Sprite> sprite;
  std::shared_ptr<const Sprite> secondSprite;  // none: the plain rectangle, when blended in
  float blending = 0.0f;                       // drawn clamped to [0, 1]
  Type type = Type::Simple;
  bool preserveAspect = false;
  bool fillClockwise = true;

  FillMethod fillMethod() const { return fillMethod_; }
  // An origin the new method does not have goes back to 0.
  void fillMethod(FillMethod method);
  int fillOrigin() const { return fillOrigin_; }
  // Refused with an error when the current method has no such origin.
  void fillOrigin(int origin);
  float fillAmount() const { return fillAmount_; }
  // Clamped to [0, 1]; a value that is not a number is refused with an error.
  void fillAmount(float amount);

  // How many origins `method` offers (origins are 0 up to this, exclusive).
  static int OriginCount(FillMethod method);

 private:
  FillMethod fillMethod_ = FillMethod::Radial360;
  int fillOrigin_ = 0;
  float fillAmount_ = 1.0f;
};

}  // namespace engine
