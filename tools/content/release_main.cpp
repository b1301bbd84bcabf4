// ta-content-release SOURCE_DIR RELEASES_DIR [--pictures DIR]
// Records the content about to ship as a release: RELEASES_DIR/<version>.tsv, the row order
// of every table the refresh at start writes back by position. Later builds keep those rows
// where they are. Refuses content the validator refuses.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tools/content/ReleaseOrder.h"
#include "tools/content/Validator.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s SOURCE_DIR RELEASES_DIR [--pictures DIR]\n", argv[0]);
    return 2;
  }
  namespace fs = std::filesystem;
  content::ValidateOptions options;
  options.releasesDir = argv[2];
  for (int i = 3; i + 1 < argc; i += 2) {
    if (std::string(argv[i]) == "--pictures") options.picturesDir = argv[i + 1];
  }
  content::Content parsed;
  const auto problems = content::ValidateDir(argv[1], options, &parsed);
  for (const auto& problem : problems) std::fprintf(stderr, "%s\n", problem.ToString().c_str());
  if (!problems.empty()) {
    std::fprintf(stderr, "content has %zu problem(s); no release recorded\n", problems.size());
    return 1;
  }
  const content::Release release = content::ReleaseOf(parsed);
  const std::string text = content::FormatRelease(release);
  const fs::path file = fs::path(argv[2]) / (std::to_string(release.version) + ".tsv");
  std::error_code ec;
  if (fs::exists(file, ec)) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream old;
    old << in.rdbuf();
    if (old.str() == text) {
      std::printf("release %d is already recorded in %s\n", release.version, file.c_str());
      return 0;
    }
    std::fprintf(stderr, "%s exists with other rows; a recorded release is never rewritten\n", file.c_str());
    return 1;
  }
  fs::create_directories(file.parent_path(), ec);
  std::ofstream out(file, std::ios::binary);
  out << text;
  if (!out.flush()) {
    std::fprintf(stderr, "cannot write %s\n", file.c_str());
    return 1;
  }
  std::printf("recorded release %d in %s (%zu rows)\n", release.version, file.c_str(), release.rows.size());
  return 0;
}
