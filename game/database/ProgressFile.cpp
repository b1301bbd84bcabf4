/*
 * Turns a ProgressSnapshot into lines of tab-separated fields and back. Writing builds the whole
 * text and closes it with the checksum; reading checks header, format, size, end line and checksum
 * in that order and parses the body only after all of them hold. The first check that fails ends
 * the read with a reason and no snapshot, so a caller does not see half a file. Encode and Decode
 * mirror each other, so a change to one needs the matching change to the other.
 */
#include "game/database/ProgressFile.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>

namespace game {
namespace {

constexpr std::string_view kMagic = "TinkerAnvilProgress";
constexpr std::string_view kEnd = "end";
// Far beyond any real progress; a bigger file is not ours.
constexpr size_t kMaxFileBytes = 16u << 20;

// The usual reflected CRC-32, one table lookup per byte, with the table built on the first call;
// the text 123456789 gives cbf43926.
uint32_t Crc32(std::string_view bytes) {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t i = 0; i < 256; ++i) {
      uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  uint32_t crc = 0xFFFFFFFFu;
  for (unsigned char b : bytes) crc = table[(crc ^ b) & 0xFF] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

// Pads to eight digits, so 0x1a becomes 0000001a: the reader expects a sum of fixed width. The
// ninth byte holds the terminator.
std::string Hex(uint32_t value) {
  char text[9];
  std::snprintf(text, sizeof text, "%08x", value);
  return text;
}

// Texts are written with a leading "'" and their tabs, line breaks and backslashes escaped,
// integers as plain decimal, so every field stays on its line.
std::string Encode(const DbValue& value) {
  // The leading quote keeps the two types apart: the integer 42 is written as 42, the text 42 as
  // '42, and an empty text as a lone quote.
  if (const auto* number = std::get_if<int64_t>(&value.value)) return std::to_string(*number);
  std::string out = "'";
  for (char c : std::get<std::string>(value.value)) {
    if (c == '\\') out += "\\\\";
    else if (c == '\t') out += "\\t";
    else if (c == '\n') out += "\\n";
    else if (c == '\r') out += "\\r";
    else out += c;
  }
  return out;
}

// Undoes Encode. It gives nullopt for an empty field, a backslash with nothing after it, an escape
// Encode does not write, and a number that overflows int64_t or has something behind it, such as
// 12x.
std::optional<DbValue> Decode(std::string_view field) {
  if (!field.empty() && field.front() == '\'') {
    std::string text;
    for (size_t i = 1; i < field.size(); ++i) {
      char c = field[i];
      if (c != '\\') {
        text += c;
        continue;
      }
      if (++i == field.size()) return std::nullopt;
      switch (field[i]) {
        case '\\': text += '\\'; break;
        case 't': text += '\t'; break;
        case 'n': text += '\n'; break;
        case 'r': text += '\r'; break;
        default: return std::nullopt;
      }
    }
    return DbValue(std::move(text));
  }
  int64_t number = 0;
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), number);
  if (field.empty() || error != std::errc{} || end != field.data() + field.size()) return std::nullopt;
  return DbValue(number);
}

// Returns at least one field, so callers may read element 0 unchecked; an empty line gives one
// empty field. The fields are views into the caller's text and must not outlive it.
std::vector<std::string_view> Split(std::string_view line) {
  std::vector<std::string_view> fields;
  for (size_t tab; (tab = line.find('\t')) != std::string_view::npos; line.remove_prefix(tab + 1))
    fields.push_back(line.substr(0, tab));
  fields.push_back(line);
  return fields;
}

std::optional<int> ToInt(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

ProgressFileRead Refused(ProgressFileProblem problem, std::string detail) {
  return {std::nullopt, problem, std::move(detail)};
}

}  // namespace

// Matches the name exactly. The pointer leads into `tables` and holds only until that vector
// changes; it is null when the table is absent.
const ProgressRows* ProgressSnapshot::Find(std::string_view table) const {
  for (const ProgressRows& rows : tables)
    if (rows.table == table) return &rows;
  return nullptr;
}

// Table and column names go out unescaped, so they must hold no tab or line break. The reader also
// insists on at least one column per table and on rows exactly as wide as the column list.
std::string WriteProgressFile(const ProgressSnapshot& snapshot) {
  std::string out = std::string(kMagic) + "\t" + std::to_string(kProgressFormatVersion) + "\n";
  out += "content\t" + std::to_string(snapshot.contentVersion) + "\n";
  for (const ProgressRows& table : snapshot.tables) {
    out += "table\t" + table.table + "\t" + std::to_string(table.rows.size());
    for (const std::string& column : table.columns) out += "\t" + column;
    out += "\n";
    for (const std::vector<DbValue>& row : table.rows) {
      for (size_t i = 0; i < row.size(); ++i) out += (i ? "\t" : "") + Encode(row[i]);
      out += "\n";
    }
  }
  // The sum covers every byte up to and including the line break before the end line, the same
  // span ReadProgressFile cuts out as `body`.
  return out + std::string(kEnd) + "\t" + Hex(Crc32(out)) + "\n";
}

ProgressFileRead ReadProgressFile(std::string_view original) {
  // A file that went through a Windows text tool comes back with CRLF line ends. The format
  // itself never holds a raw carriage return (texts escape it), so dropping them is safe.
  std::string withoutReturns;
  if (original.find('\r') != std::string_view::npos) {
    for (char c : original)
      if (c != '\r') withoutReturns += c;
    // The views taken below point into withoutReturns, which is why it is declared outside this
    // block.
    original = withoutReturns;
  }
  const std::string_view bytes = original;
  const size_t firstBreak = bytes.find('\n');
  const std::vector<std::string_view> head = Split(bytes.substr(0, firstBreak));
  if (head.size() != 2 || head[0] != kMagic) return Refused(ProgressFileProblem::Foreign, "no progress header");
  const std::optional<int> format = ToInt(head[1]);
  if (!format || *format < 1) return Refused(ProgressFileProblem::Damaged, "unreadable format version");
  // Tested before the end line and the checksum, so a later format is reported as Newer even if
  // the rest of its layout differs.
  if (*format > kProgressFormatVersion)
    return Refused(ProgressFileProblem::Newer, "format " + std::to_string(*format));
  if (bytes.size() > kMaxFileBytes) return Refused(ProgressFileProblem::Foreign, "far too large");

  // The checksum line closes the file; without it the file was cut short.
  const size_t endLine = bytes.rfind("\n" + std::string(kEnd) + "\t");
  // A file with no line break at all also stops here; past this check firstBreak is a real
  // position, at or before endLine.
  if (endLine == std::string_view::npos || bytes.back() != '\n')
    return Refused(ProgressFileProblem::Truncated, "no closing checksum line");
  const std::string_view body = bytes.substr(0, endLine + 1);
  const std::string_view sum = bytes.substr(endLine + 1 + kEnd.size() + 1);
  // Nine bytes are the eight digits and the final line break, so even a blank line after the sum
  // is refused.
  if (sum.size() != 9 || sum.substr(0, 8) != Hex(Crc32(body)))
    return Refused(ProgressFileProblem::Damaged, "checksum does not match");

  ProgressSnapshot snapshot;
  std::vector<std::string_view> lines;
  // body ends with a line break, so find succeeds in each round and br + 1 stays in range.
  for (std::string_view rest = body.substr(firstBreak + 1); !rest.empty();) {
    const size_t br = rest.find('\n');
    lines.push_back(rest.substr(0, br));
    rest.remove_prefix(br + 1);
  }
  auto damaged = [](size_t line, const std::string& what) {
    return Refused(ProgressFileProblem::Damaged, "line " + std::to_string(line + 2) + ": " + what);
  };
  if (lines.empty()) return damaged(0, "no content line");
  const std::vector<std::string_view> content = Split(lines[0]);
  std::optional<int> version;  // filled apart: GCC 12 thinks a ternary with nullopt half-made
  if (content.size() == 2) version = ToInt(content[1]);
  if (content[0] != "content" || !version) return damaged(0, "no content line");
  snapshot.contentVersion = *version;
  for (size_t i = 1; i < lines.size();) {
    const std::vector<std::string_view> fields = Split(lines[i]);
    std::optional<int> count;
    if (fields.size() >= 4) count = ToInt(fields[2]);
    if (fields[0] != "table" || !count || *count < 0) return damaged(i, "a table line was expected");
    ProgressRows& table = snapshot.tables.emplace_back();
    table.table = fields[1];
    table.columns.assign(fields.begin() + 3, fields.end());
    // Keeps lines[++i] below in range: with 5 lines and the table line at index 1, three lines
    // remain, so a count of 4 is refused.
    if (lines.size() - i - 1 < static_cast<size_t>(*count)) return damaged(i, "fewer rows than announced");
    for (int r = 0; r < *count; ++r) {
      const std::vector<std::string_view> values = Split(lines[++i]);
      if (values.size() != table.columns.size()) return damaged(i, "a row of the wrong width");
      std::vector<DbValue>& row = table.rows.emplace_back();
      for (std::string_view field : values) {
        std::optional<DbValue> value = Decode(field);
        if (!value) return damaged(i, "an unreadable value");
        row.push_back(std::move(*value));
      }
    }
    // i stands on the table's last row, or on the table line itself when count is 0; this step
    // reaches the next table line.
    ++i;
  }
  return {std::move(snapshot), ProgressFileProblem::None, ""};
}

}  // namespace game
