/*
 * Checks the GL version, owns one pass object for each kind of thing drawn, and runs the passes in
 * painting order. Draw clears the depth, paints the sky, calls DrawWorld for walls, capsules and
 * particles, then hands over to the canvases and ends the texture cache's frame. Scene objects are
 * looked up afresh in each frame and none is kept; the flag for the camera warning is what carries
 * over. The passes receive the same texture cache.
 */
#include "engine/render/renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "engine/camera/camera.h"
#include "engine/core/find_objects.h"
#include "engine/core/game_object.h"
#include "engine/graphics/capsule.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/log/log.h"
#include "engine/particles/particle_system.h"
#include "engine/render/canvas_pass.h"
#include "engine/render/capsule_pass.h"
#include "engine/render/particle_pass.h"
#include "engine/render/sky_gradient.h"
#include "engine/render/sky_pass.h"
#include "engine/render/texture_cache.h"
#include "engine/render/wall_pass.h"
#include "engine/render/wall_surface.h"
#include "engine/screen/screen.h"
#include "engine/shadow/shadow_camera.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

// Tests the first character after the prefix, so "OpenGL ES 3.2" passes on its '3' and "OpenGL ES
// 2.0" is refused. A null version string is treated as empty and refused too, and the size check
// keeps the index within the text.
void RequireGles3() {
  const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  const std::string_view text = version != nullptr ? version : "";
  const std::string_view prefix = "OpenGL ES ";
  if (!text.starts_with(prefix) || text.size() <= prefix.size() || text[prefix.size()] < '3') {
    throw std::runtime_error("The renderer needs an OpenGL ES 3.0 context, the current one is '" + std::string(text) +
                             "'");
  }
}

// The capsules of one pattern, drawn together.
struct CapsuleBatch {
  const Texture2D* pattern = nullptr;  // none: plain colour
  std::vector<CapsulePass::Instance> instances;
};

// The capsules by pattern: there are as many batches as patterns the
// frame's materials wear, one or two (both hands share their skin).
std::vector<CapsuleBatch> CollectCapsules() {
  std::vector<CapsuleBatch> batches;
  for (const Capsule* capsule : FindObjectsOfType<Capsule>()) {
    const Capsule::Segment placed = capsule->worldSegment();
    // Either the renderer or its material may be absent; the instance then keeps the default skin
    // colour and joins the batch without a pattern.
    const MeshRenderer* renderer = capsule->GetComponentInParent<MeshRenderer>();
    const Material* material = renderer != nullptr ? renderer->sharedMaterial.get() : nullptr;
    CapsulePass::Instance instance{placed.start, placed.end, placed.radius, Renderer::kDefaultSkinColor};
    const Texture2D* pattern = nullptr;
    if (material != nullptr) {
      instance.color = material->color;
      instance.sheen = material->sheen;
      instance.patternTile = material->patternTile;
      pattern = material->pattern.get();
    }
    auto batch = std::find_if(batches.begin(), batches.end(),
                              [pattern](const CapsuleBatch& each) { return each.pattern == pattern; });
    // Inserting may move the vector's storage, so the iterator that insert returns replaces the
    // old one before it is used below.
    if (batch == batches.end()) batch = batches.insert(batches.end(), CapsuleBatch{pattern, {}});
    batch->instances.push_back(instance);
  }
  return batches;
}

// The light that throws the shadow lights the hands too; without one they are
// lit from the eye.
Vector3 LightPosition(const std::vector<WallSurface*>& walls, const Camera& camera) {
  // The first wall whose shadow camera has a light decides; lights of later walls are not
  // considered.
  for (const WallSurface* wall : walls) {
    const ShadowCamera* shadow = wall->shadowCamera.get();
    if (shadow != nullptr && shadow->light != nullptr) return shadow->light->position();
  }
  return camera.transform().position();
}

}  // namespace

Renderer::Renderer() {
  // Runs before any pass is made, so an unsuitable context gives this clear error rather than a
  // shader compile failure.
  RequireGles3();
  textures_ = std::make_unique<TextureCache>();
  sky_ = std::make_unique<SkyPass>();
  wall_ = std::make_unique<WallPass>();
  capsules_ = std::make_unique<CapsulePass>();
  particles_ = std::make_unique<ParticlePass>();
  // The canvas pass is given the particle pass and so is made after it. Members are destroyed in
  // reverse order of declaration, so canvases_ also goes before particles_.
  canvases_ = std::make_unique<CanvasPass>(*particles_);
}

