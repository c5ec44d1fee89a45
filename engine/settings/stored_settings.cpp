// Sections:
//   SQLite handles and errors
//   The schema, and opening a database
//   Moving an unusable file aside
//   The store: values in memory, what changed, where it goes
//   Committing
//   Opening a file for the store
//   StoredSettings
#include "engine/settings/stored_settings.h"

#include "engine/log/log.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <bit>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <memory>
#include <new>
#include <stdexcept>
#include <system_error>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <variant>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

// ---------------------------------------------------------------------------
// SQLite handles and errors
// ---------------------------------------------------------------------------

struct DatabaseError : std::runtime_error {
  DatabaseError(int resultCode, const std::string& message)
      : std::runtime_error(message), code(resultCode) {}
  int code;
};

// close_v2 waits for statements still alive, whatever order the handles go in.
struct CloseDatabase {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using DatabaseHandle = std::unique_ptr<sqlite3, CloseDatabase>;

struct FinalizeStatement {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using StatementHandle = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

[[noreturn]] void Fail(sqlite3* db, int code) { throw DatabaseError(code, sqlite3_errmsg(db)); }

void Check(sqlite3* db, int code) {
  if (code != SQLITE_OK) Fail(db, code);
}

void Execute(sqlite3* db, const char* sql) {
  char* message = nullptr;
  const int code = sqlite3_exec(db, sql, nullptr, nullptr, &message);
  if (code == SQLITE_OK) return;
  const std::string text = message != nullptr ? message : sqlite3_errstr(code);
  sqlite3_free(message);
  throw DatabaseError(code, text);
}

StatementHandle Prepare(sqlite3* db, std::string_view sql) {
  sqlite3_stmt* statement = nullptr;
  Check(db, sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()),
                               SQLITE_PREPARE_PERSISTENT, &statement, nullptr));
  return StatementHandle(statement);
}

// Runs a statement that returns no rows and readies it for its next run.
void Run(sqlite3* db, sqlite3_stmt* statement) {
  const int code = sqlite3_step(statement);
  const std::string message = code == SQLITE_DONE ? "" : sqlite3_errmsg(db);
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  if (code != SQLITE_DONE) throw DatabaseError(code, message);
}

std::string ColumnText(sqlite3_stmt* row, int column) {
  const auto* const text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  if (text == nullptr) return {};
  return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(row, column)));
}

// One text column of every row a query returns.
std::vector<std::string> QueryColumn(sqlite3* db, const char* sql, int column) {
  const StatementHandle query = Prepare(db, sql);
  std::vector<std::string> texts;
  int code = SQLITE_ROW;
  while ((code = sqlite3_step(query.get())) == SQLITE_ROW) {
    texts.push_back(ColumnText(query.get(), column));
  }
  if (code != SQLITE_DONE) Fail(db, code);
  return texts;
}

std::string QueryText(sqlite3* db, const char* sql) {
  const std::vector<std::string> texts = QueryColumn(db, sql, 0);
  return texts.empty() ? std::string() : texts.front();
}

// What the result code says about the file itself, as opposed to its
// surroundings: a locked, read-only or full disk leaves a good file that must
// not be moved aside.
bool MeansUnusableFile(int code) {
  switch (code & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_FORMAT:
    case SQLITE_CANTOPEN:
      return true;
    default:
      return false;
  }
}

// ---------------------------------------------------------------------------
// The schema, and opening a database
// ---------------------------------------------------------------------------

// The value column has no declared type, so SQLite keeps each value in the
// storage class it was bound with, and that class is the value's type. (The
// check is spelled with OR: an IN list builds a lookup table on every row
// written, which made saving several times slower.)
constexpr const char* kCreateSchema = R"sql(
  BEGIN;
  CREATE TABLE settings (
    key TEXT PRIMARY KEY NOT NULL,
    value NOT NULL CHECK (typeof(value) = 'integer' OR typeof(value) = 'real' OR typeof(value) = 'text')
  ) WITHOUT ROWID;
  PRAGMA user_version = 1;
  COMMIT;
)sql";
// The user_version the schema above sets: the layout this code reads and writes.
constexpr const char* kSchemaVersion = "1";

// Throws unless the file is a sound settings database of ours; an empty file
// gets the schema.
void CheckOrCreateSchema(sqlite3* db) {
  const std::string integrity = QueryText(db, "PRAGMA integrity_check");
  if (integrity != "ok") {
    throw DatabaseError(SQLITE_CORRUPT, "integrity check failed: " + integrity);
  }
  if (QueryText(db, "SELECT count(*) FROM sqlite_master") == "0") {
    Execute(db, kCreateSchema);
    return;
  }
  const std::string version = QueryText(db, "PRAGMA user_version");
  if (version != kSchemaVersion) {
    throw DatabaseError(SQLITE_CORRUPT, "unknown schema version " + version);
  }
  if (QueryColumn(db, "PRAGMA table_info(settings)", 1) != std::vector<std::string>{"key", "value"}) {
    throw DatabaseError(SQLITE_CORRUPT, "no table settings (key, value)");
  }
}

