/*
 * Computes a rectangle from its parent's and keeps it in step with the object's Transform. Reads
 * work the layout out afresh by climbing the parents, while setters of anchors, pivot and position
 * also write the Transform. The last written local place, laidOutLocal_, is the shared key: a
 * Transform that differs from it was moved from outside, and its place is taken over. An overlay
 * root canvas bypasses all this and takes its size and place from the screen.
 */
#include "engine/ui/rect_transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/game_object.h"
#include "engine/screen/screen.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

Matrix4 PositionRotationScale(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
  Matrix4 m = glm::translate(Matrix4(1.0f), position);
  m *= glm::mat4_cast(rotation);
  return glm::scale(m, scale);
}

}  // namespace

RectTransform& RectTransform::Of(GameObject& object) {
  if (auto* existing = object.GetComponent<RectTransform>()) return *existing;
  return object.AddComponent<RectTransform>();
}

template <typename Change>
void RectTransform::ChangeKeepingAnchoredPosition(Change change) {
  // Read before the change, because a moved Transform is converted using the old anchors. In a
  // parent spanning x -100 to 100, centre anchors put the reference at 0; moving anchorMin to 0
  // puts it at -50, so a kept position of 30 gives local x -20.
  const Vector2 kept = anchoredPosition();
  change();
  anchoredPosition(kept);
}

void RectTransform::anchorMin(const Vector2& value) {
  ChangeKeepingAnchoredPosition([&] { anchorMin_ = value; });
}

void RectTransform::anchorMax(const Vector2& value) {
  ChangeKeepingAnchoredPosition([&] { anchorMax_ = value; });
}

void RectTransform::pivot(const Vector2& value) {
  ChangeKeepingAnchoredPosition([&] { pivot_ = value; });
}

// The Transform needs no write, as the pivot's place doesn't depend on the element's own size.
// Children anchored to this rectangle get their new places at the next layout.
void RectTransform::sizeDelta(const Vector2& value) { sizeDelta_ = value; }

Vector2 RectTransform::anchoredPosition() const {
  if (drivingCanvas() != nullptr) return anchoredPosition_;
  const Vector2 local(transform().localPosition());
  // Exact comparison works because the layout stores the very floats it wrote.
  if (local == laidOutLocal_) return anchoredPosition_;
  return local - anchorReference();
}

void RectTransform::anchoredPosition(const Vector2& value) {
  anchoredPosition_ = value;
  WriteLayout();
}

Rect RectTransform::rect() const {
  Vector2 size;
  Vector2 pivot = pivot_;
  if (const Canvas* canvas = drivingCanvas()) {
    size = canvas->screenSizeInCanvasUnits();
    // The stored pivot is ignored here, to match WriteLayout, which puts the canvas's origin at
    // the middle of the screen.
    pivot = Vector2(0.5f);
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
  }
  return RectWithin(parentRect());
}

Rect RectTransform::RectWithin(const Rect& parent) const {
  // With anchors 0 and 1 in a parent 200 wide, a sizeDelta of -20 gives a width of 180; a centred
  // pivot then starts the rectangle at x -90.
  const Vector2 size = parent.size() * (anchorMax_ - anchorMin_) + sizeDelta_;
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  const Rect r = rect();
  const Matrix4 toWorld = layoutToWorldMatrix();
  const auto corner = [&](float x, float y) { return Vector3(toWorld * Vector4(x, y, 0.0f, 1.0f)); };
  return {corner(r.xMin(), r.yMin()), corner(r.xMin(), r.yMax()), corner(r.xMax(), r.yMax()),
          corner(r.xMax(), r.yMin())};
}

