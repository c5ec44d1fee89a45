#include "game/hints/hint_outline.h"

#include <cstdint>
#include <optional>
#include <vector>

#include <glm/common.hpp>

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/graphics/texture2d.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace game {
namespace {

// A silhouette's pixel counts as shadow below this red (the shadow is dark, the light pale).
constexpr float kShadowRed = 0.5f;

}  // namespace

void HintOutline::Awake() {
  if (image == nullptr) image = GetComponent<engine::Image>();
  if (image != nullptr) image->enabled(false);
}

void HintOutline::Show(const std::shared_ptr<const engine::Sprite>& silhouette, float seconds) {
  if (image == nullptr || !silhouette || seconds <= 0.0f) return;
  // The shape is made once per figure, not at every replay.
  if (silhouette != shownSilhouette_) {
    image->sprite = ShapeOf(*silhouette);
    shownSilhouette_ = silhouette;
  }
  fade_.Start(seconds);
  image->color.a = 0.0f;
  image->enabled(true);
  PlaceOverWall();
}

void HintOutline::Hide() {
  fade_.Stop();
  if (image != nullptr) image->enabled(false);
}

void HintOutline::Update() {
  if (!showing() || image == nullptr) return;
  const std::optional<float> fade = fade_.Advance(engine::Time::deltaTime());
  if (!fade) {
    Hide();
    return;
  }
  image->color.a = shownAlpha * *fade;
  PlaceOverWall();  // the camera may move while it shows
}

void HintOutline::PlaceOverWall() {
  const engine::Camera* camera = engine::Camera::main();
  const engine::Canvas* canvas = GetComponentInParent<engine::Canvas>();
  if (camera == nullptr || canvas == nullptr || canvas->scaleFactor() <= 0.0f) return;
  const engine::Vector2 a(camera->WorldToScreenPoint(wallCornerA));
  const engine::Vector2 b(camera->WorldToScreenPoint(wallCornerB));
  // The shadow camera looks the way the main camera does, so the picture's
  // bottom-left lands on the screen corner with the smaller x and y.
  const engine::Vector2 low = glm::min(a, b);
  const engine::Vector2 high = glm::max(a, b);
  engine::RectTransform& rect = engine::RectTransform::Of(gameObject());
  rect.sizeDelta((high - low) / canvas->scaleFactor());
  transform().position(engine::Vector3((low + high) * 0.5f, 0.0f));
}

std::shared_ptr<const engine::Sprite> HintOutline::ShapeOf(const engine::Sprite& silhouette) {
  const engine::Texture2D* picture = silhouette.texture();
  if (picture == nullptr) return nullptr;
  const int width = picture->width();
  const int height = picture->height();
  const std::vector<engine::Color32>& source = picture->pixels32();
  const auto inShadow = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= width || y >= height) return false;
    return source[static_cast<std::size_t>(y * width + x)].r < static_cast<std::uint8_t>(kShadowRed * 255.0f);
  };
  auto shape = std::make_shared<engine::Texture2D>(silhouette.name() + "_hint", width, height);
  std::vector<engine::Color32>& pixels = shape->pixels32();
  const auto fillAlpha = static_cast<std::uint8_t>(FILL_ALPHA * 255.0f);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      std::uint8_t alpha = 0;
      if (inShadow(x, y)) {
        // The edge: shadow with light within EDGE_PIXELS (the picture's border counts as light).
        bool edge = false;
        for (int dy = -EDGE_PIXELS; dy <= EDGE_PIXELS && !edge; ++dy)
          for (int dx = -EDGE_PIXELS; dx <= EDGE_PIXELS && !edge; ++dx) edge = !inShadow(x + dx, y + dy);
        alpha = edge ? 255 : fillAlpha;
      }
      pixels[static_cast<std::size_t>(y * width + x)] = engine::Color32{255, 255, 255, alpha};
    }
  }
  return std::make_shared<const engine::Sprite>(silhouette.name() + "_hint", std::move(shape));
}

}  // namespace game