void UseWriteAheadLog(sqlite3* db, const fs::path& file) {
  const std::string mode = QueryText(db, "PRAGMA journal_mode = WAL");
  if (mode != "wal") {
    // Every journal mode still commits whole transactions; WAL only makes
    // commits cheaper, so a file system without it is worth a note, no more.
    log::Warning("Stored settings: {0} keeps a {1} journal instead of a write-ahead log",
                 file.string(), mode);
  }
  // With WAL, a commit is appended to the -wal file, and once the write has
  // returned the bytes belong to the kernel: killing the process cannot undo
  // them, so NORMAL would already survive a process kill. FULL also syncs the
  // log to storage at every commit, so a saved game survives a phone losing
  // power as well. Commits only happen in frames that changed something, so
  // paying one sync for them is cheap.
  Execute(db, "PRAGMA synchronous = FULL");
}

// An open database with the statements a commit runs.
struct Connection {
  DatabaseHandle db;
  StatementHandle begin;
  StatementHandle commit;
  StatementHandle upsert;
  StatementHandle erase;
  StatementHandle eraseAll;
};

Connection PrepareStatements(DatabaseHandle db) {
  sqlite3* const raw = db.get();
  // No busy timeout: when another process holds the write lock, waiting would
  // stall the frame, while failing leaves the changes for the next frame.
  return Connection{
      .db = std::move(db),
      .begin = Prepare(raw, "BEGIN IMMEDIATE"),
      .commit = Prepare(raw, "COMMIT"),
      .upsert = Prepare(raw,
                        "INSERT INTO settings (key, value) VALUES (?1, ?2) "
                        "ON CONFLICT (key) DO UPDATE SET value = excluded.value"),
      .erase = Prepare(raw, "DELETE FROM settings WHERE key = ?1"),
      .eraseAll = Prepare(raw, "DELETE FROM settings"),
  };
}

DatabaseHandle OpenDatabaseFile(const fs::path& file) {
  sqlite3* raw = nullptr;
  const int code = sqlite3_open_v2(file.string().c_str(), &raw,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // SQLite hands back a handle even when opening fails; it must be closed too.
  DatabaseHandle db(raw);
  Check(db.get(), code);
  return db;
}

Connection OpenMemoryConnection() {
  sqlite3* raw = nullptr;
  const int code = sqlite3_open_v2(":memory:", &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                   nullptr);
  DatabaseHandle db(raw);
  // Nothing but a lack of memory keeps an in-memory database from opening.
  if (code != SQLITE_OK) throw std::bad_alloc();
  Execute(db.get(), kCreateSchema);
  return PrepareStatements(std::move(db));
}

// ---------------------------------------------------------------------------
// Moving an unusable file aside
// ---------------------------------------------------------------------------

bool Exists(const fs::path& path) {
  std::error_code ignored;
  return fs::exists(path, ignored);
}

fs::path WithSuffix(const fs::path& path, std::string_view suffix) {
  fs::path result = path;
  result += suffix;
  return result;
}

std::string LocalTimestamp() {
  const std::time_t now = std::time(nullptr);
  std::tm parts{};
  localtime_r(&now, &parts);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &parts);
  return text;
}

// Renames `file` to "<file>.corrupt-<timestamp>" (with a counter when that name
// is taken) together with its -wal and -shm, which keep their suffixes so the
// moved pair still opens as one database. Returns the new name of `file`.
fs::path MoveAside(const fs::path& file, std::error_code& error) {
  const std::string stamp = ".corrupt-" + LocalTimestamp();
  fs::path target = WithSuffix(file, stamp);
  for (int counter = 2; Exists(target); ++counter) {
    target = WithSuffix(file, fmt::format("{}-{}", stamp, counter));
  }
  fs::rename(file, target, error);
  if (error) return {};
  for (const std::string_view companion : {"-wal", "-shm"}) {
    const fs::path source = WithSuffix(file, companion);
    if (!Exists(source)) continue;
    // A -wal left behind would be replayed into the new file and ruin it.
    fs::rename(source, WithSuffix(target, companion), error);
    if (error) return {};
  }
  return target;
}

// ---------------------------------------------------------------------------
// The store: values in memory, what changed, where it goes
// ---------------------------------------------------------------------------

using Value = std::variant<int, float, std::string>;

