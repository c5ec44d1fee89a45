// The skins file: the shipped one gives the shop what it needs (a default
// skin, free classic skins, VIP skins at rising thresholds, every skin a
// preview), and each wrong entry is refused by the field's name.
#include "game/skins/skin_catalog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "game/skins/skin_hand_classic.h"
#include "game/skins/skin_hand_vip.h"
#include "tests/support/temporary_folder.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// Loads skin catalogs from JSON and checks both what comes out and what is refused. One test reads
// the shipped file, found beside the path in KAGEE_SHADOW_SETUP; the others write a small file
// into a temporary folder and load that, most of them built by FileWith around one plain default
// skin. SkinCatalog::Load hands back an optional catalog and fills a list of errors, so the good
// cases assert on the catalog and print the errors if it is missing, while the table of broken
// files looks for one expected piece of text in the joined errors.
const fs::path kShippedFile = fs::path(KAGEE_SHADOW_SETUP).parent_path() / "skins.json";

TEST(SkinCatalogTest, TheShippedSkinsFillBothShopPagesWithAFreeDefaultAndRisingVipThresholds) {
  std::vector<engine::DataError> errors;
  const std::optional<SkinCatalog> catalog = SkinCatalog::Load(kShippedFile, errors);
  ASSERT_TRUE(catalog) << engine::JoinErrors(errors);

  int classic = 0;
  int freeOnStart = 0;
  std::vector<int> thresholds;
  // Patterns are counted by pointer. Skins without a pattern add the same null entry, so the nine
  // asked for below are that null and eight different tiles.
  std::set<const engine::Texture2D*> patterns;
  for (const Skin* skin : catalog->skins()) {
    SCOPED_TRACE(skin->id);
    const auto* hand = dynamic_cast<const SkinHand*>(skin);
    // An ASSERT leaves the test at once, which matters here because the lines after it dereference
    // the pointer just checked.
    ASSERT_NE(hand, nullptr);
    ASSERT_NE(hand->handMaterial, nullptr);
    patterns.insert(hand->handMaterial->pattern.get());
    ASSERT_NE(skin->preview, nullptr);
    ASSERT_NE(skin->preview->texture(), nullptr);
    // The skin's dynamic type decides which group it counts in. Thresholds are gathered in catalog
    // order, so the sorted check below is a check on the order of the list itself.
    if (const auto* vip = dynamic_cast<const SkinHandVIP*>(skin)) thresholds.push_back(vip->starsToUnlock);
    if (const auto* free = dynamic_cast<const SkinHandClassic*>(skin)) {
      ++classic;
      freeOnStart += free->unlockedOnStart ? 1 : 0;
    }
  }
  EXPECT_GE(classic, 8);
  EXPECT_GE(freeOnStart, 1);
  EXPECT_LT(freeOnStart, classic) << "the shop's lottery needs locked classic skins";
  ASSERT_GE(thresholds.size(), 4u);
  // is_sorted lets equal neighbours through: 5, 10, 10 would pass here. The set on the next line
  // drops the repeat, and its size of 2 against 3 catches it.
  EXPECT_TRUE(std::is_sorted(thresholds.begin(), thresholds.end()));
  EXPECT_EQ(std::set<int>(thresholds.begin(), thresholds.end()).size(), thresholds.size()) << "thresholds rise";
  EXPECT_GE(patterns.size(), 9u) << "plain skins, and eight patterns at least";
  EXPECT_EQ(catalog->defaultSkin().id, "default");
  EXPECT_EQ(catalog->defaultSkin().pool, SkinHand::POOL_CLASSIC);
}

// A file of one default skin and `extra`, whose first skin is skins[1].
std::string FileWith(const std::string& extra, const std::string& defaultId = "plain") {
  // A non-empty `extra` brings its own comma and an empty one leaves a list of one skin, so the
  // text stays valid JSON either way. The plain skin's colour is read back in the last test.
  return R"({"defaultSkin": ")" + defaultId + R"(", "skins": [
    {"id": "plain", "pool": "Classic", "unlockedOnStart": true, "color": [1, 0.8, 0.7, 1]})" +
         (extra.empty() ? "" : ",\n    " + extra) + "]}";
}

// One refused file. `expected` is matched as a substring right after the file's path, so a short
// entry such as "skins[1].color: " pins the field and leaves the wording of the message open.
struct BrokenSkins {
  const char* name;
  std::string text;
  std::string expected;  // "field: message"
};

// gtest finds this by argument-dependent lookup and prints the case's name in place of the
// struct's contents.
void PrintTo(const BrokenSkins& broken, std::ostream* out) { *out << broken.name; }

