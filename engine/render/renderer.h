// Renderer: draws one frame of the scenes into the current GL context, at the
// screen's size (Screen::width() × height(), which the platform keeps equal to
// the drawing surface). The frame is painted back to front:
//
//   1. the sky: the first SkyGradient's two colours (a default sky without one);
//   2. the walls (WallSurface), each with the shadow its shadow camera cast, shaded per pixel;
//   3. every capsule of an active object, the hands, lit, in the material of
//      the nearest MeshRenderer at or above it, its colour, pattern and sheen
//      (a plain skin colour without one), one draw per pattern;
//   4. the particles of every particle system outside the canvases
//      (ParticlePass), squares facing the camera, hidden behind the hands;
//   5. the interface canvases (CanvasPass) with the particle systems below
//      them: world-space ones hidden where a hand stands in front of them,
//      then the screen-space ones over it all.
//
// The 3D parts are seen through Camera::main(); without one only the sky and
// the screen-space canvases are drawn, and a warning says so once. Texts need
// a font: load it with LoadFont before the first frame that shows one.
//
// Everything GL stays in this module's sources: no game file sees a GL type.
// Make it after the platform has made its context current, and destroy it
// before the context goes.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/graphics/texture2d.h"
#include "engine/math/color.h"

namespace engine {

class CanvasPass;
class CapsulePass;
class ParticlePass;
class SkyPass;
class TextureCache;
class WallPass;

class Renderer {
 public:
  // The colour of a hand whose capsules have no material.
  static constexpr Color kDefaultSkinColor{0.96f, 0.80f, 0.69f, 1.0f};

  // Throws std::runtime_error when the context is not OpenGL ES 3.0 or later.
  Renderer();
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // The font the interface's texts are drawn in; false, with `error` saying
  // why, when it cannot be read.
  bool LoadFont(const std::filesystem::path& file, std::string& error);

  void Draw();
  // What the last frame drew, before it is presented: the screen's pixels,
  // rows from the bottom up, as a screenshot to save with SavePng.
  Texture2D ReadPixels(std::string name = "Screenshot") const;

  // The GPU copies of the textures drawn (their upload count shows how often
  // a changed picture went up).
  const TextureCache& textures() const { return *textures_; }

 private:
  void DrawWorld();

  std::unique_ptr<TextureCache> textures_;
  std::unique_ptr<SkyPass> sky_;
  std::unique_ptr<WallPass> wall_;
  std::unique_ptr<CapsulePass> capsules_;
  std::unique_ptr<ParticlePass> particles_;
  std::unique_ptr<CanvasPass> canvases_;
  bool warnedNoCamera_ = false;
};

}  // namespace engine
