#include "engine/graphics/image_file.h"

#include <cstring>
#include <limits>
#include <memory>

#include <fmt/format.h>

#include "engine/data/whole_file.h"

// The one place the image codecs are compiled in.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_ONLY_PNG
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wshadow"
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace engine {

static_assert(sizeof(Color32) == 4, "pixels are copied as packed RGBA8");

namespace {

// stb_image takes its input's length as an int.
bool FitsTheDecoder(std::span<const std::uint8_t> bytes) {
  return bytes.size() <= static_cast<std::size_t>(std::numeric_limits<int>::max());
}

}  // namespace

std::optional<ImageSize> ReadPngSize(std::span<const std::uint8_t> bytes, std::string& error) {
  ImageSize size;
  int channels = 0;
  if (!FitsTheDecoder(bytes) ||
      stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &size.width, &size.height, &channels) == 0) {
    error = "not a PNG picture";
    return std::nullopt;
  }
  if (size.width <= 0 || size.height <= 0) {
    error = fmt::format("a picture of {0} × {1} pixels, which is empty", size.width, size.height);
    return std::nullopt;
  }
  if (size.width > kLargestImageSide || size.height > kLargestImageSide) {
    error = fmt::format("a picture of {0} × {1} pixels, larger than the largest read, {2} × {2}", size.width,
                        size.height, kLargestImageSide);
    return std::nullopt;
  }
  return size;
}

std::optional<Texture2D> DecodePng(std::span<const std::uint8_t> bytes, std::string name, std::string& error) {
  const std::optional<ImageSize> size = ReadPngSize(bytes, error);
  if (!size) return std::nullopt;
  int width = 0, height = 0, channels = 0;
  const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> data(
      stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels, 4),
      &stbi_image_free);
  if (data == nullptr) {
    error = std::string("a picture that does not decode: ") + stbi_failure_reason();
    return std::nullopt;
  }
  // The header read above is the one decoded; anything else is a decoder fault.
  if (width != size->width || height != size->height) {
    error = fmt::format("a picture that decodes to {0} × {1} pixels, not the {2} × {3} of its header", width, height,
                        size->width, size->height);
    return std::nullopt;
  }
  Texture2D texture(std::move(name), width, height);
  auto& pixels = texture.pixels32();
  // Both sides are at most kLargestImageSide, so no product here overflows.
  const std::size_t rowBytes = static_cast<std::size_t>(width) * sizeof(Color32);
  // Files store the top row first; textures keep the bottom row first.
  for (int row = 0; row < height; ++row) {
    std::memcpy(&pixels[static_cast<std::size_t>(height - 1 - row) * static_cast<std::size_t>(width)],
                data.get() + static_cast<std::size_t>(row) * rowBytes, rowBytes);
  }
  return texture;
}

std::optional<Texture2D> LoadImageFile(const std::filesystem::path& file, std::string& error) {
  const std::optional<std::string> bytes = ReadWholeFile(file, error);
  if (!bytes) return std::nullopt;
  return DecodePng(std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()),
                   file.stem().string(), error);
}

bool SavePng(const Texture2D& texture, const std::filesystem::path& file, std::string& error) {
  const int width = texture.width(), height = texture.height();
  std::vector<Color32> topDown(texture.pixels32().size());
  for (int row = 0; row < height; ++row) {
    std::memcpy(&topDown[static_cast<std::size_t>(row) * static_cast<std::size_t>(width)],
                &texture.pixels32()[static_cast<std::size_t>(height - 1 - row) * static_cast<std::size_t>(width)],
                static_cast<std::size_t>(width) * sizeof(Color32));
  }
  if (stbi_write_png(file.c_str(), width, height, 4, topDown.data(), width * 4) == 0) {
    error = "cannot write PNG " + file.string();
    return false;
  }
  return true;
}

}  // namespace engine
