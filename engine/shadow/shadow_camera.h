// ShadowCamera: renders the shadow that every capsule on an active object
// throws from a point light onto the wall, into render textures that are
// read back at once (after Render the pixels are in target->contents()).
//
// The render covers the part of the wall plane z = wallZ that the Camera on
// the same object sees: each pixel centre is cast as a ray from that camera
// onto the wall, with the camera's vertical field of view and the texture's
// own aspect (its clip planes play no part). A wall point is in shadow when
// the segment from it to the light comes within a capsule's radius of the
// capsule's segment, measured in double (shadow_caster.h); only the pixels
// within each capsule's outlined shadow are tested (shadow_rasterizer.h),
// with the same result as testing them all. The same scene always renders
// the same bytes, so a scene seen again exactly as the last render saw it (the
// same capsules, light, framing and wall) is not rasterized again: the shadow
// it threw is painted again as it was. The hands stand still most of the time
// a figure is on screen.
//
//   lowResTarget   what the shadow comparer reads: exact, each pixel is
//                  exactly shadowColor or exactly lightColor;
//   displayTarget  a picture to show: the same shadow, with the pixels on
//                  its edges covered by four samples for soft edges. (A
//                  WallSurface casts its own shadow on the GPU from casters().)
//
// The runtime renders every enabled camera on an active object once a frame,
// after the finger IK has solved (RenderAll); the figure baker calls Render
// itself, so a target silhouette is exactly the game's shadow.
//
// Problems of set-up (no Camera beside it, no light, the light or the camera
// on the wall plane, a capsule with a bad radius, colours closer than the
// minimumRedContrast that the reader of the render asks for) are logged as
// errors once per camera and problem. Nothing is
// rendered while the set-up cannot be; a bad capsule throws no shadow.
#pragma once

#include <cstdint>
#include <set>
#include <span>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/behaviour.h"
#include "engine/graphics/capsule.h"
#include "engine/math/color.h"
#include "engine/shadow/shadow_caster.h"
#include "engine/shadow/shadow_rasterizer.h"

namespace engine {

class Camera;
class RenderTexture;
class Transform;

class ShadowCamera : public Behaviour {
 public:
  ShadowCamera() = default;
  // A copy renders into the same targets with the same light (or the copied
  // light, when the light was part of the copied object), and reports its
  // own problems.
  ShadowCamera(const ShadowCamera& other);
  ~ShadowCamera() override;

  Transform* light = nullptr;  // its world position is the point light
  float wallZ = 0.0f;          // the wall plane, world z
  Color shadowColor = Color::black;
  Color lightColor = Color::white;
  // How far apart the red channels of shadowColor and lightColor must stand
  // for whoever reads the render to tell shadow from light; 0 asks nothing.
  float minimumRedContrast = 0.0f;
  RenderTexture* lowResTarget = nullptr;  // not owned; may be null
  RenderTexture* displayTarget = nullptr;  // not owned; may be null

  // Renders now, enabled or not, with the capsules of the active objects.
  void Render();
  // Renders every enabled camera on an active object, in the order they were
  // enabled (frame step 8).
  static void RenderAll();

  // What the last render cast: the light, wall and framing it saw, and one
  // caster per capsule that throws a shadow. A wall drawn on the GPU casts
  // its shadow from these (no casters before the first render, nor after
  // one the set-up did not allow).
  const ShadowStage& castStage() const { return seen_.stage; }
  std::span<const ShadowCaster> casters() const { return casters_; }

  void RemapReferences(const ObjectRemap& remap) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // What a render sees: the capsules where they stand, and the light, the
  // wall and the camera that frames it.
  struct Sight {
    std::vector<Capsule::Segment> capsules;
    ShadowStage stage;
    glm::dquat rotation{1.0, 0.0, 0.0, 0.0};
    double fieldOfView = 0.0;
  };
  // One target's rasterizer, with the sight its coverage shows.
  struct Raster {
    ShadowRasterizer rasterizer;
    std::uint64_t sight = 0;  // sights_ when it was made; 0 before the first
  };

  void RenderWith(std::span<Capsule* const> capsules);
  // The camera that frames the wall, or nullptr (reported) when the set-up cannot render.
  const Camera* CheckSetUp();
  // Takes in what this render sees; true when the last render saw just that.
  bool SeenAsLastTime(std::span<Capsule* const> capsules, const Camera& framing);
  void CollectCasters(std::span<Capsule* const> capsules, const ShadowStage& stage);
  void Paint(const Camera& framing, RenderTexture& target, Raster& raster, ShadowRasterizer::Edges edges);
  // Logs `problem` as an error unless this camera has reported it already.
  void Report(const std::string& problem);

  Sight seen_;
  bool seenKnown_ = false;    // seen_ holds what the last render saw
  std::uint64_t sights_ = 0;  // how many different sights the renders have had
  std::vector<ShadowCaster> casters_;
  Raster lowRes_;
  Raster display_;
  std::set<std::string> reportedProblems_;
};

}  // namespace engine
