// The SQLite plumbing under the stored settings: handles that close
// themselves, and calls that turn every failing result code into a
// DatabaseError carrying the code and SQLite's own message.
#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine::sqlite {

struct DatabaseError : std::runtime_error {
  DatabaseError(int resultCode, const std::string& message)
      : std::runtime_error(message), code(resultCode) {}
  int code;  // SQLite's result code, extended where SQLite gave one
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

// `flags` as sqlite3_open_v2 takes them; throws when the file cannot be opened.
DatabaseHandle OpenDatabase(const std::filesystem::path& file, int flags);

[[noreturn]] void Fail(sqlite3* db, int code);
void Check(sqlite3* db, int code);
// Runs one or more statements that return no rows.
void Execute(sqlite3* db, const char* sql);
// Prepared to be run many times.
StatementHandle Prepare(sqlite3* db, std::string_view sql);
// Runs a statement that returns no rows and readies it for its next run.
void Run(sqlite3* db, sqlite3_stmt* statement);

std::string ColumnText(sqlite3_stmt* row, int column);
// One text column of every row a query returns.
std::vector<std::string> QueryColumn(sqlite3* db, const char* sql, int column);
// The first column of the first row ("" when there is no row).
std::string QueryText(sqlite3* db, const char* sql);
// The first column of the first row as an integer (0 when there is no row).
sqlite3_int64 QueryInteger(sqlite3* db, const char* sql);

}  // namespace engine::sqlite
