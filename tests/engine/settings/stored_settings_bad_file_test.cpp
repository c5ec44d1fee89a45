// Save files that open but must not be trusted as they are: files that
// cannot be written, files with a little damage, files of another layout.
// For each, what becomes of the file, what the player keeps, and whether the
// game is told that saving fails.
#include "engine/settings/stored_settings.h"

#include "engine/log/log_capture.h"
#include "tests/engine/settings/settings_folder_files.h"
#include "tests/engine/settings/sqlite_file.h"
#include "tests/support/temporary_folder.h"
#include "tests/engine/settings/unprivileged_user.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

using testing::MovedAside;
using testing::ReadBytes;
using testing::WriteBytes;

// The player's progress in every save below, and a value that is only there
// to be damaged.
constexpr int kLevel = 7;
const std::string kName = "Hana";
// Stored right after its key in the record, so a search for "damagedDAMAGEME" lands on this one
// row's bytes.
const std::string kDamageMark = "DAMAGEME";

// A save of the store's own making, closed as the game closes it.
void WriteSave(const fs::path& file) {
  // The helpers below change the bytes of this one file, so the store has to let go of it first; a
  // save still open could change under them.
  StoredSettings::Open(file);
  StoredSettings::SetInt("level", kLevel);
  StoredSettings::SetString("name", kName);
  StoredSettings::SetString("damaged", kDamageMark);
  StoredSettings::Close();
}

// Rewrites the whole file with one byte changed. at() throws when the offset lies past the end, so
// a save that is too short stops the test instead of growing.
void PatchByte(const fs::path& file, std::size_t offset, char value) {
  std::string bytes = ReadBytes(file);
  bytes.at(offset) = value;
  WriteBytes(file, bytes);
}

// The settings table with another CHECK, written over the schema in place,
// as a hand-edited file or another tool could leave it.
void ReplaceValueCheck(const fs::path& file, const std::string& check) {
  // SQLite does not check the rows again when the schema text changes, so values that break the
  // new CHECK stay readable while new ones are refused. The check lands inside a quoted SQL
  // string, so its own quotes must be doubled: ''blob'' arrives in the schema as 'blob'. The
  // connection is a temporary and closes at the end of this statement.
  testing::SqliteFile(file).Execute(
      "PRAGMA writable_schema = ON;"
      "UPDATE sqlite_master SET sql = 'CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value NOT NULL CHECK (" +
      check + ")) WITHOUT ROWID' WHERE name = 'settings'");
}

enum class Fate { kMovedAside, kLeftUntouched };
// Who opens the file: its owner, or a player whose account may not write
// the file, or its folder.
enum class Access { kOwner, kFileReadOnly, kFolderReadOnly };

// One bad file and what must come of it. The spoiling runs on a closed save, before the
// permissions are set and before the store opens the file again.
struct BadFileCase {
  const char* story;
  // Turns a good save (WriteSave) into the bad one.
  std::function<void(const fs::path& file)> spoil;
  Fate fate;
  bool keepsProgress;   // level and name are there after opening
  bool savesToAFile;    // the store writes a file named as asked; otherwise the session is not saved
  Access access = Access::kOwner;
};

// The store is one for the whole process, reached through static calls, so it is reset on both
// sides of each test; otherwise an open file or a value would leak into the next one.
class StoredSettingsBadFileTest : public ::testing::Test {
 protected:
  void SetUp() override { StoredSettings::Reset(); }
  void TearDown() override { StoredSettings::Reset(); }

  const LogCapture quiet;  // making the saves is no news
};

