// What the store does when its file lets it down: a file that is not a usable
// settings database, a commit that cannot be written, a file deleted while
// the game runs, a folder that cannot exist.
#include "engine/settings/stored_settings.h"

#include "engine/log/log_capture.h"
#include "tests/engine/settings/settings_folder_files.h"
#include "tests/engine/settings/sqlite_file.h"
#include "tests/support/temporary_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

using testing::MovedAside;
using testing::ReadBytes;
using testing::WriteBytes;

// A settings file of the store's own making, holding many keys over many pages.
void WriteGoodSettingsFile(const fs::path& file) {
  StoredSettings::Open(file);
  // 2000 values of 40 bytes are 80,000 bytes before any keys, far more than one 4096-byte page, so
  // cutting or scrambling the file hits many rows. All values are alike, so a key that survives
  // can be checked without knowing which one it is.
  for (int i = 0; i < 2000; ++i) StoredSettings::SetString("key " + std::to_string(i), std::string(40, 'v'));
  StoredSettings::Close();
}

// Resets the process-wide store around each test and gives it a folder of its own. The capture is
// a member, so it listens from before the first opening until after the last reset.
class StoredSettingsRecoveryTest : public ::testing::Test {
 protected:
  void SetUp() override { StoredSettings::Reset(); }
  void TearDown() override { StoredSettings::Reset(); }

  testing::TemporaryFolder folder;
  const fs::path file = folder / "settings.db";
  LogCapture capture;
};

// Builds the unusable file at a path in an empty folder. It may use the store to do so, which is
// why the loop resets the store afterwards.
struct UnusableFileCase {
  const char* story;
  std::function<void(const fs::path& target)> make;
};

// Whatever the damage, the same things must hold: the old file is kept byte for byte under a new
// name, no false value is carried over, and a new file at the old path takes saves and opens
// again.
TEST_F(StoredSettingsRecoveryTest, UnusableFileIsMovedAsideAndTheGameGoesOnWithANewOne) {
  const std::vector<UnusableFileCase> cases = {
      {"garbage bytes",
       [](const fs::path& target) { WriteBytes(target, std::string(4096, '\x5a') + "no database"); }},
      {"a few garbage bytes", [](const fs::path& target) { WriteBytes(target, "oops"); }},
      {"the database of another program",
       [](const fs::path& target) {
         // A sound database in every way, only without a settings table.
         testing::SqliteFile(target).Execute("CREATE TABLE scores (player TEXT, points INTEGER)");
       }},
      {"our table under an older schema version",
       [](const fs::path& target) {
         testing::SqliteFile(target).Execute(
             "CREATE TABLE settings (key TEXT PRIMARY KEY, value); PRAGMA user_version = 0");
       }},
      {"a value of a type the store never writes",
       [](const fs::path& target) {
         // Version 1 lies between the older 0 and the newer 2 that other cases use, so the version
         // is no reason to refuse this file.
         testing::SqliteFile(target).Execute(
             "CREATE TABLE settings (key TEXT PRIMARY KEY, value); PRAGMA user_version = 1;"
             "INSERT INTO settings VALUES ('picture', x'00ff')");
       }},
      {"a settings file cut in half",
       [](const fs::path& target) {
         WriteGoodSettingsFile(target);
         // The header at the start of the file survives, but half of the pages the database needs
         // are gone.
         fs::resize_file(target, fs::file_size(target) / 2);
       }},
      {"a settings file with scrambled pages",
       [](const fs::path& target) {
         WriteGoodSettingsFile(target);
         std::string bytes = ReadBytes(target);
         // The first 4096 bytes stay whole, and the SQLite header with them, so the file still
         // looks like a database and the damage shows only further in.
         for (std::size_t i = 4096; i < bytes.size(); i += 7) bytes[i] = '\x13';
         WriteBytes(target, bytes);
       }},
  };
  for (const UnusableFileCase& c : cases) {
    SCOPED_TRACE(c.story);
    const testing::TemporaryFolder caseFolder;
    const fs::path caseFile = caseFolder / "settings.db";
    c.make(caseFile);
    // Two of the cases wrote their file through the store; no state from that may reach the
    // opening under test.
    StoredSettings::Reset();
    const std::string original = ReadBytes(caseFile);
    const LogCapture caseCapture;

    StoredSettings::Open(caseFile);

    EXPECT_TRUE(caseCapture.Contains(log::Level::Error, caseFile.string()))
        << ::testing::PrintToString(caseCapture.messages());
    const std::vector<fs::path> moved = MovedAside(caseFolder.path());
    // Must be fatal, as moved[0] is read below.
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_TRUE(ReadBytes(moved[0]) == original) << "the moved file is the player's file, untouched";
    // The expression has to match the whole name, so anything after the last six digits would fail
    // here.
    EXPECT_THAT(moved[0].filename().string(),
                ::testing::MatchesRegex(R"(settings\.db\.corrupt-[0-9]{8}-[0-9]{6})"));
    // How many keys survive is left open, and for garbage there may be none. Any key that does
    // come back must have its 40 letters intact, which also rules out the blob under "picture".
    for (const std::string& key : StoredSettings::keys()) {
      EXPECT_EQ(StoredSettings::GetString(key), std::string(40, 'v'))
          << "only keys of the player's file that read cleanly are carried over: " << key;
    }
    EXPECT_EQ(StoredSettings::file(), caseFile);

    StoredSettings::SetInt("level", 4);
    StoredSettings::Close();
    StoredSettings::Open(caseFile);
    EXPECT_EQ(StoredSettings::GetInt("level"), 4);
    // Counted over both openings: the first one tells of the move, and the second must have
    // nothing to add.
    EXPECT_EQ(caseCapture.Count(".corrupt-"), 1) << "the new file opens cleanly";
    StoredSettings::Reset();
  }
}