// Defined here because the unique_ptr members need the complete pass types to delete them, and the
// header merely declares those.
Renderer::~Renderer() = default;

bool Renderer::LoadFont(const std::filesystem::path& file, std::string& error) {
  return canvases_->LoadFont(file, error);
}

void Renderer::Draw() {
  glViewport(0, 0, Screen::width(), Screen::height());
  glClearDepthf(1.0f);
  glDepthFunc(GL_LESS);
  // Colour is not cleared, since the sky's triangle covers the whole screen. The clear relies on
  // depth writes being on, which the particle pass and the quad batch restore when they finish.
  glClear(GL_DEPTH_BUFFER_BIT);

  const SkyGradient* sky = FindObjectOfType<SkyGradient>();
  sky_->Draw(sky != nullptr ? sky->topColor : SkyGradient::kDefaultTopColor,
             sky != nullptr ? sky->bottomColor : SkyGradient::kDefaultBottomColor);
  DrawWorld();
  canvases_->Draw(Camera::main(), *textures_);
  textures_->EndFrame();
}

void Renderer::DrawWorld() {
  const std::vector<WallSurface*> walls = FindObjectsOfType<WallSurface>();
  // Walls, capsules and systems are collected before the camera is checked, because the warning
  // depends on whether there was anything to draw.
  const std::vector<CapsuleBatch> capsules = CollectCapsules();
  // Those below a canvas are drawn with it.
  std::vector<const ParticleSystem*> systems;
  for (const ParticleSystem* system : FindObjectsOfType<ParticleSystem>())
    if (system->isActiveAndEnabled() && system->GetComponentInParent<Canvas>() == nullptr) systems.push_back(system);
  const Camera* camera = Camera::main();
  if (camera == nullptr) {
    // A scene of canvases alone (the splash screen, say) needs no camera.
    const bool worldToDraw = !walls.empty() || !capsules.empty() || !systems.empty();
    if (worldToDraw && !warnedNoCamera_) log::Warning("Renderer: there is no main camera; only the sky is drawn");
    // Remembers the state rather than the fact of having warned: the warning is given once per
    // stretch of frames with a world but no camera, and can come again after a frame that has a
    // camera or nothing to draw.
    warnedNoCamera_ = worldToDraw;
    return;
  }
  warnedNoCamera_ = false;
  const Matrix4 viewProjection = camera->projectionMatrix() * camera->shakenWorldToCameraMatrix();
  for (const WallSurface* wall : walls) wall_->Draw(*wall, viewProjection, *textures_);
  const CapsulePass::View view{viewProjection, camera->transform().position(), LightPosition(walls, *camera)};
  for (const CapsuleBatch& batch : capsules) {
    // No mipmaps: a tile is drawn at about its own size, and a software GL
    // pays dearly for sampling between levels.
    const unsigned int pattern =
        batch.pattern != nullptr
            ? textures_->Acquire(*batch.pattern, TextureCache::Filter::Linear, TextureCache::Wrap::Repeat)
            : 0;
    // The shader multiplies the colour by the pattern, so white stands in for a missing one and
    // leaves the plain colour.
    capsules_->Draw(batch.instances, pattern != 0 ? pattern : textures_->White(), view);
  }
  const ParticlePass::View facing = ParticlePass::Facing(*camera);
  // Particles come last in the world because they are blended over it and tested against the depth
  // already there, while writing none themselves.
  for (const ParticleSystem* system : systems) particles_->Draw(*system, facing, *textures_);
}

Texture2D Renderer::ReadPixels(std::string name) const {
  Texture2D picture(std::move(name), Screen::width(), Screen::height());
  // Rows of four-byte pixels are always a multiple of 4 long, for example 3 pixels in 12 bytes, so
  // this alignment adds no padding and the rows land tightly packed in the picture.
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glReadPixels(0, 0, picture.width(), picture.height(), GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels32().data());
  return picture;
}

}  // namespace engine
