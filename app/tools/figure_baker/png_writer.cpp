/*
 * Builds a whole PNG in memory and writes it to disk in one go. WritePng has FilteredRows turn the
 * texture into filtered rows, deflates them with zlib, and then appends signature, header, data
 * and end marker to one buffer through PutChunk. A failure in zlib or in the stream ends the call
 * with false and a reason.
 */
#include "app/tools/figure_baker/png_writer.h"

#include <zlib.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string_view>
#include <vector>

namespace tools {

namespace {

using Bytes = std::vector<unsigned char>;

constexpr std::array<unsigned char, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr unsigned char kBitDepth = 8;
constexpr unsigned char kColourTypeRgba = 6;
// Each row is stored as its difference from the row above: the rows of a
// silhouette mostly repeat, and zeros pack best.
constexpr unsigned char kFilterUp = 2;

void PutBigEndian(Bytes& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<unsigned char>(value >> shift));
}

void PutChunk(Bytes& out, std::string_view type, const Bytes& data) {
  // The length counts the data alone: neither the four type letters nor the check value after the
  // data belong to it.
  PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
  const std::size_t typeAt = out.size();
  out.insert(out.end(), type.begin(), type.end());
  out.insert(out.end(), data.begin(), data.end());
  // The check covers the type and the data.
  const uLong crc = crc32(0L, out.data() + typeAt, static_cast<uInt>(out.size() - typeAt));
  PutBigEndian(out, static_cast<std::uint32_t>(crc));
}

// The rows from the top down (textures keep the bottom row first), each after its filter byte.
Bytes FilteredRows(const engine::Texture2D& texture) {
  const std::size_t rowBytes = static_cast<std::size_t>(texture.width()) * sizeof(engine::Color32);
  const auto height = static_cast<std::size_t>(texture.height());
  const auto* pixels = reinterpret_cast<const unsigned char*>(texture.pixels32().data());
  // One extra byte per row holds the filter type, so a picture 100 pixels wide takes 401 bytes a
  // row.
  Bytes rows((rowBytes + 1) * height);
  unsigned char* out = rows.data();
  for (std::size_t line = 0; line < height; ++line) {
    const unsigned char* row = pixels + (height - 1 - line) * rowBytes;
    *out++ = kFilterUp;
    // The top row has nothing above it, which the format treats as zeros, so its difference is the
    // row itself.
    if (line == 0) {
      std::memcpy(out, row, rowBytes);
    } else {
      // Memory runs bottom row first, so the row above lies one row further on. Differences wrap
      // modulo 256: 10 under 250 is stored as 16, and 250 + 16 wraps back to 10.
      const unsigned char* above = row + rowBytes;
      for (std::size_t i = 0; i < rowBytes; ++i) out[i] = static_cast<unsigned char>(row[i] - above[i]);
    }
    out += rowBytes;
  }
  return rows;
}

}  // namespace

bool WritePng(const engine::Texture2D& texture, const std::filesystem::path& file, std::string& error) {
  static_assert(sizeof(engine::Color32) == 4, "pixels are written as packed RGBA8");
  const Bytes rows = FilteredRows(texture);
  // Goes in as the room available and comes back as the bytes used, hence the resize after
  // compressing.
  uLongf packedSize = compressBound(static_cast<uLong>(rows.size()));
  Bytes packed(packedSize);
  if (compress2(packed.data(), &packedSize, rows.data(), static_cast<uLong>(rows.size()), Z_BEST_SPEED) != Z_OK) {
    error = "zlib cannot compress the picture";
    return false;
  }
  packed.resize(packedSize);

  Bytes header;
  PutBigEndian(header, static_cast<std::uint32_t>(texture.width()));
  PutBigEndian(header, static_cast<std::uint32_t>(texture.height()));
  header.insert(header.end(), {kBitDepth, kColourTypeRgba, 0, 0, 0});  // deflate, adaptive filters, no interlace

  Bytes png(kSignature.begin(), kSignature.end());
  PutChunk(png, "IHDR", header);
  PutChunk(png, "IDAT", packed);
  PutChunk(png, "IEND", {});

  std::ofstream stream(file, std::ios::binary | std::ios::trunc);
  stream.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  if (!stream) {
    error = "the file cannot be opened or written";
    return false;
  }
  return true;
}

}  // namespace tools
