// A settings database on disk, as the stored settings see it: its schema and
// the statements a commit runs; opening a file only once it has proved that
// it takes every write a commit makes; reading what still reads cleanly out
// of a file that was refused; moving a refused file aside; and reading one
// value back through a connection of its own.
//
// Sections: the schema and the statements of a commit · reading values ·
// proving a file takes writes · opening a settings file · salvaging a refused
// file · moving a file aside · reading a value back.
#pragma once

#include "engine/settings/sqlite_database.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <unordered_map>
#include <variant>
#include <vector>

namespace engine::settings {

using Value = std::variant<int, float, std::string>;

// Lets the maps look keys up by string_view without building a string.
struct KeyHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view key) const noexcept {
    return std::hash<std::string_view>{}(key);
  }
};
using ValueMap = std::unordered_map<std::string, Value, KeyHash, std::equal_to<>>;

// An open database with the statements a commit runs.
struct Connection {
  sqlite::DatabaseHandle db;
  sqlite::StatementHandle begin;
  sqlite::StatementHandle commit;
  sqlite::StatementHandle upsert;  // ?1 key, ?2 value
  sqlite::StatementHandle erase;   // ?1 key
  sqlite::StatementHandle eraseAll;
};

void BindKey(const Connection& connection, sqlite3_stmt* statement, std::string_view key);
void BindValue(const Connection& connection, sqlite3_stmt* statement, const Value& value);

// An empty store of the same schema that touches no disk.
Connection OpenMemoryConnection();

// Why a file cannot hold the store, which decides what becomes of it.
enum class Refusal {
  // The file itself is bad (not a database, damaged, another layout, refuses
  // writes): it is moved aside, and what still reads cleanly is carried over.
  kUnusableFile,
  // Saved by a newer version of the game: it is never written or moved.
  kNewerGame,
  // The file may well be sound, but its surroundings keep it from use (a
  // read-only folder, a full disk, a lock that even reading waits for): it is
  // left as it is.
  kUnavailable,
};

struct RefusedFile : std::runtime_error {
  RefusedFile(Refusal why, const std::string& reason) : std::runtime_error(reason), refusal(why) {}
  Refusal refusal;
};

struct OpenedFile {
  Connection connection;
  ValueMap values;
  // Another process held the write lock, so whether the file takes writes is
  // only learnt from the first commit.
  bool writesUnproven = false;
};

// Opens `file` (creating it when missing) as a settings database: a new file
// gets the schema; any other must be one of ours, read in full, and take a
// trial of every write a commit makes (rolled back). Throws RefusedFile.
OpenedFile OpenSettingsFile(const std::filesystem::path& file);

// What could be read out of a refused file.
struct Salvage {
  ValueMap values;  // every key of text with a value of a type the store keeps
  std::vector<std::string> lost;  // what was not carried over, and why, for the log
};
// Reads, without writing, every row of the file's settings table that reads
// cleanly, and stops at the first damage SQLite cannot read past.
Salvage SalvageValues(const std::filesystem::path& file);

// Whether `path` names anything; a path that cannot be looked at counts as none.
bool Exists(const std::filesystem::path& path);

// Renames `file` to "<file>.corrupt-<timestamp>" (with a counter when that name
// is taken) together with its -wal and -shm, which keep their suffixes so the
// moved pair still opens as one database. Returns the new name of `file`.
std::filesystem::path MoveAside(const std::filesystem::path& file, std::error_code& error);

// The int under `key` as the file on disk holds it, through a read-only
// connection of its own: nothing when the file, the key or an int is missing.
std::optional<int> ReadIntFromFile(const std::filesystem::path& file, std::string_view key);

}  // namespace engine::settings
