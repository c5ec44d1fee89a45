#include "engine/settings/stored_settings.h"

#include "engine/log/log.h"
#include "engine/settings/settings_file.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <system_error>
#include <unordered_set>
#include <utility>

namespace engine {
namespace {

namespace fs = std::filesystem;
using settings::Connection;
using settings::Value;
using settings::ValueMap;
using sqlite::DatabaseError;

// ============================================================================
// The store: values in memory, what changed, where it goes
// ============================================================================

using KeySet = std::unordered_set<std::string, settings::KeyHash, std::equal_to<>>;

// The longest wait, in calls of CommitChanges (frames), between two tries of a
// commit that keeps failing: about a second of play.
constexpr int kLongestRetryWait = 64;

struct Store;
void CommitNow(Store& store);

struct Store {
  // Invariant: values == what the database holds, with the pending changes
  // (eraseAllPending, then changedKeys) applied.
  ValueMap values;
  KeySet changedKeys;
  bool eraseAllPending = false;
  Connection connection = settings::OpenMemoryConnection();
  fs::path file;  // empty while the store lives in memory
  // The reason the last commit failed; empty once a commit has succeeded.
  std::string commitFailure;
  // Calls of CommitChanges to let pass before the next try, and the wait
  // after the next failure.
  int callsUntilRetry = 0;
  int nextRetryWait = 1;
  // Why the session lives in memory although a file was asked for; empty
  // when it has its file, or was opened in memory on purpose.
  std::string notSavingReason;
  // Commits that succeeded, counted for whoever copies the file elsewhere.
  std::uint64_t commits = 0;

  Store() = default;
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;
  // A game that ends without closing the store still keeps its last changes.
  ~Store() { CommitNow(*this); }
};

Store& TheStore() {
  static Store store;
  return store;
}

std::string Describe(const Store& store) {
  return store.file.empty() ? std::string("the in-memory store") : store.file.string();
}

// A float's bits, copied out (the browser's libc++ has no std::bit_cast).
std::uint32_t Bits(float number) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &number, sizeof bits);
  return bits;
}

// Bit for bit, so that -0.0 replaces 0.0.
bool SameValue(const Value& a, const Value& b) {
  if (a.index() != b.index()) return false;
  if (const float* const number = std::get_if<float>(&a)) return Bits(*number) == Bits(std::get<float>(b));
  return a == b;
}

void Put(std::string_view key, Value value) {
  Store& store = TheStore();
  const auto found = store.values.find(key);
  if (found == store.values.end()) {
    store.values.emplace(std::string(key), std::move(value));
  } else if (SameValue(found->second, value)) {
    return;  // game code that sets a value every frame must not save every frame
  } else {
    found->second = std::move(value);
  }
  store.changedKeys.emplace(key);
}

