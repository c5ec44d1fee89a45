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
// Used from the main thread only, like the rest of the frame.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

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

  // Commits now rather than at the end of the frame.
  static void Save();
  // Writes every change since the last commit in one transaction; does
  // nothing when nothing changed. A failed commit is logged and its changes
  // are kept for the next one.
  static void CommitChanges();

  // Commits the current store, then opens `file` (creating its folder and the
  // file when missing). A file that is not a usable settings database is
  // moved aside to "<name>.corrupt-<YYYYMMDD-HHMMSS>" with an error logged,
  // and the store starts empty on a new file. When no file can be used at all
  // the store lives in memory for the session, also with an error logged.
  static void Open(const std::filesystem::path& file);
  // Commits the current store, then starts an empty one that touches no disk.
  static void OpenInMemory();
  // Commits, closes the file, and leaves an empty in-memory store.
  static void Close();
  // The file in use; empty while the store lives in memory.
  static std::filesystem::path file();

  // Drops the store without committing what is pending and starts an empty
  // in-memory one (tests call this between cases).
  static void Reset();
};

}  // namespace engine
