// The scene's own settings files broken as a hand edit or a bad copy breaks
// them: each fault stops the scene's assets from loading with the file, the
// field and what was expected, the message the game exits with, and never
// with an exception.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>

#include "game/scenes/game_scene_assets.h"
#include "tests/support/temporary_folder.h"

namespace game::scenes {
namespace {

namespace fs = std::filesystem;

// A copy of the shipped game.json, shadow.json, services.json and skins.json to break.
class ScenesFolder {
 public:
  // Each case breaks its own copies, so the shipped files stay as they are. The copy_file used
  // here throws when a source is missing, which fails the case before anything is broken.
  ScenesFolder() {
    const fs::path shipped = fs::path(KAGEE_SHADOW_SETUP).parent_path();
    for (const char* file : {"game.json", "shadow.json", "services.json", "skins.json"}) fs::copy_file(shipped / file, folder_ / file);
  }

  fs::path path() const { return folder_.path(); }

  // Replaces the one occurrence of `from` in `file` by `to`.
  void Replace(const std::string& file, const std::string& from, const std::string& to) {
    // Read and written in binary, so that every byte outside the replaced text stays as shipped.
    std::ifstream in(folder_ / file, std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::size_t at = text.find(from);
    // The second search starts one past the first hit, so a repeat counts even where it overlaps.
    // Finding none or two records a failure and leaves the file unbroken; ADD_FAILURE does not
    // stop the case, which goes on to load the unchanged copy.
    if (at == std::string::npos || text.find(from, at + 1) != std::string::npos) {
      ADD_FAILURE() << "expected exactly one \"" << from << "\" in " << file;
      return;
    }
    // The whole text is already in memory when opening the stream empties the file. The temporary
    // stream closes at the end of this statement, so the new text is on disk before the loader
    // reads it.
    std::ofstream(folder_ / file, std::ios::binary) << text.replace(at, from.size(), to);
  }
  // `file` made a folder, as a bad copy or unpacking leaves it.
  void MakeFolder(const std::string& file) {
    // The file has to go first: a folder cannot be created under a name that a regular file holds.
    fs::remove(folder_ / file);
    // Creates both levels at once, leaving a folder that is not empty.
    fs::create_directories(folder_ / file / "inner");
  }

 private:
  engine::testing::TemporaryFolder folder_;
};

struct BrokenSceneSettings {
  const char* name;
  // Runs in the test body on that case's fresh copy, not when the table is built.
  std::function<void(ScenesFolder&)> breakIt;
  std::string file;      // relative to the scenes folder
  // Looked for as part of the error text, so it may stop early, as the cameraRotation row does
  // before the value found.
  std::string expected;  // "field: message", or just the message for the whole file
};

// GoogleTest finds this by its parameter type and prints the case's name in place of the struct's
// raw bytes.
void PrintTo(const BrokenSceneSettings& broken, std::ostream* out) { *out << broken.name; }

// The text a row replaces must occur exactly once in its file, hence the key beside most values.
// 1e400 is well-formed JSON but above a double's largest value, about 1.8e308, so it is reported
// as out of range; 1e30 and 1e20 fit a double and break only the field's own limits. Some rows
// break a relation between two fields: farDistance 0.01 lies within its own file's snapThreshold
// of 0.016.
const BrokenSceneSettings kBrokenSceneSettings[] = {
    {"GameSettingsAreAFolder", [](ScenesFolder& s) { s.MakeFolder("game.json"); }, "game.json",
     "cannot read the file: it is a folder"},
    {"ShadowSettingsAreAFolder", [](ScenesFolder& s) { s.MakeFolder("shadow.json"); }, "shadow.json",
     "cannot read the file: it is a folder"},
    {"ServiceSettingsAreAFolder", [](ScenesFolder& s) { s.MakeFolder("services.json"); }, "services.json",
     "cannot read the file: it is a folder"},
    {"SkinsAreAFolder", [](ScenesFolder& s) { s.MakeFolder("skins.json"); }, "skins.json",
     "cannot read the file: it is a folder"},
    {"DefaultSkinRemoved",
     [](ScenesFolder& s) { s.Replace("skins.json", "\"defaultSkin\": \"default\"", "\"defaultSkin\": \"bare\""); },
     "skins.json", "defaultSkin: \"bare\" is the id of no skin in \"skins\""},
    {"SnapThresholdTooLargeForADouble",
     [](ScenesFolder& s) { s.Replace("game.json", "\"snapThreshold\": 0.016", "\"snapThreshold\": 1e400"); },
     "game.json", "snapThreshold: expected a number from 0 to 1, found a number out of range"},
    {"HintPriceFallingFromTheStepBefore",
     [](ScenesFolder& s) { s.Replace("game.json", "\"ringPrice\": 40", "\"ringPrice\": 10"); }, "game.json",
     "hints.ringPrice: expected a price of at least 21 coins, found 10"},
    {"SnapThresholdAcrossTheRoom",
     [](ScenesFolder& s) { s.Replace("game.json", "\"snapThreshold\": 0.016", "\"snapThreshold\": 30"); },
     "game.json", "snapThreshold: expected a number from 0 to 1, found the number 30"},
    {"PaletteColourNotHexadecimal",
     [](ScenesFolder& s) { s.Replace("game.json", "\"CC79A7\"", "\"CC79G7\""); }, "game.json",
     "circles.highContrastPalette[3]: expected a colour of six hexadecimal digits \"RRGGBB\", found \"CC79G7\""},
    {"GuideFallingAsItNears",
     [](ScenesFolder& s) { s.Replace("game.json", "\"highHertz\": 660.0", "\"highHertz\": 200.0"); }, "game.json",
     "guide.highHertz: expected a pitch above lowHertz (220), found 200"},
    {"GuideLowestWithinSnappingDistance",
     [](ScenesFolder& s) { s.Replace("game.json", "\"farDistance\": 0.12", "\"farDistance\": 0.01"); }, "game.json",
     "guide.farDistance: expected a distance beyond snapThreshold (0.016), found 0.01"},
    {"GuideRampThatClicks",
     [](ScenesFolder& s) { s.Replace("game.json", "\"rampSeconds\": 0.04", "\"rampSeconds\": 0.0"); }, "game.json",
     "guide.rampSeconds: expected a number from 0.01 to 0.5, found the number 0"},
    {"AdsAppKeyOfAnotherForm",
     [](ScenesFolder& s) { s.Replace("game.json", "\"android\": \"6b61676565616e64\"", "\"android\": \"Se-cr\""); },
     "game.json", "adsAppKeys.android: expected 8 to 32 lower-case letters and digits, found 5 characters"},
    {"WallTooFarForADouble", [](ScenesFolder& s) { s.Replace("shadow.json", "\"wallZ\": -1.0", "\"wallZ\": -1e400"); },
     "shadow.json", "wallZ: expected a number from -5 to 5, found a number out of range"},
    {"LightFarFromTheRig",
     [](ScenesFolder& s) { s.Replace("shadow.json", "[0.0, 0.06, 0.8]", "[0.0, 0.06, 1e30]"); }, "shadow.json",
     "lightPosition: expected three numbers [x, y, z] from -5 to 5, found the array [0.0,0.06,1e+30]"},
    {"CameraTurnedPastTwoTurns",
     [](ScenesFolder& s) { s.Replace("shadow.json", "[0.0, 180.0, 0.0]", "[0.0, 1e20, 0.0]"); }, "shadow.json",
     "cameraRotation: expected three numbers [x, y, z] from -720 to 720"},
};

class BrokenSceneSettingsTest : public ::testing::TestWithParam<BrokenSceneSettings> {};

TEST_P(BrokenSceneSettingsTest, StopsTheSceneWithTheFileFieldAndExpectation) {
  ScenesFolder scenes;
  GetParam().breakIt(scenes);
  std::string error;
  std::unique_ptr<GameSceneAssets> assets;
  // The second path names a folder that ScenesFolder never creates. Should the load throw, assets
  // stays null and this line alone reports it.
  EXPECT_NO_THROW(assets = GameSceneAssets::Load({scenes.path(), scenes.path() / "no-content"}, error));
  EXPECT_EQ(assets, nullptr);
  // The row "snapThreshold" set to 30 gives the scenes folder's path, then "/game.json:
  // snapThreshold: expected a number from 0 to 1, found the number 30". generic_string writes the
  // path with forward slashes on every platform.
  const std::string expected = (scenes.path() / GetParam().file).generic_string() + ": " + GetParam().expected;
  // A search rather than an equality, so the error may hold other lines as well.
  EXPECT_NE(error.find(expected), std::string::npos) << "expected the line\n" << expected << "\nin\n" << error;
}

// The row's name becomes the end of the test's name, so names must be unique and use only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, BrokenSceneSettingsTest, ::testing::ValuesIn(kBrokenSceneSettings),
                         [](const auto& instance) { return std::string(instance.param.name); });

}  // namespace
}  // namespace game::scenes
