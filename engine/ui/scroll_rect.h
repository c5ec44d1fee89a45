// ScrollRect: a row of pages seen one at a time through its own rectangle
// (the viewport), paged by dragging sideways.
//
// The content is a RectTransform below the viewport; its children are the
// pages. The scroll rect lays them out itself: each as big as the viewport,
// side by side from left to right, page i standing i viewport widths right of
// the content's origin, so page i shows when the content's anchored position
// is i widths to the left. Pages added later are laid out the next frame.
//
// A press on the viewport, or on anything below it that no nearer selectable
// takes, grabs the content, and the content follows the touch sideways (at a
// third of its pace past the first and last pages). When the touch lifts, the
// content glides to the page nearest to it, or on to the next page in the
// drag's direction once the drag went at least pageSwitchFraction of a page,
// so a short flick turns a page. GoToPage moves there by code. Gliding runs
// on real time: the pages turn while the game's time stands still.
//
// The engine draws no masks, so the scroll rect keeps its pages from showing
// past its edges: each page has a CanvasGroup whose alpha is the share of
// the page's width inside the viewport, and a page less than half inside
// takes no touches.
#pragma once

#include <cstddef>

#include "engine/core/ref.h"
#include "engine/events/event.h"
#include "engine/tween/tween_handle.h"
#include "engine/ui/selectable.h"

namespace engine {

class RectTransform;

class ScrollRect : public Selectable {
 public:
  ScrollRect() = default;
  // A copy has the same settings and no listeners.
  ScrollRect(const ScrollRect& other);

  // Seconds of the glide to a page.
  float snapDuration = 0.25f;
  // The share of a page a drag must go to turn it.
  float pageSwitchFraction = 0.2f;
  // Raised with the new page whenever it changes (as the glide to it begins).
  Event<int> onPageChanged;

  RectTransform* content() const { return content_.get(); }
  void content(RectTransform* value);

  int pageCount() const;
  // The page shown, or the one being glided to.
  int currentPage() const { return currentPage_; }
  // Kept to the pages there are; at once when not `animated`.
  void GoToPage(int page, bool animated = true);
  // Whether a touch is holding the content.
  bool isDragging() const { return dragging_; }

  void RemapReferences(const ObjectRemap& remap) override;

 protected:
  void OnPointerDown(const PointerEventData& pointer) override;
  void OnDrag(const PointerEventData& pointer) override;
  void LateUpdate() override;

 private:
  float viewportWidth() const;
  // Where the touch lies along the viewport, in its own units.
  float LocalX(const PointerEventData& pointer) const;
  void SetScroll(float x);
  float scroll() const;
  void EndDrag();
  void LayOutPages();
  void FadePages();

  Ref<RectTransform> content_;
  int currentPage_ = 0;
  bool dragging_ = false;
  std::size_t laidOutPages_ = 0;  // how many pages the last layout placed
  TweenHandle glide_;
  float dragStartScroll_ = 0.0f;
  float dragStartLocalX_ = 0.0f;
};

}  // namespace engine
