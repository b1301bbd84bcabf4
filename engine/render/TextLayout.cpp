/*
 * Greedy line breaking: text is cut into paragraphs at newlines, and each paragraph is filled word
 * by word until the next word no longer fits. Both steps append to one vector, so lines come out
 * in reading order. Each line keeps the width measured for it, which lets the widest be found
 * without measuring again.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>

namespace engine::render {
namespace {

void BreakParagraph(std::string_view paragraph, float maxWidth, bool wrap, const MeasureFn& measure,
                    std::vector<TextLine>& out) {
  if (!wrap) {
    out.push_back({std::string(paragraph), measure(paragraph)});
    return;
  }
  TextLine line;
  size_t pos = 0;
  while (pos < paragraph.size()) {
    size_t end = std::min(paragraph.find(' ', pos), paragraph.size());
    std::string_view word = paragraph.substr(pos, end - pos);
    pos = end + 1;
    if (word.empty()) continue;  // runs of spaces
    // The whole candidate is measured, not the sum of its words, so the joining space counts. With
    // maxWidth 100, "aa bb" at 60 and "aa bb cc" at 110, "aa bb" is emitted and "cc" starts the
    // next line.
    std::string candidate = line.text.empty() ? std::string(word) : line.text + " " + std::string(word);
    float candidateWidth = measure(candidate);
    if (!line.text.empty() && candidateWidth > maxWidth) {
      out.push_back(std::move(line));
      line = {std::string(word), measure(word)};
    } else {
      line = {std::move(candidate), candidateWidth};
    }
  }
  // Also reached with no words, so a blank paragraph still yields one empty line.
  out.push_back(std::move(line));
}

}  // namespace

std::vector<TextLine> BreakLines(std::string_view utf8, float maxWidth, bool wrap,
                                 const MeasureFn& measure) {
  std::vector<TextLine> lines;
  size_t start = 0;
  while (true) {
    size_t nl = utf8.find('\n', start);
    std::string_view paragraph = utf8.substr(start, nl == std::string_view::npos ? utf8.npos : nl - start);
    if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
    BreakParagraph(paragraph, maxWidth, wrap, measure, lines);
    if (nl == std::string_view::npos) break;
    start = nl + 1;
  }
  return lines;
}

float MaxLineWidth(const std::vector<TextLine>& lines) {
  float w = 0;
  for (const TextLine& l : lines) w = std::max(w, l.width);
  return w;
}

}  // namespace engine::render