// Lets the maps look keys up by string_view without building a string.
struct KeyHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view key) const noexcept {
    return std::hash<std::string_view>{}(key);
  }
};
using ValueMap = std::unordered_map<std::string, Value, KeyHash, std::equal_to<>>;
using KeySet = std::unordered_set<std::string, KeyHash, std::equal_to<>>;

struct Store;
void Commit(Store& store);

struct Store {
  // Invariant: values == what the database holds, with the pending changes
  // (eraseAllPending, then changedKeys) applied.
  ValueMap values;
  KeySet changedKeys;
  bool eraseAllPending = false;
  Connection connection = OpenMemoryConnection();
  fs::path file;  // empty while the store lives in memory
  // The reason the last commit failed; empty once a commit has succeeded.
  std::string commitFailure;

  Store() = default;
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;
  // A game that ends without closing the store still keeps its last changes.
  ~Store() { Commit(*this); }
};

Store& TheStore() {
  static Store store;
  return store;
}

std::string Describe(const Store& store) {
  return store.file.empty() ? std::string("the in-memory store") : store.file.string();
}

// Bit for bit, so that -0.0 replaces 0.0.
bool SameValue(const Value& a, const Value& b) {
  if (a.index() != b.index()) return false;
  if (const float* const number = std::get_if<float>(&a)) {
    return std::bit_cast<std::uint32_t>(*number) == std::bit_cast<std::uint32_t>(std::get<float>(b));
  }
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

Value ReadValue(sqlite3_stmt* row, int column, const std::string& key) {
  switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER: {
      const sqlite3_int64 number = sqlite3_column_int64(row, column);
      if (number < INT_MIN || number > INT_MAX) break;
      return static_cast<int>(number);
    }
    case SQLITE_FLOAT: {
      const double number = sqlite3_column_double(row, column);
      if (std::isfinite(number) && std::fabs(number) > FLT_MAX) break;
      return static_cast<float>(number);
    }
    case SQLITE_TEXT:
      return ColumnText(row, column);
  }
  throw DatabaseError(SQLITE_CORRUPT,
                      fmt::format("the value of \"{0}\" is not an int, a float or a string", key));
}

ValueMap ReadAll(sqlite3* db) {
  const StatementHandle select = Prepare(db, "SELECT key, value FROM settings");
  ValueMap values;
  int code = SQLITE_ROW;
  while ((code = sqlite3_step(select.get())) == SQLITE_ROW) {
    std::string key = ColumnText(select.get(), 0);
    Value value = ReadValue(select.get(), 1, key);
    values.emplace(std::move(key), std::move(value));
  }
  if (code != SQLITE_DONE) Fail(db, code);
  return values;
}

// ---------------------------------------------------------------------------
// Committing
// ---------------------------------------------------------------------------

void BindKey(sqlite3* db, sqlite3_stmt* statement, std::string_view key) {
  Check(db, sqlite3_bind_text64(statement, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8));
}

void BindValue(sqlite3* db, sqlite3_stmt* statement, const Value& value) {
  const int code = std::visit(
      [statement](const auto& held) {
        using Held = std::decay_t<decltype(held)>;
        if constexpr (std::is_same_v<Held, int>) {
          return sqlite3_bind_int(statement, 2, held);
        } else if constexpr (std::is_same_v<Held, float>) {
          return sqlite3_bind_double(statement, 2, held);
        } else {
          return sqlite3_bind_text64(statement, 2, held.data(), held.size(), SQLITE_STATIC,
                                     SQLITE_UTF8);
        }
      },
      value);
  Check(db, code);
}

