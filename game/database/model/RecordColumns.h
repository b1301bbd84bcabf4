#pragma once
// Maps the columns of a query result onto the properties of a record by column name.
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace game {

// One property of record T: the column name that fills it and the member it fills.
template <class T>
struct RecordColumn {
  std::string_view name;
  std::variant<int T::*, std::string T::*> field;
};

// True when a result column name fills a property of that name. SQLite keeps the case a
// query spells (`count(id) as Id`), so names are compared without regard to ASCII case.
inline bool ColumnNameMatches(std::string_view column, std::string_view property) {
  if (column.size() != property.size()) return false;
  for (size_t i = 0; i < column.size(); ++i) {
    char a = column[i], b = property[i];
    if (a >= 'A' && a <= 'Z') a = static_cast<char>(a - 'A' + 'a');
    if (b >= 'A' && b <= 'Z') b = static_cast<char>(b - 'A' + 'a');
    if (a != b) return false;
  }
  return true;
}

// Index into T::Columns() of the property that `column` fills, or -1 when none does.
template <class T>
int FindRecordColumn(std::string_view column) {
  const std::span<const RecordColumn<T>> columns = T::Columns();
  for (size_t i = 0; i < columns.size(); ++i) {
    if (ColumnNameMatches(column, columns[i].name)) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace game
