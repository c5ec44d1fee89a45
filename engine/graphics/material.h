// Material: how a surface is drawn, shared by every renderer that shows it.
// Skins hand their materials to the renderers; nothing changes a material
// once it is made, so one instance serves many objects.
#pragma once

#include <string>

#include "engine/math/color.h"

namespace engine {

struct Material {
  std::string name;
  Color color = Color::white;
};

}  // namespace engine