Matrix4 RectTransform::layoutToWorldMatrix() const {
  Matrix4 toWorld = layoutLocalMatrix();
  for (const Transform* ancestor = transform().parent(); ancestor != nullptr; ancestor = ancestor->parent()) {
    if (const auto* rectTransform = ancestor->gameObject().GetComponent<RectTransform>()) {
      // Each ancestor is multiplied on the left, so the innermost applies first. Layout matrices
      // are used instead of the Transforms, which may still hold old places.
      toWorld = rectTransform->layoutLocalMatrix() * toWorld;
    } else {
      toWorld = PositionRotationScale(ancestor->localPosition(), ancestor->localRotation(), ancestor->localScale()) *
                toWorld;
    }
  }
  return toWorld;
}

void RectTransform::ApplyLayout() {
  // Takes in a move made through the Transform before WriteLayout overwrites it.
  anchoredPosition_ = anchoredPosition();
  WriteLayout();
}

// The caller must pass the parent's current rectangle, so parents are laid out before their
// children; the result is what the children need in turn.
Rect RectTransform::ApplyLayoutWithin(const Rect& parent) {
  if (drivingCanvas() != nullptr) {
    ApplyLayout();
    return rect();
  }
  Transform& t = transform();
  const Vector2 reference = AnchorReferenceIn(parent);
  // Moved by its Transform since the last layout: that place is the new anchored position.
  if (const Vector2 local(t.localPosition()); local != laidOutLocal_) anchoredPosition_ = local - reference;
  const Vector2 placed = reference + anchoredPosition_;
  t.localPosition({placed.x, placed.y, t.localPosition().z});
  // Must match what was just written, or the next read would take the layout's own write for an
  // outside move.
  laidOutLocal_ = placed;
  return RectWithin(parent);
}

void RectTransform::WriteLayout() {
  Transform& t = transform();
  if (const Canvas* canvas = drivingCanvas()) {
    const float scale = canvas->scaleFactor();
    t.localPosition({Screen::width() * 0.5f, Screen::height() * 0.5f, t.localPosition().z});
    t.localRotation(kIdentityRotation);
    t.localScale({scale, scale, 1.0f});
    return;
  }
  const Vector2 local = anchorReference() + anchoredPosition_;
  t.localPosition({local.x, local.y, t.localPosition().z});
  laidOutLocal_ = local;
}

const Canvas* RectTransform::drivingCanvas() const {
  const Canvas* canvas = GetComponent<Canvas>();
  if (canvas == nullptr || canvas->renderMode() != Canvas::RenderMode::ScreenSpaceOverlay) return nullptr;
  // Nested canvases and those in other render modes are laid out like ordinary elements.
  return canvas->isRootCanvas() ? canvas : nullptr;
}

Rect RectTransform::parentRect() const {
  const Transform* parent = transform().parent();
  if (parent == nullptr) return {};
  const auto* parentLayout = parent->gameObject().GetComponent<RectTransform>();
  // rect() asks its own parent in turn, so the cost grows with depth. With an empty rectangle the
  // anchors have no effect, and the anchored position is simply the local one.
  return parentLayout ? parentLayout->rect() : Rect{};
}

Vector2 RectTransform::AnchorReferenceIn(const Rect& parent) const {
  // The pivot picks a point between the anchors: with 0.25 and 0.75, pivot 0 gives 0.25 and pivot
  // 1 gives 0.75.
  const Vector2 anchor = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
  return parent.position() + parent.size() * anchor;
}

// Mirrors WriteLayout without writing, so the two must change together.
Matrix4 RectTransform::layoutLocalMatrix() const {
  const Transform& t = transform();
  if (const Canvas* canvas = drivingCanvas()) {
    const float scale = canvas->scaleFactor();
    return PositionRotationScale({Screen::width() * 0.5f, Screen::height() * 0.5f, t.localPosition().z},
                                 kIdentityRotation, {scale, scale, 1.0f});
  }
  const Vector2 local = anchorReference() + anchoredPosition();
  return PositionRotationScale({local.x, local.y, t.localPosition().z}, t.localRotation(), t.localScale());
}

}  // namespace engine
