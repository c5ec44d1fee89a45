/*
 * Renders the shadows that capsules throw on the wall plane z = wallZ, as seen from the Camera on
 * the same object, into a hard-edged low-resolution target and a soft-edged display target. Each
 * render first checks the setup, then compares the light, camera and capsules with those of the
 * last render; a change rebuilds the casters and advances a counter. Painting rasterizes again
 * when its raster lags behind that counter or its pixel count differs, and otherwise recolours the
 * coverage it already has. Enabled cameras share one static list, which RenderAll walks.
 */
#include "engine/shadow/shadow_camera.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <cstring>

#include <fmt/core.h>
#include <glm/gtc/quaternion.hpp>

#include "engine/camera/camera.h"
#include "engine/core/find_objects.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/graphics/capsule.h"
#include "engine/graphics/render_texture.h"
#include "engine/log/log.h"
#include "engine/shadow/wall_view.h"

namespace engine {
namespace {

// Cameras that are enabled on active objects, in the order they became so.
std::vector<ShadowCamera*>& enabledCameras() {
  static std::vector<ShadowCamera*> cameras;
  return cameras;
}

bool IsFinite(const Vector3& point) {
  return std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z);
}

// Exact comparison on purpose: the smallest movement counts as a change, and a NaN never equals
// itself, so a capsule holding one makes every render count as new.
bool operator==(const Capsule::Segment& a, const Capsule::Segment& b) {
  return a.start == b.start && a.end == b.end && a.radius == b.radius;
}

bool operator==(const ShadowStage& a, const ShadowStage& b) {
  return a.light == b.light && a.camera == b.camera && a.wallZ == b.wallZ;
}

// Most of a picture is lit: its coverage is read eight pixels at a time, and
// a run of eight lit ones is filled at once.
void PaintCoverage(const std::vector<std::uint8_t>& coverage, std::span<const Color32> palette,
                   std::vector<Color32>& pixels) {
  // Needs a coverage byte for each pixel, each one a valid palette index. With 20 pixels, the
  // blocks start at 0 and 8, and the last loop does 16 to 19.
  const std::size_t count = pixels.size();
  std::size_t i = 0;
  for (; i + 8 <= count; i += 8) {
    std::uint64_t eight;
    // Copied rather than cast, since the bytes need not be aligned for a 64-bit read. Only the
    // comparison with zero matters, so byte order does not.
    std::memcpy(&eight, coverage.data() + i, sizeof eight);
    if (eight == 0) {
      std::fill_n(pixels.begin() + static_cast<std::ptrdiff_t>(i), 8, palette.front());
      continue;
    }
    for (std::size_t k = i; k < i + 8; ++k) pixels[k] = palette[coverage[k]];
  }
  for (; i < count; ++i) pixels[i] = palette[coverage[i]];
}

}  // namespace

// Copies the settings but none of the cached sight, casters or reported problems. The copy is not
// listed as enabled either; that happens in OnEnable.
ShadowCamera::ShadowCamera(const ShadowCamera& other)
    : Behaviour(other), light(other.light), wallZ(other.wallZ), shadowColor(other.shadowColor),
      lightColor(other.lightColor), minimumRedContrast(other.minimumRedContrast), lowResTarget(other.lowResTarget), displayTarget(other.displayTarget) {}

// A scene torn down without disabling its objects must not leave us listed.
ShadowCamera::~ShadowCamera() { std::erase(enabledCameras(), this); }

void ShadowCamera::OnEnable() { enabledCameras().push_back(this); }

void ShadowCamera::OnDisable() { std::erase(enabledCameras(), this); }

void ShadowCamera::RemapReferences(const ObjectRemap& remap) { light = remap.Map(light); }

void ShadowCamera::Render() {
  const std::vector<Capsule*> capsules = FindObjectsOfType<Capsule>();
  RenderWith(capsules);
}

void ShadowCamera::RenderAll() {
  if (enabledCameras().empty()) return;
  // One walk of the scenes serves every camera of the frame.
  const std::vector<Capsule*> capsules = FindObjectsOfType<Capsule>();
  for (ShadowCamera* camera : enabledCameras()) camera->RenderWith(capsules);
}

