/*
 * Moves a row of pages by one number, the content's anchored x: 0 shows page 0, and each later
 * page lies one viewport width further to the negative side. A press stops the glide and notes
 * where content and touch began, drags work the x out from those two, and LateUpdate finds the
 * touch lifted and passes to GoToPage through EndDrag. LateUpdate lays out pages first and fades
 * them last, so the alphas fit the scroll it has just set.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace engine {
namespace {

// How far the content follows a drag past the first or last page.
constexpr float kOverscrollPace = 1.0f / 3.0f;
// A page less inside the viewport than this takes no touches.
constexpr float kTouchableShare = 0.5f;

}  // namespace

// The glide, the drag and the laid-out count start afresh, so a copy lays out its pages on its own
// first pass. content_ names the original's content until RemapReferences maps it.
ScrollRect::ScrollRect(const ScrollRect& other)
    : Selectable(other),
      snapDuration(other.snapDuration),
      pageSwitchFraction(other.pageSwitchFraction),
      content_(other.content_),
      currentPage_(other.currentPage_) {}

void ScrollRect::content(RectTransform* value) {
  content_ = value;
  // Without this, new content with as many children as the old would pass for already laid out.
  laidOutPages_ = 0;
  LayOutPages();
  GoToPage(currentPage_, false);
}

int ScrollRect::pageCount() const {
  const RectTransform* pages = content_.get();
  return pages != nullptr ? static_cast<int>(pages->transform().childCount()) : 0;
}

void ScrollRect::GoToPage(int page, bool animated) {
  glide_.Kill();
  // With no pages the upper bound is max(0, -1) = 0, so the range stays valid and page 0 is kept.
  const int kept = std::clamp(page, 0, std::max(0, pageCount() - 1));
  const bool changed = kept != currentPage_;
  currentPage_ = kept;
  RectTransform* const pages = content_.get();
  if (pages != nullptr) {
    const float target = -static_cast<float>(kept) * viewportWidth();
    if (animated && snapDuration > 0.0f) {
      glide_ = Tweens::AnchorPos(*pages, Vector2(target, pages->anchoredPosition().y), snapDuration).SetUpdate(true);
    } else {
      SetScroll(target);
    }
  }
  // Raised last, so a listener already reads the new currentPage().
  if (changed) onPageChanged.Raise(kept);
}

void ScrollRect::RemapReferences(const ObjectRemap& remap) { content_ = remap.Map(content_.get()); }

void ScrollRect::OnPointerDown(const PointerEventData& pointer) {
  if (content_.get() == nullptr) return;
  // Killed before scroll() is read, so a press in mid-glide grabs the content where it has got to.
  glide_.Kill();
  dragging_ = true;
  dragStartScroll_ = scroll();
  dragStartLocalX_ = LocalX(pointer);
}

void ScrollRect::OnDrag(const PointerEventData& pointer) {
  if (!dragging_) return;
  const float wanted = dragStartScroll_ + (LocalX(pointer) - dragStartLocalX_);
  // With three pages 300 wide, last is -600: a wanted -690 becomes -630, and a wanted 90 becomes
  // 30.
  const float last = -static_cast<float>(std::max(0, pageCount() - 1)) * viewportWidth();
  if (wanted > 0.0f) {
    SetScroll(wanted * kOverscrollPace);
  } else if (wanted < last) {
    SetScroll(last + (wanted - last) * kOverscrollPace);
  } else {
    SetScroll(wanted);
  }
}

void ScrollRect::LateUpdate() {
  LayOutPages();
  // No release callback is used here; the end of a touch is found by asking the event system each
  // frame.
  if (dragging_ && !EventSystem::IsPressed(*this)) EndDrag();
  // At rest the content stays on its page, whatever the viewport's width
  // has become since.
  if (!dragging_ && !glide_.IsActive()) SetScroll(-static_cast<float>(currentPage_) * viewportWidth());
  FadePages();
}

void ScrollRect::EndDrag() {
  dragging_ = false;
  const float width = viewportWidth();
  if (width <= 0.0f) return;
  const float draggedPages = (dragStartScroll_ - scroll()) / width;  // toward later pages when positive
  // Taken from where the drag began, not from currentPage_, since a press may catch a glide
  // between pages.
  const int startPage = static_cast<int>(std::lround(-dragStartScroll_ / width));
  int page = static_cast<int>(std::lround(static_cast<float>(startPage) + draggedPages));
  // At width 300 from page 0, a drag of 70 is 0.23 pages: it rounds back to 0 but passes the
  // default 0.2, so page 1 is next. A drag of 480 rounds to 2 by itself and gets no extra step.
  // GoToPage clamps a step past either end.
  if (page == startPage && std::abs(draggedPages) >= pageSwitchFraction) page += draggedPages > 0.0f ? 1 : -1;
  GoToPage(page, true);
}

float ScrollRect::viewportWidth() const { return RectTransform::Of(gameObject()).rect().width; }

float ScrollRect::LocalX(const PointerEventData& pointer) const {
  const auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(RectTransform::Of(gameObject()),
                                                                             pointer.position, pointer.camera);
  // Off the plane the touch counts as not having moved since the press.
  return local ? local->x : dragStartLocalX_;
}

void ScrollRect::SetScroll(float x) {
  RectTransform* const pages = content_.get();
  if (pages == nullptr || pages->anchoredPosition().x == x) return;
  pages->anchoredPosition(Vector2(x, pages->anchoredPosition().y));
}

float ScrollRect::scroll() const {
  const RectTransform* pages = content_.get();
  return pages != nullptr ? pages->anchoredPosition().x : 0.0f;
}

void ScrollRect::LayOutPages() {
  RectTransform* const pages = content_.get();
  if (pages == nullptr || pages->transform().childCount() == laidOutPages_) return;
  laidOutPages_ = pages->transform().childCount();
  const float count = static_cast<float>(std::max(1, pageCount()));
  // The content spans `count` viewports from the viewport's left edge.
  pages->anchorMin(Vector2(0.0f, 0.0f));
  // Anchors beyond 1 reach past the parent: three pages give a content three viewports wide, in
  // which each page's third is one viewport.
  pages->anchorMax(Vector2(count, 1.0f));
  pages->pivot(Vector2(0.0f, 0.5f));
  pages->sizeDelta(Vector2(0.0f, 0.0f));
  for (std::size_t i = 0; i < pages->transform().childCount(); ++i) {
    RectTransform& page = RectTransform::Of(pages->transform().GetChild(i).gameObject());
    const float from = static_cast<float>(i) / count;
    page.anchorMin(Vector2(from, 0.0f));
    page.anchorMax(Vector2(from + 1.0f / count, 1.0f));
    page.sizeDelta(Vector2(0.0f, 0.0f));
    page.anchoredPosition(Vector2(0.0f, 0.0f));
  }
}

void ScrollRect::FadePages() {
  const RectTransform* pages = content_.get();
  const float width = viewportWidth();
  if (pages == nullptr || width <= 0.0f) return;
  for (std::size_t i = 0; i < pages->transform().childCount(); ++i) {
    GameObject& page = pages->transform().GetChild(i).gameObject();
    CanvasGroup* group = page.GetComponent<CanvasGroup>();
    if (group == nullptr) group = &page.AddComponent<CanvasGroup>();
    const float offset = static_cast<float>(i) * width + scroll();  // the page's left edge from the viewport's
    // At width 300 and scroll -90, page 0 is 0.7 inside and takes touches; page 1, at offset 210,
    // is 0.3 inside and does not.
    const float inside = std::clamp(1.0f - std::abs(offset) / width, 0.0f, 1.0f);
    group->alpha(inside);
    group->blocksRaycasts = inside >= kTouchableShare;
    group->interactable = inside >= kTouchableShare;
  }
}

}  // namespace engine
