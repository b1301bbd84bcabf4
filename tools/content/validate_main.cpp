// ta-content-validate SOURCE_DIR [--pictures DIR] [--releases DIR] [--strings DIR]
// Checks the content sources (and the interface texts) and prints every problem as
// file:line: message.
#include <cstdio>
#include <string>

#include "tools/content/StringTables.h"
#include "tools/content/Validator.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s SOURCE_DIR [--pictures DIR] [--releases DIR] [--strings DIR]\n", argv[0]);
    return 2;
  }
  content::ValidateOptions options;
  std::string stringsDir;
  for (int i = 2; i + 1 < argc; i += 2) {
    if (std::string(argv[i]) == "--pictures") options.picturesDir = argv[i + 1];
    if (std::string(argv[i]) == "--releases") options.releasesDir = argv[i + 1];
    if (std::string(argv[i]) == "--strings") stringsDir = argv[i + 1];
  }
  auto problems = content::ValidateDir(argv[1], options);
  if (!stringsDir.empty())
    for (auto& problem : content::ValidateStringsDir(stringsDir)) problems.push_back(std::move(problem));
  for (const auto& problem : problems) std::fprintf(stderr, "%s\n", problem.ToString().c_str());
  if (!problems.empty()) return 1;
  std::printf("content OK\n");
  return 0;
}
