/*
 * Holds one texture source at a time: each setter clears the other, so mainTexture never has to
 * choose between two.
 */
#include "engine/ui/raw_image.h"

#include <utility>

#include "engine/graphics/render_texture.h"

namespace engine {

void RawImage::texture(std::shared_ptr<const Texture2D> picture) {
  picture_ = std::move(picture);
  renderTexture_ = nullptr;
}

void RawImage::texture(const RenderTexture* rendered) {
  renderTexture_ = rendered;
  picture_.reset();
}

const Texture2D* RawImage::mainTexture() const {
  // Fetched at each call, so callers shouldn't keep the pointer.
  if (renderTexture_ != nullptr) return &renderTexture_->contents();
  return picture_.get();
}

}  // namespace engine
