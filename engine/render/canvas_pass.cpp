#include "engine/render/canvas_pass.h"

#include <algorithm>
#include <array>
#include <utility>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/geometric.hpp>

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture2d.h"
#include "engine/log/log.h"
#include "engine/particles/particle_system.h"
#include "engine/render/particle_pass.h"
#include "engine/render/quad_batch.h"
#include "engine/render/text_layout.h"
#include "engine/render/texture_cache.h"
#include "engine/screen/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/outline.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

// Sections: projections · draw order of particle systems · what each graphic shows · drawing

namespace engine {
namespace {

constexpr Rect kWholeTexture{0.0f, 0.0f, 1.0f, 1.0f};

// ============================================================================
// Projections
// ============================================================================

// Screen pixels from the bottom-left to clip space, every z put on the
// screen's plane: a screen canvas is flat, so no element is ever clipped by
// the z its Transform happens to hold.
Matrix4 ScreenProjection() {
  Matrix4 projection =
      glm::ortho(0.0f, static_cast<float>(Screen::width()), 0.0f, static_cast<float>(Screen::height()));
  for (int column = 0; column < 4; ++column) projection[column][2] = 0.0f;
  return projection;
}

// ============================================================================
// Draw order of particle systems
// ============================================================================

// Whether `a` comes before `b` in the hierarchy's draw order (parents before
// their children, siblings in sibling order); an object does not come before
// itself.
bool ComesBefore(const Transform& a, const Transform& b) {
  const auto depthOf = [](const Transform* t) {
    int depth = 0;
    for (; t->parent() != nullptr; t = t->parent()) ++depth;
    return depth;
  };
  const Transform* x = &a;
  const Transform* y = &b;
  int dx = depthOf(x);
  int dy = depthOf(y);
  for (; dy > dx; --dy) y = y->parent();
  if (x == y) return &a != &b;  // a is b or an ancestor of b
  for (; dx > dy; --dx) x = x->parent();
  if (x == y) return false;  // b is an ancestor of a
  while (x->parent() != y->parent()) {
    x = x->parent();
    y = y->parent();
  }
  return x->GetSiblingIndex() < y->GetSiblingIndex();
}

// Whether the system is drawn with `root`: no disabled canvas lies between them.
bool ShownWith(const ParticleSystem& system, const Canvas& root) {
  for (const Transform* t = &system.transform(); t != nullptr; t = t->parent()) {
    const Canvas* canvas = t->gameObject().GetComponent<Canvas>();
    if (canvas == &root) return true;
    if (canvas != nullptr && !canvas->enabled()) return false;
  }
  return false;
}

// The systems drawn with a root canvas, in the hierarchy's draw order.
std::vector<const ParticleSystem*> ParticleSystemsOf(const Canvas& canvas) {
  std::vector<const ParticleSystem*> shown;
  for (const ParticleSystem* system : canvas.GetComponentsInChildren<ParticleSystem>())
    if (system->isActiveAndEnabled() && system->particleCount() > 0 && ShownWith(*system, canvas))
      shown.push_back(system);
  return shown;
}

// ============================================================================
// What each graphic shows
// ============================================================================

// The largest rectangle of the sprite's proportions centred in `area`.
Rect KeptInProportion(const Rect& area, const Texture2D& texture) {
  const float aspect = static_cast<float>(texture.width()) / static_cast<float>(texture.height());
  if (area.width > area.height * aspect) {
    const float width = area.height * aspect;
    return {area.x + (area.width - width) * 0.5f, area.y, width, area.height};
  }
  const float height = area.width / aspect;
  return {area.x, area.y + (area.height - height) * 0.5f, area.width, height};
}

ImageFill FillOf(const Image& image) {
  if (image.type != Image::Type::Filled) return {};
  ImageFill fill;
  switch (image.fillMethod()) {
    case Image::FillMethod::Horizontal:
      fill.method = ImageFill::Method::Horizontal;
      break;
    case Image::FillMethod::Vertical:
      fill.method = ImageFill::Method::Vertical;
      break;
    case Image::FillMethod::Radial360:
      fill.method = ImageFill::Method::Radial360;
      break;
  }
  fill.amount = image.fillAmount();
  fill.origin = image.fillOrigin();
  fill.clockwise = image.fillClockwise;
  return fill;
}

TextStyle StyleOf(const Text& text) {
  // The anchors run row by row from the top: left, centre, right.
  constexpr std::array kHorizontal{TextStyle::Horizontal::Left, TextStyle::Horizontal::Center,
                                   TextStyle::Horizontal::Right};
  constexpr std::array kVertical{TextStyle::Vertical::Top, TextStyle::Vertical::Middle, TextStyle::Vertical::Bottom};
  const auto anchor = static_cast<std::size_t>(text.alignment);
  static_assert(static_cast<std::size_t>(TextAnchor::LowerRight) == 8, "nine anchors, three rows of three");
  TextStyle style;
  style.fontSize = static_cast<float>(text.fontSize());
  style.horizontal = kHorizontal[anchor % 3];
  style.vertical = kVertical[anchor / 3];
  return style;
}

}  // namespace

CanvasPass::CanvasPass(ParticlePass& particles) : batch_(std::make_unique<QuadBatch>()), particles_(particles) {}

CanvasPass::~CanvasPass() = default;

bool CanvasPass::LoadFont(const std::filesystem::path& file, std::string& error) {
  std::optional<FontAtlas> loaded = FontAtlas::Load(file, error);
  if (!loaded) return false;
  font_ = std::move(loaded);
  warnedNoFont_ = false;
  return true;
}

void CanvasPass::ShapeOf(const Graphic& graphic, TextureCache& textures) {
  shape_.texture = 0;
  shape_.quads.clear();
  shape_.fill = {};
  shape_.layoutToWorld = graphic.rectTransform().layoutToWorldMatrix();
  if (const auto* image = dynamic_cast<const Image*>(&graphic)) {
    ShapeOfImage(*image, image->sprite.get(), textures);
  } else if (const auto* raw = dynamic_cast<const RawImage*>(&graphic)) {
    ShapeOfRawImage(*raw, textures);
  } else if (const auto* text = dynamic_cast<const Text*>(&graphic)) {
    ShapeOfText(*text, textures);
  }
}

void CanvasPass::ShapeOfImage(const Image& image, const Sprite* sprite, TextureCache& textures) {
  shape_.quads.clear();
  const Rect area = image.rectTransform().rect();
  const Texture2D* picture = sprite != nullptr ? sprite->texture() : nullptr;
  if (picture == nullptr) {
    shape_.texture = textures.White();
    shape_.quads.push_back({area, kWholeTexture});
  } else {
    shape_.texture = textures.Acquire(*picture);
    const bool keepProportion = image.preserveAspect && picture->width() > 0 && picture->height() > 0;
    shape_.quads.push_back({keepProportion ? KeptInProportion(area, *picture) : area, kWholeTexture});
  }
  shape_.fill = FillOf(image);
}

void CanvasPass::ShapeOfRawImage(const RawImage& image, TextureCache& textures) {
  const Texture2D* picture = image.mainTexture();
  shape_.texture = picture != nullptr ? textures.Acquire(*picture) : textures.White();
  shape_.quads.push_back({image.rectTransform().rect(), picture != nullptr ? image.uvRect : kWholeTexture});
}

void CanvasPass::ShapeOfText(const Text& text, TextureCache& textures) {
  if (text.text.empty()) return;
  if (!font_) {
    if (!warnedNoFont_)
      log::Warning("Interface: no font is loaded, so texts such as '{0}' are not drawn", text.gameObject().name());
    warnedNoFont_ = true;
    return;
  }
  // The atlas is baked large and drawn small: mipmaps keep small text smooth.
  shape_.texture = textures.Acquire(font_->texture(), TextureCache::Filter::LinearMipmapped);
  for (const PlacedGlyph& glyph : LayoutText(*font_, text.text, text.rectTransform().rect(), StyleOf(text)))
    shape_.quads.push_back({glyph.quad, glyph.uv});
}

// ============================================================================
// Drawing
// ============================================================================

void CanvasPass::Draw(const Camera* camera, TextureCache& textures) {
  const std::vector<Canvas*> canvases = Canvas::RootCanvasesInDrawOrder();
  for (const Canvas* canvas : canvases) {
    CanvasView view;
    if (canvas->renderMode() == Canvas::RenderMode::ScreenSpaceOverlay) {
      view = {ScreenProjection(), false};
    } else {
      if (camera == nullptr) continue;
      view = {camera->projectionMatrix() * camera->shakenWorldToCameraMatrix(), true};
    }
    batch_->Begin(view.viewProjection, view.depthTested ? QuadBatch::Depth::Tested : QuadBatch::Depth::Ignored);
    DrawCanvas(*canvas, view, textures);
    batch_->End();
  }
}

void CanvasPass::DrawCanvas(const Canvas& canvas, const CanvasView& view, TextureCache& textures) {
  const Matrix4 canvasToWorld = canvas.rectTransform().layoutToWorldMatrix();
  const std::vector<const ParticleSystem*> systems = ParticleSystemsOf(canvas);
  auto nextSystem = systems.begin();
  for (const Graphic* graphic : canvas.GraphicsInDrawOrder()) {
    for (; nextSystem != systems.end() && ComesBefore((*nextSystem)->transform(), graphic->transform()); ++nextSystem)
      DrawParticles(**nextSystem, canvasToWorld, view, textures);
    DrawGraphic(*graphic, canvasToWorld, textures);
  }
  for (; nextSystem != systems.end(); ++nextSystem) DrawParticles(**nextSystem, canvasToWorld, view, textures);
}

void CanvasPass::DrawParticles(const ParticleSystem& system, const Matrix4& canvasToWorld, const CanvasView& view,
                               TextureCache& textures) {
  const Vector3 right(canvasToWorld[0]);
  const Vector3 up(canvasToWorld[1]);
  if (glm::length(right) <= 0.0f || glm::length(up) <= 0.0f) return;  // a canvas scaled to nothing shows nothing
  batch_->End();  // what lies under the particles goes down first
  particles_.Draw(system, {view.viewProjection, glm::normalize(right), glm::normalize(up), view.depthTested},
                   textures);
  batch_->Begin(view.viewProjection, view.depthTested ? QuadBatch::Depth::Tested : QuadBatch::Depth::Ignored);
}

void CanvasPass::DrawGraphic(const Graphic& graphic, const Matrix4& canvasToWorld, TextureCache& textures) {
  const Color color = graphic.drawColor();
  if (color.a <= 0.0f) return;
  ShapeOf(graphic, textures);
  if (shape_.texture == 0 || shape_.quads.empty()) return;

  for (const Outline* outline : graphic.gameObject().GetComponents<Outline>()) {
    if (!outline->enabled()) continue;
    Color edge = outline->effectColor;
    edge.a *= color.a;
    const Vector2 d = outline->effectDistance;
    for (const Vector2 shift : {Vector2(d.x, d.y), Vector2(d.x, -d.y), Vector2(-d.x, d.y), Vector2(-d.x, -d.y)})
      AddShape(edge, Vector3(canvasToWorld * Vector4(shift, 0.0f, 0.0f)));
  }
  const auto* image = dynamic_cast<const Image*>(&graphic);
  const float blending = image != nullptr ? std::clamp(image->blending, 0.0f, 1.0f) : 0.0f;
  if (!(blending > 0.0f)) {  // not blending, or by no number at all
    AddShape(color, Vector3(0.0f));
    return;
  }
  // Drawn over the first at alpha a·b, the second sprite leaves the first
  // a·(1 − b) of the pixel when the first is drawn at a·(1 − b) / (1 − a·b):
  // the two opaque pictures blended by b, at the image's alpha a.
  const float over = color.a * blending;
  Color first = color;
  first.a = over < 1.0f ? color.a * (1.0f - blending) / (1.0f - over) : 0.0f;
  if (first.a > 0.0f) AddShape(first, Vector3(0.0f));
  ShapeOfImage(*image, image->secondSprite.get(), textures);
  Color second = color;
  second.a = over;
  if (shape_.texture != 0 && !shape_.quads.empty()) AddShape(second, Vector3(0.0f));
}

void CanvasPass::AddShape(const Color& color, const Vector3& worldOffset) {
  const auto toWorld = [&](float x, float y) {
    return Vector3(shape_.layoutToWorld * Vector4(x, y, 0.0f, 1.0f)) + worldOffset;
  };
  for (const Shape::Quad& quad : shape_.quads) {
    const Rect& a = quad.area;
    batch_->Add(shape_.texture,
                {toWorld(a.xMin(), a.yMin()), toWorld(a.xMax(), a.yMin()), toWorld(a.xMax(), a.yMax()),
                 toWorld(a.xMin(), a.yMax())},
                quad.uv, color, shape_.fill);
  }
}

}  // namespace engine
