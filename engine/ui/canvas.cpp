#include "engine/ui/canvas.h"

#include <algorithm>
#include <functional>

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/log/log.h"
#include "engine/screen/screen.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

// Whether the walks stop at `object`: it is inactive, a disabled nested
// canvas (when not the walk's root), or the root of a branch that no one can
// see or touch (`unseen`, canvas_group.h).
bool WalkStopsAt(const GameObject& object, bool isRoot, const std::vector<const GameObject*>& unseen) {
  if (!object.activeInHierarchy()) return true;
  if (!isRoot) {
    if (const Canvas* nested = object.GetComponent<Canvas>(); nested != nullptr && !nested->enabled()) return true;
  }
  return std::find(unseen.begin(), unseen.end(), &object) != unseen.end();
}

// Calls `visit` on `object` and the active objects below it, parents first,
// skipping whatever the walks stop at.
void ForEachActiveElement(GameObject& object, const std::vector<const GameObject*>& unseen,
                          const std::function<void(GameObject&)>& visit, bool isRoot = true) {
  if (WalkStopsAt(object, isRoot, unseen)) return;
  visit(object);
  for (Transform* child : object.transform().children())
    ForEachActiveElement(child->gameObject(), unseen, visit, false);
}

// Lays out `object` within its parent's rectangle `parent` (the root works
// its own out), then the active objects below it within its own, parents
// first, skipping whatever the walks stop at. Children of an object without
// a RectTransform lie in an empty rectangle at its origin.
void LayOutElements(GameObject& object, const Rect& parent, bool isRoot,
                    const std::vector<const GameObject*>& unseen) {
  if (WalkStopsAt(object, isRoot, unseen)) return;
  Rect own{};
  if (auto* rectTransform = object.GetComponent<RectTransform>()) {
    if (isRoot) {
      rectTransform->ApplyLayout();
      own = rectTransform->rect();
    } else {
      own = rectTransform->ApplyLayoutWithin(parent);
    }
  }
  for (Transform* child : object.transform().children())
    LayOutElements(child->gameObject(), own, false, unseen);
}

// Whether `object` lies in a canvas that the frame lays out: some canvas lies
// on or above it, and all of them are enabled.
bool LiesInEnabledCanvas(const GameObject& object) {
  bool inCanvas = false;
  for (const Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
    if (const Canvas* canvas = t->gameObject().GetComponent<Canvas>()) {
      if (!canvas->enabled()) return false;
      inCanvas = true;
    }
  }
  return inCanvas;
}

// Canvases enabled on active objects, in the order they became so: the
// frame's layout and hit tests find them here rather than walking every
// object of every scene.
std::vector<Canvas*>& EnabledCanvases() {
  static std::vector<Canvas*> canvases;
  return canvases;
}

// Where an object stands in the hierarchy: its scene's place among the loaded
// scenes, then the sibling index of each object from its root down.
std::vector<std::size_t> HierarchyPlace(const GameObject& object) {
  std::vector<std::size_t> place;
  for (const Transform* t = &object.transform(); t != nullptr; t = t->parent()) place.push_back(t->GetSiblingIndex());
  std::size_t sceneIndex = SceneManager::sceneCount();
  for (std::size_t i = 0; i < SceneManager::sceneCount(); ++i)
    if (&SceneManager::GetSceneAt(i) == &object.scene()) sceneIndex = i;
  place.push_back(sceneIndex);
  std::reverse(place.begin(), place.end());
  return place;
}

// Screen space above world space, then by sorting order.
int Layer(const Canvas& canvas) { return canvas.renderMode() == Canvas::RenderMode::ScreenSpaceOverlay ? 1 : 0; }

}  // namespace

// Placed at once, so that what is put on it by pixels before the first
// frame's layout lands where it was put.
void Canvas::Awake() { RectTransform::Of(gameObject()).ApplyLayout(); }

Canvas::~Canvas() { std::erase(EnabledCanvases(), this); }

void Canvas::OnEnable() { EnabledCanvases().push_back(this); }

void Canvas::OnDisable() { std::erase(EnabledCanvases(), this); }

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
  return std::min(static_cast<float>(Screen::height()) / referenceResolution_.y,
                  static_cast<float>(Screen::width()) / referenceResolution_.x);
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
  ForEachActiveElement(gameObject(), CanvasGroup::UnseenBranches(), [&](GameObject& object) {
    for (Graphic* graphic : object.GetComponents<Graphic>())
      if (graphic->isActiveAndEnabled()) graphics.push_back(graphic);
  });
  return graphics;
}

std::vector<Canvas*> Canvas::RootCanvasesInDrawOrder() {
  struct Placed {
    Canvas* canvas;
    std::vector<std::size_t> place;
  };
  std::vector<Placed> roots;
  for (Canvas* canvas : EnabledCanvases())
    if (canvas->isRootCanvas()) roots.push_back({canvas, HierarchyPlace(canvas->gameObject())});
  // Between equal orders the one later in the hierarchy lies above.
  std::sort(roots.begin(), roots.end(), [](const Placed& a, const Placed& b) {
    if (Layer(*a.canvas) != Layer(*b.canvas)) return Layer(*a.canvas) < Layer(*b.canvas);
    if (a.canvas->sortingOrder != b.canvas->sortingOrder) return a.canvas->sortingOrder < b.canvas->sortingOrder;
    return a.place < b.place;
  });
  std::vector<Canvas*> ordered;
  ordered.reserve(roots.size());
  for (const Placed& root : roots) ordered.push_back(root.canvas);
  return ordered;
}

void Canvas::ForceUpdateCanvases() {
  const std::vector<const GameObject*> unseen = CanvasGroup::UnseenBranches();
  for (Canvas* canvas : RootCanvasesInDrawOrder()) LayOutElements(canvas->gameObject(), Rect{}, true, unseen);
}

void Canvas::LayOutBranch(GameObject& object) {
  if (!object.activeInHierarchy() || !LiesInEnabledCanvas(object)) return;
  LayOutElements(object, Rect{}, true, CanvasGroup::UnseenBranches());
}

}  // namespace engine
