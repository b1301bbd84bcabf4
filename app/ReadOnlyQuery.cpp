#include "app/ReadOnlyQuery.h"

#include <sqlite3.h>

#include <cctype>
#include <chrono>

namespace app {
namespace {

struct Connection {
  sqlite3* db = nullptr;
  ~Connection() { sqlite3_close(db); }
};
struct Statement {
  sqlite3_stmt* stmt = nullptr;
  ~Statement() { sqlite3_finalize(stmt); }
};

bool OnlySpaceOrSemicolons(const char* s) {
  for (; s && *s; ++s)
    if (!std::isspace(static_cast<unsigned char>(*s)) && *s != ';') return false;
  return true;
}

// Tabs and line breaks inside a value would break the one-row-per-line format, and a NUL
// byte would end the value early.
void WriteField(std::ostream& out, const char* text, int bytes) {
  for (const char* end = text + bytes; text < end; ++text) {
    if (*text == '\t')
      out << "\\t";
    else if (*text == '\n')
      out << "\\n";
    else if (*text == '\r')
      out << "\\r";
    else if (*text == '\0')
      out << "\\0";
    else
      out << *text;
  }
}

// Stops a query once its time is up (a recursive query could run for ever).
struct Deadline {
  std::chrono::steady_clock::time_point end;
  bool hit = false;
  static int Check(void* self) {
    auto* d = static_cast<Deadline*>(self);
    if (std::chrono::steady_clock::now() >= d->end) d->hit = true;
    return d->hit ? 1 : 0;
  }
};

}  // namespace

std::string RunReadOnlyQuery(const std::string& databaseFile, const std::string& query, std::ostream& out,
                             std::chrono::milliseconds timeLimit) {
  Connection c;
  // Without SQLITE_OPEN_CREATE a missing file is an error rather than a new empty database.
  if (sqlite3_open_v2(databaseFile.c_str(), &c.db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
    return "cannot open the database " + databaseFile +
           " read-only: " + (c.db ? sqlite3_errmsg(c.db) : "out of memory");
  sqlite3_busy_timeout(c.db, 2000);
  Statement s;
  const char* tail = nullptr;
  if (sqlite3_prepare_v2(c.db, query.c_str(), -1, &s.stmt, &tail) != SQLITE_OK)
    return std::string("sql: ") + sqlite3_errmsg(c.db);
  if (!s.stmt) return "sql: empty query";
  if (!OnlySpaceOrSemicolons(tail)) return "sql: one statement per line";
  if (!sqlite3_stmt_readonly(s.stmt)) return "sql: only read-only queries are allowed";
  int columns = sqlite3_column_count(s.stmt);
  Deadline deadline{std::chrono::steady_clock::now() + timeLimit};
  sqlite3_progress_handler(c.db, 10000, &Deadline::Check, &deadline);
  int rc;
  while ((rc = sqlite3_step(s.stmt)) == SQLITE_ROW) {
    for (int i = 0; i < columns; ++i) {
      if (i) out << '\t';
      if (const unsigned char* text = sqlite3_column_text(s.stmt, i))
        WriteField(out, reinterpret_cast<const char*>(text), sqlite3_column_bytes(s.stmt, i));
    }
    out << '\n';
  }
  if (deadline.hit)
    return "sql: stopped after " + std::to_string(timeLimit.count()) + " ms (the query ran too long)";
  if (rc != SQLITE_DONE) return std::string("sql: ") + sqlite3_errmsg(c.db);
  return "";
}

}  // namespace app
