// The picture decoder on fuzzed bytes: a texture or a named error, and no
// picture beyond the largest the game reads is ever allocated.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>

#include "engine/graphics/image_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string error;
  const std::optional<engine::Texture2D> picture = engine::DecodePng(std::span(data, size), "fuzzed", error);
  if (picture && (picture->width() > engine::kLargestImageSide || picture->height() > engine::kLargestImageSide))
    std::abort();
  if (!picture && error.empty()) std::abort();  // a refusal always says why
  return 0;
}
