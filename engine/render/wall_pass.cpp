/*
 * Draws a wall as one unit quad, with both picture layers and the shadow worked out in the same
 * shader program. The constructor fixes what stays constant: uniform locations, sampler units and
 * the quad's vertices. Draw then sets the wall's own uniforms, binds its two pictures and has
 * SetShadow pack the casters before the single draw call. The uniforms and member arrays are
 * reused from wall to wall, so the caster count decides how much of them is current.
 */
#include "engine/render/wall_pass.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <span>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/render/texture_cache.h"
#include "engine/render/wall_surface.h"
#include "engine/shadow/shadow_camera.h"
#include "engine/shadow/shadow_caster.h"

namespace engine {
namespace {

// The constructor gives these unit numbers to the samplers and Draw binds by them, so the two uses
// must agree.
constexpr int kPictureUnit = 0;
constexpr int kForegroundUnit = 1;
// A shadow without bounds may fall anywhere on the wall.
constexpr float kAnywhere = std::numeric_limits<float>::max();

// The box on the wall (min x, min y, max x, max y) that the outline keeps to.
Vector4 BoundsOf(const ShadowOutline& outline) {
  if (!outline.bounded) return {-kAnywhere, -kAnywhere, kAnywhere, kAnywhere};
  // Seeding both with the first corner means later ones can only widen the box: (1, 2) and (3, 0)
  // give low (1, 0), high (3, 2).
  glm::dvec2 low = outline.corners.front();
  glm::dvec2 high = low;
  for (const glm::dvec2& corner : outline.corners) {
    low = glm::min(low, corner);
    high = glm::max(high, corner);
  }
  return {static_cast<float>(low.x), static_cast<float>(low.y), static_cast<float>(high.x),
          static_cast<float>(high.y)};
}

}  // namespace

// Members initialise in declaration order, so program_ must stay declared ahead of the locations
// looked up from it.
WallPass::WallPass()
    : program_("wall", shaders::kWallVertex, shaders::kWallFragment),
      model_(program_.Uniform("uModel")),
      viewProjection_(program_.Uniform("uViewProjection")),
      color_(program_.Uniform("uColor")),
      foregroundColor_(program_.Uniform("uForegroundColor")),
      foregroundPosition_(program_.Uniform("uForegroundPosition")),
      light_(program_.Uniform("uLight")),
      wallZ_(program_.Uniform("uWallZ")),
      casterCount_(program_.Uniform("uCasterCount")),
      casterStart_(program_.Uniform("uCasterStart")),
      casterEnd_(program_.Uniform("uCasterEnd")),
      casterBounds_(program_.Uniform("uCasterBounds")),
      shadowTint_(program_.Uniform("uShadowTint")) {
  // glUniform calls act on the program in use, so it is selected before the sampler units are set.
  program_.Use();
  glUniform1i(program_.Uniform("uPicture"), kPictureUnit);
  glUniform1i(program_.Uniform("uForeground"), kForegroundUnit);

  // Corners of the unit square in triangle strip order; the model matrix gives them the wall's
  // size and place.
  const std::array<float, 8> corners{0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 1.0f, 1.0f, 1.0f};
  glGenVertexArrays(1, &vertexArray_);
  glGenBuffers(1, &vertexBuffer_);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  // Records the bound buffer in the vertex array, so Draw need only bind the array.
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
  glBindVertexArray(0);
}

// Deleting GL objects needs the context that made them to be current still.
WallPass::~WallPass() {
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteVertexArrays(1, &vertexArray_);
}

void WallPass::Draw(const WallSurface& wall, const Matrix4& viewProjection, TextureCache& textures) {
  program_.Use();
  // The scale stands on the right, so size applies along the wall's local axes before the object's
  // own rotation and position.
  const Matrix4 model =
      glm::scale(wall.transform().localToWorldMatrix(), Vector3(wall.size.x, wall.size.y, 1.0f));
  glUniformMatrix4fv(model_, 1, GL_FALSE, glm::value_ptr(model));
  glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection));
  glUniform4f(color_, wall.color.r, wall.color.g, wall.color.b, wall.color.a);
  glUniform4f(foregroundColor_, wall.foregroundColor.r, wall.foregroundColor.g, wall.foregroundColor.b,
              wall.foregroundColor.a);
  glUniform1f(foregroundPosition_, wall.foregroundPosition);
  BindPicture(kPictureUnit, wall.picture.get(), textures);
  // A foreground whose band lies off the wall is not even looked at.
  const bool foregroundShown = wall.foregroundPosition < 1.0f && wall.foregroundPosition > -1.0f;
  // At 1 the band starts at the wall's top edge and at -1 it ends at the bottom edge, hence the
  // strict comparisons.
  BindPicture(kForegroundUnit, foregroundShown ? wall.foregroundPicture.get() : nullptr, textures);
  // BindPicture leaves the foreground's unit active; this returns to unit 0.
  glActiveTexture(GL_TEXTURE0);
  SetShadow(wall.shadowCamera.get(), wall);

  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glBindVertexArray(vertexArray_);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  glBindVertexArray(0);
}

