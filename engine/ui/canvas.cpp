#include "engine/ui/canvas.h"

#include <algorithm>
#include <functional>

#include "engine/camera/camera.h"
#include "engine/core/find_objects.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/screen/screen.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

// Calls `visit` on `object` and the active objects below it, parents first,
// skipping whatever lies below a disabled nested canvas.
void ForEachActiveElement(GameObject& object, const std::function<void(GameObject&)>& visit, bool isRoot = true) {
  if (!object.activeInHierarchy()) return;
  if (!isRoot) {
    if (const Canvas* nested = object.GetComponent<Canvas>(); nested != nullptr && !nested->enabled()) return;
  }
  visit(object);
  for (Transform* child : object.transform().children()) ForEachActiveElement(child->gameObject(), visit, false);
}

// Lays out `object` within its parent's rectangle `parent`, then the active
// objects below it within its own, parents first, skipping whatever lies
// below a disabled nested canvas. Children of an object without a
// RectTransform lie in an empty rectangle at its origin.
void LayOutElements(GameObject& object, const Rect& parent, bool isRoot) {
  if (!object.activeInHierarchy()) return;
  if (!isRoot) {
    if (const Canvas* nested = object.GetComponent<Canvas>(); nested != nullptr && !nested->enabled()) return;
  }
  Rect own{};
  if (auto* rectTransform = object.GetComponent<RectTransform>()) {
    if (isRoot) {
      rectTransform->ApplyLayout();
      own = rectTransform->rect();
    } else {
      own = rectTransform->ApplyLayoutWithin(parent);
    }
  }
  for (Transform* child : object.transform().children()) LayOutElements(child->gameObject(), own, false);
}

// Screen space above world space, then by sorting order.
int Layer(const Canvas& canvas) { return canvas.renderMode() == Canvas::RenderMode::ScreenSpaceOverlay ? 1 : 0; }

}  // namespace

// Placed at once, so that what is put on it by pixels before the first
// frame's layout lands where it was put.
void Canvas::Awake() { RectTransform::Of(gameObject()).ApplyLayout(); }

void Canvas::referenceResolution(const Vector2& value) {
  if (!(value.x > 0.0f && value.y > 0.0f)) {
    log::Error("Canvas '{0}': a reference resolution needs two positive sides; got {1} x {2}, kept {3} x {4}",
               gameObject().name(), value.x, value.y, referenceResolution_.x, referenceResolution_.y);
    return;
  }
  referenceResolution_ = value;
}

float Canvas::scaleFactor() const {
  if (renderMode_ == RenderMode::WorldSpace) return 1.0f;
  return static_cast<float>(Screen::height()) / referenceResolution_.y;
}

Vector2 Canvas::screenSizeInCanvasUnits() const {
  return Vector2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())) / scaleFactor();
}

bool Canvas::isRootCanvas() const {
  for (const Transform* above = transform().parent(); above != nullptr; above = above->parent())
    if (above->gameObject().GetComponent<Canvas>() != nullptr) return false;
  return true;
}

const Canvas& Canvas::rootCanvas() const {
  const Canvas* root = this;
  for (const Transform* above = transform().parent(); above != nullptr; above = above->parent())
    if (const Canvas* canvas = above->gameObject().GetComponent<Canvas>()) root = canvas;
  return *root;
}

const Camera* Canvas::eventCamera() const {
  if (renderMode_ == RenderMode::ScreenSpaceOverlay) return nullptr;
  if (const Camera* camera = worldCamera.get()) return camera;
  return Camera::main();
}

RectTransform& Canvas::rectTransform() const { return RectTransform::Of(gameObject()); }

std::vector<Graphic*> Canvas::GraphicsInDrawOrder() const {
  std::vector<Graphic*> graphics;
  ForEachActiveElement(gameObject(), [&](GameObject& object) {
    for (Graphic* graphic : object.GetComponents<Graphic>())
      if (graphic->isActiveAndEnabled()) graphics.push_back(graphic);
  });
  return graphics;
}

std::vector<Canvas*> Canvas::RootCanvasesInDrawOrder() {
  std::vector<Canvas*> roots = FindObjectsOfType<Canvas>();
  std::erase_if(roots, [](const Canvas* canvas) { return !canvas->isActiveAndEnabled() || !canvas->isRootCanvas(); });
  std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
    if (Layer(*a) != Layer(*b)) return Layer(*a) < Layer(*b);
    return a->sortingOrder < b->sortingOrder;
  });
  return roots;
}

void Canvas::ForceUpdateCanvases() {
  for (Canvas* canvas : RootCanvasesInDrawOrder()) LayOutElements(canvas->gameObject(), Rect{}, true);
}

}  // namespace engine
