// The attribution key in the scene's settings: one of the wrong form is
// refused by name, and the error tells what is wrong without repeating it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/scenes/game_scene_settings.h"

namespace game::scenes {
namespace {

namespace fs = std::filesystem;

// Makes copies of the game's own settings file that differ in the key alone, loads each one and
// checks the result and the error text. Since nothing else changes, a single reported error can be
// put down to the key.
const fs::path kGameSettings = fs::path(KAGEE_SHADOW_SETUP).parent_path() / "game.json";

std::string WithKey(const std::string& key) {
  std::ifstream stream(kGameSettings);
  std::stringstream text;
  text << stream.rdbuf();
  std::string json = text.str();
  const std::string field = "\"attributionApiKey\": \"";
  // The field must be in the file with exactly this spelling and spacing, because the search
  // result is used as an offset without a check.
  const std::size_t start = json.find(field) + field.size();
  json.replace(start, json.find('"', start) - start, key);
  return json;
}

TEST(AttributionKeySettingTest, RefusesAKeyOfAnotherFormByNameWithoutRepeatingIt) {
  // The process id keeps test processes running side by side from writing to the same file.
  const fs::path file = fs::temp_directory_path() / ("kagee_key_" + std::to_string(::getpid()) + ".json");
  // The first key is too short at 11 characters; the others have the full 32 but break the
  // alphabet, one with small letters and one with hyphens.
  const std::vector<std::string> badKeys = {"SHORTSECRET", "lowercasesecretlowercasesecret00",
                                            "SECRET-SECRET-SECRET-SECRET-SECR"};
  for (const std::string& key : badKeys) {
    // The temporary stream closes at the end of this statement, so the whole text is on disk
    // before Load reads it.
    std::ofstream(file) << WithKey(key);
    std::vector<engine::DataError> errors;
    EXPECT_FALSE(GameSceneSettings::Load(file, errors)) << key;
    ASSERT_EQ(errors.size(), 1u) << key;
    const std::string told = errors[0].ToString();
    EXPECT_NE(told.find("attributionApiKey"), std::string::npos) << told;
    EXPECT_NE(told.find("32 capital letters and digits"), std::string::npos) << told;
    EXPECT_EQ(told.find(key.substr(0, 6)), std::string::npos) << told;
  }
  // 26 capitals and 6 digits make exactly 32 characters, so the form itself is accepted.
  std::ofstream(file) << WithKey("ABCDEFGHIJKLMNOPQRSTUVWXYZ012345");
  std::vector<engine::DataError> errors;
  const auto settings = GameSceneSettings::Load(file, errors);
  ASSERT_TRUE(settings);
  EXPECT_EQ(settings->attributionApiKey, "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345");
  fs::remove(file);
}

}  // namespace
}  // namespace game::scenes
