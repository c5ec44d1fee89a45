// ShaderProgram: one vertex and one fragment shader (GLES 3.0) linked into a
// program. A shader that does not compile or link is a fault of the engine
// itself, never of content, so it throws with the driver's own log.
#pragma once

#include <string>
#include <string_view>

namespace engine {

class ShaderProgram {
 public:
  // Needs a current GL context. Throws std::runtime_error naming `name` and
  // quoting the compiler's log when the program cannot be built.
  ShaderProgram(std::string name, std::string_view vertexSource, std::string_view fragmentSource);
  ~ShaderProgram();
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;

  void Use() const;
  // The location of a uniform the program declares; throws std::logic_error
  // for a name it does not use (a typo would otherwise draw silently wrong).
  int Uniform(const char* uniformName) const;

 private:
  std::string name_;
  unsigned int program_ = 0;
};

}  // namespace engine
