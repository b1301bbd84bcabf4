#pragma once
// The SQLite access layer: one connection to the working copy of the shipped database.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/database/DbValue.h"
#include "game/database/model/RecordColumns.h"

struct sqlite3;
struct sqlite3_stmt;

namespace game {

// Read access to the current row of a running query (valid only inside the row callback).
class DbRow {
 public:
  explicit DbRow(sqlite3_stmt* stmt) : stmt_(stmt) {}
  int ColumnCount() const;
  std::string_view ColumnName(int column) const;
  int Int(int column) const;           // NULL reads as 0
  std::string Text(int column) const;  // NULL reads as ""

 private:
  sqlite3_stmt* stmt_;
};

class DbManager {
 public:
  // Supplies the bytes of the shipped database (or nothing when it cannot be read); the
  // default reads the shipped path from disk. Lets a platform read it from an archive.
  using ShippedReader = std::function<bool(const std::string& path, std::string& bytes)>;
  using RandomSource = std::function<uint64_t()>;
  using StatementSink = std::function<void(std::string_view sql)>;

  DbManager();
  ~DbManager();
  DbManager(const DbManager&) = delete;
  DbManager& operator=(const DbManager&) = delete;

  // Where the shipped database is read from and where its working copy is kept.
  void SetPaths(std::string shippedPath, std::string workingPath);
  const std::string& ShippedPath() const { return shippedPath_; }
  const std::string& WorkingPath() const { return workingPath_; }
  void SetShippedReader(ShippedReader reader);

  // Opens the working copy, copying the shipped database first when there is none yet or
  // the overwrite flag is set. A damaged working copy is moved aside and replaced. Returns
  // false (see LastError) when no usable database could be opened.
  bool Open();
  // Re-runs Open even when a database is already open (force) or only when none is.
  bool Initialise(bool force);
  void Close();
  bool IsOpen() const { return db_ != nullptr; }
  // The reason the last Open failed, worded for the player-facing error screen.
  const std::string& LastError() const { return lastError_; }

  // How long opening waits for a lock another process holds (milliseconds).
  void SetBusyTimeout(int milliseconds) { busyTimeoutMs_ = milliseconds; }

  // When set, the next initialisation replaces the working copy with a fresh shipped copy.
  void SetOverwrite(bool overwrite) { overwrite_ = overwrite; }
  bool Overwrite() const { return overwrite_; }

  // Runs a query and fills one record per row by column name; columns without a property
  // are skipped and properties without a column keep their defaults.
  template <class T>
  std::vector<T> Query(std::string_view sql, const std::vector<DbValue>& binds = {});
  // Runs a statement for its effect; false (and a log line) when it fails.
  bool Execute(std::string_view sql, const std::vector<DbValue>& binds = {});
  bool BeginTransaction();
  bool Commit();

  // The source the SQL function random() draws from; reseed it for reproducible runs.
  void SetRandomSource(RandomSource source);
  uint64_t NextRandom();
  // Receives the text of every statement sent (before values are bound); for diagnostics.
  void SetStatementSink(StatementSink sink) { statementSink_ = std::move(sink); }

 private:
  using RowCallback = std::function<void(const DbRow&)>;
  bool Run(std::string_view sql, const std::vector<DbValue>& binds, const RowCallback& onRow);
  sqlite3_stmt* Prepare(std::string_view sql);
  bool EnsureOpen();
  bool OpenWorkingFile();
  bool CopyShipped(bool keepOld = false);
  bool MoveWorkingAside();
  void FinalizeStatements();
  struct FileCheck {
    std::string problem;   // empty when the file is a sound game database
    bool damaged = false;  // the problem is the file itself (not a lock or an I/O error)
  };
  FileCheck CheckDatabaseFile(const std::string& path, int flags, sqlite3** keepOpen) const;

  sqlite3* db_ = nullptr;
  std::string shippedPath_;
  std::string workingPath_;
  std::string lastError_;
  bool overwrite_ = false;
  int busyTimeoutMs_ = 2000;
  ShippedReader shippedReader_;
  RandomSource random_;
  StatementSink statementSink_;
  std::unordered_map<std::string, sqlite3_stmt*> statements_;
};

template <class T>
std::vector<T> DbManager::Query(std::string_view sql, const std::vector<DbValue>& binds) {
  std::vector<T> records;
  std::vector<int> fieldOfColumn;  // result column -> property index, found on the first row
  Run(sql, binds, [&](const DbRow& row) {
    if (fieldOfColumn.empty()) {
      for (int c = 0; c < row.ColumnCount(); ++c) {
        fieldOfColumn.push_back(FindRecordColumn<T>(row.ColumnName(c)));
      }
    }
    T& record = records.emplace_back();
    const auto columns = T::Columns();
    for (int c = 0; c < static_cast<int>(fieldOfColumn.size()); ++c) {
      if (fieldOfColumn[c] < 0) continue;
      const auto& field = columns[fieldOfColumn[c]].field;
      if (auto* intField = std::get_if<int T::*>(&field)) {
        record.*(*intField) = row.Int(c);
      } else {
        record.*(std::get<std::string T::*>(field)) = row.Text(c);
      }
    }
  });
  return records;
}

}  // namespace game
