// RawImage: a whole texture drawn over its rectangle, tinted by its colour:
// either a picture (Texture2D) or what a camera renders (RenderTexture, such
// as the live shadow in the projector panel, whose pixels change every frame).
#pragma once

#include <memory>

#include "engine/graphics/texture2d.h"
#include "engine/math/rect.h"
#include "engine/ui/graphic.h"

namespace engine {

class RenderTexture;

class RawImage : public Graphic {
 public:
  RawImage() = default;
  RawImage(const RawImage& other) = default;

  // The part of the texture shown, in fractions of its size.
  Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};

  // Setting either kind of texture replaces the other.
  void texture(std::shared_ptr<const Texture2D> picture);
  // Not owned: it must outlive this image, or be replaced before it goes.
  void texture(const RenderTexture* rendered);

  // The pixels to draw now; nullptr when there is no texture.
  const Texture2D* mainTexture() const;
  // The render texture shown, if that is what is shown.
  const RenderTexture* renderTexture() const { return renderTexture_; }

 private:
  std::shared_ptr<const Texture2D> picture_;
  const RenderTexture* renderTexture_ = nullptr;
};

}  // namespace engine
