// CanvasPass: the interface, drawn over the world. Every root canvas is drawn
// in Canvas::RootCanvasesInDrawOrder (world-space ones first, then the screen),
// and within it each graphic in GraphicsInDrawOrder, back to front, blended:
//
//   screen space  in pixels from the bottom-left, over everything, flat (an
//                 element's z never clips it);
//   world space   through the camera, depth-tested against what is already
//                 drawn, so a hand in front of a panel hides it; not drawn
//                 without a camera.
//
//   Image      its sprite over its rectangle (kept in proportion with
//              preserveAspect), or the plain rectangle without one; a Filled
//              image only the filled part; while it blends in a second
//              sprite, that one drawn over it the same way;
//   RawImage   the uvRect of its texture (a picture, or a render texture whose
//              new pixels go up when they changed), or the plain rectangle;
//   Text       its string in the loaded font, at its size in canvas units,
//              placed by its alignment and wrapped to its rectangle;
//   Outline    an enabled one draws its graphic's shape four times behind it,
//              shifted by (±x, ±y) of effectDistance in canvas units, in
//              effectColor, faded with the graphic (its groups and its colour's
//              alpha), so a fading label takes its edge with it.
//
// A particle system below a canvas (ParticlePass) is drawn in the canvas's
// plane at its place in the same order: over the graphics of its own object
// and of everything before it, under those of its children and what follows.
//
// A graphic whose drawn alpha is zero (a hidden group, a faded colour) costs
// nothing: its texture is not even looked at. Without a font, texts are not
// drawn and a warning says so once.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/matrix.h"
#include "engine/math/rect.h"
#include "engine/math/vector.h"
#include "engine/render/font_atlas.h"
#include "engine/render/image_fill.h"

namespace engine {

class Camera;
class Canvas;
class Graphic;
class Image;
class ParticlePass;
class ParticleSystem;
class QuadBatch;
class RawImage;
class Sprite;
class Text;
class TextureCache;

class CanvasPass {
 public:
  // `particles` draws the particle systems below canvases; the renderer's own
  // pass, shared, so its shaders are built once.
  explicit CanvasPass(ParticlePass& particles);
  ~CanvasPass();
  CanvasPass(const CanvasPass&) = delete;
  CanvasPass& operator=(const CanvasPass&) = delete;

  // The font texts are drawn in; false, with `error` saying why, when it
  // cannot be read (the font loaded before, if any, stays).
  bool LoadFont(const std::filesystem::path& file, std::string& error);

  // `camera` sees the world-space canvases; nullptr skips them.
  void Draw(const Camera* camera, TextureCache& textures);

 private:
  // What one graphic draws, in its own layout space: quads of one texture.
  struct Shape {
    struct Quad {
      Rect area;
      Rect uv;
    };
    unsigned int texture = 0;
    std::vector<Quad> quads;
    ImageFill fill;
    Matrix4 layoutToWorld{1.0f};
  };

  // How one canvas is seen: through the screen or through the camera.
  struct CanvasView {
    Matrix4 viewProjection{1.0f};
    bool depthTested = false;
  };

  void DrawCanvas(const Canvas& canvas, const CanvasView& view, TextureCache& textures);
  // Draws one system in the canvas's plane between two runs of the batch.
  void DrawParticles(const ParticleSystem& system, const Matrix4& canvasToWorld, const CanvasView& view,
                     TextureCache& textures);
  void DrawGraphic(const Graphic& graphic, const Matrix4& canvasToWorld, TextureCache& textures);
  // Fill shape_ with what the graphic shows; no texture or no quads when it
  // shows nothing.
  void ShapeOf(const Graphic& graphic, TextureCache& textures);
  void ShapeOfImage(const Image& image, const Sprite* sprite, TextureCache& textures);
  void ShapeOfRawImage(const RawImage& image, TextureCache& textures);
  void ShapeOfText(const Text& text, TextureCache& textures);
  void AddShape(const Color& color, const Vector3& worldOffset);

  std::unique_ptr<QuadBatch> batch_;
  ParticlePass& particles_;
  std::optional<FontAtlas> font_;
  Shape shape_;  // kept between graphics, so a steady frame reuses its room
  bool warnedNoFont_ = false;
};

}  // namespace engine