void ShadowCamera::RenderWith(std::span<Capsule* const> capsules) {
  const Camera* framing = CheckSetUp();
  if (framing == nullptr) {
    // Forgetting the last sight makes the next valid render count as new, so the casters emptied
    // here are collected again.
    casters_.clear();
    seenKnown_ = false;
    return;
  }
  if (!SeenAsLastTime(capsules, *framing)) {
    ++sights_;
    CollectCasters(capsules, seen_.stage);
  }
  // Both targets are painted on every call, even when nothing moved, so a change of colour shows
  // without rasterizing again.
  if (lowResTarget != nullptr) Paint(*framing, *lowResTarget, lowRes_, ShadowRasterizer::Edges::Hard);
  if (displayTarget != nullptr) Paint(*framing, *displayTarget, display_, ShadowRasterizer::Edges::Soft);
}

// Compares and records in one pass. It relies on CheckSetUp having found a light, and capsules are
// matched by position in the list, so a changed order counts as a new sight.
bool ShadowCamera::SeenAsLastTime(std::span<Capsule* const> capsules, const Camera& framing) {
  const ShadowStage stage{glm::dvec3(light->position()), glm::dvec3(framing.transform().position()),
                          static_cast<double>(wallZ)};
  const glm::dquat rotation(framing.transform().rotation());
  const double fieldOfView = framing.fieldOfView;
  // The sizes must be compared before the resize below, which would make them equal.
  bool same = seenKnown_ && stage == seen_.stage && rotation == seen_.rotation &&
              fieldOfView == seen_.fieldOfView && capsules.size() == seen_.capsules.size();
  seen_.capsules.resize(capsules.size());
  for (std::size_t i = 0; i < capsules.size(); ++i) {
    const Capsule::Segment placed = capsules[i]->worldSegment();
    // No early exit: every placement has to be recorded, because CollectCasters reads them from
    // seen_. Once `same` is false the comparison is skipped, so entries just added by the resize
    // are never compared.
    same = same && placed == seen_.capsules[i];
    seen_.capsules[i] = placed;
  }
  seen_.stage = stage;
  seen_.rotation = rotation;
  seen_.fieldOfView = fieldOfView;
  seenKnown_ = true;
  return same;
}

const Camera* ShadowCamera::CheckSetUp() {
  // Written as a negated >= so that a NaN channel is reported too. Unlike the checks below, this
  // one does not stop the render. With a minimum of 0.5, reds of 0.2 and 0.9 pass.
  if (!(std::abs(shadowColor.r - lightColor.r) >= minimumRedContrast)) {
    Report(fmt::format("the red channels of shadowColor ({0}) and lightColor ({1}) must be at least {2} apart "
                       "(minimumRedContrast), or the reader of the render can hardly tell shadow from light",
                       shadowColor.r, lightColor.r, minimumRedContrast));
  }
  const Camera* framing = GetComponent<Camera>();
  if (framing == nullptr) {
    Report("needs a Camera on the same object to frame the wall; nothing is rendered");
    return nullptr;
  }
  if (!(framing->fieldOfView > 0.0f && framing->fieldOfView < 180.0f)) {
    Report(fmt::format("the Camera's fieldOfView must be within (0, 180) degrees, got {0}; nothing is rendered",
                       framing->fieldOfView));
    return nullptr;
  }
  if (light == nullptr) {
    Report("light is not set; nothing is rendered");
    return nullptr;
  }
  if (!std::isfinite(wallZ)) {
    Report(fmt::format("wallZ must be a finite number, got {0}; nothing is rendered", wallZ));
    return nullptr;
  }
  const Vector3 lightPosition = light->position();
  // Either side of the wall is accepted; only a z exactly equal to wallZ is refused.
  if (!IsFinite(lightPosition) || lightPosition.z == wallZ) {
    Report(fmt::format("the light at ({0}, {1}, {2}) must stand off the wall plane z = {3}; nothing is rendered",
                       lightPosition.x, lightPosition.y, lightPosition.z, wallZ));
    return nullptr;
  }
  const Vector3 cameraPosition = framing->transform().position();
  if (!IsFinite(cameraPosition) || cameraPosition.z == wallZ) {
    Report(fmt::format("the Camera at ({0}, {1}, {2}) must stand off the wall plane z = {3}; nothing is rendered",
                       cameraPosition.x, cameraPosition.y, cameraPosition.z, wallZ));
    return nullptr;
  }
  if (lowResTarget == nullptr && displayTarget == nullptr) {
    Report("has neither a lowResTarget nor a displayTarget to render into");
    return nullptr;
  }
  return framing;
}