// The unit is made active first because texture binds go to the active unit. A missing sprite, a
// missing texture and a zero handle all fall back to white, which leaves the layer's colour
// untinted.
void WallPass::BindPicture(int unit, const Sprite* sprite, TextureCache& textures) {
  glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
  const Texture2D* picture = sprite != nullptr ? sprite->texture() : nullptr;
  const unsigned int handle = picture != nullptr ? textures.Acquire(*picture) : 0;
  glBindTexture(GL_TEXTURE_2D, handle != 0 ? handle : textures.White());
}

void WallPass::SetShadow(const ShadowCamera* shadow, const WallSurface& wall) {
  const std::span<const ShadowCaster> casters = shadow != nullptr ? shadow->casters() : std::span<const ShadowCaster>();
  int count = 0;
  for (const ShadowCaster& caster : casters) {
    const std::optional<ShadowOutline>& outline = caster.shadowOutline();
    if (!outline) continue;  // it throws no shadow on the wall
    // Tested after the outline check, so casters without a shadow take up no slot. The warning is
    // given once per WallPass, not per wall or frame.
    if (count == shaders::kWallMaxCasters) {
      if (!warnedTooManyCasters_) {
        log::Warning("WallPass: more than {0} capsules throw a shadow on '{1}'; it shows the shadows of the first {0}",
                     shaders::kWallMaxCasters, wall.gameObject().name());
      }
      warnedTooManyCasters_ = true;
      break;
    }
    const auto at = static_cast<std::size_t>(count++);
    // The radius travels in w beside the start point; the end's w is just filler.
    starts_[at] = Vector4(Vector3(caster.start()), static_cast<float>(caster.radius()));
    ends_[at] = Vector4(Vector3(caster.end()), 0.0f);
    bounds_[at] = BoundsOf(*outline);
  }
  glUniform1i(casterCount_, count);
  // A null camera gives an empty span and so leaves here, which keeps the dereference below valid.
  if (count == 0) return;
  const ShadowStage& stage = shadow->castStage();
  glUniform3f(light_, static_cast<float>(stage.light.x), static_cast<float>(stage.light.y),
              static_cast<float>(stage.light.z));
  glUniform1f(wallZ_, static_cast<float>(stage.wallZ));
  // Uploads the first count entries; later slots may still hold an earlier wall's casters.
  glUniform4fv(casterStart_, count, glm::value_ptr(starts_.front()));
  glUniform4fv(casterEnd_, count, glm::value_ptr(ends_.front()));
  glUniform4fv(casterBounds_, count, glm::value_ptr(bounds_.front()));
  glUniform4f(shadowTint_, wall.shadowTint.r, wall.shadowTint.g, wall.shadowTint.b, wall.shadowTint.a);
}

}  // namespace engine
