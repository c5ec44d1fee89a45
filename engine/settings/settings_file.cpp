#include "engine/settings/settings_file.h"

#include "engine/log/log.h"

#include <fmt/core.h>
#include <unistd.h>

#include <cctype>
#include <cfloat>
#include <climits>
#include <cmath>
#include <ctime>
#include <new>
#include <type_traits>
#include <utility>

namespace engine::settings {

namespace fs = std::filesystem;
using sqlite::DatabaseError;
using sqlite::DatabaseHandle;
using sqlite::StatementHandle;

// ============================================================================
// The schema and the statements of a commit
// ============================================================================

namespace {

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
// The user_version the schema above sets: the layout this code reads and
// writes. A file of a lower version is of an older layout; of a higher one, a
// newer game's.
constexpr sqlite3_int64 kSchemaVersion = 1;

Connection PrepareStatements(DatabaseHandle db) {
  sqlite3* const raw = db.get();
  // No busy timeout: when another process holds the write lock, waiting would
  // stall the frame, while failing leaves the changes for a later frame.
  return Connection{
      .db = std::move(db),
      .begin = sqlite::Prepare(raw, "BEGIN IMMEDIATE"),
      .commit = sqlite::Prepare(raw, "COMMIT"),
      .upsert = sqlite::Prepare(raw,
                                "INSERT INTO settings (key, value) VALUES (?1, ?2) "
                                "ON CONFLICT (key) DO UPDATE SET value = excluded.value"),
      .erase = sqlite::Prepare(raw, "DELETE FROM settings WHERE key = ?1"),
      .eraseAll = sqlite::Prepare(raw, "DELETE FROM settings"),
  };
}

}  // namespace

void BindKey(const Connection& connection, sqlite3_stmt* statement, std::string_view key) {
  sqlite::Check(connection.db.get(),
                sqlite3_bind_text64(statement, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8));
}

void BindValue(const Connection& connection, sqlite3_stmt* statement, const Value& value) {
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
  sqlite::Check(connection.db.get(), code);
}

Connection OpenMemoryConnection() {
  DatabaseHandle db;
  try {
    db = sqlite::OpenDatabase(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  } catch (const DatabaseError&) {
    // Nothing but a lack of memory keeps an in-memory database from opening.
    throw std::bad_alloc();
  }
  sqlite::Execute(db.get(), kCreateSchema);
  return PrepareStatements(std::move(db));
}

// ============================================================================
// Reading values
// ============================================================================

namespace {

// Nothing when the column holds no value of a type the store keeps, or one
// out of that type's range.
std::optional<Value> ReadValue(sqlite3_stmt* row, int column) {
  switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER: {
      const sqlite3_int64 number = sqlite3_column_int64(row, column);
      if (number < INT_MIN || number > INT_MAX) return std::nullopt;
      return static_cast<int>(number);
    }
    case SQLITE_FLOAT: {
      const double number = sqlite3_column_double(row, column);
      if (std::isfinite(number) && std::fabs(number) > FLT_MAX) return std::nullopt;
      return static_cast<float>(number);
    }
    case SQLITE_TEXT:
      return sqlite::ColumnText(row, column);
    default:
      return std::nullopt;
  }
}

std::string NotAValue(std::string_view key) {
  return fmt::format("the value of \"{0}\" is not an int, a float or a string", key);
}

ValueMap ReadAll(sqlite3* db) {
  const StatementHandle select = sqlite::Prepare(db, "SELECT key, value FROM settings");
  ValueMap values;
  int code = SQLITE_ROW;
  while ((code = sqlite3_step(select.get())) == SQLITE_ROW) {
    std::string key = sqlite::ColumnText(select.get(), 0);
    std::optional<Value> value = ReadValue(select.get(), 1);
    if (!value) throw DatabaseError(SQLITE_CORRUPT, NotAValue(key));
    values.emplace(std::move(key), std::move(*value));
  }
  if (code != SQLITE_DONE) sqlite::Fail(db, code);
  return values;
}

}  // namespace

// ============================================================================
// Proving a file takes writes
// ============================================================================

namespace {

bool FolderIsWritable(const fs::path& file) {
  const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
  return access(folder.c_str(), W_OK) == 0;
}

// Whether a failed write says something about the file itself, rather than
// about where it lies or who else holds it.
bool MeansFileRefusesWrites(int code) {
  switch (code) {
    // The write version in the header is newer than SQLite's own.
    case SQLITE_READONLY:
      return true;
    // A journal that cannot be made, a lock on the shared memory, a full disk.
    case SQLITE_READONLY_DIRECTORY:
    case SQLITE_READONLY_CANTINIT:
    case SQLITE_READONLY_CANTLOCK:
    case SQLITE_READONLY_RECOVERY:
      return false;
  }
  switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_FULL:
    case SQLITE_IOERR:
    case SQLITE_NOMEM:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_INTERRUPT:
      return false;
    default:
      // A constraint, a trigger that raises, a column that is not there.
      return true;
  }
}

[[noreturn]] void RefuseWrites(const fs::path& file, const std::string& reason) {
  if (!FolderIsWritable(file)) {
    throw RefusedFile(Refusal::kUnavailable, reason + ", and its folder is read-only");
  }
  throw RefusedFile(Refusal::kUnusableFile, reason);
}

// Runs every kind of statement a commit runs, with a value of every type,
// inside a transaction that is rolled back: a file that opens but cannot be
// written (read-only, a header asking for a newer write version, a schema
// whose constraints or triggers refuse the rows) is caught now rather than
// by losing the player's progress at every save. Returns false when another
// process holds the write lock, which proves nothing either way.
bool ProveWritable(const Connection& connection, const fs::path& file) {
  sqlite3* const db = connection.db.get();
  if (sqlite3_db_readonly(db, "main") == 1) {
    RefuseWrites(file, "SQLite opens it read-only: its permissions, or a header asking for a newer write version");
  }
  try {
    sqlite::Run(db, connection.begin.get());
  } catch (const DatabaseError& failure) {
    if ((failure.code & 0xff) == SQLITE_BUSY) return false;
    if (MeansFileRefusesWrites(failure.code)) RefuseWrites(file, fmt::format("a trial write failed: {0}", failure.what()));
    throw;
  }
  // The trial key on an emptied table: the first upsert inserts, the others update.
  constexpr std::string_view kTrialKey = "trial write";
  try {
    sqlite::Run(db, connection.eraseAll.get());
    for (const Value& value : {Value(1), Value(1.5f), Value(std::string("text"))}) {
      BindKey(connection, connection.upsert.get(), kTrialKey);
      BindValue(connection, connection.upsert.get(), value);
      sqlite::Run(db, connection.upsert.get());
    }
    BindKey(connection, connection.erase.get(), kTrialKey);
    sqlite::Run(db, connection.erase.get());
  } catch (const DatabaseError& failure) {
    if (sqlite3_get_autocommit(db) == 0) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    if (MeansFileRefusesWrites(failure.code)) RefuseWrites(file, fmt::format("a trial write failed: {0}", failure.what()));
    throw;
  }
  sqlite::Execute(db, "ROLLBACK");
  return true;
}

}  // namespace

