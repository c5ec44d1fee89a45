// Decoding PNG pictures: a picture the game wrote reads back pixel for
// pixel; a header declaring a picture too large or empty, or a chunk
// declaring more bytes than the file holds, is refused before anything is
// decoded, and every other broken file is a named error.
#include "engine/graphics/image_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "engine/data/whole_file.h"
#include "tests/support/temporary_folder.h"

namespace engine {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A PNG opens with an 8-byte signature, then the header chunk's 4-byte length and 4-byte type, so
// the width starts at 8 + 4 + 4 = 16 and the height 4 bytes later. With its 13 bytes of data and 4
// of checksum the chunk takes 25 bytes, and the next one starts at 8 + 25 = 33.
constexpr std::size_t kWidthAt = 16;
constexpr std::size_t kHeightAt = 20;
constexpr std::size_t kFirstChunkAfterHeader = 33;  // signature, then the 25 bytes of the IHDR chunk

// A 3 × 2 picture of distinct pixels, as SavePng writes it.
Texture2D SmallPicture() {
  Texture2D picture("small", 3, 2);
  // Red runs 0, 0.5, 1 along a row and green is 0 or 1 by row, so no two pixels match and a
  // flipped or shifted picture cannot pass for the right one.
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) picture.SetPixel(x, y, Color{x / 2.0f, static_cast<float>(y), 0.5f, 1.0f});
  return picture;
}

// Goes through a real file, so the broken pictures below start from what the game itself writes.
// Gives no bytes when the file cannot be read.
Bytes SmallPng() {
  const testing::TemporaryFolder folder;
  std::string error;
  EXPECT_TRUE(SavePng(SmallPicture(), folder / "small.png", error)) << error;
  const std::optional<std::string> bytes = ReadWholeFile(folder / "small.png", error);
  return bytes ? Bytes(bytes->begin(), bytes->end()) : Bytes();
}

