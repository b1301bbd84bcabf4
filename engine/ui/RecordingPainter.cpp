/*
 * Turns draw requests into a list of records that a test can inspect, without drawing pixels. Each
 * draw method goes through Record, which maps the rectangle to screen space and copies the clip in
 * force at that moment, so PushClip and PopClip must surround the draws they affect. Text is
 * measured by arithmetic on character counts, with no font involved.
 */
#include "engine/ui/RecordingPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectLayout.h"

namespace engine {

bool DrawCall::Shows() const {
  if (!clip) return true;
  Rect in = Intersect(*clip, screen);
  return in.w > 0 && in.h > 0;
}

DrawCall RecordingPainter::Record(DrawCall::Kind kind, std::string what, const Rect& rect,
                                  const DrawState& state, Color color) const {
  Rect screen = MapRect(state.toScreen, rect);
  // The initialisers follow DrawCall's member order. The image and text styles start at their
  // defaults, and DrawImage or DrawText fills its own through calls.back() after the push.
  DrawCall call{kind, std::move(what), rect, screen, state.opacity, color, {}, {}, std::nullopt};
  if (clips_.active()) call.clip = clips_.top();
  return call;
}

void RecordingPainter::DrawImage(const std::string& path, const Rect& rect, const ImageStyle& style,
                                 const DrawState& state) {
  calls.push_back(Record(DrawCall::Kind::Image, path, rect, state, style.tint));
  calls.back().image = style;
}

void RecordingPainter::FillRect(const Rect& rect, Color color, const DrawState& state) {
  calls.push_back(Record(DrawCall::Kind::Fill, "", rect, state, color));
}

void RecordingPainter::DrawText(const std::string& utf8, const Rect& rect, const TextStyle& style,
                                const DrawState& state) {
  calls.push_back(Record(DrawCall::Kind::Text, utf8, rect, state, style.color));
  calls.back().text = style;
}

Vec2 RecordingPainter::MeasureText(const std::string& utf8, const TextStyle& style) {
  int codepoints = 0;
  // Counts bytes that do not continue a UTF-8 sequence, so a two-byte letter counts once.
  for (unsigned char c : utf8)
    if ((c & 0xC0) != 0x80) ++codepoints;
  return {codepoints * style.size * 0.5f, style.size};
}

Vec2 RecordingPainter::MeasureWrappedText(const std::string& utf8, float width, const TextStyle& style) {
  if (utf8.empty()) return {0, 0};
  float room = std::max(width - 2 * style.outlineWidth, 1.f);
  float widest = 0;
  int lines = 0;
  size_t start = 0;
  while (true) {
    // Without another newline, end becomes the text's size and ends the loop. A trailing newline
    // still adds an empty last line.
    size_t end = std::min(utf8.find('\n', start), utf8.size());
    float w = MeasureText(utf8.substr(start, end - start), style).x;
    int count = style.wrap && w > room ? static_cast<int>(std::ceil(w / room)) : 1;
    lines += count;
    widest = std::max(widest, count > 1 ? room : w);
    if (end == utf8.size()) break;
    start = end + 1;
  }
  // Three lines at size 20 and spacing 1.2 give 2 * 24 + 20 = 68.
  float height = (lines - 1) * style.size * style.lineSpacing + style.size;
  return {widest + 2 * style.outlineWidth, height + 2 * style.outlineWidth};
}

void RecordingPainter::PushClip(const Rect& rect, const DrawState& state) {
  clips_.Push(rect, state.toScreen);
}

void RecordingPainter::PopClip() { clips_.Pop(); }

// The pointer refers into calls, so a later draw or Clear can invalidate it.
const DrawCall* RecordingPainter::Find(const std::string& what) const {
  for (auto it = calls.rbegin(); it != calls.rend(); ++it)
    if (it->what == what) return &*it;
  return nullptr;
}

}  // namespace engine
