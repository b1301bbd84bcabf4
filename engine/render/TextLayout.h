#pragma once
// Line breaking of UTF-8 text, independent of any font library: the caller measures.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::render {

struct TextLine {
  std::string text;
  float width = 0;
};

using MeasureFn = std::function<float(std::string_view utf8)>;

// Splits at '\n' always and, when `wrap`, at spaces so that no line is wider than
// `maxWidth`. A single word wider than `maxWidth` keeps a line of its own (and overflows).
std::vector<TextLine> BreakLines(std::string_view utf8, float maxWidth, bool wrap,
                                 const MeasureFn& measure);

// Widest line of a layout.
float MaxLineWidth(const std::vector<TextLine>& lines);

}  // namespace engine::render
