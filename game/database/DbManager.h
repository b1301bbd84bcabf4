#pragma once
// The SQLite access layer: one connection to the working copy of the shipped database.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/database/DbValue.h"
#include "game/database/SchemaCheck.h"
#include "game/database/StorageProblem.h"
#include "game/database/WorldTable.h"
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
  // The worlds of the shipped game data, read from the world table beside the shipped
  // database when the working copy is opened (empty until then).
  const std::vector<World>& Worlds() const { return worlds_; }

  // Opens the working copy, copying the shipped database first when there is none yet or
  // the overwrite flag is set. A damaged working copy is moved aside and replaced. Returns
  // false (see LastError) when no usable database could be opened.
  bool Open();
  // Re-runs Open even when a database is already open (force) or only when none is.
  bool Initialise(bool force);
  void Close();
  bool IsOpen() const { return db_ != nullptr; }
  // The reason the last Open failed, worded for the developer log.
  const std::string& LastError() const { return lastError_; }
  // What kind of problem made the last Open fail (None after a successful one).
  StorageProblem LastErrorCause() const { return lastErrorCause_; }
  // Where the last damaged working copy was kept when it was set aside ("" when none was).
  const std::string& DamagedAsidePath() const { return damagedAside_; }

  // Why progress cannot be saved now: a working copy opened read-only, a write refused by
  // the storage, or writes kept waiting on another program's lock. None while saving works.
  StorageProblem SaveProblem() const { return saveProblem_; }
  // Told whenever SaveProblem changes.
  using SaveProblemSink = std::function<void(StorageProblem)>;
  void SetSaveProblemSink(SaveProblemSink sink) { saveProblemSink_ = std::move(sink); }
  // Writes that met another program's lock or a full disk wait here and are retried, in
  // order, without blocking; once they are through the save problem is None again. A lock
  // becomes a save problem after `kLockGiveUpSeconds`, a full disk at once.
  static constexpr float kLockGiveUpSeconds = 2.0f;
  // Retries the waiting writes (once per frame; `seconds` is the frame's game time).
  void RetryPendingWrites(float seconds);
  size_t PendingWrites() const { return pending_.size(); }
  // What went wrong in the last statement or file step that failed.
  const std::string& LastFailure() const { return lastFailure_; }

  // What the open working copy lacks of today's tables and columns: nothing, unless an older
  // release wrote it (such a copy opens so that the refresh can carry what it holds).
  SchemaGaps WorkingSchemaGaps() const;
  // The content version of the shipped database; empty when it cannot be read.
  std::optional<int> ShippedVersion();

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

  // How long a statement waits for a lock another process holds (milliseconds): short, so
  // the main thread never stalls for more than a frame; a write that still meets the lock
  // waits in the queue instead.
  void SetBusyTimeout(int milliseconds) { busyTimeoutMs_ = milliseconds; }
  static constexpr int kDefaultBusyTimeoutMs = 15;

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
  // Runs a query and hands each row to `onRow` as it comes (tables read column by column).
  bool ForEachRow(std::string_view sql, const std::vector<DbValue>& binds,
                  const std::function<void(const DbRow&)>& onRow) {
    return Run(sql, binds, onRow);
  }
  // Runs a statement for its effect; false (and a log line) when it fails.
  bool Execute(std::string_view sql, const std::vector<DbValue>& binds = {});
  // A transaction; while writes wait in the queue, the whole transaction joins them.
  bool BeginTransaction();
  bool Commit();
  // Drops the open transaction: none of its writes is stored.
  void Rollback();
  // How many statements have failed since the manager was made (a transaction's writes
  // compare it before and after).
  uint64_t FailedStatements() const { return failedStatements_; }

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
  struct PendingStatement {
    std::string sql;
    std::vector<DbValue> binds;
  };
  // Runs one queued unit (a single write or a whole transaction) under BEGIN IMMEDIATE;
  // SQLITE_BUSY when the lock is still held.
  int RunPendingUnit(const std::vector<PendingStatement>& unit);
  bool QueueingAllowed() const { return db_ && !HasFreshCopy(); }
  // Queues a unit; `cause` (Locked or Full) words the log line of the first one.
  void Defer(std::vector<PendingStatement> unit, StorageProblem cause);
  void ReportSaveProblem(StorageProblem problem);
  void FailOpen(StorageProblem cause, std::string message);
  bool PathFitsSqlite(const std::string& path);
  // Reads the world table beside the shipped database; false (and FailOpen) when it cannot.
  bool LoadWorlds();
  bool RunOnShipped(std::string_view sql, const RowCallback& onRow);
  int StepFault(std::string_view step);
  bool FailFresh(const std::string& failure);
  bool CloseWorkingForInstall();
  sqlite3_stmt* Prepare(std::string_view sql);
  bool EnsureOpen();
  bool OpenWorkingFile(bool verify = true);
  bool WriteShipped(const std::string& target, bool sync, std::string& error, StorageProblem& cause);
  bool CopyShipped(bool keepOld = false);
  // 0 once the damaged working copy is kept aside, else the errno of the failed move.
  int MoveWorkingAside();
  void FinalizeStatements();
  struct FileCheck {
    std::string problem;   // empty when the file is a sound game database
    bool damaged = false;  // the problem is the file itself (not a lock or an I/O error)
    StorageProblem cause = StorageProblem::None;
  };
  // verify false: only opens (a file this manager has just checked and written itself).
  // With `shippedVersion`, a file of an older release may lack part of today's layout.
  using VersionSource = std::function<std::optional<int>()>;
  FileCheck CheckDatabaseFile(const std::string& path, int flags, sqlite3** keepOpen, bool verify = true,
                              const VersionSource& shippedVersion = {}) const;

  sqlite3* db_ = nullptr;
  sqlite3* workingDb_ = nullptr;  // the working copy, kept open while a fresh copy is built
  std::string shippedPath_;
  std::string workingPath_;
  std::vector<World> worlds_;
  std::string lastError_;
  std::string lastFailure_;
  StorageProblem lastErrorCause_ = StorageProblem::None;
  std::string damagedAside_;
  std::string vfs_;
  bool overwrite_ = false;
  int busyTimeoutMs_ = kDefaultBusyTimeoutMs;
  StorageProblem saveProblem_ = StorageProblem::None;
  SaveProblemSink saveProblemSink_;
  // Writes waiting for another program's lock, oldest first; each unit runs as one transaction.
  std::deque<std::vector<PendingStatement>> pending_;
  float pendingSeconds_ = 0;           // how long the oldest waiting write has waited
  uint64_t failedStatements_ = 0;
  bool inTransaction_ = false;         // a transaction of the game is open on the working copy
  bool deferringTransaction_ = false;  // the open transaction's writes go to the queue
  std::vector<PendingStatement> transactionSoFar_;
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

}  // namespace game
