// ta-content-compile SOURCE_DIR OUTPUT_DB [--pictures DIR] [--releases DIR]
// Validates the content sources and writes the shipped database; refuses broken content.
#include <cstdio>
#include <string>

#include "tools/content/DbWriter.h"
#include "tools/content/Validator.h"

// Exit codes: 0 when the database was written, 1 when the content was refused or writing failed, 2
// for too few arguments.
int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s SOURCE_DIR OUTPUT_DB [--pictures DIR] [--releases DIR]\n", argv[0]);
    return 2;
  }
  content::ValidateOptions options;
  // Options are read as name and value pairs after the two paths; i + 1 < argc keeps the value
  // inside argv.
  for (int i = 3; i + 1 < argc; i += 2) {
    if (std::string(argv[i]) == "--pictures") options.picturesDir = argv[i + 1];
    if (std::string(argv[i]) == "--releases") options.releasesDir = argv[i + 1];
  }
  content::Content parsed;
  const auto problems = content::ValidateDir(argv[1], options, &parsed);
  for (const auto& problem : problems) std::fprintf(stderr, "%s\n", problem.ToString().c_str());
  // One problem of any kind is enough to stop before WriteDatabase, so the output path isn't
  // touched.
  if (!problems.empty()) {
    std::fprintf(stderr, "content has %zu problem(s); database not written\n", problems.size());
    return 1;
  }
  std::string error;
  if (!content::WriteDatabase(parsed, argv[2], error)) {
    std::fprintf(stderr, "cannot write %s: %s\n", argv[2], error.c_str());
    return 1;
  }
  return 0;
}
