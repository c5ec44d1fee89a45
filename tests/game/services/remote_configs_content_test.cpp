// The remote configs' content string read into keys and values, whatever the
// service sends: short content, pieces without '=', quotes, repeated keys.
#include "game/services/remote_configs_content.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace game {
namespace {

// Feeds RemoteConfigsContent::Parse a table of content strings and compares its three outputs for
// each: the inner text, the map of keys and values, and the pieces it had to leave out. Each row
// carries a name that is printed on a mismatch. The rows cover well-formed content as well as
// input too short to have an inside.
struct Case {
  const char* name;
  std::string content;
  std::string stringValue;
  std::map<std::string, std::string> values;
  std::vector<std::string> ignored = {};
};

// For "{a=1;lonely;b=2}" the first and last characters go, the rest is split at ';', and each
// piece at '='. That gives a=1 and b=2, while "lonely" has no '=' and is ignored. Empty pieces are
// dropped without being listed, and ignored pieces keep their quotes.
TEST(RemoteConfigsContentTest, ReadsTheKeysAndValuesOfAnyContent) {
  const std::vector<Case> cases = {
      {"the service's form", "{AdsInterval=45; AB_BG=Textures;}", "AdsInterval=45; AB_BG=Textures;",
       {{"AdsInterval", "45"}, {"AB_BG", "Textures"}}},
      {"every key and value quoted", R"({"AdsInterval"="45"; "AB_BG"="Textures";})",
       R"("AdsInterval"="45"; "AB_BG"="Textures";)", {{"AdsInterval", "45"}, {"AB_BG", "Textures"}}},
      {"only the brackets", "{}", "", {}},
      {"nothing at all", "", "", {}},
      {"one character", "{", "", {}},
      {"two characters, not brackets", "ab", "", {}},
      {"white space around everything", "{  a = 1 ;\tb\n=\n2  }", "a = 1 ;\tb\n=\n2", {{"a", "1"}, {"b", "2"}}},
      {"no trailing ';'", "{a=1;b=2}", "a=1;b=2", {{"a", "1"}, {"b", "2"}}},
      {"empty pieces", "{;;a=1;; ;}", ";;a=1;; ;", {{"a", "1"}}},
      {"a piece without '='", "{a=1;lonely;b=2}", "a=1;lonely;b=2", {{"a", "1"}, {"b", "2"}}, {"lonely"}},
      {"an empty key", "{=5;\"\"=6;a=1}", "=5;\"\"=6;a=1", {{"a", "1"}}, {"=5", "\"\"=6"}},
      {"an empty value", "{a=;b=\"\"}", "a=;b=\"\"", {{"a", ""}, {"b", ""}}},
      {"a repeated key: the last wins", "{a=1;b=2;a=3}", "a=1;b=2;a=3", {{"a", "3"}, {"b", "2"}}},
      {"a second '=': the second part is the value", "{a=1=2}", "a=1=2", {{"a", "1"}}},
      {"brackets are the first and last characters, whatever they are", "xa=1y", "a=1", {{"a", "1"}}},
  };
  for (const Case& c : cases) {
    const RemoteConfigsContent parsed = RemoteConfigsContent::Parse(c.content);
    EXPECT_EQ(parsed.stringValue, c.stringValue) << c.name;
    EXPECT_EQ(parsed.values, c.values) << c.name;
    EXPECT_EQ(parsed.ignoredPieces, c.ignored) << c.name;
  }
}

}  // namespace
}  // namespace game