// The plain skin takes index 0, which is why the faulty entry is reported as skins[1]. The last
// case writes its own text, since FileWith cannot make an empty list.
const BrokenSkins kBrokenSkins[] = {
    {"UnknownPool", FileWith(R"({"id": "a", "pool": "Gold", "color": [1, 1, 1, 1]})"),
     R"(skins[1].pool: expected "Classic" or "VIP", found "Gold")"},
    {"VipWithoutThreshold", FileWith(R"({"id": "a", "pool": "VIP", "color": [1, 1, 1, 1]})"),
     "skins[1].starsToUnlock: "},
    {"VipAtNoStars", FileWith(R"({"id": "a", "pool": "VIP", "starsToUnlock": 0, "color": [1, 1, 1, 1]})"),
     "skins[1].starsToUnlock: expected at least 1, found 0"},
    {"VipFreeOnStart",
     FileWith(R"({"id": "a", "pool": "VIP", "starsToUnlock": 5, "unlockedOnStart": true, "color": [1, 1, 1, 1]})"),
     "skins[1].unlockedOnStart"},
    {"SecondSkinOfOneId", FileWith(R"({"id": "plain", "pool": "Classic", "color": [1, 1, 1, 1]})"),
     R"(skins[1].id: "plain" is the id of an earlier skin too)"},
    {"IdThatLeavesTheStoredKey", FileWith(R"({"id": "a'; --", "pool": "Classic", "color": [1, 1, 1, 1]})"),
     "skins[1].id: expected 1 to 64 letters, digits, '-' or '_'"},
    {"NoColour", FileWith(R"({"id": "a", "pool": "Classic"})"), "skins[1].color: "},
    {"UnknownPattern",
     FileWith(R"({"id": "a", "pool": "Classic", "color": [1, 1, 1, 1], "pattern": {"kind": "paisley"}})"),
     R"(skins[1].pattern.kind: expected one of "plain", "stripes")"},
    {"TileOfAMicron",
     FileWith(
         R"({"id": "a", "pool": "Classic", "color": [1, 1, 1, 1], "pattern": {"kind": "dots", "tile": 0.000001}})"),
     "skins[1].pattern.tile: expected a number from 0.005 to 1"},
    {"TwoToneWithATile",
     FileWith(
         R"({"id": "a", "pool": "Classic", "color": [1, 1, 1, 1], "pattern": {"kind": "twoTone", "tile": 0.1}})"),
     "skins[1].pattern.tile"},
    {"SheenPastOne", FileWith(R"({"id": "a", "pool": "Classic", "color": [1, 1, 1, 1], "sheen": 2})"),
     "skins[1].sheen: expected a number from 0 to 1"},
    {"DefaultOfNoSkin", FileWith("", "gone"), R"(defaultSkin: "gone" is the id of no skin in "skins")"},
    {"NoSkins", R"({"defaultSkin": "plain", "skins": []})", "skins: expected at least one skin, found none"},
};

class BrokenSkinsTest : public ::testing::TestWithParam<BrokenSkins> {};

TEST_P(BrokenSkinsTest, AreRefusedByTheFileAndField) {
  const engine::testing::TemporaryFolder folder;
  const fs::path file = folder / "skins.json";
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before Load opens it.
  std::ofstream(file) << GetParam().text;
  std::vector<engine::DataError> errors;
  EXPECT_FALSE(SkinCatalog::Load(file, errors));
  const std::string report = engine::JoinErrors(errors);
  // The path is part of the text looked for, so a report that names the right field without the
  // file fails too.
  const std::string expected = file.string() + ": " + GetParam().expected;
  EXPECT_NE(report.find(expected), std::string::npos) << "expected the line\n" << expected << "\nin\n" << report;
}

// gtest builds the full test name from this string, so the names in the table must be unique and
// hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, BrokenSkinsTest, ::testing::ValuesIn(kBrokenSkins),
                         [](const auto& instance) { return std::string(instance.param.name); });

TEST(SkinCatalogTest, APatternedSkinWearsItsTileUntintedAndAPlainOneItsColour) {
  const engine::testing::TemporaryFolder folder;
  const fs::path file = folder / "skins.json";
  std::ofstream(file) << FileWith(
      R"({"id": "zebra", "pool": "Classic", "color": [0, 0, 0, 1],
          "pattern": {"kind": "stripes", "accent": [1, 1, 1, 1], "tile": 0.05}, "sheen": 0.5})");
  std::vector<engine::DataError> errors;
  const std::optional<SkinCatalog> catalog = SkinCatalog::Load(file, errors);
  ASSERT_TRUE(catalog) << engine::JoinErrors(errors);
  const auto* plain = dynamic_cast<const SkinHand*>(catalog->skins()[0]);
  const auto* zebra = dynamic_cast<const SkinHand*>(catalog->skins()[1]);
  EXPECT_EQ(plain->handMaterial->pattern, nullptr);
  EXPECT_EQ(plain->handMaterial->color, (engine::Color{1.0f, 0.8f, 0.7f, 1.0f}));
  ASSERT_NE(zebra->handMaterial->pattern, nullptr);
  // The file gives zebra a black colour, yet the material comes back white; the black and the
  // white accent belong to the painted tile.
  EXPECT_EQ(zebra->handMaterial->color, engine::Color::white) << "the tile holds the colours";
  EXPECT_FLOAT_EQ(zebra->handMaterial->patternTile, 0.05f);
  EXPECT_FLOAT_EQ(zebra->handMaterial->sheen, 0.5f);
  EXPECT_EQ(zebra->pool, SkinHand::POOL_CLASSIC);
  EXPECT_EQ(zebra->category, SkinHand::CATEGORY);
}

}  // namespace
}  // namespace game
