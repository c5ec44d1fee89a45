#include "engine/platform/cursor.h"

#include <algorithm>
#include <cmath>

#include "engine/log/log.h"

namespace engine {

void Cursor::SetCursor(std::shared_ptr<const Texture2D> texture, Vector2 hotspot, CursorMode mode) {
  if (!std::isfinite(hotspot.x) || !std::isfinite(hotspot.y)) {
    log::Error("Cursor: a hot spot must be a point of the picture; got ({0}, {1}), took its bottom-left corner",
               hotspot.x, hotspot.y);
    hotspot = Vector2(0.0f);
  }
  texture_ = std::move(texture);
  hotspot_ = hotspot;
  mode_ = mode;
  ++changeCount_;
}

Vector2 Cursor::HotspotAt(const Texture2D& texture, Vector2 fraction) {
  const Vector2 clamped = glm::clamp(fraction, Vector2(0.0f), Vector2(1.0f));
  return clamped * Vector2(static_cast<float>(texture.width()), static_cast<float>(texture.height()));
}

void Cursor::Reset() {
  // A change of its own, so a backend showing a picture goes back to the arrow.
  SetCursor(nullptr, Vector2(0.0f), CursorMode::Auto);
}

}  // namespace engine
