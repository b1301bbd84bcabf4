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
  // Called before each file step of replacing the working copy ("write fresh copy", "sync
  // fresh copy", "close working copy", "rename fresh copy", "sync folder"); a non-zero errno
  // makes the step fail as the disk would. A seam for fault-injection tests.
  using FileFault = std::function<int(std::string_view step)>;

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
  // What went wrong in the last statement or file step that failed.
  const std::string& LastFailure() const { return lastFailure_; }

  // Builds a fresh copy of the shipped database in a file beside the working copy and sends
  // every statement there; the working copy stays untouched (and open) until the install.
  bool OpenFreshCopy();
  // Verifies and syncs the fresh copy, then atomically renames it over the working copy
  // and reopens. On failure the working copy is kept and open again; false.
  bool InstallFreshCopy();
  // Drops the fresh copy and goes back to the working copy.
  void DiscardFreshCopy();
  bool HasFreshCopy() const { return workingDb_ != nullptr; }
  std::string FreshCopyPath() const { return workingPath_ + ".new"; }

  // How long opening waits for a lock another process holds (milliseconds).
  void SetBusyTimeout(int milliseconds) { busyTimeoutMs_ = milliseconds; }

  // When set, the next initialisation replaces the working copy with a fresh shipped copy.
  void SetOverwrite(bool overwrite) { overwrite_ = overwrite; }
  bool Overwrite() const { return overwrite_; }

  // Runs a query and fills one record per row by column name; columns without a property
  // are skipped and properties without a column keep their defaults.
  template <class T>
  std::vector<T> Query(std::string_view sql, const std::vector<DbValue>& binds = {});
  // As Query, but tells a failed statement (false, no rows) from an empty result.
  template <class T>
  bool TryQuery(std::string_view sql, std::vector<T>& records, const std::vector<DbValue>& binds = {});
  // Runs a read on the shipped database itself (never on the working copy).
  template <class T>
  bool TryQueryShipped(std::string_view sql, std::vector<T>& records);
  // Runs a statement for its effect; false (and a log line) when it fails.
  bool Execute(std::string_view sql, const std::vector<DbValue>& binds = {});
  bool BeginTransaction();
  bool Commit();

  // The source the SQL function random() draws from; reseed it for reproducible runs.
  void SetRandomSource(RandomSource source);
  uint64_t NextRandom();
  // Receives the text of every statement sent (before values are bound); for diagnostics.
  void SetStatementSink(StatementSink sink) { statementSink_ = std::move(sink); }
  void SetFileFault(FileFault fault) { fileFault_ = std::move(fault); }
  // The SQLite file layer every connection opens through (empty: SQLite's default).
  void SetVfs(std::string name) { vfs_ = std::move(name); }

 private:
  using RowCallback = std::function<void(const DbRow&)>;
  template <class T>
  static RowCallback FillRecords(std::vector<T>& records);
  bool Run(std::string_view sql, const std::vector<DbValue>& binds, const RowCallback& onRow);
  bool RunOnShipped(std::string_view sql, const RowCallback& onRow);
  int StepFault(std::string_view step);
  bool FailFresh(const std::string& failure);
  bool CloseWorkingForInstall();
  sqlite3_stmt* Prepare(std::string_view sql);
  bool EnsureOpen();
  bool OpenWorkingFile(bool verify = true);
  bool WriteShipped(const std::string& target, bool sync, std::string& error);
  bool CopyShipped(bool keepOld = false);
  bool MoveWorkingAside();
  void FinalizeStatements();
  struct FileCheck {
    std::string problem;   // empty when the file is a sound game database
    bool damaged = false;  // the problem is the file itself (not a lock or an I/O error)
  };
  // verify false: only opens (a file this manager has just checked and written itself).
  FileCheck CheckDatabaseFile(const std::string& path, int flags, sqlite3** keepOpen,
                              bool verify = true) const;

  sqlite3* db_ = nullptr;
  sqlite3* workingDb_ = nullptr;  // the working copy, kept open while a fresh copy is built
  std::string shippedPath_;
  std::string workingPath_;
  std::string lastError_;
  std::string lastFailure_;
  std::string vfs_;
  bool overwrite_ = false;
  int busyTimeoutMs_ = 2000;
  ShippedReader shippedReader_;
  RandomSource random_;
  StatementSink statementSink_;
  FileFault fileFault_;
  std::unordered_map<std::string, sqlite3_stmt*> statements_;
};

template <class T>
DbManager::RowCallback DbManager::FillRecords(std::vector<T>& records) {
  auto fieldOfColumn = std::make_shared<std::vector<int>>();  // result column -> property index
  return [&records, fieldOfColumn](const DbRow& row) {
    if (fieldOfColumn->empty()) {
      for (int c = 0; c < row.ColumnCount(); ++c) {
        fieldOfColumn->push_back(FindRecordColumn<T>(row.ColumnName(c)));
      }
    }
    T& record = records.emplace_back();
    const auto columns = T::Columns();
    for (int c = 0; c < static_cast<int>(fieldOfColumn->size()); ++c) {
      if ((*fieldOfColumn)[c] < 0) continue;
      const auto& field = columns[(*fieldOfColumn)[c]].field;
      if (auto* intField = std::get_if<int T::*>(&field)) {
        record.*(*intField) = row.Int(c);
      } else {
        record.*(std::get<std::string T::*>(field)) = row.Text(c);
      }
    }
  };
}

template <class T>
std::vector<T> DbManager::Query(std::string_view sql, const std::vector<DbValue>& binds) {
  std::vector<T> records;
  Run(sql, binds, FillRecords(records));
  return records;
}

template <class T>
bool DbManager::TryQuery(std::string_view sql, std::vector<T>& records, const std::vector<DbValue>& binds) {
  records.clear();
  if (Run(sql, binds, FillRecords(records))) return true;
  records.clear();
  return false;
}

template <class T>
bool DbManager::TryQueryShipped(std::string_view sql, std::vector<T>& records) {
  records.clear();
  if (RunOnShipped(sql, FillRecords(records))) return true;
  records.clear();
  return false;
}

}  // namespace game
