// The JSON reader on what no author means to write: numbers too large for a
// double or a float, whole numbers past an int, values outside a read's
// range, documents nested without end, and folders or missing files where a
// document belongs. Each is one named error and never an exception.
#include "engine/data/json_reader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/temporary_folder.h"

namespace engine {
namespace {

using Read = std::function<void(const JsonReader&)>;

// One row of the table below: a text, the reads made on it and the error they must give. The name
// becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
struct BadDocument {
  const char* name;
  std::string text;
  Read read;           // what a loader asks of the document
  DataError expected;  // its message need only be contained in the one reported
};

// GoogleTest finds this by its name and the argument's type, and prints the row's name where it
// would otherwise dump the struct's raw bytes.
void PrintTo(const BadDocument& bad, std::ostream* out) { *out << bad.name; }

// Builds the read now and runs it later, once the document has been parsed. The closure copies the
// key's pointer and not its text, so the key must outlive the table, as string literals do.
Read Number(const char* key, NumberRange range = {}) {
  return [=](const JsonReader& json) { json.ReadNumber(key, FieldPresence::Required, range); };
}
Read Point(const char* key, NumberRange range = {}) {
  return [=](const JsonReader& json) { json.ReadVector3(key, FieldPresence::Required, range); };
}
Read Integer(const char* key) {
  return [=](const JsonReader& json) { json.ReadInteger(key, FieldPresence::Required); };
}
// For documents that must fail in the parse itself, before a field could be asked for.
Read NothingAsked() {
  return [](const JsonReader&) {};
}

constexpr NumberRange kMetres{-5.0f, 5.0f};

// The second string of each expected error is the path of the field, empty when the document as a
// whole is at fault. The numbers sit just past different limits: 1e400 is beyond a double (about
// 1.8e308), 1e39 fits a double but not a float (about 3.4e38), and 2147483648 is one more than the
// largest 32-bit int.
const BadDocument kBadDocuments[] = {
    {"NumberTooLargeForADouble", R"({"speed": 1e400})", Number("speed"),
     {"f.json", "speed", "expected a number, found a number out of range"}},
    {"NegativeNumberTooLargeForADouble", R"({"speed": -1e400})", Number("speed"),
     {"f.json", "speed", "expected a number, found a number out of range"}},
    {"WholeNumberOfFourHundredDigits", R"({"speed": 1)" + std::string(400, '0') + "}", Number("speed"),
     {"f.json", "speed", "expected a number, found a number out of range"}},
    {"NumberTooLargeForAFloat", R"({"speed": 1e39})", Number("speed"),
     {"f.json", "speed", "expected a number, found a number out of range"}},
    {"NumberTooLargeDeepDown", R"({"a": {"b": [{"speed": 1e400}]}})",
     [](const JsonReader& json) {
       // The objects around the bad number must still read as usual, or the descent would never
       // reach it. The path in the error is put together on the way down: a, then b[0], then
       // speed.
       const auto a = json.ReadObject("a", FieldPresence::Required);
       const auto b = a->ReadObjectList("b", FieldPresence::Required);
       (*b)[0].ReadNumber("speed", FieldPresence::Required);
     },
     {"f.json", "a.b[0].speed", "expected a number, found a number out of range"}},
    {"NumberTooLargeInsideAPoint", R"({"at": [0, 1e400, 0]})", Point("at"),
     {"f.json", "at", "expected three numbers [x, y, z], found a number out of range at [1]"}},
    {"NumberTooLargeAsTheWholeDocument", "1e400", NothingAsked(),
     {"f.json", "", "expected a JSON object {...}, found a number out of range"}},
    {"NumberTooLargeInAFieldNobodyReads", R"({"speed": 1, "spede": 1e400})", Number("speed"),
     {"f.json", "spede", "unknown field; expected one of: speed"}},
    {"IntegerPastTheUnsignedRangeOfTheLibrary", R"({"count": 18446744073709551615})", Integer("count"),
     {"f.json", "count", "expected a whole number, found the number 18446744073709551615"}},
    {"IntegerPastAnInt", R"({"count": 2147483648})", Integer("count"),
     {"f.json", "count", "expected a whole number, found the number 2147483648"}},
    {"PointFarOutsideItsRange", R"({"at": [0, 1e30, 0]})", Point("at", kMetres),
     {"f.json", "at", "expected three numbers [x, y, z] from -5 to 5, found the array [0,1e+30,0]"}},
    {"NumberOutsideItsRange", R"({"scale": 0})", Number("scale", {0.001f, 100.0f}),
     {"f.json", "scale", "expected a number from 0.001 to 100, found the number 0"}},
    {"NestedWithoutEnd", std::string(100000, '[') + std::string(100000, ']'), NothingAsked(),
     {"f.json", "", "malformed JSON: arrays and objects nest 100000 deep, more than the 100 levels"}},
    {"CutShort", R"({"speed": )", Number("speed"), {"f.json", "", "malformed JSON: parse error at line 1"}},
};

class BadDocumentTest : public ::testing::TestWithParam<BadDocument> {};

TEST_P(BadDocumentTest, IsOneNamedErrorAndNeverAnException) {
  std::vector<DataError> errors;
  // An error may come from the parse, which then returns no reader and skips the block, or from
  // the reads inside it. Both end up in the same list, so the checks below need not know which it
  // was.
  EXPECT_NO_THROW({
    if (const std::optional<JsonReader> json = JsonReader::Parse(GetParam().text, "f.json", errors)) {
      GetParam().read(*json);
      // Comes after the reads because they are what makes a field known: the row with "spede"
      // expects "speed" to be offered as the one name that was asked for.
      json->ReportUnknownFields();
    }
  });
  const DataError& expected = GetParam().expected;
  // Stops the test here when nothing was reported, since the lines below index the first error.
  ASSERT_FALSE(errors.empty());
  EXPECT_EQ(errors[0].file, expected.file);
  EXPECT_EQ(errors[0].field, expected.field);
  EXPECT_NE(errors[0].message.find(expected.message), std::string::npos) << JoinErrors(errors);
}

// Names each case after its row, so a failing one can be picked out and run alone by name.
INSTANTIATE_TEST_SUITE_P(Cases, BadDocumentTest, ::testing::ValuesIn(kBadDocuments),
                         [](const auto& instance) { return std::string(instance.param.name); });

TEST(JsonReaderTest, ANumberWrittenInAStringIsLeftAsTheAuthorWroteIt) {
  std::vector<DataError> errors;
  // The escaped quote is the trap: code that took it for the end of the string would meet the
  // second 1e400 as a bare number and report it.
  const auto json = JsonReader::Parse(R"({"name": "1e400 \" 1e400", "speed": 2})", "f.json", errors);
  ASSERT_TRUE(json.has_value()) << JoinErrors(errors);
  EXPECT_EQ(json->ReadString("name", FieldPresence::Required), "1e400 \" 1e400");
  EXPECT_EQ(json->ReadNumber("speed", FieldPresence::Required), 2.0f);
  EXPECT_TRUE(errors.empty()) << JoinErrors(errors);
}

TEST(JsonReaderTest, ANumberTooSmallForADoubleReadsAsZero) {
  std::vector<DataError> errors;
  // The smallest double above zero is about 4.9e-324, so 1e-400 rounds to 0. Unlike a number too
  // large, that is accepted as a value and not reported.
  const auto json = JsonReader::Parse(R"({"speed": 1e-400})", "f.json", errors);
  ASSERT_TRUE(json.has_value()) << JoinErrors(errors);
  EXPECT_EQ(json->ReadNumber("speed", FieldPresence::Required), 0.0f);
}

// What stands where a document's file belongs, and the one error it gives.
struct BadFile {
  const char* name;
  // Given a path inside a fresh folder where nothing stands yet; doing nothing is therefore how a
  // row gets a missing file.
  std::function<void(const std::filesystem::path&)> place;
  std::string expected;
};

void PrintTo(const BadFile& bad, std::ostream* out) { *out << bad.name; }

// These messages are compared whole, unlike those of the documents above, so a change of wording
// in the reader has to be made here too.
const BadFile kBadFiles[] = {
    {"NoSuchFile", [](const std::filesystem::path&) {}, "cannot read the file: there is no such file"},
    {"AFolder", [](const std::filesystem::path& file) { std::filesystem::create_directory(file); },
     "cannot read the file: it is a folder"},
    {"AFolderOfDocuments",
     [](const std::filesystem::path& file) {
       std::filesystem::create_directory(file);
       // The stream is a temporary that closes at the end of the statement, so the inner file is
       // written out before the reader looks at the folder.
       std::ofstream(file / "inner.json") << "{}";
     },
     "cannot read the file: it is a folder"},
    {"LargerThanAnyFileTheGameReads",
     [](const std::filesystem::path& file) {
       // Creates an empty file and closes it at once, as resize_file needs one that exists. The
       // braces matter: with parentheses the line would declare a variable called file.
       std::ofstream{file};
       // 256u << 20 is 268435456 bytes, exactly 256 MB, so this file is one byte past the limit,
       // and 268435457 is the count the message must give.
       std::filesystem::resize_file(file, (256u << 20) + 1);  // sparse: it takes no room on the disk
     },
     "cannot read the file: it holds 268435457 bytes, more than the 256 MB a file the game reads may have"},
};

class BadFileTest : public ::testing::TestWithParam<BadFile> {};

TEST_P(BadFileTest, IsOneNamedErrorAndNeverAnException) {
  const testing::TemporaryFolder folder;
  GetParam().place(folder / "game.json");
  std::vector<DataError> errors;
  std::optional<JsonReader> json;
  // The first path is the one opened and the second the name to report, so the error shows the
  // game's own path and not that of the temporary folder.
  EXPECT_NO_THROW(json = JsonReader::ParseFile(folder / "game.json", "scenes/game.json", errors));
  EXPECT_FALSE(json.has_value());
  // Comparing the whole list also proves that there is exactly one error.
  EXPECT_EQ(errors, (std::vector<DataError>{{"scenes/game.json", "", GetParam().expected}}));
}

INSTANTIATE_TEST_SUITE_P(Cases, BadFileTest, ::testing::ValuesIn(kBadFiles),
                         [](const auto& instance) { return std::string(instance.param.name); });

}  // namespace
}  // namespace engine
