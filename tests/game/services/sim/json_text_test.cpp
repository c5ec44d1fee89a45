// JsonText keeps any text one valid JSON string on one line: what JSON must
// escape is escaped, UTF-8 passes through, and broken UTF-8 becomes U+FFFD.
#include "game/services/sim/json_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/json_reader.h"

namespace game::sim {
namespace {

// One table drives both tests: the first compares JsonText's result byte for byte with json, which
// includes the surrounding quotes, and the second parses that result with the engine's own reader.
// A row added to the table is therefore checked both ways. The name serves as the label of a
// failure.
struct Case {
  const char* name;
  std::string text;
  std::string json;
};

// Broken input gets one replacement for each rejected byte, not one for each sequence: the cut e2
// 82 gives two, the three-byte surrogate three. The control character row passes its length, 3,
// because its last character is a NUL that would otherwise end the string.
const std::vector<Case> kCases = {
    {"plain", "Farm", R"("Farm")"},
    {"empty", "", R"("")"},
    {"quote", "say \"hi\"", R"("say \"hi\"")"},
    {"backslash", "a\\b", R"("a\\b")"},
    {"newline and return", "a\nb\rc", R"("a\nb\rc")"},
    {"tab, backspace, form feed", "\t\b\f", R"("\t\b\f")"},
    {"other control characters", std::string("\x01\x1f\0", 3), R"("\u0001\u001f\u0000")"},
    {"delete is printable to JSON", "\x7f", "\"\x7f\""},
    {"two-byte UTF-8", "Caf\xc3\xa9", "\"Caf\xc3\xa9\""},
    {"four-byte UTF-8", "\xf0\x9f\x90\xa6", "\"\xf0\x9f\x90\xa6\""},
    {"a lone continuation byte", "a\x80z", R"("a\ufffdz")"},
    {"a cut sequence at the end", "a\xe2\x82", R"("a\ufffd\ufffd")"},
    {"an overlong form", "\xc0\xaf", R"("\ufffd\ufffd")"},
    {"a surrogate", "\xed\xa0\x80", R"("\ufffd\ufffd\ufffd")"},
    {"beyond U+10FFFF", "\xf4\x90\x80\x80", R"("\ufffd\ufffd\ufffd\ufffd")"},
};

TEST(JsonTextTest, EscapesWhatJsonMustAndReplacesBrokenUtf8) {
  for (const Case& c : kCases) EXPECT_EQ(JsonText(c.text), c.json) << c.name;
}

TEST(JsonTextTest, EveryResultReadsBackAsOneLineOfJson) {
  for (const Case& c : kCases) {
    const std::string json = JsonText(c.text);
    EXPECT_EQ(json.find('\n'), std::string::npos) << c.name;
    std::vector<engine::DataError> errors;
    const auto document = engine::JsonReader::Parse("{\"text\":" + json + "}", "line", errors);
    ASSERT_TRUE(document) << c.name;
    const auto text = document->ReadString("text", engine::FieldPresence::Required);
    EXPECT_TRUE(text) << c.name;
    // A replaced byte cannot be recovered, so rows that expect a replacement need only parse; the
    // others must read back as the very text that went in.
    if (c.json.find("ufffd") == std::string::npos) {
      EXPECT_EQ(text, c.text) << c.name;
    }
  }
}

}  // namespace
}  // namespace game::sim
