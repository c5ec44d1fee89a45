/*
 * Compiles two GLSL sources, links them and owns the program until destruction. When compiling or
 * linking fails, the constructor deletes the GL objects it has made before the exception leaves,
 * since the destructor does not run for an object whose constructor throws. The driver's log is
 * read before the failed object is deleted, as it goes with it.
 */
#include "engine/render/shader_program.h"

#include <GLES3/gl3.h>

#include <stdexcept>
#include <vector>

namespace engine {
namespace {

std::string ShaderLog(GLuint shader) {
  GLint length = 0;
  glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
  // The reported length includes the terminating null. With no log it is 0, and the one-character
  // buffer then yields an empty string.
  std::vector<char> text(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
  glGetShaderInfoLog(shader, static_cast<GLsizei>(text.size()), nullptr, text.data());
  return text.data();
}

std::string ProgramLog(GLuint program) {
  GLint length = 0;
  glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
  std::vector<char> text(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
  glGetProgramInfoLog(program, static_cast<GLsizei>(text.size()), nullptr, text.data());
  return text.data();
}

GLuint Compile(const std::string& programName, GLenum stage, std::string_view source) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.data();
  // The length is passed explicitly because a string_view need not end in a null.
  const auto length = static_cast<GLint>(source.size());
  glShaderSource(shader, 1, &text, &length);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled != GL_TRUE) {
    const std::string why = ShaderLog(shader);
    glDeleteShader(shader);
    throw std::runtime_error("Shader program '" + programName + "': the " +
                             (stage == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader does not compile: " + why);
  }
  return shader;
}

}  // namespace

ShaderProgram::ShaderProgram(std::string name, std::string_view vertexSource, std::string_view fragmentSource)
    : name_(std::move(name)) {
  const GLuint vertex = Compile(name_, GL_VERTEX_SHADER, vertexSource);
  GLuint fragment = 0;
  try {
    fragment = Compile(name_, GL_FRAGMENT_SHADER, fragmentSource);
  } catch (...) {
    glDeleteShader(vertex);
    throw;
  }
  program_ = glCreateProgram();
  glAttachShader(program_, vertex);
  glAttachShader(program_, fragment);
  glLinkProgram(program_);
  // An attached shader is only marked for deletion here and lives on until the program is deleted,
  // so this is correct whether or not the link succeeded.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint linked = GL_FALSE;
  glGetProgramiv(program_, GL_LINK_STATUS, &linked);
  if (linked != GL_TRUE) {
    const std::string why = ProgramLog(program_);
    glDeleteProgram(program_);
    throw std::runtime_error("Shader program '" + name_ + "' does not link: " + why);
  }
}

ShaderProgram::~ShaderProgram() { glDeleteProgram(program_); }

void ShaderProgram::Use() const { glUseProgram(program_); }

int ShaderProgram::Uniform(const char* uniformName) const {
  const GLint location = glGetUniformLocation(program_, uniformName);
  // GL also gives -1 for a uniform that is declared but has no effect on the output, so removing
  // its last use from a shader makes this throw.
  if (location < 0)
    throw std::logic_error("Shader program '" + name_ + "' has no uniform '" + std::string(uniformName) + "'");
  return location;
}

}  // namespace engine
