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

// A chunk's four-letter type as the error names it, unprintable bytes as "?".
std::string ChunkType(std::span<const std::uint8_t> type) {
  std::string name;
  for (const std::uint8_t c : type) name += (c >= 0x20 && c < 0x7f) ? static_cast<char>(c) : '?';
  return name;
}

// The bytes of `png` (whose signature and header are checked) as the
// decoder is to read them; nothing, with `error` set, when a chunk declares
// more bytes than the file holds: the decoder would allocate for every byte
// declared before finding they are not there. Empty picture-data chunks
// (IDAT) are dropped: the decoder copies one met before any other into the
// buffer it has not yet allocated, a memcpy to null, and they hold nothing.
std::optional<std::vector<std::uint8_t>> ChunksToDecode(std::span<const std::uint8_t> png, std::string& error) {
  constexpr std::size_t kSignatureBytes = 8;
  constexpr std::size_t kChunkHeaderBytes = 8;  // length, then type
  constexpr std::size_t kChecksumBytes = 4;
  std::vector<std::uint8_t> kept(png.data(), png.data() + kSignatureBytes);
  for (std::size_t at = kSignatureBytes; at < png.size();) {
    const std::size_t remaining = png.size() - at;
    if (remaining < kChunkHeaderBytes + kChecksumBytes) {
      error = fmt::format("a picture cut short in the chunk at byte {0}", at);
      return std::nullopt;
    }
    const std::size_t length = static_cast<std::size_t>(png[at]) << 24 | static_cast<std::size_t>(png[at + 1]) << 16 |
                               static_cast<std::size_t>(png[at + 2]) << 8 | png[at + 3];
    const std::span<const std::uint8_t> type = png.subspan(at + 4, 4);
    if (length > remaining - kChunkHeaderBytes - kChecksumBytes) {
      error = fmt::format("a picture whose \"{0}\" chunk at byte {1} declares {2} bytes but only {3} remain",
                          ChunkType(type), at, length, remaining - kChunkHeaderBytes - kChecksumBytes);
      return std::nullopt;
    }
    const std::size_t chunk = kChunkHeaderBytes + length + kChecksumBytes;
    const bool emptyData = length == 0 && ChunkType(type) == "IDAT";
    if (!emptyData) kept.insert(kept.end(), png.data() + at, png.data() + at + chunk);
    at += chunk;
    if (ChunkType(type) == "IEND") break;  // what follows the end is no part of the picture
  }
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
  const std::optional<std::vector<std::uint8_t>> decoded = ChunksToDecode(bytes, error);
  if (!decoded) return std::nullopt;
  int width = 0, height = 0, channels = 0;
  const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> data(
      stbi_load_from_memory(decoded->data(), static_cast<int>(decoded->size()), &width, &height, &channels, 4),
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