template <typename T>
const T* FindValue(std::string_view key) {
  const ValueMap& values = TheStore().values;
  const auto found = values.find(key);
  return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

void MarkAllChanged(Store& store) {
  for (const auto& [key, value] : store.values) store.changedKeys.insert(key);
}

// ============================================================================
// Committing
// ============================================================================

// Everything pending, in one transaction: all of it lands or none of it does.
void WriteChanges(const Store& store) {
  const Connection& connection = store.connection;
  sqlite3* const db = connection.db.get();
  sqlite::Run(db, connection.begin.get());
  try {
    if (store.eraseAllPending) sqlite::Run(db, connection.eraseAll.get());
    for (const std::string& key : store.changedKeys) {
      const auto found = store.values.find(key);
      if (found == store.values.end()) {
        settings::BindKey(connection, connection.erase.get(), key);
        sqlite::Run(db, connection.erase.get());
      } else {
        settings::BindKey(connection, connection.upsert.get(), key);
        settings::BindValue(connection, connection.upsert.get(), found->second);
        sqlite::Run(db, connection.upsert.get());
      }
    }
    sqlite::Run(db, connection.commit.get());
  } catch (const DatabaseError&) {
    // Some failures (a full disk) already rolled the transaction back.
    if (sqlite3_get_autocommit(db) == 0) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

void ReportCommitFailure(Store& store, const std::string& reason) {
  // A failure tends to repeat at every try until its cause goes away: one
  // line per cause says it all.
  if (reason == store.commitFailure) return;
  store.commitFailure = reason;
  log::Error("Stored settings: could not save to {0} ({1}); the changes are kept and saving is tried again",
             Describe(store), reason);
}

void UseMemory(Store& store) {
  store.connection = settings::OpenMemoryConnection();
  store.file.clear();
}

struct Attached {
  ValueMap values;
  // The values came from a file moved aside and are not in the new file yet.
  bool carriedOver = false;
};

Attached Attach(Store& store, const fs::path& file);

// SQLite goes on writing to a file deleted under it, into nowhere. Put all
// the values into a new file instead.
void RecreateVanishedFile(Store& store) {
  const fs::path file = store.file;
  log::Error("Stored settings: {0} disappeared while the game was running; writing every setting to a new file",
             file.string());
  UseMemory(store);  // lets go of the deleted file (and its -wal) first
  Attach(store, file);  // a brand-new file holds nothing worth reading
  store.eraseAllPending = true;
  MarkAllChanged(store);
}

void CommitNow(Store& store) {
  if (store.changedKeys.empty() && !store.eraseAllPending) return;
  if (!store.file.empty() && !settings::Exists(store.file)) RecreateVanishedFile(store);
  try {
    WriteChanges(store);
  } catch (const DatabaseError& error) {
    ReportCommitFailure(store, error.what());
    store.callsUntilRetry = store.nextRetryWait;
    store.nextRetryWait = std::min(store.nextRetryWait * 2, kLongestRetryWait);
    return;
  }
  store.changedKeys.clear();
  store.eraseAllPending = false;
  store.callsUntilRetry = 0;
  store.nextRetryWait = 1;
  ++store.commits;
  if (!store.commitFailure.empty()) {
    log::Info("Stored settings: saving to {0} works again", Describe(store));
    store.commitFailure.clear();
  }
}

// The end of a frame: a commit that failed waits its turn.
void CommitWhenDue(Store& store) {
  if (store.callsUntilRetry > 0 && (!store.changedKeys.empty() || store.eraseAllPending)) {
    --store.callsUntilRetry;
    return;
  }
  CommitNow(store);
}

// ============================================================================
// Opening a file for the store
// ============================================================================

void Connect(Store& store, Connection connection, const fs::path& file) {
  store.connection = std::move(connection);
  store.file = file;
}

// The session goes on in memory: the player keeps playing, and the game is
// told that nothing is being saved.
void RunWithoutSaving(Store& store, std::string reason) {
  UseMemory(store);
  store.notSavingReason = std::move(reason);
}

// "a, b and 3 more", for the log.
std::string ListForLog(const std::vector<std::string>& items, std::size_t shown) {
  std::string list;
  for (std::size_t i = 0; i < items.size() && i < shown; ++i) {
    if (i > 0) list += i + 1 == items.size() ? " and " : ", ";
    list += items[i];
  }
  if (items.size() > shown) list += fmt::format(" and {0} more", items.size() - shown);
  return list;
}

void LogSalvage(const fs::path& file, const settings::Salvage& salvage) {
  if (!salvage.values.empty()) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : salvage.values) keys.push_back('"' + key + '"');
    std::sort(keys.begin(), keys.end());
    log::Info("Stored settings: carried over from {0}: {1}", file.string(), ListForLog(keys, 20));
  }
  if (!salvage.lost.empty()) {
    log::Warning("Stored settings: not carried over from {0}: {1}", file.string(),
                 ListForLog(salvage.lost, salvage.lost.size()));
  }
}

// Moves a refused file aside and starts a new one with every value that
// reads cleanly out of the old.
Attached ReplaceUnusableFile(Store& store, const fs::path& file, const std::string& reason) {
  // Read before the move: the file and its -wal are read as one.
  settings::Salvage salvage = settings::SalvageValues(file);
  std::error_code moveError;
  const fs::path movedTo = settings::MoveAside(file, moveError);
  if (moveError) {
    log::Error("Stored settings: {0} is not a usable settings database ({1}) and could not be moved aside ({2}); "
               "the game goes on with the {3} keys it could read, and settings will not be saved this session",
               file.string(), reason, moveError.message(), salvage.values.size());
    LogSalvage(file, salvage);
    RunWithoutSaving(store, "the settings file is unusable and could not be moved aside");
    return {.values = std::move(salvage.values)};
  }
  try {
    Connect(store, settings::OpenSettingsFile(file).connection, file);
  } catch (const settings::RefusedFile& failure) {
    log::Error("Stored settings: {0} is not a usable settings database ({1}); moved it to {2}, but cannot create "
               "a new settings file there ({3}); settings will not be saved this session",
               file.string(), reason, movedTo.string(), failure.what());
    LogSalvage(file, salvage);
    RunWithoutSaving(store, "no new settings file could be created");
    return {.values = std::move(salvage.values)};
  }
  log::Error("Stored settings: {0} is not a usable settings database ({1}); moved it to {2} and started a new "
             "file with the {3} keys that still read cleanly",
             file.string(), reason, movedTo.string(), salvage.values.size());
  LogSalvage(file, salvage);
  return {.values = std::move(salvage.values), .carriedOver = true};
}

// Connects the store to `file`, and gives back the values it starts with.
// When no file can be used the store stays in memory. Every failure is
// logged; none is thrown.
Attached Attach(Store& store, const fs::path& file) {
  std::error_code folderError;
  if (const fs::path folder = file.parent_path(); !folder.empty()) {
    fs::create_directories(folder, folderError);
  }
  if (folderError) {
    log::Error("Stored settings: cannot create the folder of {0} ({1}); settings will not be saved this session",
               file.string(), folderError.message());
    RunWithoutSaving(store, "the folder of the settings file cannot be created");
    return {};
  }
  try {
    settings::OpenedFile opened = settings::OpenSettingsFile(file);
    Connect(store, std::move(opened.connection), file);
    if (opened.writesUnproven) {
      log::Warning("Stored settings: {0} is locked by another program (a second copy of the game?); changes are "
                   "saved once it lets go",
                   file.string());
    }
    return {.values = std::move(opened.values)};
  } catch (const settings::RefusedFile& refused) {
    if (refused.refusal == settings::Refusal::kUnusableFile && settings::Exists(file)) {
      return ReplaceUnusableFile(store, file, refused.what());
    }
    // A file left as it is may still be read: the player goes on from it.
    settings::Salvage salvage =
        settings::Exists(file) ? settings::SalvageValues(file) : settings::Salvage{};
    log::Error("Stored settings: cannot use {0} ({1}); the file is left as it is, the game goes on with the {2} "
               "keys it could read, and settings will not be saved this session",
               file.string(), refused.what(), salvage.values.size());
    RunWithoutSaving(store, refused.what());
    return {.values = std::move(salvage.values)};
  }
}

// Forgets everything, pending changes included, and starts an empty store in memory.
void Clear(Store& store) {
  store.values.clear();
  store.changedKeys.clear();
  store.eraseAllPending = false;
  store.commitFailure.clear();
  store.callsUntilRetry = 0;
  store.nextRetryWait = 1;
  store.notSavingReason.clear();
  UseMemory(store);
}

}  // namespace

