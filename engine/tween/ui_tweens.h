// Tween shortcuts for the interface. Each one targets the component it
// animates (so Tweens::Kill(&group) stops a fade) and is linked to it (so a
// destroyed object's tween dies silently, without touching it).
//
//   Layout     AnchorPos (anchored position), Size (sizeDelta)
//   Graphics   Color (the whole colour), Fade (the alpha alone)
//   Groups     Fade (the group's alpha)
//   Controls   Value (a slider's value, notifying as it goes), FillAmount
#pragma once

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/tween/tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class Slider;

namespace Tweens {

Tween AnchorPos(RectTransform& rectTransform, const Vector2& endValue, float duration);
Tween Size(RectTransform& rectTransform, const Vector2& endValue, float duration);

// (Named in full here: within Tweens, Color is the shortcut below.)
Tween Color(Graphic& graphic, const ::engine::Color& endValue, float duration);
// The alpha alone: the colour's red, green and blue are left as they are
// each frame, so another tween may change them meanwhile.
Tween Fade(Graphic& graphic, float endAlpha, float duration);
Tween Fade(CanvasGroup& group, float endAlpha, float duration);

Tween Value(Slider& slider, float endValue, float duration);
Tween FillAmount(Image& image, float endValue, float duration);

}  // namespace Tweens
}  // namespace engine
