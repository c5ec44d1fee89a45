/*
 * Checks the typed reads of the settings store, its deletes, and the moment at which a change
 * reaches the file. The store is reached through static calls, so the tests share one: the fixture
 * resets it before and after each test and counts the error lines logged in between. Tests about
 * the disk open a file in a temporary folder, change values, commit them through Save,
 * CommitChanges or Close, and read them back through a new Open.
 */
#include "engine/settings/stored_settings.h"

#include "engine/log/log_capture.h"
#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

class StoredSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override { StoredSettings::Reset(); }
  // The reset comes before the count, so an error logged by the reset is counted too. An
  // unexpected error line fails the test here even if its own checks passed.
  void TearDown() override {
    StoredSettings::Reset();
    EXPECT_EQ(ErrorLines(), expectedErrorLines) << ::testing::PrintToString(capture.messages());
  }

  int ErrorLines() const {
    int count = 0;
    for (const log::Line& line : capture.lines()) count += line.level == log::Level::Error ? 1 : 0;
    return count;
  }

  // Commits, closes and opens the file again: what reads back came from disk.
  void Reopen() {
    StoredSettings::Close();
    StoredSettings::Open(file);
  }

  // Must stay above file, whose initialiser uses it: members are built in the order of their
  // declaration.
  testing::TemporaryFolder folder;
  const fs::path file = folder / "settings.db";
  LogCapture capture;
  // A test that provokes errors on purpose sets this to their number. Left at 0, a single error
  // line fails the test.
  int expectedErrorLines = 0;
};

// What the three getters return for "key" after a story of writes, before and
// after the store went to disk and back.
struct TypedReadCase {
  const char* story;
  std::function<void()> write;
  int expectedInt;
  float expectedFloat;
  std::string expectedString;
};

// None of the cases below stores one of these three defaults, so a getter that returns one has
// found no value of its type.
constexpr int kIntDefault = -1;
constexpr float kFloatDefault = -1.5f;
const std::string kStringDefault = "default";

// Each case reads the same key through all three getters. The one whose type was written last
// gives the value and the others give the caller's default, with no conversion: after SetInt of 7,
// GetFloat gives -1.5 and not 7.0.
TEST_F(StoredSettingsTest, ReadsGiveTheStoredValueOnlyForItsOwnType) {
  const float infinity = std::numeric_limits<float>::infinity();
  const std::vector<TypedReadCase> cases = {
      {"nothing stored", [] {}, kIntDefault, kFloatDefault, kStringDefault},
      {"an int", [] { StoredSettings::SetInt("key", 7); }, 7, kFloatDefault, kStringDefault},
      {"zero is a value, not an absence", [] { StoredSettings::SetInt("key", 0); }, 0,
       kFloatDefault, kStringDefault},
      {"the largest int", [] { StoredSettings::SetInt("key", INT_MAX); }, INT_MAX, kFloatDefault,
       kStringDefault},
      {"the smallest int", [] { StoredSettings::SetInt("key", INT_MIN); }, INT_MIN, kFloatDefault,
       kStringDefault},
      {"a float", [] { StoredSettings::SetFloat("key", 0.1f); }, kIntDefault, 0.1f, kStringDefault},
      {"a float with no fraction stays a float", [] { StoredSettings::SetFloat("key", 3.0f); },
       kIntDefault, 3.0f, kStringDefault},
      {"an infinite float", [=] { StoredSettings::SetFloat("key", infinity); }, kIntDefault,
       infinity, kStringDefault},
      {"a string", [] { StoredSettings::SetString("key", "seven"); }, kIntDefault, kFloatDefault,
       "seven"},
      {"a string of digits stays a string", [] { StoredSettings::SetString("key", "42"); },
       kIntDefault, kFloatDefault, "42"},
      {"an empty string is a value", [] { StoredSettings::SetString("key", ""); }, kIntDefault,
       kFloatDefault, ""},
      {"a string replaces an int",
       [] {
         StoredSettings::SetInt("key", 7);
         StoredSettings::SetString("key", "x");
       },
       kIntDefault, kFloatDefault, "x"},
      {"a float replaces a string",
       [] {
         StoredSettings::SetString("key", "x");
         StoredSettings::SetFloat("key", 2.5f);
       },
       kIntDefault, 2.5f, kStringDefault},
      {"an int replaces a float",
       [] {
         StoredSettings::SetFloat("key", 2.5f);
         StoredSettings::SetInt("key", 2);
       },
       2, kFloatDefault, kStringDefault},
      {"a deleted value",
       [] {
         StoredSettings::SetInt("key", 7);
         StoredSettings::DeleteKey("key");
       },
       kIntDefault, kFloatDefault, kStringDefault},
  };
  for (const TypedReadCase& c : cases) {
    SCOPED_TRACE(c.story);
    StoredSettings::Open(file);
    // The cases share one file and one key, so the value left by the case before has to go first.
    // Otherwise "nothing stored" would hold only at the top of the list.
    StoredSettings::DeleteAll();
    c.write();
    // The first pass reads what was just written and ends with a Reopen, so the second pass reads
    // the same key from disk.
    for (const char* const stage : {"in memory", "after a reopen"}) {
      SCOPED_TRACE(stage);
      EXPECT_EQ(StoredSettings::GetInt("key", kIntDefault), c.expectedInt);
      // Compared exactly, so a float such as 0.1f has to survive the trip to the file without any
      // rounding.
      EXPECT_EQ(StoredSettings::GetFloat("key", kFloatDefault), c.expectedFloat);
      EXPECT_EQ(StoredSettings::GetString("key", kStringDefault), c.expectedString);
      Reopen();
    }
  }
}