TEST_F(StoredSettingsRecoveryTest, WalAndShmMoveAsideWithTheirFile) {
  // Another program's database in WAL mode, its last row still only in the
  // -wal. SQLite removes a -wal and -shm with the last connection, so this one
  // stays open to keep them in place while the store looks at the file.
  testing::SqliteFile other(file);
  other.Execute("PRAGMA journal_mode = WAL; CREATE TABLE scores (player TEXT);"
                "INSERT INTO scores VALUES ('Hana')");

  StoredSettings::Open(file);

  const std::vector<fs::path> moved = MovedAside(folder.path());
  ASSERT_EQ(moved.size(), 1u);
  // += joins the suffix to a copy of the path without a separator, giving the name SQLite itself
  // looks for beside a database.
  EXPECT_TRUE(fs::exists(fs::path(moved[0]) += "-wal"));
  EXPECT_TRUE(fs::exists(fs::path(moved[0]) += "-shm"));
  // SQLite finds a -wal by the name of its database. Had it been left behind or named differently,
  // the row that exists only there would be missing.
  EXPECT_EQ(testing::SqliteFile(moved[0]).QueryText("SELECT player FROM scores"), "Hana")
      << "the moved file and its -wal still open as one database";
  // The old name must be free for a working new file even while the other connection still holds
  // the moved one.
  StoredSettings::SetInt("stars", 1);
  StoredSettings::Close();
  StoredSettings::Open(file);
  EXPECT_EQ(StoredSettings::GetInt("stars"), 1);
}

TEST_F(StoredSettingsRecoveryTest, SecondCorruptionInTheSameSecondKeepsTheFirstCopy) {
  WriteBytes(file, "first broken save");
  StoredSettings::Open(file);
  // Lets go of the new file the store has just made, so that the next line can overwrite it with a
  // second broken save.
  StoredSettings::Reset();
  WriteBytes(file, "second broken save");
  StoredSettings::Open(file);

  std::vector<std::string> contents;
  // Contents are compared, not names: had the second move replaced the first copy, only "second
  // broken save" would be left. A directory is listed in no fixed order, hence the unordered
  // match.
  for (const fs::path& moved : MovedAside(folder.path())) contents.push_back(ReadBytes(moved));
  EXPECT_THAT(contents, ::testing::UnorderedElementsAre("first broken save", "second broken save"));
}

TEST_F(StoredSettingsRecoveryTest, FailedCommitKeepsItsChangesUntilACommitSucceeds) {
  StoredSettings::Open(file);
  StoredSettings::SetInt("stars", 1);
  StoredSettings::Save();
  // What copies the file elsewhere (the browser's storage) goes by this count.
  const std::uint64_t commitsMade = StoredSettings::commits();
  {
    // Another process holds the write lock, as a second copy of the game would.
    testing::SqliteFile other(file);
    // Takes the write lock without changing anything, so each commit until the ROLLBACK is
    // refused.
    other.Execute("BEGIN IMMEDIATE");
    StoredSettings::SetInt("stars", 2);
    StoredSettings::SetString("name", "Hana");
    StoredSettings::CommitChanges();
    StoredSettings::CommitChanges();

    EXPECT_TRUE(capture.Contains(log::Level::Error, file.string()));
    EXPECT_EQ(capture.Count("could not save"), 1) << "a failure repeating every frame is told once";
    EXPECT_EQ(StoredSettings::commits(), commitsMade) << "a refused commit is no commit";
    other.Execute("ROLLBACK");
  }
  // Two failed frames must not yet make the third one wait: this call has to write. Both changed
  // keys go in one commit, so the count rises by 1, not 2.
  StoredSettings::CommitChanges();
  EXPECT_TRUE(capture.Contains(log::Level::Info, "works again"));
  EXPECT_EQ(StoredSettings::commits(), commitsMade + 1);
  StoredSettings::CommitChanges();
  EXPECT_EQ(StoredSettings::commits(), commitsMade + 1) << "nothing pending, nothing committed";

  StoredSettings::Reset();  // nothing left pending: the retry wrote it all
  // Read from the file by a store that was just reset, so the values cannot come from memory.
  StoredSettings::Open(file);
  EXPECT_EQ(StoredSettings::GetInt("stars"), 2);
  EXPECT_EQ(StoredSettings::GetString("name"), "Hana");
}

