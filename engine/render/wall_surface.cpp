/*
 * Redirects a wall's shadow camera reference through the remap it is given.
 */
#include "engine/render/wall_surface.h"

#include "engine/core/game_object.h"
#include "engine/shadow/shadow_camera.h"

namespace engine {

void WallSurface::RemapReferences(const ObjectRemap& remap) { shadowCamera = remap.Map(shadowCamera.get()); }

}  // namespace engine
