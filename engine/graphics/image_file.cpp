#include "engine/graphics/image_file.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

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

// stb_image copies an empty picture-data chunk (IDAT) met before any other
// into the buffer it has not yet allocated: a memcpy to null. Such a chunk
// holds nothing, so the bytes are decoded without it; nothing, when there is
// none, and the bytes are decoded as they are. Chunks are walked as far as
// they are whole; what follows is kept for the decoder to refuse.
std::optional<std::vector<std::uint8_t>> WithoutEmptyDataChunks(std::span<const std::uint8_t> png) {
  constexpr std::size_t kSignatureBytes = 8;
  constexpr std::size_t kChunkHeaderBytes = 8;  // length, then type
  constexpr std::size_t kChecksumBytes = 4;
  std::optional<std::vector<std::uint8_t>> kept;
  std::size_t at = std::min(kSignatureBytes, png.size());
  while (png.size() - at >= kChunkHeaderBytes) {
    const std::size_t length = static_cast<std::size_t>(png[at]) << 24 | static_cast<std::size_t>(png[at + 1]) << 16 |
                               static_cast<std::size_t>(png[at + 2]) << 8 | png[at + 3];
    const std::size_t chunk = std::min(kChunkHeaderBytes + length + kChecksumBytes, png.size() - at);
    if (length == 0 && std::memcmp(&png[at + 4], "IDAT", 4) == 0) {
      if (!kept) kept.emplace(png.begin(), png.begin() + static_cast<std::ptrdiff_t>(at));
    } else if (kept) {
      kept->insert(kept->end(), png.begin() + static_cast<std::ptrdiff_t>(at),
                   png.begin() + static_cast<std::ptrdiff_t>(at + chunk));
    }
    at += chunk;
  }
  if (kept) kept->insert(kept->end(), png.begin() + static_cast<std::ptrdiff_t>(at), png.end());
  return kept;
}

}  // namespace

std::optional<ImageSize> ReadPngSize(std::span<const std::uint8_t> bytes, std::string& error) {
  // The signature, then the header chunk: its length, "IHDR", the width and
  // the height as unsigned big-endian numbers.
  constexpr std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  constexpr std::size_t kWidthAt = 16, kHeightAt = 20, kSizeEnd = 24;
  if (bytes.size() < kSizeEnd || std::memcmp(bytes.data(), kSignature, sizeof kSignature) != 0 ||
      std::memcmp(&bytes[12], "IHDR", 4) != 0) {
    error = "not a PNG picture";
    return std::nullopt;
  }
  const auto readU32 = [&](std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) << 24 | static_cast<std::uint32_t>(bytes[at + 1]) << 16 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 8 | bytes[at + 3];
  };
  const std::uint32_t width = readU32(kWidthAt), height = readU32(kHeightAt);
  if (width == 0 || height == 0) {
    error = fmt::format("a picture of {0} × {1} pixels, which is empty", width, height);
    return std::nullopt;
  }
  if (width > kLargestImageSide || height > kLargestImageSide) {
    error = fmt::format("a picture of {0} × {1} pixels, larger than the largest read, {2} × {2}", width, height,
                        kLargestImageSide);
    return std::nullopt;
  }
  return ImageSize{static_cast<int>(width), static_cast<int>(height)};
}

std::optional<Texture2D> DecodePng(std::span<const std::uint8_t> bytes, std::string name, std::string& error) {
  const std::optional<ImageSize> size = ReadPngSize(bytes, error);
  if (!size) return std::nullopt;
  if (!FitsTheDecoder(bytes)) {
    error = "a picture file larger than the decoder reads";
    return std::nullopt;
  }
  const std::optional<std::vector<std::uint8_t>> withoutEmptyChunks = WithoutEmptyDataChunks(bytes);
  const std::span<const std::uint8_t> decoded = withoutEmptyChunks ? std::span(*withoutEmptyChunks) : bytes;
  int width = 0, height = 0, channels = 0;
  const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> data(
      stbi_load_from_memory(decoded.data(), static_cast<int>(decoded.size()), &width, &height, &channels, 4),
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