// Writes the highest byte first, as PNG stores its numbers: 4097 becomes 00 00 10 01. The four
// bytes from at must already exist, since nothing here grows the array.
void PutU32(Bytes& bytes, std::size_t at, std::uint32_t value) {
  for (std::size_t i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
}

// Changes the declared size alone. The rows still hold 3 × 2 pixels and the header's checksum
// still belongs to that size, so the rows refused for their size show that it is judged first.
Bytes WithSize(std::uint32_t width, std::uint32_t height) {
  Bytes png = SmallPng();
  PutU32(png, kWidthAt, width);
  PutU32(png, kHeightAt, height);
  return png;
}

// The bytes come from a function so that they are made while the test runs: the table itself is
// filled before main, too early for the files and checks in SmallPng.
struct BadPng {
  const char* name;
  std::function<Bytes()> bytes;
  std::string expected;  // the start of the error
};

void PrintTo(const BadPng& bad, std::ostream* out) { *out << bad.name; }

// Sizes stand right at the edges: 4097 is one more than the largest side read, and 0x80000000 is
// 2147483648, one more than a 32-bit int holds, which the message must still show as a positive
// number.
const BadPng kBadPngs[] = {
    {"NoBytes", [] { return Bytes(); }, "not a PNG picture"},
    {"NotAPicture", [] { return Bytes{'G', 'I', 'F', '8', '9', 'a'}; }, "not a PNG picture"},
    {"SignatureOnly",
     [] {
       Bytes png = SmallPng();
       png.resize(8);
       return png;
     },
     "not a PNG picture"},
    {"WiderThanAnyRead", [] { return WithSize(4097, 2); },
     "a picture of 4097 × 2 pixels, larger than the largest read, 4096 × 4096"},
    {"HeaderPromisingGigabytes", [] { return WithSize(50000, 50000); },
     "a picture of 50000 × 50000 pixels, larger than the largest read"},
    {"SizeBeyondAnInt", [] { return WithSize(0x80000000u, 1); },
     "a picture of 2147483648 × 1 pixels, larger than the largest read"},
    {"NoPixels", [] { return WithSize(0, 2); }, "a picture of 0 × 2 pixels, which is empty"},
    {"RowsCutShort",
     [] {
       Bytes png = SmallPng();
       // Keeps the data chunk's 8 bytes of length and type and just 6 after them. The expected
       // text stops before the length, which depends on how the rows were compressed.
       png.resize(kFirstChunkAfterHeader + 14);
       return png;
     },
     "a picture whose \"IDAT\" chunk at byte 33 declares "},
    {"ChunkLongerThanTheFile",
     [] {
       Bytes png = SmallPng();
       // Overwrites the chunk's length with 2147483647, the largest PNG allows. Adding to it in a
       // 32-bit int would overflow.
       PutU32(png, kFirstChunkAfterHeader, 0x7fffffff);
       return png;
     },
     "a picture whose \"IDAT\" chunk at byte 33 declares 2147483647 bytes but only "},
    {"CutShortInAChunkHeader",
     [] {
       Bytes png = SmallPng();
       // Leaves the 4 bytes of length but 2 of the 4 of the type, so there is no whole chunk
       // header to read.
       png.resize(kFirstChunkAfterHeader + 6);
       return png;
     },
     "a picture cut short in the chunk at byte 33"},
    {"HeaderLargerThanItsRows", [] { return WithSize(300, 200); }, "a picture that does not decode: "},
};

class BadPngTest : public ::testing::TestWithParam<BadPng> {};

TEST_P(BadPngTest, IsANamedErrorWithNoPicture) {
  std::string error;
  const std::optional<Texture2D> picture = DecodePng(GetParam().bytes(), "bad", error);
  EXPECT_FALSE(picture.has_value());
  // Compares the start of the message only; substr copes with an error shorter than the one
  // expected.
  EXPECT_EQ(error.substr(0, GetParam().expected.size()), GetParam().expected) << error;
}

INSTANTIATE_TEST_SUITE_P(Cases, BadPngTest, ::testing::ValuesIn(kBadPngs),
                         [](const auto& instance) { return std::string(instance.param.name); });

TEST(ImageFileTest, AWrittenPictureReadsBackPixelForPixel) {
  const testing::TemporaryFolder folder;
  std::string error;
  ASSERT_TRUE(SavePng(SmallPicture(), folder / "small.png", error)) << error;
  const std::optional<Texture2D> read = LoadImageFile(folder / "small.png", error);
  ASSERT_TRUE(read.has_value()) << error;
  // The picture takes its name from the file, without folder or extension.
  EXPECT_EQ(read->name(), "small");
  EXPECT_EQ(read->pixels32(), SmallPicture().pixels32());
}

// Empty data chunks are legal; the decoder copied one met first into a
// buffer it had not allocated yet.
TEST(ImageFileTest, AnEmptyDataChunkBeforeThePixelsIsSkipped) {
  Bytes png = SmallPng();
  const Bytes emptyData{0, 0, 0, 0, 'I', 'D', 'A', 'T', 0x35, 0xaf, 0x06, 0x1e};
  // Placed straight after the header, ahead of the chunk that holds the pixels, so the empty one
  // is the first data met.
  png.insert(png.begin() + kFirstChunkAfterHeader, emptyData.begin(), emptyData.end());
  std::string error;
  const std::optional<Texture2D> read = DecodePng(png, "small", error);
  ASSERT_TRUE(read.has_value()) << error;
  EXPECT_EQ(read->pixels32(), SmallPicture().pixels32());
}

TEST(ImageFileTest, AFolderWhereAPictureBelongsIsANamedError) {
  const testing::TemporaryFolder folder;
  std::filesystem::create_directory(folder / "icon.png");
  std::string error;
  EXPECT_FALSE(LoadImageFile(folder / "icon.png", error).has_value());
  // The .png in the folder's name must not matter: what stands at the path decides.
  EXPECT_EQ(error, "cannot read the file: it is a folder");
}

}  // namespace
}  // namespace engine
