// Sprite: a named picture drawn by the interface, backed by a texture. Its
// name is what the game keys stored progress by (a sticker's level is stored
// under the name of its sprite), so two sprites with one name are one sticker.
//
// A sprite can be given how to make its texture instead of the texture: it is
// made the first time it is asked for and kept, so a picture that is never
// shown is never decoded.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/graphics/texture2d.h"

namespace engine {

class Sprite {
 public:
  // Makes the texture; nullptr when it cannot (having said why).
  using TextureSource = std::function<std::shared_ptr<const Texture2D>()>;

  Sprite(std::string name, std::shared_ptr<const Texture2D> texture)
      : name_(std::move(name)), texture_(std::move(texture)) {}
  // A sprite whose texture `source` makes when it is first asked for.
  static Sprite MadeWhenNeeded(std::string name, TextureSource source) {
    Sprite sprite(std::move(name), nullptr);
    sprite.source_ = std::move(source);
    return sprite;
  }

  const std::string& name() const { return name_; }
  // The texture, made now if it has not been; nullptr when there is none.
  const Texture2D* texture() const {
    if (source_) {
      texture_ = source_();
      source_ = nullptr;
    }
    return texture_.get();
  }

 private:
  std::string name_;
  mutable std::shared_ptr<const Texture2D> texture_;
  mutable TextureSource source_;  // empty once the texture is made
};

}  // namespace engine
