// AudioFileError: a sound file that cannot be used, told the way its author
// fixes it: which file, and what was wrong with it.
#pragma once

#include <stdexcept>
#include <string>

namespace engine {

class AudioFileError : public std::runtime_error {
 public:
  AudioFileError(std::string file, std::string problem);

  const std::string& file() const { return file_; }
  const std::string& problem() const { return problem_; }

 private:
  std::string file_;
  std::string problem_;
};

}  // namespace engine