// ============================================================================
// Opening a settings file
// ============================================================================

namespace {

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

// Throws unless the file is a sound settings database of ours; an empty file
// gets the schema.
void CheckOrCreateSchema(sqlite3* db) {
  // The version first: a newer game may lay its file out in ways this one
  // would call broken.
  const sqlite3_int64 version = sqlite::QueryInteger(db, "PRAGMA user_version");
  if (version > kSchemaVersion) {
    throw RefusedFile(Refusal::kNewerGame,
                      fmt::format("it was saved by a newer version of the game (settings layout {0}; this "
                                  "version knows layouts up to {1})",
                                  version, kSchemaVersion));
  }
  const std::string integrity = sqlite::QueryText(db, "PRAGMA integrity_check");
  if (integrity != "ok") {
    throw DatabaseError(SQLITE_CORRUPT, "integrity check failed: " + integrity);
  }
  if (sqlite::QueryText(db, "SELECT count(*) FROM sqlite_master") == "0") {
    sqlite::Execute(db, kCreateSchema);
    return;
  }
  if (version != kSchemaVersion) {
    throw DatabaseError(SQLITE_CORRUPT, fmt::format("an older settings layout {0}", version));
  }
  if (sqlite::QueryColumn(db, "PRAGMA table_info(settings)", 1) != std::vector<std::string>{"key", "value"}) {
    throw DatabaseError(SQLITE_CORRUPT, "no table settings (key, value)");
  }
}

void UseWriteAheadLog(sqlite3* db, const fs::path& file) {
  const std::string mode = sqlite::QueryText(db, "PRAGMA journal_mode = WAL");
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
  sqlite::Execute(db, "PRAGMA synchronous = FULL");
}

}  // namespace

