/*
 * Wraps the SQLite C calls so that failures arrive as DatabaseError and connections and statements
 * are held by owning handles. The query helpers build on Prepare and ColumnText and copy results
 * out before their statement is released.
 */
#include "engine/settings/sqlite_database.h"

namespace engine::sqlite {

DatabaseHandle OpenDatabase(const std::filesystem::path& file, int flags) {
  sqlite3* raw = nullptr;
  const int code = sqlite3_open_v2(file.string().c_str(), &raw, flags, nullptr);
  // SQLite hands back a handle even when opening fails; it must be closed too.
  DatabaseHandle db(raw);
  if (code != SQLITE_OK) {
    throw DatabaseError(code, raw != nullptr ? sqlite3_errmsg(raw) : sqlite3_errstr(code));
  }
  // Callers tell codes such as SQLITE_READONLY_DIRECTORY from plain SQLITE_READONLY, and mask with
  // 0xff when the primary code is enough.
  sqlite3_extended_result_codes(db.get(), 1);
  return db;
}

void Fail(sqlite3* db, int code) { throw DatabaseError(code, sqlite3_errmsg(db)); }

void Check(sqlite3* db, int code) {
  if (code != SQLITE_OK) Fail(db, code);
}

void Execute(sqlite3* db, const char* sql) {
  char* message = nullptr;
  const int code = sqlite3_exec(db, sql, nullptr, nullptr, &message);
  if (code == SQLITE_OK) return;
  // Copied first, because sqlite3_free releases the buffer.
  const std::string text = message != nullptr ? message : sqlite3_errstr(code);
  sqlite3_free(message);
  throw DatabaseError(sqlite3_extended_errcode(db), text);
}

StatementHandle Prepare(sqlite3* db, std::string_view sql) {
  sqlite3_stmt* statement = nullptr;
  // The length is passed, so the view needs no terminator. With no tail pointer, only the first
  // statement in the text is compiled.
  Check(db, sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()),
                               SQLITE_PREPARE_PERSISTENT, &statement, nullptr));
  return StatementHandle(statement);
}

void Run(sqlite3* db, sqlite3_stmt* statement) {
  const int code = sqlite3_step(statement);
  // Taken before the reset, since later calls on the connection can replace it. A returned row
  // also counts as failure here.
  const std::string message = code == SQLITE_DONE ? "" : sqlite3_errmsg(db);
  sqlite3_reset(statement);
  // Text is bound as SQLITE_STATIC, so a kept binding could outlive the caller's string.
  sqlite3_clear_bindings(statement);
  if (code != SQLITE_DONE) throw DatabaseError(code, message);
}

std::string ColumnText(sqlite3_stmt* row, int column) {
  const auto* const text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  if (text == nullptr) return {};
  // The byte count is asked for after the text, so it measures the UTF-8 form and keeps embedded
  // zero bytes.
  return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(row, column)));
}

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

sqlite3_int64 QueryInteger(sqlite3* db, const char* sql) {
  const StatementHandle query = Prepare(db, sql);
  const int code = sqlite3_step(query.get());
  if (code == SQLITE_ROW) return sqlite3_column_int64(query.get(), 0);
  if (code != SQLITE_DONE) Fail(db, code);
  // No row reads as 0, the same as a stored 0 or NULL.
  return 0;
}

}  // namespace engine::sqlite
