// ta-strings-compile SOURCE_DIR OUTPUT_TABLE
// Checks the interface texts of every language against each other and writes the table the
// game loads; refuses broken texts with file:line: message.
#include <cstdio>
#include <string>

#include "tools/content/StringTables.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s SOURCE_DIR OUTPUT_TABLE\n", argv[0]);
    return 2;
  }
  std::vector<content::StringTable> tables;
  const auto problems = content::ValidateStringsDir(argv[1], &tables);
  for (const auto& problem : problems) std::fprintf(stderr, "%s\n", problem.ToString().c_str());
  if (!problems.empty()) {
    std::fprintf(stderr, "texts have %zu problem(s); table not written\n", problems.size());
    return 1;
  }
  std::string error;
  if (!content::WriteStringTable(tables, argv[2], error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  return 0;
}
