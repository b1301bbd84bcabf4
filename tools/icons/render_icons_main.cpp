// ta-render-icons ITEMS_TXT FONT OUT_DIR
// Renders icons/<label>.png for every item of the catalogue. Pictures whose emoji did not
// change since the last run are kept; pictures of removed items are deleted.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "tools/content/ContentParser.h"
#include "tools/icons/EmojiRenderer.h"

namespace fs = std::filesystem;

namespace {

constexpr int kStrikeSize = 109;  // the only bitmap size of Noto Color Emoji
constexpr int kIconSize = 128;
constexpr const char* kManifest = ".manifest";

std::map<std::string, std::string> ReadManifest(const fs::path& path) {
  std::map<std::string, std::string> entries;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    const auto tab = line.find('\t');
    if (tab != std::string::npos) entries[line.substr(0, tab)] = line.substr(tab + 1);
  }
  return entries;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s ITEMS_TXT FONT OUT_DIR\n", argv[0]);
    return 2;
  }
  const std::string itemsPath = argv[1];
  const fs::path outDir = argv[3];
  std::ifstream in(itemsPath, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "%s: cannot read\n", itemsPath.c_str());
    return 1;
  }
  std::ostringstream text;
  text << in.rdbuf();
  std::vector<content::Problem> problems;
  const auto items = content::ParseItems(text.str(), itemsPath, problems);
  for (const auto& problem : problems) std::fprintf(stderr, "%s\n", problem.ToString().c_str());
  if (!problems.empty()) return 1;

  EmojiRenderer renderer;
  std::string error;
  if (!renderer.Open(argv[2], kStrikeSize, error)) {
    std::fprintf(stderr, "%s: %s\n", argv[2], error.c_str());
    return 1;
  }
  fs::create_directories(outDir);
  const auto previous = ReadManifest(outDir / kManifest);
  std::map<std::string, std::string> current;
  int failures = 0, rendered = 0;
  for (const auto& item : items) {
    const fs::path png = outDir / (item.label + ".png");
    const auto old = previous.find(item.label);
    if (old != previous.end() && old->second == item.picture && fs::exists(png)) {
      current[item.label] = item.picture;
      continue;
    }
    if (!renderer.Render(content::SplitPicture(item.picture), kIconSize, png.string(), error)) {
      std::fprintf(stderr, "%s:%d: picture of \"%s\": %s\n", item.pos.file.c_str(), item.pos.line,
                   item.label.c_str(), error.c_str());
      ++failures;
      continue;
    }
    current[item.label] = item.picture;
    ++rendered;
  }
  for (const auto& [label, picture] : previous) {
    if (!current.count(label)) fs::remove(outDir / (label + ".png"));
  }
  if (failures > 0) {
    // Without a manifest the next build renders everything again instead of trusting it.
    fs::remove(outDir / kManifest);
    return 1;
  }
  std::ofstream manifest(outDir / kManifest, std::ios::trunc);
  for (const auto& [label, picture] : current) manifest << label << '\t' << picture << '\n';
  std::printf("icons: %d rendered, %zu up to date\n", rendered, current.size() - rendered);
  return 0;
}
