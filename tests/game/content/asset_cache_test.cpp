// The asset cache checks a picture's header when content names it, and
// decodes a sprite's pixels only the first time the sprite is drawn; a
// picture whose pixels then do not decode shows nothing and is named in the
// log, once.
#include "game/content/asset_cache.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/graphics/image_file.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

namespace fs = std::filesystem;

class AssetCacheTest : public engine::testing::EngineTest {
 protected:
  AssetCacheTest() : root(fs::temp_directory_path() / ("kagee_asset_cache_" + std::to_string(::getpid()))) {
    fs::remove_all(root);
    fs::create_directories(root / "images");
  }
  ~AssetCacheTest() override { fs::remove_all(root); }

  void WritePicture(const std::string& path, int width, int height) {
    engine::Texture2D picture("picture", width, height);
    for (int x = 0; x < width; ++x) picture.SetPixel(x, 0, engine::Color::red);
    std::string error;
    ASSERT_TRUE(engine::SavePng(picture, root / path, error)) << error;
  }
  // The header of a PNG of 4 × 4 pixels, and none of its pixels.
  void WriteTornPicture(const std::string& path) {
    WritePicture(path, 4, 4);
    fs::resize_file(root / path, 33);  // the signature and the IHDR chunk
  }

  // The document {"picture": path}, kept alive with its errors.
  const engine::JsonReader& Naming(const std::string& path) {
    json = engine::JsonReader::Parse("{\"picture\": \"" + path + "\"}", "pack.json", errors);
    return *json;
  }

  fs::path root;
  std::vector<engine::DataError> errors;
  std::optional<engine::JsonReader> json;
};

TEST_F(AssetCacheTest, ASpritesPixelsAreReadWhenItIsFirstDrawn) {
  WritePicture("images/cat.png", 3, 2);
  AssetCache cache(root);
  const auto sprite = cache.ReadSprite(Naming("images/cat.png"), "picture", engine::FieldPresence::Required);
  ASSERT_NE(sprite, nullptr);
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(sprite->name(), "cat");

  WritePicture("images/cat.png", 5, 4);  // changed before it is ever drawn
  const engine::Texture2D* texture = sprite->texture();
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->width(), 5) << "the pixels come from the file as it is when first drawn";
  EXPECT_EQ(texture->GetPixel(0, 0), engine::Color::red);
  EXPECT_EQ(sprite->texture(), texture) << "and are kept";
  EXPECT_EQ(cache.ReadTexture(Naming("images/cat.png"), "picture", engine::FieldPresence::Required).get(), texture)
      << "the sprite and the texture of one path share one picture";
}

TEST_F(AssetCacheTest, APictureWhosePixelsDoNotDecodeShowsNothingAndIsNamedOnce) {
  WriteTornPicture("images/torn.png");
  AssetCache cache(root);
  const auto sprite = cache.ReadSprite(Naming("images/torn.png"), "picture", engine::FieldPresence::Required);
  ASSERT_NE(sprite, nullptr) << "its header passes";
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(sprite->texture(), nullptr);
  EXPECT_EQ(sprite->texture(), nullptr);
  EXPECT_EQ(log.Count("torn.png: expected a PNG image, found a file that does not decode"), 1);

  // A texture is read at once: the fault is the content's, against its field.
  EXPECT_EQ(cache.ReadTexture(Naming("images/torn.png"), "picture", engine::FieldPresence::Required), nullptr);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors.front().field, "picture");
  EXPECT_NE(errors.front().message.find("found a file that does not decode"), std::string::npos)
      << errors.front().message;
}

}  // namespace
}  // namespace game
