#include "engine/graphics/image_file.h"

#include <cstring>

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

std::optional<Texture2D> LoadImageFile(const std::filesystem::path& file, std::string& error) {
  int width = 0, height = 0, channels = 0;
  stbi_uc* data = stbi_load(file.c_str(), &width, &height, &channels, 4);
  if (data == nullptr) {
    error = std::string("cannot read image: ") + stbi_failure_reason();
    return std::nullopt;
  }
  Texture2D texture(file.stem().string(), width, height);
  auto& pixels = texture.pixels32();
  const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
  // Files store the top row first; textures keep the bottom row first.
  for (int row = 0; row < height; ++row) {
    std::memcpy(&pixels[static_cast<std::size_t>(height - 1 - row) * static_cast<std::size_t>(width)],
                data + static_cast<std::size_t>(row) * rowBytes, rowBytes);
  }
  stbi_image_free(data);
  return texture;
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
