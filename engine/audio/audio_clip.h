// AudioClip: a sound the game can play, known by name and read from a WAV
// file under the assets.
#pragma once

#include <filesystem>
#include <string>

namespace engine {

class AudioClip {
 public:
  AudioClip(std::string name, std::filesystem::path file) : name_(std::move(name)), file_(std::move(file)) {}

  const std::string& name() const { return name_; }
  const std::filesystem::path& file() const { return file_; }

 private:
  std::string name_;
  std::filesystem::path file_;
};

}  // namespace engine