OpenedFile OpenSettingsFile(const fs::path& file) {
  try {
    DatabaseHandle db = sqlite::OpenDatabase(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    CheckOrCreateSchema(db.get());
    // Read and try everything before the journal mode is switched: that
    // writes to the file, and a file that proves unusable must be moved
    // aside as it was.
    ValueMap values = ReadAll(db.get());
    Connection connection = PrepareStatements(std::move(db));
    const bool writable = ProveWritable(connection, file);
    UseWriteAheadLog(connection.db.get(), file);
    return OpenedFile{.connection = std::move(connection), .values = std::move(values), .writesUnproven = !writable};
  } catch (const DatabaseError& failure) {
    // A file that cannot be moved aside is not judged: a read-only folder
    // also keeps SQLite from making the journal a sound file needs.
    const bool unusable = MeansUnusableFile(failure.code) && FolderIsWritable(file);
    throw RefusedFile(unusable ? Refusal::kUnusableFile : Refusal::kUnavailable, failure.what());
  }
}

// ============================================================================
// Salvaging a refused file
// ============================================================================

namespace {

const char* TypeName(int type) {
  switch (type) {
    case SQLITE_INTEGER:
      return "an integer";
    case SQLITE_FLOAT:
      return "a real";
    case SQLITE_TEXT:
      return "a text";
    case SQLITE_BLOB:
      return "a blob";
    default:
      return "null";
  }
}

std::string WhyNotAValue(sqlite3_stmt* row, int column) {
  switch (const int type = sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER:
      return "an integer out of the range of an int";
    case SQLITE_FLOAT:
      return "a real out of the range of a float";
    default:
      return fmt::format("{0}, not an int, a float or a string", TypeName(type));
  }
}

// A file with thousands of bad rows says all it has to in this many.
constexpr std::size_t kLostRowsTold = 20;

// Every row of the settings table that reads cleanly, up to the first damage
// SQLite cannot read past; throws when the table cannot be read at all.
Salvage ReadCleanRows(sqlite3* db) {
  Salvage salvage;
  std::size_t badRows = 0;
  const StatementHandle select = sqlite::Prepare(db, "SELECT key, value FROM settings");
  int code = SQLITE_ROW;
  while ((code = sqlite3_step(select.get())) == SQLITE_ROW) {
    std::string problem;
    if (sqlite3_column_type(select.get(), 0) != SQLITE_TEXT) {
      problem = fmt::format("a row whose key is {0}, not a text", TypeName(sqlite3_column_type(select.get(), 0)));
    } else if (std::optional<Value> value = ReadValue(select.get(), 1)) {
      salvage.values.emplace(sqlite::ColumnText(select.get(), 0), std::move(*value));
      continue;
    } else {
      problem = fmt::format("\"{0}\", whose value is {1}", sqlite::ColumnText(select.get(), 0),
                            WhyNotAValue(select.get(), 1));
    }
    if (++badRows <= kLostRowsTold) salvage.lost.push_back(std::move(problem));
  }
  if (badRows > kLostRowsTold) salvage.lost.push_back(fmt::format("{0} more such rows", badRows - kLostRowsTold));
  if (code != SQLITE_DONE) {
    salvage.lost.push_back(fmt::format("every row after the damage ({0})", sqlite3_errmsg(db)));
  }
  return salvage;
}

// `file` as a URI that opens it read-only without locks or its -wal and -shm.
std::string ImmutableUri(const fs::path& file) {
  std::string uri = "file:";
  std::error_code ignored;  // a relative path then stays relative, which SQLite takes as well
  for (const unsigned char c : fs::absolute(file, ignored).string()) {
    const bool plain = std::isalnum(c) != 0 || c == '/' || c == '-' || c == '_' || c == '.' || c == '~';
    uri += plain ? std::string(1, static_cast<char>(c)) : fmt::format("%{0:02X}", c);
  }
  return uri + "?immutable=1";
}

}  // namespace

Salvage SalvageValues(const fs::path& file) {
  try {
    try {
      return ReadCleanRows(sqlite::OpenDatabase(file, SQLITE_OPEN_READONLY).get());
    } catch (const DatabaseError& failure) {
      if (failure.code != SQLITE_READONLY_DIRECTORY && failure.code != SQLITE_READONLY_CANTINIT) throw;
      // Even reading a WAL file wants a -shm beside it, which a read-only
      // folder cannot take: read the file as it lies, which is whole once
      // the last game to use it closed it.
      return ReadCleanRows(sqlite::OpenDatabase(ImmutableUri(file), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI).get());
    }
  } catch (const DatabaseError& failure) {
    Salvage nothing;
    nothing.lost.push_back(fmt::format("whatever it holds: it cannot be read as a settings table ({0})", failure.what()));
    return nothing;
  }
}

// ============================================================================
// Moving a file aside
// ============================================================================

namespace {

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

}  // namespace

bool Exists(const fs::path& path) {
  std::error_code ignored;
  return fs::exists(path, ignored);
}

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

// ============================================================================
// Reading a value back
// ============================================================================

std::optional<int> ReadIntFromFile(const fs::path& file, std::string_view key) {
  try {
    const DatabaseHandle db = sqlite::OpenDatabase(file, SQLITE_OPEN_READONLY);
    const StatementHandle select = sqlite::Prepare(db.get(), "SELECT value FROM settings WHERE key = ?1");
    sqlite::Check(db.get(), sqlite3_bind_text64(select.get(), 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8));
    if (sqlite3_step(select.get()) != SQLITE_ROW) return std::nullopt;
    const std::optional<Value> value = ReadValue(select.get(), 0);
    if (value && std::holds_alternative<int>(*value)) return std::get<int>(*value);
  } catch (const DatabaseError&) {
    // A file that cannot be read holds nothing that can be counted on.
  }
  return std::nullopt;
}

}  // namespace engine::settings
