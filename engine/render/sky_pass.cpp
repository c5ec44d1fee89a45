/*
 * Draws a single triangle with no vertex attributes set up, so the vertex shader has to make the
 * positions itself, and passes the colours in as uniforms.
 */
#include "engine/render/sky_pass.h"

#include <GLES3/gl3.h>

#include "engine/render/shaders.h"

namespace engine {

SkyPass::SkyPass()
    : program_("sky", shaders::kSkyVertex, shaders::kSkyFragment),
      topColor_(program_.Uniform("uTopColor")),
      bottomColor_(program_.Uniform("uBottomColor")) {
  glGenVertexArrays(1, &vertexArray_);
}

SkyPass::~SkyPass() { glDeleteVertexArrays(1, &vertexArray_); }

void SkyPass::Draw(const Color& top, const Color& bottom) const {
  // Both states stay off afterwards; a later pass that needs them must enable them.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  program_.Use();
  glUniform4f(topColor_, top.r, top.g, top.b, top.a);
  glUniform4f(bottomColor_, bottom.r, bottom.g, bottom.b, bottom.a);
  glBindVertexArray(vertexArray_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
}

}  // namespace engine
