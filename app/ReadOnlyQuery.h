#pragma once
// `sql QUERY` of scripts: one statement on a read-only connection to the working database.
#include <ostream>
#include <string>

namespace app {

// Runs `query` on `databaseFile` opened read-only and writes each row as one line of
// tab-separated values (NULL as an empty field; a tab or line break inside a value is
// written as \t or \n). Returns "" or an error message; a statement that would write is
// refused before it runs.
std::string RunReadOnlyQuery(const std::string& databaseFile, const std::string& query, std::ostream& out);

}  // namespace app