// Each case writes a good save, spoils it, opens it (as another user where the case asks for one),
// then saves a new value and looks at the disk. The verdict is checked twice: right after opening,
// and again after saving and closing.
TEST_F(StoredSettingsBadFileTest, EachBadFileIsMovedAsideOrLeftAloneAndThePlayerKeepsWhatReadsCleanly) {
  const std::vector<BadFileCase> cases = {
      {"a header asking for a newer write version, which SQLite opens read-only",
       [](const fs::path& file) { PatchByte(file, 18, '\x03'); }, Fate::kMovedAside, true, true},
      {"a trigger that refuses every write",
       [](const fs::path& file) {
         // Inserts and updates are both refused, so a row can be written neither as new nor over
         // an old one, though every row still reads.
         testing::SqliteFile(file).Execute(
             "CREATE TRIGGER no_insert BEFORE INSERT ON settings BEGIN SELECT RAISE(ABORT, 'frozen'); END;"
             "CREATE TRIGGER no_update BEFORE UPDATE ON settings BEGIN SELECT RAISE(ABORT, 'frozen'); END");
       },
       Fate::kMovedAside, true, true},
      {"a trigger that refuses only deletes",
       [](const fs::path& file) {
         // Inserts and updates still succeed here, so this file shows its fault only when a row is
         // deleted.
         testing::SqliteFile(file).Execute(
             "CREATE TRIGGER no_delete BEFORE DELETE ON settings BEGIN SELECT RAISE(ABORT, 'kept'); END");
       },
       Fate::kMovedAside, true, true},
      {"a check that refuses every value of a type the store writes",
       [](const fs::path& file) { ReplaceValueCheck(file, "typeof(value) = ''blob''"); }, Fate::kMovedAside, true,
       true},
      {"a check that refuses floats only",
       [](const fs::path& file) { ReplaceValueCheck(file, "typeof(value) <> ''real''"); }, Fate::kMovedAside, true,
       true},
      {"a read-only file",
       [](const fs::path& file) {
         // The write bit goes for the owner too. Moving a file needs write access to its folder,
         // not to the file, and this case's folder is open to everyone, so the move can still
         // succeed.
         fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
       },
       Fate::kMovedAside, true, true, Access::kFileReadOnly},
      {"a good file in a read-only folder", [](const fs::path&) {}, Fate::kLeftUntouched, true, false,
       Access::kFolderReadOnly},
      {"one damaged cell, the rest still readable",
       [](const fs::path& file) {
         // The damaged value's record header says blob where it said text, of
         // the same length: every row still reads, the integrity check fails.
         std::string bytes = ReadBytes(file);
         // The byte before the key's text is the last one of the record header, the type of the
         // value. SQLite codes a text of n bytes as 2n + 13 and a blob as 2n + 12, so the eight
         // letters of the mark go from 29 to 28 and the length stays 8.
         const std::size_t record = bytes.find("damaged" + kDamageMark);
         // A failed ASSERT leaves only this lambda; the loop below asks HasFatalFailure to stop
         // the test as well.
         ASSERT_NE(record, std::string::npos);
         bytes.at(record - 1) = static_cast<char>(bytes.at(record - 1) - 1);
         WriteBytes(file, bytes);
       },
       Fate::kMovedAside, true, true},
      {"an older schema version",
       [](const fs::path& file) { testing::SqliteFile(file).Execute("PRAGMA user_version = 0"); },
       Fate::kMovedAside, true, true},
      {"a newer schema version",
       [](const fs::path& file) { testing::SqliteFile(file).Execute("PRAGMA user_version = 2"); },
       Fate::kLeftUntouched, true, false},
      {"garbage", [](const fs::path& file) { WriteBytes(file, std::string(5000, '\x5a')); }, Fate::kMovedAside,
       false, true},
  };
  for (const BadFileCase& c : cases) {
    SCOPED_TRACE(c.story);
    // A folder for each case, so the count of moved files starts from zero.
    const testing::TemporaryFolder folder;
    const fs::path file = folder / "settings.db";
    WriteSave(file);
    c.spoil(file);
    if (::testing::Test::HasFatalFailure()) return;
    // Read after the spoiling and before the store sees the file: what must survive is the bad
    // file as the player had it, not the good save.
    const std::string original = ReadBytes(file);
    // The ordinary user must reach the folder; the read-only one it may not write.
    const fs::perms folderAccess = c.access == Access::kFolderReadOnly
                                       ? fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                                             fs::perms::others_exec
                                       : fs::perms::all;
    // The file itself is writable by everyone, so the folder alone stands in the way of saving.
    if (c.access == Access::kFolderReadOnly) fs::permissions(file, fs::perms::all);
    fs::permissions(folder.path(), folderAccess);
    // Starts after the save was made and spoiled, so what it holds comes from the opening and what
    // follows.
    const LogCapture capture;
    {
      // Filled only when the case needs another user, and destroyed at the end of this block,
      // before the folder's permissions are put back.
      std::optional<testing::UnprivilegedUser> player;
      if (c.access != Access::kOwner) player.emplace();
      StoredSettings::Open(file);

      const std::vector<fs::path> moved = MovedAside(folder.path());
      if (c.fate == Fate::kMovedAside) {
        // Must be fatal, as moved[0] is read next.
        ASSERT_EQ(moved.size(), 1u) << ::testing::PrintToString(capture.messages());
        // Compared inside EXPECT_TRUE, so a failure does not print two databases.
        EXPECT_TRUE(ReadBytes(moved[0]) == original) << "the moved file is the player's file, untouched";
        // The error has to name the new path, or the player could not find the old save.
        EXPECT_TRUE(capture.Contains(log::Level::Error, moved[0].string()));
      } else {
        EXPECT_THAT(moved, ::testing::IsEmpty());
        EXPECT_TRUE(capture.Contains(log::Level::Error, file.string()));
      }
      // 0 and "" are what the getters give for a missing key, so they stand for progress that
      // could not be read.
      EXPECT_EQ(StoredSettings::GetInt("level"), c.keepsProgress ? kLevel : 0);
      EXPECT_EQ(StoredSettings::GetString("name"), c.keepsProgress ? kName : "");
      // Asked before anything is saved: the warning must be there from the opening on, not only
      // after a first failed save.
      EXPECT_EQ(StoredSettings::savingFails(), !c.savesToAFile) << "what the player is told";

      StoredSettings::SetInt("stars", 3);
      StoredSettings::Save();
      // No save made above holds "stars", so a 3 on disk can only come from the Save just done.
      EXPECT_EQ(StoredSettings::ReadBackIntFromDisk("stars"), c.savesToAFile ? std::optional<int>(3) : std::nullopt);
      EXPECT_EQ(StoredSettings::savingFails(), !c.savesToAFile);
      StoredSettings::Close();
      // Compared after a set, a save and a close, so none of these may have reached the file
      // either.
      if (c.fate == Fate::kLeftUntouched) {
        EXPECT_TRUE(ReadBytes(file) == original) << "a file the game does not judge is never written";
      } else {
        // A second opening shows that the kept progress was written to the new file and not just
        // held in memory. The count staying at 1 shows that the store accepts the file it wrote
        // itself.
        StoredSettings::Open(file);
        EXPECT_EQ(StoredSettings::GetInt("level"), c.keepsProgress ? kLevel : 0) << "the new file holds it";
        EXPECT_EQ(StoredSettings::GetInt("stars"), 3);
        EXPECT_FALSE(StoredSettings::savingFails());
        EXPECT_EQ(MovedAside(folder.path()).size(), 1u) << "the new file opens cleanly";
      }
      // Lets go of the file while the player's account is still in force and the folder still
      // exists.
      StoredSettings::Reset();
    }
    // A folder without write permission could not be emptied, so the owner gets it back before the
    // temporary folder goes.
    fs::permissions(folder.path(), fs::perms::owner_all);
  }
}

