/*
 * Recognises pictures that are SVG drawings, derives a fingerprint from a drawing's bytes and
 * renders it to a square PNG with the external rsvg-convert program.
 */
#include "tools/icons/DrawnPicture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

bool IsDrawing(const std::string& picture) {
  const std::string suffix = ".svg";
  // The name must be longer than the suffix, so ".svg" alone is no drawing; this also keeps the
  // subtraction from wrapping.
  return picture.size() > suffix.size() &&
         picture.compare(picture.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::string DrawingFingerprint(const std::string& svgPath) {
  std::ifstream in(svgPath, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return std::to_string(std::hash<std::string>{}(text.str()));
}

bool RenderDrawing(const std::string& rsvgConvert, const std::string& svgPath, int size,
                   const std::string& pngPath, std::string& error) {
  if (!std::filesystem::is_regular_file(svgPath)) {
    error = "no drawing " + svgPath;
    return false;
  }
  const std::string side = std::to_string(size);
  const std::string command =
      "\"" + rsvgConvert + "\" -w " + side + " -h " + side + " -o \"" + pngPath + "\" \"" + svgPath + "\"";
  // Success needs both a zero exit status and a PNG at the target path.
  if (std::system(command.c_str()) != 0 || !std::filesystem::is_regular_file(pngPath)) {
    error = "rsvg-convert could not draw " + svgPath;
    return false;
  }
  return true;
}
