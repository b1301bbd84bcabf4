#include "app/ReadOnlyQuery.h"

#include <sqlite3.h>

#include <cctype>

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

// Tabs and line breaks inside a value would break the one-row-per-line format.
void WriteField(std::ostream& out, const char* text) {
  for (; *text; ++text) {
    if (*text == '\t')
      out << "\\t";
    else if (*text == '\n')
      out << "\\n";
    else if (*text == '\r')
      out << "\\r";
    else
      out << *text;
  }
}

}  // namespace

std::string RunReadOnlyQuery(const std::string& databaseFile, const std::string& query, std::ostream& out) {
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
  int rc;
  while ((rc = sqlite3_step(s.stmt)) == SQLITE_ROW) {
    for (int i = 0; i < columns; ++i) {
      if (i) out << '\t';
      if (const unsigned char* text = sqlite3_column_text(s.stmt, i))
        WriteField(out, reinterpret_cast<const char*>(text));
    }
    out << '\n';
  }
  if (rc != SQLITE_DONE) return std::string("sql: ") + sqlite3_errmsg(c.db);
  return "";
}

}  // namespace app
