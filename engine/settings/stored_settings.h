// The game's persistent key-value store: integers, floats and strings under
// string keys. The player's progress lives here, so it must never be lost or
// left half written.
//
// Reads come from memory. Writes change memory and mark their key; the runtime
// calls CommitChanges at the end of every frame, which writes all marked keys
// in one SQLite transaction. A killed game therefore loses at most its last
// frame and never leaves a save with half a frame's changes.
//
// A value is typed: asking for another type than the one stored gives the
// default, and setting another type replaces both value and type.
//
// A save that fails is never trusted and never dropped: its changes stay in
// memory, the store tries again at a growing interval, and savingFails()
// tells the game so that it can tell the player.
//
// Used from the main thread only, like the rest of the frame.
//
// Sections: the store · committing · opening a file for the store ·
// StoredSettings.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class StoredSettings {
 public:
  static int GetInt(std::string_view key, int defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  static std::string GetString(std::string_view key, std::string_view defaultValue = "");
  static void SetInt(std::string_view key, int value);
  // NaN is refused with an error (SQLite would store it as nothing at all).
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  // Every key held, in no particular order.
  static std::vector<std::string> keys();

  // Commits now rather than at the end of the frame, even while failed
  // commits are waiting to be tried again.
  static void Save();
  // Writes every change since the last commit in one transaction; does
  // nothing when nothing changed. A failed commit is logged once per reason
  // and its changes are kept; the next tries come after 1, 2, 4 ... up to 64
  // further calls, so that a file that keeps refusing costs no frame its time.
  static void CommitChanges();
  // How many commits have succeeded so far. A platform that keeps a copy of
  // the file elsewhere (the browser keeps it in the page's storage) copies
  // it again whenever this has grown.
  static std::uint64_t commits();
  // Whether the player's changes are not reaching the disk: the last commit
  // failed, or the session runs in memory because its file could not be used.
  // False for a store opened in memory on purpose.
  static bool savingFails();

  // Commits the current store, then opens `file` (creating its folder and the
  // file when missing), once a trial write rolled back has shown that the
  // file takes every write a commit makes.
  // - A file that is not a usable settings database (not a database, damaged,
  //   another layout, or refusing writes) is moved aside, with its -wal and
  //   -shm, to "<name>.corrupt-<YYYYMMDD-HHMMSS>" with an error logged; every
  //   key that still reads cleanly is carried into a new file, and the log
  //   says what was carried over and what was not.
  // - A file saved by a newer version of the game, or one whose folder is
  //   read-only, is left untouched: the session runs in memory on what it
  //   could read, with an error logged, and savingFails() is true.
  // - A file locked by another process is used all the same: its changes are
  //   saved once the lock goes.
  // When no file can be used at all the store lives in memory for the
  // session, also with an error logged.
  static void Open(const std::filesystem::path& file);
  // Commits the current store, then starts an empty one that touches no disk.
  static void OpenInMemory();
  // Commits, closes the file, and leaves an empty in-memory store.
  static void Close();
  // The file in use; empty while the store lives in memory.
  static std::filesystem::path file();
  // The int under `key` as the file on disk holds it, read through a second
  // connection rather than from memory, so that a change that was never
  // saved is never taken for a saved one. Nothing while the store lives in
  // memory, or when the file holds no int under `key`.
  static std::optional<int> ReadBackIntFromDisk(std::string_view key);

  // Drops the store without committing what is pending and starts an empty
  // in-memory one (tests call this between cases).
  static void Reset();
};

}  // namespace engine