// Follows the one-damaged-cell case down to the messages: the two sound keys are carried over and
// named, the third is left out entirely and named with the reason.
TEST_F(StoredSettingsBadFileTest, ADamagedValueIsNamedAsNotCarriedOver) {
  const testing::TemporaryFolder folder;
  const fs::path file = folder / "settings.db";
  WriteSave(file);
  std::string bytes = ReadBytes(file);
  const std::size_t record = bytes.find("damaged" + kDamageMark);
  ASSERT_NE(record, std::string::npos);
  bytes.at(record - 1) = static_cast<char>(bytes.at(record - 1) - 1);  // text to blob
  WriteBytes(file, bytes);
  const LogCapture capture;

  StoredSettings::Open(file);

  EXPECT_FALSE(StoredSettings::HasKey("damaged"));
  EXPECT_THAT(StoredSettings::keys(), ::testing::UnorderedElementsAre("level", "name"));
  EXPECT_TRUE(capture.Contains(log::Level::Info, "\"level\"")) << "what was carried over is told";
  EXPECT_TRUE(capture.Contains(log::Level::Warning, "\"damaged\", whose value is a blob"))
      << ::testing::PrintToString(capture.messages());
}

TEST_F(StoredSettingsBadFileTest, AFileLockedByAnotherProcessIsKeptAndSavedOnceTheLockGoes) {
  const testing::TemporaryFolder folder;
  const fs::path file = folder / "settings.db";
  WriteSave(file);
  testing::SqliteFile other(file);
  // Takes the write lock at once. Others can still read, so the store can load the save but not
  // change it.
  other.Execute("BEGIN IMMEDIATE");
  const LogCapture capture;

  StoredSettings::Open(file);

  // A path here means the store still works on the file; a store in memory gives an empty one.
  EXPECT_EQ(StoredSettings::file(), file);
  EXPECT_THAT(MovedAside(folder.path()), ::testing::IsEmpty());
  EXPECT_EQ(StoredSettings::GetInt("level"), kLevel);
  StoredSettings::SetInt("level", kLevel + 1);
  StoredSettings::Save();
  EXPECT_TRUE(StoredSettings::savingFails()) << "the lock keeps the change from the disk";
  // Memory holds 8 and the disk still 7, so the read-back must not answer from memory.
  EXPECT_EQ(StoredSettings::ReadBackIntFromDisk("level"), kLevel);

  other.Execute("ROLLBACK");
  // No value is set again: the change refused earlier must still be pending for this save to write
  // it.
  StoredSettings::Save();
  EXPECT_FALSE(StoredSettings::savingFails());
  EXPECT_EQ(StoredSettings::ReadBackIntFromDisk("level"), kLevel + 1);
}