void ShadowCamera::CollectCasters(std::span<Capsule* const> capsules, const ShadowStage& stage) {
  assert(capsules.size() == seen_.capsules.size() && "the casters are the capsules just seen");
  casters_.clear();
  for (std::size_t i = 0; i < capsules.size(); ++i) {
    const Capsule::Segment& placed = seen_.capsules[i];
    // The negated comparison catches NaN as well as negative radii, and isfinite catches infinity.
    // A radius of zero is kept. A refused capsule is skipped alone; the others still throw
    // shadows.
    if (!(placed.radius >= 0.0f) || !std::isfinite(placed.radius)) {
      Report(fmt::format("the Capsule on '{0}' has a radius of {1}, not a finite, non-negative one; it throws no "
                         "shadow",
                         capsules[i]->gameObject().name(), placed.radius));
      continue;
    }
    if (!IsFinite(placed.start) || !IsFinite(placed.end)) {
      Report(fmt::format("the Capsule on '{0}' has an end that is not a finite point; it throws no shadow",
                         capsules[i]->gameObject().name()));
      continue;
    }
    casters_.emplace_back(placed, stage);
  }
}

void ShadowCamera::Paint(const Camera& framing, RenderTexture& target, Raster& raster, ShadowRasterizer::Edges edges) {
  Texture2D& picture = target.target();
  if (picture.width() <= 0 || picture.height() <= 0) {
    Report(fmt::format("the render texture '{0}' has no pixels to render into", target.name()));
    return;
  }
  std::vector<Color32>& pixels = picture.pixels32();
  // Each raster remembers the sight it was made for, so the two targets catch up independently. If
  // sights_ goes from 5 to 6, a raster still at 5 is redone at its next paint, even if its target
  // was unset in between.
  if (raster.sight != sights_ || raster.rasterizer.coverage().size() != pixels.size()) {
    const WallView view(seen_.stage.camera, seen_.rotation, framing.fieldOfView, picture.width(), picture.height(),
                        seen_.stage.wallZ);
    raster.rasterizer.Rasterize(view, casters_, edges);
    raster.sight = sights_;
  }
  const std::vector<std::uint8_t>& coverage = raster.rasterizer.coverage();
  assert(pixels.size() == coverage.size() && "a texture holds width × height pixels");

  // Fully lit and fully shaded pixels take the scene's colours exactly; only
  // the partly covered pixels of a soft edge get a blend.
  std::array<Color32, ShadowRasterizer::kSamples + 1> palette{};
  palette.front() = lightColor.ToColor32();
  palette.back() = shadowColor.ToColor32();
  // Entry k is the blend k / kSamples of the way from light to shadow; with four samples, entry 1
  // would be a quarter shadow. The cast to float keeps the division from truncating to zero.
  for (std::size_t k = 1; k < ShadowRasterizer::kSamples; ++k)
    palette[k] = Color::Lerp(lightColor, shadowColor, static_cast<float>(k) / ShadowRasterizer::kSamples).ToColor32();

  PaintCoverage(coverage, palette, pixels);
}

void ShadowCamera::Report(const std::string& problem) {
  // Keyed by the whole text, so a problem that persists every frame is logged once, while the same
  // problem with another number in it is logged again.
  if (!reportedProblems_.insert(problem).second) return;
  log::Error("ShadowCamera '{0}': {1}", gameObject().name(), problem);
}

}  // namespace engine
