// RectTransform: the layout of one interface object, a rectangle placed in
// its parent's rectangle. Every interface object has one (Of() adds it).
//
//   anchorMin, anchorMax   fractions of the parent's rectangle. Equal anchors
//                          pin the element to one point of the parent; apart,
//                          they stretch it with the parent.
//   sizeDelta              the element's size minus the span of its anchors
//                          (so it is the size itself for point anchors).
//   pivot                  a fraction of the element's own rectangle: the
//                          point it is placed by, scaled and turned about.
//   anchoredPosition       where the pivot sits from the anchor reference
//                          point (the point between the anchors that the
//                          pivot picks: the anchor itself for point anchors).
//
// The layout drives the object's Transform: its local x and y become the
// pivot's place in the parent's space, so on a screen-space canvas
// transform().position() is the pivot in screen pixels. It also works the
// other way: once the Transform's local x or y differs from what the layout
// last wrote (the object was moved through its Transform), the Transform
// wins and the anchored position is read back from it against the current
// anchors. (A new RectTransform counts as having laid its object out at
// local (0, 0), where new objects start, with an anchored position of 0.)
// z, rotation and scale are always the Transform's own.
//
// Reading here (rect, anchoredPosition, GetWorldCorners) always gives the
// current layout. The Transform is brought up to date when a value is set
// here and when ApplyLayout runs, which Canvas::ForceUpdateCanvases does for
// every canvas once a frame; until then, after the screen or a parent's size
// has changed, the Transform may still show the old place.
#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/math/matrix.h"
#include "engine/math/rect.h"
#include "engine/math/vector.h"

namespace engine {

class Canvas;
class GameObject;

class RectTransform : public Component {
 public:
  RectTransform() = default;
  RectTransform(const RectTransform& other) = default;

  // The object's RectTransform, added when it has none.
  static RectTransform& Of(GameObject& object);

  Vector2 anchorMin() const { return anchorMin_; }
  void anchorMin(const Vector2& value);
  Vector2 anchorMax() const { return anchorMax_; }
  void anchorMax(const Vector2& value);
  Vector2 pivot() const { return pivot_; }
  void pivot(const Vector2& value);
  Vector2 sizeDelta() const { return sizeDelta_; }
  void sizeDelta(const Vector2& value);
  Vector2 anchoredPosition() const;
  void anchoredPosition(const Vector2& value);

  // The rectangle in the element's own space: the pivot is the origin.
  Rect rect() const;
  Vector2 size() const { return rect().size(); }

  // The rectangle's corners in world space (screen pixels on a screen-space
  // canvas): bottom-left, top-left, top-right, bottom-right.
  std::array<Vector3, 4> GetWorldCorners() const;
  // From the element's own space to world space, as the layout places it now.
  Matrix4 layoutToWorldMatrix() const;

  // Writes the layout into the Transform (see the top of this file).
  void ApplyLayout();
  // The same within the parent's rectangle `parent`, as the caller already
  // knows it: the canvases' layout pass walks down the tree, so no rectangle
  // is worked out twice. Returns this element's own rectangle.
  Rect ApplyLayoutWithin(const Rect& parent);

 private:
  // The screen-space root canvas on this object that sizes and places it.
  const Canvas* drivingCanvas() const;
  // The parent's rectangle in the parent's own space; an empty rectangle at
  // the parent's origin when the parent has no RectTransform.
  Rect parentRect() const;
  Vector2 anchorReference() const { return AnchorReferenceIn(parentRect()); }
  // Where the anchors place the pivot within the parent's rectangle `parent`.
  Vector2 AnchorReferenceIn(const Rect& parent) const;
  // The element's rectangle within `parent`, when no canvas sizes it.
  Rect RectWithin(const Rect& parent) const;
  Matrix4 layoutLocalMatrix() const;
  // Writes anchoredPosition_ (or the canvas's own placing) into the Transform.
  void WriteLayout();
  // Keeps the anchored position across a change of the anchors or pivot.
  template <typename Change>
  void ChangeKeepingAnchoredPosition(Change change);

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100.0f, 100.0f};
  Vector2 anchoredPosition_{0.0f, 0.0f};
  // The local x, y the layout last wrote. A new one counts as having written
  // the place every new object starts at.
  Vector2 laidOutLocal_{0.0f, 0.0f};
};

}  // namespace engine