// A file that starts refusing writes while the game runs (another tool
// changed it, or its disk did).
class StoredSettingsFailingCommitTest : public StoredSettingsBadFileTest {
 protected:
  // The base resets the store first, and only then is the file opened. Saving "level" as 1 gives
  // the key a row, so later changes to it are updates, the kind of write RefuseWrites blocks.
  void SetUp() override {
    StoredSettingsBadFileTest::SetUp();
    StoredSettings::Open(file);
    StoredSettings::SetInt("level", 1);
    StoredSettings::Save();
  }
  // Goes through a second connection while the store has the file open. Call AcceptWrites before
  // calling this again, since a second trigger of the same name is an SQL error and throws.
  void RefuseWrites() {
    testing::SqliteFile(file).Execute(
        "CREATE TRIGGER frozen BEFORE UPDATE ON settings BEGIN SELECT RAISE(ABORT, 'frozen'); END");
  }
  void AcceptWrites() { testing::SqliteFile(file).Execute("DROP TRIGGER frozen"); }
  // Ends frames until the change reaches the disk; how many it took, or
  // nothing within `frames`.
  std::optional<int> FramesUntilSaved(int expectedLevel, int frames) {
    // One CommitChanges stands for one frame. The expected level must differ from the one on disk,
    // or the first frame would return 1 without having written anything.
    for (int frame = 1; frame <= frames; ++frame) {
      StoredSettings::CommitChanges();
      if (StoredSettings::ReadBackIntFromDisk("level") == expectedLevel) return frame;
    }
    return std::nullopt;
  }

  // Declared before the file path, which is built from it. TearDown runs before members are
  // destroyed, so the store is reset while the folder still exists.
  const testing::TemporaryFolder folder;
  const fs::path file = folder / "settings.db";
  const LogCapture capture;
};

