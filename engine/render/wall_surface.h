// WallSurface: the wall the hands throw their shadow on, as it is drawn. It is
// a rectangle of `size` world units centred on its object, in the object's
// local x-y plane (the wall plane z = wallZ when the object is unrotated
// there), in two layers:
//
//   base        its colour, or its picture tinted by the colour, over the
//               whole wall;
//   foreground  the same for foregroundColor and foregroundPicture, laid over
//               the base within a band one wall high whose lower edge stands
//               foregroundPosition wall heights above the wall's lower edge:
//               1 puts it just above the wall (hidden), 0 over the whole wall,
//               and in between it covers the wall from that height up, so
//               it slides down over the wall as the position goes to 0.
//
// The shadow is cast by the renderer, per screen pixel, from what
// `shadowCamera` cast in its last render (its light, its wall plane and its
// casters): each wall point is shaded where the light's ray through it meets
// the camera's wall plane in shadow, so the shadow lands where the camera
// cast it, and its edge is soft over one screen pixel whatever the screen's
// size. How dark it is, is the wall's own look: the wall is multiplied by
// `shadowTint` where the shadow is full, by less on its soft edge. The
// camera's pictures and colours play no part here.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/graphics/sprite.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace engine {

class ShadowCamera;

class WallSurface : public Component {
 public:
  WallSurface() = default;
  WallSurface(const WallSurface& other) = default;

  Vector2 size{4.0f, 8.0f};
  // ---- The base layer -------------------------------------------------------
  Color color = Color::white;
  std::shared_ptr<const Sprite> picture;  // none: plain colour
  // ---- The foreground layer --------------------------------------------------
  Color foregroundColor = Color::white;
  std::shared_ptr<const Sprite> foregroundPicture;  // none: plain colour
  float foregroundPosition = 1.0f;                  // in wall heights; 1: hidden above the wall
  // ---- The shadow -------------------------------------------------------------
  Ref<ShadowCamera> shadowCamera;         // none: no shadow is shown
  Color shadowTint{0.22f, 0.2f, 0.28f, 0.85f};

  void RemapReferences(const ObjectRemap& remap) override;
};

}  // namespace engine
