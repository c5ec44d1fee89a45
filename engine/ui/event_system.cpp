/*
 * Turns the frame's touches into presses, drags and clicks on selectables, and answers hit tests.
 * Update sends each touch by its phase to BeginPress, DragPress or EndPress, which share one
 * static list of presses looked up by finger id. A press and a clicking release each run a fresh
 * hit test, while a drag goes by the stored press alone, so a finger may slide off its target and
 * still drag it.
 */
#include "engine/ui/event_system.h"

#include <algorithm>
#include <optional>
#include <span>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/input/input.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/selectable.h"

namespace engine {
namespace {

// A touch holding a selectable down.
struct Press {
  int fingerId = 0;
  Ref<Selectable> target;
  Ref<Canvas> canvas;
  Vector2 pressPosition{0.0f};
};

struct PressState {
  std::vector<Press> presses;
  // No frame counted from 0 up equals -1, so the first Update after a start or a Reset does its
  // work, even in a frame that was already handled.
  std::int64_t lastFrame = -1;
};

PressState& state() {
  static PressState current;
  return current;
}

bool IsHitTarget(Graphic& graphic, const Vector2& screenPoint, const Camera* camera) {
  // The flag comes first, so a graphic with raycastTarget off costs neither the walk up its groups
  // nor the geometry test.
  return graphic.raycastTarget && CanvasGroup::EffectOn(graphic.gameObject()).blocksRaycasts &&
         RectTransformUtility::RectangleContainsScreenPoint(graphic.rectTransform(), screenPoint, camera);
}

// Calls `visit` on each hit target under the point, topmost first, until it
// returns false.
template <typename Visit>
void ForEachHit(const Vector2& screenPoint, Visit visit) {
  const std::vector<Canvas*> canvases = Canvas::RootCanvasesInDrawOrder();
  for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
    const Camera* camera = (*canvas)->eventCamera();
    // A world-space canvas can't be matched to a screen point without a camera, so it is passed
    // over and the canvases drawn before it may still be hit.
    if ((*canvas)->renderMode() == Canvas::RenderMode::WorldSpace && camera == nullptr) continue;
    const std::vector<Graphic*> graphics = (*canvas)->GraphicsInDrawOrder();
    for (auto graphic = graphics.rbegin(); graphic != graphics.rend(); ++graphic) {
      // A false from `visit` ends the whole walk, not just this canvas.
      if (IsHitTarget(**graphic, screenPoint, camera) && !visit(RaycastResult{*graphic, *canvas})) return;
    }
  }
}

std::optional<RaycastResult> TopmostHit(const Vector2& screenPoint) {
  std::optional<RaycastResult> top;
  ForEachHit(screenPoint, [&](const RaycastResult& hit) {
    top = hit;
    return false;
  });
  return top;
}

// The selectable that a touch on the hit target works: on it or above it.
Selectable* SelectableOf(const RaycastResult& hit) { return hit.graphic->GetComponentInParent<Selectable>(); }

PointerEventData PointerOf(const Touch& touch, const Press& press) {
  const Canvas* canvas = press.canvas.get();
  // The press supplies the starting point and the touch the present one. The camera is asked for
  // at each event, and is null once the pressed canvas is gone.
  return {touch.fingerId, touch.position, press.pressPosition, canvas ? canvas->eventCamera() : nullptr};
}

// The press of `fingerId`, taken out of the list.
std::optional<Press> TakePress(int fingerId) {
  auto& presses = state().presses;
  const auto found =
      std::find_if(presses.begin(), presses.end(), [&](const Press& p) { return p.fingerId == fingerId; });
  if (found == presses.end()) return std::nullopt;
  // Copied out first, as erasing invalidates `found`.
  Press taken = *found;
  presses.erase(found);
  return taken;
}

}  // namespace

std::vector<RaycastResult> EventSystem::RaycastAll(const Vector2& screenPoint) {
  std::vector<RaycastResult> hits;
  ForEachHit(screenPoint, [&](const RaycastResult& hit) {
    hits.push_back(hit);
    return true;
  });
  return hits;
}

bool EventSystem::IsPointerOverInterfaceObject(const Vector2& screenPoint) {
  return TopmostHit(screenPoint).has_value();
}

bool EventSystem::IsPressed(const Selectable& selectable) {
  const auto& presses = state().presses;
  return std::any_of(presses.begin(), presses.end(), [&](const Press& p) { return p.target.get() == &selectable; });
}

void EventSystem::Update() {
  PressState& current = state();
  if (Time::frameCount() == current.lastFrame) return;
  // Marked before any handler runs, so an Update called from inside one returns at once.
  current.lastFrame = Time::frameCount();
  Canvas::ForceUpdateCanvases();
  // A copy: a click's listeners may feed input or move things about.
  const std::span<const Touch> live = Input::touches();
  const std::vector<Touch> touches(live.begin(), live.end());
  for (const Touch& touch : touches) {
    switch (touch.phase) {
      case TouchPhase::Began:
        BeginPress(touch);
        break;
      case TouchPhase::Moved:
        DragPress(touch);
        break;
      case TouchPhase::Stationary:
        break;
      case TouchPhase::Ended:
        EndPress(touch, true);
        break;
      case TouchPhase::Canceled:
        EndPress(touch, false);
        break;
    }
  }
}

void EventSystem::Reset() { state() = PressState{}; }

void EventSystem::BeginPress(const Touch& touch) {
  TakePress(touch.fingerId);  // a finger that went down again without lifting
  const std::optional<RaycastResult> top = TopmostHit(touch.position);
  if (!top) return;
  Selectable* const target = SelectableOf(*top);
  // Only the topmost hit counts: a plain graphic or a locked selectable uses up the touch, and
  // nothing behind it is tried.
  if (target == nullptr || !target->IsInteractable()) return;
  const Press press{touch.fingerId, target, top->canvas, touch.position};
  // Stored before the handler is called, so IsPressed is already true inside OnPointerDown.
  state().presses.push_back(press);
  target->OnPointerDown(PointerOf(touch, press));
}

void EventSystem::DragPress(const Touch& touch) {
  for (const Press& press : state().presses) {
    if (press.fingerId != touch.fingerId) continue;
    Selectable* const target = press.target.get();
    if (target != nullptr && target->IsInteractable()) target->OnDrag(PointerOf(touch, press));
    // BeginPress drops a finger's old press before adding a new one, so there is no second match
    // to look for. Leaving here also means the list isn't walked further after OnDrag, which may
    // have changed it.
    return;
  }
}

void EventSystem::EndPress(const Touch& touch, bool clicks) {
  // Taken out before any check, so the press ends on every path, cancelled touches included.
  // Inside OnPointerClick this finger no longer counts for IsPressed.
  const std::optional<Press> press = TakePress(touch.fingerId);
  if (!press || !clicks) return;
  Selectable* const target = press->target.get();
  if (target == nullptr || !target->IsInteractable()) return;
  const std::optional<RaycastResult> top = TopmostHit(touch.position);
  // Selectables are compared, not graphics: a press on a button's picture that lifts over its
  // label still clicks.
  if (!top || SelectableOf(*top) != target) return;
  target->OnPointerClick(PointerOf(touch, *press));
}

}  // namespace engine