TEST_F(StoredSettingsFailingCommitTest, IsToldOnceKeptInMemoryAndShownUntilACommitLands) {
  RefuseWrites();
  StoredSettings::SetInt("level", 2);
  EXPECT_EQ(FramesUntilSaved(2, 500), std::nullopt);

  // 500 frames failed, yet the log tells it a single time.
  EXPECT_EQ(capture.Count("could not save"), 1) << ::testing::PrintToString(capture.messages());
  EXPECT_TRUE(capture.Contains(log::Level::Error, "frozen")) << "the reason is told";
  EXPECT_TRUE(StoredSettings::savingFails());
  EXPECT_EQ(StoredSettings::GetInt("level"), 2) << "the change is never dropped";
  EXPECT_EQ(StoredSettings::ReadBackIntFromDisk("level"), 1) << "and never taken for saved";

  AcceptWrites();
  // The window of 100 frames is wider than the 65 allowed below, so a try that comes a little late
  // fails with its frame number.
  const std::optional<int> frames = FramesUntilSaved(2, 100);
  ASSERT_TRUE(frames.has_value()) << "tries go on while it fails";
  EXPECT_GT(*frames, 1) << "after many failures, a try waits for its turn";
  EXPECT_LE(*frames, 65) << "but never for much more than a second";
  EXPECT_FALSE(StoredSettings::savingFails());
  EXPECT_TRUE(capture.Contains(log::Level::Info, "works again"));
}

TEST_F(StoredSettingsFailingCommitTest, SaveTriesAtOnceWhileFramesWaitTheirTurn) {
  RefuseWrites();
  StoredSettings::SetInt("level", 2);
  // Enough failed frames for the waiting between tries to set in; without it the Save below would
  // prove nothing about skipping the wait.
  EXPECT_EQ(FramesUntilSaved(2, 200), std::nullopt);
  AcceptWrites();

  StoredSettings::Save();

  EXPECT_EQ(StoredSettings::ReadBackIntFromDisk("level"), 2);
  EXPECT_FALSE(StoredSettings::savingFails());
  StoredSettings::SetInt("level", 3);
  // With a limit of one frame there is a single commit, so the result is 1 only if that commit was
  // tried at once.
  EXPECT_EQ(FramesUntilSaved(3, 1), 1) << "a success ends the waiting";
}

// What the store is made to do, and what the file must then answer for "level"; nothing stands for
// no integer to be read there.
struct ReadBackCase {
  const char* story;
  std::function<void()> play;  // on a store with "level" 1 saved
  std::optional<int> readBack;
};

TEST_F(StoredSettingsFailingCommitTest, ReadBackGivesOnlyWhatTheFileOnDiskHolds) {
  const std::vector<ReadBackCase> cases = {
      {"a saved value", [] {}, 1},
      {"a change not committed yet", [] { StoredSettings::SetInt("level", 5); }, 1},
      {"a committed change",
       [] {
         StoredSettings::SetInt("level", 5);
         StoredSettings::CommitChanges();
       },
       5},
      {"a committed delete",
       [] {
         StoredSettings::DeleteKey("level");
         StoredSettings::Save();
       },
       std::nullopt},
      {"a string under the key",
       [] {
         // The text "5" is not turned into the number 5: the type of the stored value counts.
         StoredSettings::SetString("level", "5");
         StoredSettings::Save();
       },
       std::nullopt},
      {"a store in memory",
       [] {
         // The file left behind still holds 1, but the store no longer works on it, so the
         // read-back gives nothing rather than the old value.
         StoredSettings::OpenInMemory();
         StoredSettings::SetInt("level", 5);
         StoredSettings::Save();
       },
       std::nullopt},
  };
  for (const ReadBackCase& c : cases) {
    SCOPED_TRACE(c.story);
    // The cases share one file and leave a 5, a string or no row in it, so each one starts by
    // saving 1 again.
    StoredSettings::Open(file);
    StoredSettings::SetInt("level", 1);
    StoredSettings::Save();
    c.play();
    EXPECT_EQ(StoredSettings::ReadBackIntFromDisk("level"), c.readBack);
    StoredSettings::Reset();
  }
}

}  // namespace
}  // namespace engine
