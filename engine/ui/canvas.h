// Canvas: the root of a tree of interface objects, and the order they are
// drawn and hit in.
//
// A screen-space canvas (the default) covers the screen. It sizes and places
// its own RectTransform, whatever values that holds: the canvas rectangle is
// the screen, the canvas object sits at the screen's centre, and its scale is
// the scale factor, so its world units are screen pixels from the bottom-left
// while its elements are laid out in canvas units.
//
// Scale factor: the interface is authored for a 540 × 960 portrait screen
// (referenceResolution) and scales so that the whole of it fits:
//   scaleFactor = min(Screen::height() / referenceResolution.y,
//                     Screen::width() / referenceResolution.x)
// so a canvas is referenceResolution.y units high and as wide as the
// screen's shape makes it on a 9:16 screen or a wider one (540 units, or
// more), and referenceResolution.x units wide and taller on a narrower one
// (most phones), whose sides would otherwise cut into the interface.
// A screen-space canvas should be a root object.
//
// A world-space canvas (AddComponent<Canvas>(Canvas::RenderMode::WorldSpace))
// is placed by its Transform and sized by its RectTransform (with a unit
// scale, one canvas unit is one world unit); it is hit through its
// worldCamera, or the main camera when that is unset.
//
// Order: screen-space canvases lie above world-space ones; among each kind a
// higher sortingOrder lies above, and between equal orders the later one in
// the hierarchy. Within a canvas, objects draw in hierarchy order (parents
// before children, siblings in sibling order), so the last drawn is on top.
// A canvas below another canvas is laid out and drawn as part of its root
// canvas (its own sort order and mode are not used); disabling it hides what
// lies below it. The hit test walks exactly the reverse of the draw order.
//
// A branch that its canvas groups make unseen and untouchable (alpha 0, no
// blocking: canvas_group.h) is left out of the layout, the drawing and the
// hit test until it shows; a canvas group that blocks touches at alpha 0
// keeps its branch hit.
#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"

namespace engine {

class Camera;
class GameObject;
class Graphic;
class RectTransform;

class Canvas : public Behaviour {
 public:
  enum class RenderMode { ScreenSpaceOverlay, WorldSpace };

  static constexpr Vector2 kDefaultReferenceResolution{540.0f, 960.0f};

  // The mode is chosen once, as the canvas is added: a screen-space canvas
  // places its object the moment it wakes, and a world-space one must never
  // have been placed so.
  explicit Canvas(RenderMode mode = RenderMode::ScreenSpaceOverlay) : renderMode_(mode) {}
  Canvas(const Canvas& other) = default;
  ~Canvas() override;

  RenderMode renderMode() const { return renderMode_; }
  int sortingOrder = 0;
  // World space only: the camera the canvas is seen through for hit tests.
  Ref<Camera> worldCamera;

  Vector2 referenceResolution() const { return referenceResolution_; }
  // Logs an error and keeps the old value unless both sides are positive.
  void referenceResolution(const Vector2& value);
  // Canvas units to screen pixels (1 in world space, where the Transform scales).
  float scaleFactor() const;
  // The screen's size in canvas units: the rectangle of a screen-space canvas.
  Vector2 screenSizeInCanvasUnits() const;

  // No canvas on any object above this one.
  bool isRootCanvas() const;
  // This canvas when it is a root, else the root canvas above it.
  const Canvas& rootCanvas() const;
  // The camera screen points are seen through: none for screen space (world
  // units are pixels); for world space, worldCamera or else the main camera,
  // and none when there is neither (the canvas cannot then be hit).
  const Camera* eventCamera() const;
  RectTransform& rectTransform() const;

  // The enabled graphics on active objects of this canvas, back to front,
  // but for those in unseen branches.
  std::vector<Graphic*> GraphicsInDrawOrder() const;
  // The enabled root canvases on active objects, back to front.
  static std::vector<Canvas*> RootCanvasesInDrawOrder();
  // Writes the layout of every active element of every root canvas into its
  // Transform (RectTransform::ApplyLayout), canvases first, but for those in
  // unseen branches.
  static void ForceUpdateCanvases();
  // The same, at once, for `object` and what lies below it, when it lies in
  // an enabled canvas: a branch that starts to show needs its Transforms
  // right before the next frame's layout.
  static void LayOutBranch(GameObject& object);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  RenderMode renderMode_;
  Vector2 referenceResolution_ = kDefaultReferenceResolution;
};

}  // namespace engine
