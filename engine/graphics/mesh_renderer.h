// MeshRenderer: marks a body to be drawn and holds the material it is drawn
// with, shared with every renderer that shows the same look.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/graphics/material.h"

namespace engine {

class MeshRenderer : public Component {
 public:
  MeshRenderer() = default;
  MeshRenderer(const MeshRenderer& other) = default;

  // Set a different material to change the look; never edit a shared one.
  std::shared_ptr<const Material> sharedMaterial;
};

}  // namespace engine