// No test step opens a store here or in the next test: after a Reset it can be read and written
// without a file.
TEST_F(StoredSettingsTest, GettersWithoutADefaultGiveZeroAndEmpty) {
  EXPECT_EQ(StoredSettings::GetInt("missing"), 0);
  EXPECT_EQ(StoredSettings::GetFloat("missing"), 0.0f);
  EXPECT_EQ(StoredSettings::GetString("missing"), "");
}

TEST_F(StoredSettingsTest, HasKeyFollowsSetsAndDeletesOfAnyType) {
  StoredSettings::SetInt("level", 3);
  StoredSettings::SetString("name", "Hana");
  EXPECT_TRUE(StoredSettings::HasKey("level"));
  EXPECT_TRUE(StoredSettings::HasKey("name"));
  EXPECT_FALSE(StoredSettings::HasKey("stars"));

  StoredSettings::DeleteKey("level");
  // Deleting a key that is not there is no error. The fixture would count an error line and fail
  // the test.
  StoredSettings::DeleteKey("never there");
  EXPECT_FALSE(StoredSettings::HasKey("level"));
  EXPECT_TRUE(StoredSettings::HasKey("name"));

  StoredSettings::DeleteAll();
  EXPECT_FALSE(StoredSettings::HasKey("name"));
}

TEST_F(StoredSettingsTest, DeletingACommittedKeyRemovesItFromTheFile) {
  StoredSettings::Open(file);
  StoredSettings::SetInt("kept", 1);
  StoredSettings::SetInt("deleted", 2);
  // Puts both keys into the file first, so that the delete has to remove a stored entry and not
  // just a pending write.
  StoredSettings::Save();

  StoredSettings::DeleteKey("deleted");
  Reopen();

  EXPECT_EQ(StoredSettings::GetInt("kept"), 1);
  EXPECT_FALSE(StoredSettings::HasKey("deleted"));
}

TEST_F(StoredSettingsTest, DeleteAllThenSetKeepsOnlyTheLaterKeys) {
  StoredSettings::Open(file);
  StoredSettings::SetInt("old", 1);
  StoredSettings::SetInt("both", 1);
  StoredSettings::Save();

  // The order of the changes matters up to the commit: "both" is in the file as 1, is cleared, and
  // is then set again. A clear applied after the pending writes would lose the 2 and the 3.
  StoredSettings::DeleteAll();
  StoredSettings::SetInt("both", 2);
  StoredSettings::SetInt("new", 3);
  Reopen();

  EXPECT_FALSE(StoredSettings::HasKey("old"));
  EXPECT_EQ(StoredSettings::GetInt("both"), 2);
  EXPECT_EQ(StoredSettings::GetInt("new"), 3);
}

TEST_F(StoredSettingsTest, SetAfterDeleteOfTheSameKeyIsWhatTheFileKeeps) {
  StoredSettings::Open(file);
  StoredSettings::SetInt("stars", 1);
  StoredSettings::Save();

  StoredSettings::DeleteKey("stars");
  StoredSettings::SetInt("stars", 5);
  StoredSettings::Save();
  // Set and deleted with no commit between, so this key must leave nothing in the file.
  StoredSettings::SetString("other", "x");
  StoredSettings::DeleteKey("other");
  Reopen();

  EXPECT_EQ(StoredSettings::GetInt("stars"), 5);
  EXPECT_FALSE(StoredSettings::HasKey("other"));
}

TEST_F(StoredSettingsTest, OnlyCommittedChangesReachTheFile) {
  StoredSettings::Open(file);
  StoredSettings::SetInt("level", 1);
  StoredSettings::CommitChanges();

  StoredSettings::SetInt("level", 2);
  StoredSettings::SetInt("uncommitted", 3);
  // Unlike Close, Reset drops the pending changes without writing them, so the file still holds
  // the 1 committed above.
  StoredSettings::Reset();  // as if the game died before the frame ended
  StoredSettings::Open(file);

  EXPECT_EQ(StoredSettings::GetInt("level"), 1);
  EXPECT_FALSE(StoredSettings::HasKey("uncommitted"));
}

