// Sprite: a named picture drawn by the interface, backed by a texture. Its
// name is what the game keys stored progress by (a sticker's level is stored
// under the name of its sprite), so two sprites with one name are one sticker.
#pragma once

#include <memory>
#include <string>

#include "engine/graphics/texture2d.h"

namespace engine {

class Sprite {
 public:
  Sprite(std::string name, std::shared_ptr<const Texture2D> texture)
      : name_(std::move(name)), texture_(std::move(texture)) {}

  const std::string& name() const { return name_; }
  const Texture2D* texture() const { return texture_.get(); }

 private:
  std::string name_;
  std::shared_ptr<const Texture2D> texture_;
};

}  // namespace engine
