// ta-content-validate SOURCE_DIR [--pictures DIR]
// Checks the content sources and prints every problem as file:line: message.
#include <cstdio>
#include <string>

#include "tools/content/Validator.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s SOURCE_DIR [--pictures DIR]\n", argv[0]);
    return 2;
  }
  content::ValidateOptions options;
  for (int i = 2; i + 1 < argc; i += 2) {
    if (std::string(argv[i]) == "--pictures") options.picturesDir = argv[i + 1];
  }
  const auto problems = content::ValidateDir(argv[1], options);
  for (const auto& problem : problems) std::fprintf(stderr, "%s\n", problem.ToString().c_str());
  if (!problems.empty()) return 1;
  std::printf("content OK\n");
  return 0;
}
