/*
 * Joins file and problem into the exception's message before moving both strings into the members.
 */
#include "engine/audio/audio_file_error.h"

#include <fmt/format.h>

#include <utility>

namespace engine {

AudioFileError::AudioFileError(std::string file, std::string problem)
    : std::runtime_error(fmt::format("{0}: {1}", file, problem)), file_(std::move(file)), problem_(std::move(problem)) {}

}  // namespace engine
