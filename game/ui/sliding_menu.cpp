/*
 * Slides a panel by moving its two x anchors together, with its contents switched on before it
 * enters and off after it has left. Awake must fetch the rect transform before Start places the
 * panel.
 */
#include "game/ui/sliding_menu.h"

#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"

namespace game {

void SlidingMenu::Awake() { rectTransform = &engine::RectTransform::Of(gameObject()); }

void SlidingMenu::Start() {
  SetPosition(hiddenPos());
  SetContentsActive(false);
}

void SlidingMenu::Open() {
  // Has to come first: a closing slide left running would switch the contents off again when it
  // lands.
  slide_.Kill();
  SetContentsActive(true);
  slide_ = SlideTo(shownPos());
  OnOpen.Raise();
}

void SlidingMenu::Close() {
  slide_.Kill();
  slide_ = SlideTo(hiddenPos()).OnComplete([this] { SetContentsActive(false); });
  OnClose.Raise();
}

void SlidingMenu::SetPosition(float x) {
  // At −1 the anchors run from −1 to 0, just left of the parent; at 0 they run from 0 to 1.
  rectTransform->anchorMin(engine::Vector2(x, rectTransform->anchorMin().y));
  rectTransform->anchorMax(engine::Vector2(x + 1.0f, rectTransform->anchorMax().y));
}

float SlidingMenu::GetPosition() const { return rectTransform->anchorMin().x; }

void SlidingMenu::SetContentsActive(bool active) {
  for (const engine::Ref<engine::GameObject>& content : contentsToHide)
    if (content) content->SetActive(active);
}

engine::Tween SlidingMenu::SlideTo(float x) {
  return engine::Tweens::To<float>([this] { return GetPosition(); }, [this](float v) { SetPosition(v); }, x,
                                   TRANSITION_DURATION)
      .SetEase(TRANSITION_EASE)
      .SetTarget(this)
      .SetLink(*this);
}

}  // namespace game