TEST_F(StoredSettingsTest, CloseCommitsWhatIsPending) {
  StoredSettings::Open(file);
  StoredSettings::SetFloat("volume", 0.25f);
  // No Save comes before this, so Close alone has to write the value.
  StoredSettings::Close();

  EXPECT_FALSE(StoredSettings::HasKey("volume")) << "a closed store is empty";
  EXPECT_EQ(StoredSettings::file(), fs::path());
  StoredSettings::Open(file);
  EXPECT_EQ(StoredSettings::GetFloat("volume"), 0.25f);
  EXPECT_EQ(StoredSettings::file(), file);
}

TEST_F(StoredSettingsTest, OpenCreatesMissingFolders) {
  const fs::path nested = folder / "a" / "b" / "settings.db";
  StoredSettings::Open(nested);
  StoredSettings::SetInt("x", 1);
  StoredSettings::Save();

  EXPECT_TRUE(fs::exists(nested));
  EXPECT_EQ(StoredSettings::file(), nested);
}

TEST_F(StoredSettingsTest, InMemoryStoreTouchesNoDisk) {
  StoredSettings::Open(file);
  StoredSettings::SetInt("on disk", 1);
  // Leaves the open file with "on disk" still uncommitted, and the last part of the test finds
  // that value in the file.
  StoredSettings::OpenInMemory();

  EXPECT_FALSE(StoredSettings::HasKey("on disk"));
  EXPECT_EQ(StoredSettings::file(), fs::path());
  StoredSettings::SetInt("in memory", 2);
  // Save is allowed with no file behind the store, and the values stay readable.
  StoredSettings::Save();
  EXPECT_EQ(StoredSettings::GetInt("in memory"), 2);

  StoredSettings::Open(file);
  EXPECT_EQ(StoredSettings::GetInt("on disk"), 1) << "OpenInMemory commits the file it leaves";
  EXPECT_FALSE(StoredSettings::HasKey("in memory"));
}

TEST_F(StoredSettingsTest, KeysAndValuesWithSqlCharactersAreStoredAsTheyAre) {
  // The key with a NUL inside is built with its length, 3 + 1 + 6 = 10, because the constructor
  // without one would stop at the NUL. It would then equal the key "nul". If the store cut keys
  // there, both would share one entry and the later write would replace the earlier.
  const std::vector<std::string> keys = {
      "it's",
      "\"quoted\"",
      "'); DROP TABLE settings; --",
      "key with spaces",
      "%s {0} ?1",
      "\xe5\xbd\xb1\xe7\xb5\xb5",  // UTF-8 text
      std::string("nul\0inside", 10),
      "nul",
      "",
  };
  StoredSettings::Open(file);
  for (const std::string& key : keys) StoredSettings::SetString(key, "value of " + key);
  Reopen();

  for (const std::string& key : keys) {
    SCOPED_TRACE(::testing::PrintToString(key));
    EXPECT_EQ(StoredSettings::GetString(key), "value of " + key);
  }
  StoredSettings::SetInt("after", 1);
  Reopen();
  EXPECT_EQ(StoredSettings::GetInt("after"), 1) << "the table survived every key";
}

TEST_F(StoredSettingsTest, NanIsRefusedAndLeavesTheOldValueAndLaterSaves) {
  StoredSettings::Open(file);
  StoredSettings::SetFloat("volume", 0.5f);
  StoredSettings::SetFloat("volume", std::nanf(""));
  EXPECT_TRUE(capture.Contains(log::Level::Error, "\"volume\""));
  // The refusal logs one error line, which the check in TearDown has to be told to expect.
  expectedErrorLines = 1;
  StoredSettings::SetInt("stars", 2);
  Reopen();

  EXPECT_EQ(StoredSettings::GetFloat("volume"), 0.5f);
  EXPECT_EQ(StoredSettings::GetInt("stars"), 2);
}

TEST_F(StoredSettingsTest, NegativeZeroReplacesZero) {
  StoredSettings::Open(file);
  StoredSettings::SetFloat("tilt", 0.0f);
  StoredSettings::Save();
  // 0.0f == -0.0f is true, so a store that skips writes of equal values would drop this one. For
  // the same reason the test below looks at the sign bit and does not compare values.
  StoredSettings::SetFloat("tilt", -0.0f);
  Reopen();

  EXPECT_TRUE(std::signbit(StoredSettings::GetFloat("tilt")));
}

}  // namespace
}  // namespace engine
