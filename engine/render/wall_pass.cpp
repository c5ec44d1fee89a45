#include "engine/render/wall_pass.h"

#include <GLES3/gl3.h>

#include <array>
#include <cmath>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/graphics/render_texture.h"
#include "engine/math/mathf.h"
#include "engine/render/shaders.h"
#include "engine/render/texture_cache.h"
#include "engine/render/wall_surface.h"
#include "engine/shadow/shadow_camera.h"

namespace engine {
namespace {

constexpr int kPictureUnit = 0;
constexpr int kShadowUnit = 1;

}  // namespace

WallPass::WallPass()
    : program_("wall", shaders::kWallVertex, shaders::kWallFragment),
      model_(program_.Uniform("uModel")),
      viewProjection_(program_.Uniform("uViewProjection")),
      shadowProjection_(program_.Uniform("uShadowProjection")),
      color_(program_.Uniform("uColor")),
      hasShadow_(program_.Uniform("uHasShadow")),
      shadowTexel_(program_.Uniform("uShadowTexel")),
      shadowDecode_(program_.Uniform("uShadowDecode")),
      shadowTint_(program_.Uniform("uShadowTint")) {
  program_.Use();
  glUniform1i(program_.Uniform("uPicture"), kPictureUnit);
  glUniform1i(program_.Uniform("uShadow"), kShadowUnit);

  const std::array<float, 8> corners{0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 1.0f, 1.0f, 1.0f};
  glGenVertexArrays(1, &vertexArray_);
  glGenBuffers(1, &vertexBuffer_);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
  glBindVertexArray(0);
}

WallPass::~WallPass() {
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteVertexArrays(1, &vertexArray_);
}

void WallPass::Draw(const WallSurface& wall, const Matrix4& viewProjection, TextureCache& textures) const {
  program_.Use();
  const Matrix4 model =
      glm::scale(wall.transform().localToWorldMatrix(), Vector3(wall.size.x, wall.size.y, 1.0f));
  glUniformMatrix4fv(model_, 1, GL_FALSE, glm::value_ptr(model));
  glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection));
  glUniform4f(color_, wall.color.r, wall.color.g, wall.color.b, wall.color.a);

  glActiveTexture(GL_TEXTURE0 + kPictureUnit);
  const Texture2D* picture = wall.picture != nullptr ? wall.picture->texture() : nullptr;
  const unsigned int pictureHandle = picture != nullptr ? textures.Acquire(*picture) : 0;
  glBindTexture(GL_TEXTURE_2D, pictureHandle != 0 ? pictureHandle : textures.White());
  glUniform1f(hasShadow_, BindShadow(wall, textures) ? 1.0f : 0.0f);

  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glBindVertexArray(vertexArray_);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  glBindVertexArray(0);
  glActiveTexture(GL_TEXTURE0);
}

bool WallPass::BindShadow(const WallSurface& wall, TextureCache& textures) const {
  const ShadowCamera* shadow = wall.shadowCamera.get();
  if (shadow == nullptr || shadow->displayTarget == nullptr) return false;
  const Camera* framing = shadow->GetComponent<Camera>();
  const Texture2D& picture = shadow->displayTarget->contents();
  const float contrast = shadow->lightColor.r - shadow->shadowColor.r;
  if (framing == nullptr || picture.width() <= 0 || picture.height() <= 0 || std::abs(contrast) < 1e-3f)
    return false;  // the shadow camera reports its own set-up problems
  if (!(framing->fieldOfView > 0.0f && framing->fieldOfView < 180.0f)) return false;

  // The framing camera's view with the picture's own aspect, as the shadow
  // camera casts its pixels; only x / w and y / w are read, so the clip
  // planes play no part.
  const float aspect = static_cast<float>(picture.width()) / static_cast<float>(picture.height());
  const Matrix4 projection = glm::perspectiveLH_NO(framing->fieldOfView * Deg2Rad, aspect, 0.1f, 100.0f);
  const Matrix4 shadowProjection = projection * framing->worldToCameraMatrix();
  glUniformMatrix4fv(shadowProjection_, 1, GL_FALSE, glm::value_ptr(shadowProjection));
  glUniform2f(shadowTexel_, 1.0f / static_cast<float>(picture.width()), 1.0f / static_cast<float>(picture.height()));
  glUniform2f(shadowDecode_, shadow->lightColor.r, 1.0f / contrast);
  glUniform4f(shadowTint_, wall.shadowTint.r, wall.shadowTint.g, wall.shadowTint.b, wall.shadowTint.a);
  glActiveTexture(GL_TEXTURE0 + kShadowUnit);
  glBindTexture(GL_TEXTURE_2D, textures.Acquire(picture));
  return true;
}

}  // namespace engine