// ============================================================================
// StoredSettings
// ============================================================================

int StoredSettings::GetInt(std::string_view key, int defaultValue) {
  const int* const value = FindValue<int>(key);
  return value != nullptr ? *value : defaultValue;
}

float StoredSettings::GetFloat(std::string_view key, float defaultValue) {
  const float* const value = FindValue<float>(key);
  return value != nullptr ? *value : defaultValue;
}

std::string StoredSettings::GetString(std::string_view key, std::string_view defaultValue) {
  const std::string* const value = FindValue<std::string>(key);
  return value != nullptr ? *value : std::string(defaultValue);
}

void StoredSettings::SetInt(std::string_view key, int value) { Put(key, value); }

void StoredSettings::SetFloat(std::string_view key, float value) {
  if (std::isnan(value)) {
    log::Error("Stored settings: SetFloat(\"{0}\") was given NaN; the value was not stored", key);
    return;
  }
  Put(key, value);
}

void StoredSettings::SetString(std::string_view key, std::string_view value) {
  Put(key, std::string(value));
}

bool StoredSettings::HasKey(std::string_view key) { return TheStore().values.contains(key); }

void StoredSettings::DeleteKey(std::string_view key) {
  Store& store = TheStore();
  const auto found = store.values.find(key);
  if (found == store.values.end()) return;
  store.values.erase(found);
  store.changedKeys.emplace(key);
}

void StoredSettings::DeleteAll() {
  Store& store = TheStore();
  store.values.clear();
  store.changedKeys.clear();
  store.eraseAllPending = true;
}

std::vector<std::string> StoredSettings::keys() {
  std::vector<std::string> keys;
  for (const auto& [key, value] : TheStore().values) keys.push_back(key);
  return keys;
}

void StoredSettings::Save() { CommitNow(TheStore()); }

void StoredSettings::CommitChanges() { CommitWhenDue(TheStore()); }

std::uint64_t StoredSettings::commits() { return TheStore().commits; }

bool StoredSettings::savingFails() {
  const Store& store = TheStore();
  return !store.commitFailure.empty() || !store.notSavingReason.empty();
}

void StoredSettings::Open(const std::filesystem::path& file) {
  Close();
  Store& store = TheStore();
  Attached attached = Attach(store, file);
  store.values = std::move(attached.values);
  if (attached.carriedOver) {
    MarkAllChanged(store);
    CommitNow(store);
  }
  if (!store.file.empty()) {
    log::Info("Stored settings: opened {0} ({1} keys)", store.file.string(), store.values.size());
  }
}

void StoredSettings::OpenInMemory() { Close(); }

void StoredSettings::Close() {
  Store& store = TheStore();
  CommitNow(store);
  Clear(store);
}

std::filesystem::path StoredSettings::file() { return TheStore().file; }

std::optional<int> StoredSettings::ReadBackIntFromDisk(std::string_view key) {
  const Store& store = TheStore();
  if (store.file.empty()) return std::nullopt;
  return settings::ReadIntFromFile(store.file, key);
}

void StoredSettings::Reset() { Clear(TheStore()); }

}  // namespace engine