// Everything pending, in one transaction: all of it lands or none of it does.
void WriteChanges(const Store& store) {
  const Connection& connection = store.connection;
  sqlite3* const db = connection.db.get();
  Run(db, connection.begin.get());
  try {
    if (store.eraseAllPending) Run(db, connection.eraseAll.get());
    for (const std::string& key : store.changedKeys) {
      const auto found = store.values.find(key);
      if (found == store.values.end()) {
        BindKey(db, connection.erase.get(), key);
        Run(db, connection.erase.get());
      } else {
        BindKey(db, connection.upsert.get(), key);
        BindValue(db, connection.upsert.get(), found->second);
        Run(db, connection.upsert.get());
      }
    }
    Run(db, connection.commit.get());
  } catch (const DatabaseError&) {
    // Some failures (a full disk) already rolled the transaction back.
    if (sqlite3_get_autocommit(db) == 0) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

void ReportCommitFailure(Store& store, const std::string& reason) {
  // A failure tends to repeat every frame until its cause goes away: one line
  // per cause says it all.
  if (reason == store.commitFailure) return;
  store.commitFailure = reason;
  log::Error("Stored settings: could not save to {0} ({1}); the changes are kept for the next save",
             Describe(store), reason);
}

void UseMemory(Store& store) {
  store.connection = OpenMemoryConnection();
  store.file.clear();
}

ValueMap Attach(Store& store, const fs::path& file);

// SQLite goes on writing to a file deleted under it, into nowhere. Put all
// the values into a new file instead.
void RecreateVanishedFile(Store& store) {
  const fs::path file = store.file;
  log::Error("Stored settings: {0} disappeared while the game was running; writing every setting to a new file",
             file.string());
  UseMemory(store);  // lets go of the deleted file (and its -wal) first
  Attach(store, file);  // a brand-new file holds nothing worth reading
  store.eraseAllPending = true;
  for (const auto& [key, value] : store.values) store.changedKeys.insert(key);
}

void Commit(Store& store) {
  if (store.changedKeys.empty() && !store.eraseAllPending) return;
  if (!store.file.empty() && !Exists(store.file)) RecreateVanishedFile(store);
  try {
    WriteChanges(store);
  } catch (const DatabaseError& error) {
    ReportCommitFailure(store, error.what());
    return;
  }
  store.changedKeys.clear();
  store.eraseAllPending = false;
  if (!store.commitFailure.empty()) {
    log::Info("Stored settings: saving to {0} works again", Describe(store));
    store.commitFailure.clear();
  }
}

// ---------------------------------------------------------------------------
// Opening a file for the store
// ---------------------------------------------------------------------------

// Connects the store to `file` and returns what it holds; leaves the store as
// it was when it throws.
ValueMap AttachFile(Store& store, const fs::path& file) {
  DatabaseHandle db = OpenDatabaseFile(file);
  CheckOrCreateSchema(db.get());
  // Read everything before the journal mode is switched: that writes to the
  // file, and a file that proves unusable must be moved aside as it was.
  ValueMap values = ReadAll(db.get());
  UseWriteAheadLog(db.get(), file);
  store.connection = PrepareStatements(std::move(db));
  store.file = file;
  return values;
}

// Connects the store to `file`, moving an unusable file aside for a new one,
// and returns the values it holds. When no file can be used the store stays
// in memory. Every failure is logged; none is thrown.
ValueMap Attach(Store& store, const fs::path& file) {
  std::error_code folderError;
  if (const fs::path folder = file.parent_path(); !folder.empty()) {
    fs::create_directories(folder, folderError);
  }
  if (folderError) {
    log::Error("Stored settings: cannot create the folder of {0} ({1}); settings will not be saved this session",
               file.string(), folderError.message());
    UseMemory(store);
    return {};
  }
  try {
    return AttachFile(store, file);
  } catch (const DatabaseError& failure) {
    if (!MeansUnusableFile(failure.code) || !Exists(file)) {
      log::Error("Stored settings: cannot open {0} ({1}); the file is left as it is and settings will not be saved this session",
                 file.string(), failure.what());
      UseMemory(store);
      return {};
    }
    std::error_code moveError;
    const fs::path movedTo = MoveAside(file, moveError);
    if (moveError) {
      log::Error("Stored settings: {0} is not a usable settings database ({1}) and could not be moved aside ({2}); settings will not be saved this session",
                 file.string(), failure.what(), moveError.message());
      UseMemory(store);
      return {};
    }
    log::Error("Stored settings: {0} is not a usable settings database ({1}); moved it to {2} and started with empty settings",
               file.string(), failure.what(), movedTo.string());
  }
  try {
    return AttachFile(store, file);
  } catch (const DatabaseError& failure) {
    log::Error("Stored settings: cannot create a new settings file {0} ({1}); settings will not be saved this session",
               file.string(), failure.what());
    UseMemory(store);
    return {};
  }
}

// Forgets everything, pending changes included, and starts an empty store in memory.
void Clear(Store& store) {
  store.values.clear();
  store.changedKeys.clear();
  store.eraseAllPending = false;
  store.commitFailure.clear();
  UseMemory(store);
}

}  // namespace

// ---------------------------------------------------------------------------
// StoredSettings
// ---------------------------------------------------------------------------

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

void StoredSettings::Save() { CommitChanges(); }

void StoredSettings::CommitChanges() { Commit(TheStore()); }

void StoredSettings::Open(const std::filesystem::path& file) {
  Close();
  Store& store = TheStore();
  store.values = Attach(store, file);
  if (!store.file.empty()) {
    log::Info("Stored settings: opened {0} ({1} keys)", store.file.string(), store.values.size());
  }
}

void StoredSettings::OpenInMemory() { Close(); }

void StoredSettings::Close() {
  Store& store = TheStore();
  Commit(store);
  Clear(store);
}

std::filesystem::path StoredSettings::file() { return TheStore().file; }

void StoredSettings::Reset() { Clear(TheStore()); }

}  // namespace engine
