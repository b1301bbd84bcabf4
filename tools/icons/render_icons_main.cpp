// ta-render-icons ITEMS_TXT FONT OUT_DIR DRAWINGS_DIR RSVG_CONVERT
// Renders icons/<label>.png for every item of the catalogue, from its emoji or from its drawing
// (DRAWINGS_DIR/<name>.svg). Pictures that did not change since the last run are kept;
// pictures of removed items are deleted.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "tools/content/ContentParser.h"
#include "tools/icons/DrawnPicture.h"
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
  if (argc != 6) {
    std::fprintf(stderr, "usage: %s ITEMS_TXT FONT OUT_DIR DRAWINGS_DIR RSVG_CONVERT\n", argv[0]);
    return 2;
  }
  const std::string itemsPath = argv[1];
  const fs::path outDir = argv[3];
  const fs::path drawingsDir = argv[4];
  const std::string rsvgConvert = argv[5];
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
    const bool drawn = IsDrawing(item.picture);
    const std::string svg = (drawingsDir / item.picture).string();
    // A drawing's entry carries its file's fingerprint so that an edited drawing is drawn again.
    const std::string stamp = drawn ? item.picture + " " + DrawingFingerprint(svg) : item.picture;
    const auto old = previous.find(item.label);
    if (old != previous.end() && old->second == stamp && fs::exists(png)) {
      current[item.label] = stamp;
      continue;
    }
    const bool ok =
        drawn ? RenderDrawing(rsvgConvert, svg, kIconSize, png.string(), error)
              : renderer.Render(content::SplitPicture(item.picture), kIconSize, png.string(), error);
    if (!ok) {
      std::fprintf(stderr, "%s:%d: picture of \"%s\": %s\n", item.pos.file.c_str(), item.pos.line,
                   item.label.c_str(), error.c_str());
      ++failures;
      continue;
    }
    current[item.label] = stamp;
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
