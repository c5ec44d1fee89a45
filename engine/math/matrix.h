// 4 × 4 matrices of the engine (glm, column-major, acting on column vectors).
#pragma once

#include <glm/mat4x4.hpp>

namespace engine {

using Matrix4 = glm::mat4;

}  // namespace engine