TEST_F(StoredSettingsRecoveryTest, SettingTheValueAlreadyStoredCommitsNothing) {
  StoredSettings::Open(file);
  StoredSettings::SetInt("stars", 1);
  StoredSettings::Save();
  testing::SqliteFile other(file);
  other.Execute("BEGIN IMMEDIATE");  // any write now would fail and be logged

  // Equal to the stored value, so the commit must not even try to write; a try would meet the lock
  // and be logged.
  StoredSettings::SetInt("stars", 1);
  StoredSettings::CommitChanges();
  EXPECT_EQ(capture.Count("could not save"), 0);

  // Proves the silence above means something: with the same lock in place, a different value does
  // lead to a failed write.
  StoredSettings::SetInt("stars", 2);
  StoredSettings::CommitChanges();
  EXPECT_EQ(capture.Count("could not save"), 1) << "a real change does try to write";
  other.Execute("ROLLBACK");
}

TEST_F(StoredSettingsRecoveryTest, FileDeletedWhileRunningIsWrittenAgainInFull) {
  StoredSettings::Open(file);
  StoredSettings::SetInt("stars", 3);
  StoredSettings::SetString("name", "Hana");
  StoredSettings::Save();

  // The folder goes along with the file, so writing it again means creating both. An open
  // connection can keep writing to a deleted file without an error, so the store has to notice the
  // loss by other means.
  fs::remove_all(folder.path());
  // Only "level" changes, yet "stars" and "name" must be back as well: writing just the pending
  // change would lose them.
  StoredSettings::SetInt("level", 2);
  StoredSettings::CommitChanges();
  EXPECT_TRUE(capture.Contains(log::Level::Error, file.string()));

  StoredSettings::Reset();
  StoredSettings::Open(file);
  EXPECT_EQ(StoredSettings::GetInt("stars"), 3);
  EXPECT_EQ(StoredSettings::GetString("name"), "Hana");
  EXPECT_EQ(StoredSettings::GetInt("level"), 2);
}

TEST_F(StoredSettingsRecoveryTest, FolderThatCannotBeCreatedLeavesAWorkingStoreInMemory) {
  // A path cannot lead through a plain file whatever rights the user has, so creating the folder
  // fails for an administrator too.
  WriteBytes(folder / "plain file", "a file where a folder should be");
  const fs::path impossible = folder / "plain file" / "settings.db";

  StoredSettings::Open(impossible);

  EXPECT_TRUE(capture.Contains(log::Level::Error, impossible.string()));
  // An empty path tells that no file is in use.
  EXPECT_EQ(StoredSettings::file(), fs::path());
  StoredSettings::SetInt("stars", 1);
  StoredSettings::Save();
  EXPECT_EQ(StoredSettings::GetInt("stars"), 1);
  // Saving a store in memory does not count as a failure; the error at the opening has already
  // told of it.
  EXPECT_EQ(capture.Count("could not save"), 0);
}

TEST_F(StoredSettingsRecoveryTest, DirectoryInPlaceOfTheFileIsMovedAside) {
  // A directory cannot be opened as a database, but it can be renamed like a file, which frees the
  // path for a new save.
  fs::create_directory(file);

  StoredSettings::Open(file);

  EXPECT_TRUE(capture.Contains(log::Level::Error, file.string()));
  // MovedAside goes by names alone, so it counts a directory too.
  EXPECT_EQ(MovedAside(folder.path()).size(), 1u);
  StoredSettings::SetInt("stars", 1);
  StoredSettings::Close();
  StoredSettings::Open(file);
  EXPECT_EQ(StoredSettings::GetInt("stars"), 1);
}

}  // namespace
}  // namespace engine
