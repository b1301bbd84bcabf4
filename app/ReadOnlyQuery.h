#pragma once
// `sql QUERY` of scripts: one statement on a read-only connection to the working database.
#include <chrono>
#include <ostream>
#include <string>

namespace app {

// How long one query may run before it is stopped.
inline constexpr std::chrono::seconds kQueryTimeLimit{5};

// Runs `query` on `databaseFile` opened read-only and writes each row as one line of
// tab-separated values (NULL as an empty field; a tab, line break or NUL byte inside a
// value is written as \t, \n or \0). Returns "" or an error message; a statement that would
// write is refused before it runs, one that runs past kQueryTimeLimit is stopped.
std::string RunReadOnlyQuery(const std::string& databaseFile, const std::string& query, std::ostream& out,
                             std::chrono::milliseconds timeLimit = kQueryTimeLimit);

}  // namespace app
