#include "game/database/DbManager.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/database/SchemaCheck.h"

namespace fs = std::filesystem;

namespace game {

namespace {

// Companion files SQLite may leave next to a database; they belong to that file only.
constexpr const char* kCompanionSuffixes[] = {"-journal", "-wal", "-shm"};
constexpr size_t kMaxCachedStatements = 256;

// Writes `bytes` to `path`, flushing them to the disk before returning when `sync` is set.
// On failure `errorNumber` holds the errno.
bool WriteFile(const std::string& path, const std::string& bytes, bool sync, std::string& error,
               int& errorNumber) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) {
    errorNumber = errno;
    error = std::strerror(errno);
    return false;
  }
  size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      errorNumber = errno;
      error = std::strerror(errno);
      ::close(fd);
      return false;
    }
    written += static_cast<size_t>(n);
  }
  const bool synced = !sync || ::fsync(fd) == 0;
  if (!synced) {
    errorNumber = errno;
    error = std::strerror(errno);
  }
  ::close(fd);
  return synced;
}

bool SyncFile(const std::string& path, std::string& error) {
  const int fd = ::open(path.c_str(), O_RDWR);
  const bool synced = fd >= 0 && ::fsync(fd) == 0;
  if (!synced) error = std::strerror(errno);
  if (fd >= 0) ::close(fd);
  return synced;
}

void RemoveWithCompanions(const std::string& path) {
  std::error_code ec;
  fs::remove(path, ec);
  for (const char* suffix : kCompanionSuffixes) fs::remove(path + suffix, ec);
}

// "" when PRAGMA quick_check finds the open database sound, else what it found.
std::string QuickCheck(sqlite3* db) {
  sqlite3_stmt* stmt = nullptr;
  std::string verdict;
  if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &stmt, nullptr) != SQLITE_OK ||
      sqlite3_step(stmt) != SQLITE_ROW) {
    verdict = sqlite3_errmsg(db);
  } else if (const auto* text = sqlite3_column_text(stmt, 0);
             !text || std::strcmp(reinterpret_cast<const char*>(text), "ok") != 0) {
    verdict = text ? reinterpret_cast<const char*>(text) : "no verdict";
  }
  sqlite3_finalize(stmt);
  return verdict;
}

// Makes a rename inside `dir` durable.
void SyncDirectory(const fs::path& dir) {
  const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Errors that say the file itself is not a sound database (as opposed to a lock, a full
// disk or a missing permission, after which the file may be perfectly good).
bool IsDamage(int code) {
  code &= 0xff;
  return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
}

bool IsOlderRelease(sqlite3* db, const std::function<std::optional<int>()>& shippedVersion);

}  // namespace

// Opens `path` and, when `verify` is set, runs PRAGMA quick_check and looks for tables. `damaged` tells
// whether a failure means the file is broken (so it may be replaced) or only could not be read now.
DbManager::FileCheck DbManager::CheckDatabaseFile(const std::string& path, int flags, sqlite3** keepOpen,
                                                  bool verify, const VersionSource& shippedVersion) const {
  sqlite3* db = nullptr;
  FileCheck check;
  int rc = sqlite3_open_v2(path.c_str(), &db, flags, vfs_.empty() ? nullptr : vfs_.c_str());
  auto failed = [&db](int code) {
    return FileCheck{sqlite3_errmsg(db), IsDamage(code),
                     StorageProblemOfSqlite(code, sqlite3_system_errno(db))};
  };
  if (rc != SQLITE_OK) {
    check = db ? failed(rc) : FileCheck{"cannot open", false, StorageProblem::Failing};
  } else if (!verify) {
    sqlite3_busy_timeout(db, busyTimeoutMs_);
  } else {
    sqlite3_busy_timeout(db, busyTimeoutMs_);
    sqlite3_stmt* stmt = nullptr;
    if ((rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &stmt, nullptr)) != SQLITE_OK) {
      check = failed(rc);
    } else if ((rc = sqlite3_step(stmt)) != SQLITE_ROW) {
      check = failed(rc);
    } else {
      const auto* text = sqlite3_column_text(stmt, 0);
      const std::string verdict = text ? reinterpret_cast<const char*>(text) : "";
      if (verdict != "ok") check = {"integrity check failed: " + verdict, true, StorageProblem::Damaged};
    }
    sqlite3_finalize(stmt);
    // An empty file opens as an empty database; without tables it is no game database.
    stmt = nullptr;
    if (check.problem.empty() &&
        sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_master", -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_int(stmt, 0) == 0) {
      check = {"it holds no tables", true, StorageProblem::Damaged};
    }
    sqlite3_finalize(stmt);
    // Another program's SQLite file, or one missing a table or column the game uses; an
    // older release's file had fewer of them, and the refresh at start brings it up to date.
    if (check.problem.empty()) {
      if (std::string missing = MissingGameSchema(db, worlds_);
          !missing.empty() && !IsOlderRelease(db, shippedVersion))
        check = {"it is no game database: " + missing, true, StorageProblem::Damaged};
    }
  }
  if (check.problem.empty() && keepOpen) {
    *keepOpen = db;
  } else {
    sqlite3_close(db);
  }
  return check;
}

namespace {

// True when the file at `db` says it holds the content of a release older than the shipped one.
bool IsOlderRelease(sqlite3* db, const std::function<std::optional<int>()>& shippedVersion) {
  if (!shippedVersion) return false;
  sqlite3_stmt* stmt = nullptr;
  std::optional<int> version;
  if (sqlite3_prepare_v2(db, "SELECT Version FROM Settings WHERE Id = 1", -1, &stmt, nullptr) == SQLITE_OK &&
      sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_type(stmt, 0) == SQLITE_INTEGER) {
    version = sqlite3_column_int(stmt, 0);
  }
  sqlite3_finalize(stmt);
  if (!version) return false;
  const std::optional<int> shipped = shippedVersion();
  return shipped && *version < *shipped;
}

std::string TimestampSuffix() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

void RandomFunction(sqlite3_context* context, int, sqlite3_value**) {
  auto* manager = static_cast<DbManager*>(sqlite3_user_data(context));
  sqlite3_result_int64(context, static_cast<sqlite3_int64>(manager->NextRandom()));
}

}  // namespace

int DbRow::ColumnCount() const { return sqlite3_column_count(stmt_); }

std::string_view DbRow::ColumnName(int column) const {
  const char* name = sqlite3_column_name(stmt_, column);
  return name ? std::string_view(name) : std::string_view();
}

int DbRow::Int(int column) const {
  // SQLite keeps 64 bits; a value beyond the int range is held at its end, never wrapped.
  sqlite3_int64 value = sqlite3_column_int64(stmt_, column);
  if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

std::string DbRow::Text(int column) const {
  const auto* text = sqlite3_column_text(stmt_, column);
  if (!text) return {};
  return std::string(reinterpret_cast<const char*>(text),
                     static_cast<size_t>(sqlite3_column_bytes(stmt_, column)));
}

DbManager::DbManager() : shippedReader_(engine::ReadDiskFile) {
  auto engine = std::make_shared<std::mt19937_64>(std::random_device{}());
  random_ = [engine] { return (*engine)(); };
}

DbManager::~DbManager() { Close(); }

void DbManager::SetPaths(std::string shippedPath, std::string workingPath) {
  shippedPath_ = std::move(shippedPath);
  workingPath_ = std::move(workingPath);
}

void DbManager::SetShippedReader(ShippedReader reader) {
  shippedReader_ = reader ? std::move(reader) : ShippedReader(engine::ReadDiskFile);
}

void DbManager::SetRandomSource(RandomSource source) {
  if (source) random_ = std::move(source);
}

uint64_t DbManager::NextRandom() { return random_(); }

bool DbManager::Initialise(bool force) {
  if (db_ && !force) return true;
  Close();
  return Open();
}

void DbManager::FailOpen(StorageProblem cause, std::string message) {
  lastErrorCause_ = cause;
  lastError_ = std::move(message);
  engine::LogError(lastError_);
}

bool DbManager::PathFitsSqlite(const std::string& path) {
  const sqlite3_vfs* vfs = sqlite3_vfs_find(vfs_.empty() ? nullptr : vfs_.c_str());
  if (!vfs) return true;
  std::error_code ec;
  const std::string absolute = fs::absolute(path, ec).string();
  // The longest name SQLite opens beside the working copy: its journal.
  const size_t longest = absolute.size() + std::strlen("-journal");
  if (longest < static_cast<size_t>(vfs->mxPathname)) return true;
  FailOpen(StorageProblem::PathTooLong, "The data folder " + fs::path(absolute).parent_path().string() +
                                            " has too long a path (" + std::to_string(absolute.size()) +
                                            " characters with the file name; SQLite opens files only up to " +
                                            std::to_string(vfs->mxPathname - 1 - std::strlen("-journal")) +
                                            "), so the game data cannot be kept there");
  return false;
}

bool DbManager::Open() {
  if (db_) return true;
  lastError_.clear();
  lastErrorCause_ = StorageProblem::None;
  damagedAside_.clear();
  if (shippedPath_.empty() || workingPath_.empty()) {
    FailOpen(StorageProblem::Failing, "The database paths are not set.");
    return false;
  }
  if (!PathFitsSqlite(workingPath_)) return false;
  std::error_code ec;
  if (fs::exists(FreshCopyPath(), ec)) {
    // Left by a refresh that was interrupted before its rename: never resumed, only dropped.
    RemoveWithCompanions(FreshCopyPath());
    engine::LogInfo("Database: dropped " + FreshCopyPath() + " left by an interrupted refresh");
  }
  const bool haveWorking = fs::exists(workingPath_, ec);
  if (overwrite_ || !haveWorking) {
    if (!CopyShipped()) return false;
    overwrite_ = false;
    engine::LogInfo("Database: working copy " + workingPath_ + " created from " + shippedPath_);
  }
  // The schema check of the working copy needs every world's tables.
  if (!LoadWorlds()) return false;
  return OpenWorkingFile();
}

std::optional<int> DbManager::ShippedVersion() {
  std::optional<int> version;
  if (!RunOnShipped("SELECT Version FROM Settings WHERE Id = 1;",
                    [&version](const DbRow& row) { version = row.Int(0); }))
    return std::nullopt;
  return version;
}

SchemaGaps DbManager::WorkingSchemaGaps() const {
  if (!db_) return SchemaGaps{"no database is open", {}, {}};
  return FindSchemaGaps(db_, worlds_);
}

bool DbManager::OpenWorkingFile(bool verify) {
  FileCheck check = CheckDatabaseFile(workingPath_, SQLITE_OPEN_READWRITE, &db_, verify,
                                      [this] { return ShippedVersion(); });
  if (!check.problem.empty() && !check.damaged) {
    // Locked by another process, out of space, no permission: the player's file is kept as it is.
    FailOpen(check.cause, "The game data at " + workingPath_ + " cannot be opened now (" +
                              std::string(StorageProblemName(check.cause)) + "): " + check.problem);
    return false;
  }
  std::string problem = check.problem;
  if (!problem.empty()) {
    // Keep the damaged file for inspection and carry on with the shipped content.
    engine::LogError("Database: the working copy " + workingPath_ + " is damaged (" + problem +
                     "); it is kept aside and replaced by a fresh copy of the shipped database");
    if (!CopyShipped(/*keepOld=*/true)) return false;
    check = CheckDatabaseFile(workingPath_, SQLITE_OPEN_READWRITE, &db_);
    if (!check.problem.empty()) {
      FailOpen(check.cause, "The game data at " + workingPath_ + " cannot be opened: " + check.problem);
      return false;
    }
  }
  sqlite3_create_function(db_, "random", 0, SQLITE_UTF8, this, RandomFunction, nullptr, nullptr);
  // A write-protected file opens for reading only: every write would fail, so say so now.
  if (sqlite3_db_readonly(db_, "main") == 1) {
    engine::LogError("Database: the game data at " + workingPath_ +
                     " opened read-only; progress cannot be saved");
    ReportSaveProblem(StorageProblem::NoPermission);
  }
  return true;
}

bool DbManager::WriteShipped(const std::string& target, bool sync, std::string& error,
                             StorageProblem& cause) {
  std::string bytes;
  if (!shippedReader_(shippedPath_, bytes)) {
    error = "The game data " + shippedPath_ + " cannot be read.";
    cause = StorageProblem::ShippedUnreadable;
    return false;
  }
  const fs::path path(target);
  std::error_code ec;
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
  std::string problem;
  int errorNumber = 0;
  if (const int injected = StepFault("write fresh copy")) {
    problem = std::strerror(injected);
    errorNumber = injected;
  } else if (WriteFile(target, bytes, sync, problem, errorNumber)) {
    return true;
  }
  cause = StorageProblemOfErrno(errorNumber);
  fs::remove(target, ec);
  error = "The game data cannot be written to " + target + ": " + problem;
  return false;
}

bool DbManager::CopyShipped(bool keepOld) {
  const fs::path working(workingPath_);
  std::error_code ec;
  // Written beside the working copy and renamed over it, so a crash leaves the old file or
  // the complete new one, never half of it.
  const std::string temp = workingPath_ + ".tmp";
  std::string error;
  StorageProblem cause = StorageProblem::Failing;
  if (!WriteShipped(temp, /*sync=*/true, error, cause)) {
    FailOpen(cause, error);
    return false;
  }
  const FileCheck check = CheckDatabaseFile(temp, SQLITE_OPEN_READONLY, nullptr);
  if (!check.problem.empty()) {
    fs::remove(temp, ec);
    FailOpen(check.damaged ? StorageProblem::ShippedUnreadable : check.cause,
             "The game data " + shippedPath_ + " is unreadable: " + check.problem);
    return false;
  }
  if (keepOld) {
    if (int moveError = MoveWorkingAside()) {
      fs::remove(temp, ec);
      FailOpen(StorageProblemOfErrno(moveError),
               "The damaged game data at " + workingPath_ + " could not be moved aside.");
      return false;
    }
  } else {
    for (const char* suffix : kCompanionSuffixes) fs::remove(workingPath_ + suffix, ec);
  }
  if (std::rename(temp.c_str(), workingPath_.c_str()) != 0) {
    const int renameError = errno;
    FailOpen(StorageProblemOfErrno(renameError),
             "The game data cannot be installed at " + workingPath_ + ": " + std::strerror(renameError));
    fs::remove(temp, ec);
    return false;
  }
  SyncDirectory(working.parent_path());
  return true;
}

int DbManager::MoveWorkingAside() {
  std::string aside = workingPath_ + ".damaged-" + TimestampSuffix();
  std::error_code ec;
  for (int n = 2; fs::exists(aside, ec); ++n) {
    aside = workingPath_ + ".damaged-" + TimestampSuffix() + "-" + std::to_string(n);
  }
  fs::rename(workingPath_, aside, ec);
  if (ec) {
    engine::LogError("Database: could not move " + workingPath_ + " aside: " + ec.message());
    return ec.value() ? ec.value() : EIO;
  }
  // A journal left by the damaged file must not be replayed into the fresh copy.
  for (const char* suffix : kCompanionSuffixes) {
    if (fs::exists(workingPath_ + suffix, ec)) fs::rename(workingPath_ + suffix, aside + suffix, ec);
  }
  engine::LogInfo("Database: damaged working copy kept as " + aside);
  damagedAside_ = aside;
  return 0;
}

void DbManager::FinalizeStatements() {
  for (auto& [sql, stmt] : statements_) sqlite3_finalize(stmt);
  statements_.clear();
}

int DbManager::StepFault(std::string_view step) { return fileFault_ ? fileFault_(step) : 0; }

bool DbManager::OpenFreshCopy() {
  if (HasFreshCopy()) DiscardFreshCopy();
  if (!EnsureOpen()) {
    lastFailure_ = "no working copy is open";
    return false;
  }
  const std::string fresh = FreshCopyPath();
  // Whatever an interrupted refresh left there (with its journal) is no part of the new copy.
  RemoveWithCompanions(fresh);
  std::string error;
  StorageProblem cause = StorageProblem::None;
  if (!WriteShipped(fresh, /*sync=*/false, error, cause)) {
    lastFailure_ = error;
    return false;
  }
  sqlite3* db = nullptr;
  const FileCheck check = CheckDatabaseFile(fresh, SQLITE_OPEN_READWRITE, &db);
  if (!check.problem.empty()) {
    RemoveWithCompanions(fresh);
    lastFailure_ = "the fresh copy " + fresh + " cannot be opened: " + check.problem;
    return false;
  }
  // Until its rename the fresh copy is disposable: no journal file and no sync per commit;
  // the whole file is synced once before it replaces the working copy.
  if (sqlite3_exec(db, "PRAGMA journal_mode = MEMORY; PRAGMA synchronous = OFF", nullptr, nullptr, nullptr) !=
      SQLITE_OK) {
    lastFailure_ = std::string("the fresh copy cannot be set up: ") + sqlite3_errmsg(db);
    sqlite3_close(db);
    RemoveWithCompanions(fresh);
    return false;
  }
  sqlite3_create_function(db, "random", 0, SQLITE_UTF8, this, RandomFunction, nullptr, nullptr);
  FinalizeStatements();
  workingDb_ = db_;
  db_ = db;
  return true;
}

bool DbManager::FailFresh(const std::string& failure) {
  lastFailure_ = failure;
  FinalizeStatements();
  if (db_ && db_ != workingDb_) sqlite3_close(db_);
  db_ = workingDb_;
  workingDb_ = nullptr;
  RemoveWithCompanions(FreshCopyPath());
  // The working copy may already have been closed for the rename.
  if (!db_ && !OpenWorkingFile()) lastFailure_ += "; then the working copy could not be reopened";
  return false;
}

void DbManager::DiscardFreshCopy() {
  if (!HasFreshCopy()) return;
  FinalizeStatements();
  sqlite3_close(db_);
  db_ = workingDb_;
  workingDb_ = nullptr;
  RemoveWithCompanions(FreshCopyPath());
}

bool DbManager::CloseWorkingForInstall() {
  // Progress still in a -wal file goes into the file itself first; a working copy that
  // another program holds open is not replaced under it.
  if (const int injected = StepFault("close working copy")) {
    lastFailure_ = std::string("the working copy cannot be closed: ") + std::strerror(injected);
    return false;
  }
  if (sqlite3_wal_checkpoint_v2(workingDb_, "main", SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) !=
          SQLITE_OK ||
      sqlite3_close(workingDb_) != SQLITE_OK) {
    lastFailure_ = std::string("the working copy cannot be closed: ") + sqlite3_errmsg(workingDb_);
    return false;
  }
  workingDb_ = nullptr;
  // Companion files of the old file would be replayed into the new one: they go first.
  std::error_code ec;
  for (const char* suffix : kCompanionSuffixes) fs::remove(workingPath_ + suffix, ec);
  return true;
}

bool DbManager::InstallFreshCopy() {
  if (!HasFreshCopy()) {
    lastFailure_ = "no fresh copy is being built";
    return false;
  }
  const std::string fresh = FreshCopyPath();
  FinalizeStatements();
  if (const std::string verdict = QuickCheck(db_); !verdict.empty()) {
    return FailFresh("the fresh copy failed its check: " + verdict);
  }
  if (sqlite3_close(db_) != SQLITE_OK) return FailFresh(std::string("the fresh copy cannot be closed"));
  db_ = nullptr;
  std::string error;
  if (const int injected = StepFault("sync fresh copy")) error = std::strerror(injected);
  if (!error.empty() || !SyncFile(fresh, error))
    return FailFresh("the fresh copy cannot be synced: " + error);
  if (!CloseWorkingForInstall()) return FailFresh(lastFailure_);
  if (const int injected = StepFault("rename fresh copy")) {
    error = std::strerror(injected);
  } else if (std::rename(fresh.c_str(), workingPath_.c_str()) != 0) {
    error = std::strerror(errno);
  }
  if (!error.empty()) return FailFresh("the fresh copy cannot replace the working copy: " + error);
  // From here on the new file is the working copy.
  const fs::path working(workingPath_);
  if (const int injected = StepFault("sync folder")) {
    engine::LogError(std::string("Database: the data folder could not be synced: ") +
                     std::strerror(injected));
  } else {
    SyncDirectory(working.parent_path());
  }
  if (!OpenWorkingFile(/*verify=*/false)) {
    lastFailure_ = lastError_;
    return false;
  }
  return true;
}

void DbManager::Close() {
  DiscardFreshCopy();
  if (!pending_.empty()) {
    RetryPendingWrites(0);
    if (!pending_.empty())
      engine::LogError("Database: " + std::to_string(pending_.size()) +
                       " writes still waited for the lock or for space and are lost");
    pending_.clear();
  }
  inTransaction_ = deferringTransaction_ = false;
  transactionSoFar_.clear();
  FinalizeStatements();
  if (db_) {
    sqlite3_close(db_);
    db_ = nullptr;
  }
}

bool DbManager::EnsureOpen() {
  if (db_) return true;
  if (Open()) return true;
  lastFailure_ = "no database is open";
  engine::LogErrorOnce("db-not-open", "Database: no database is open; statements are skipped");
  return false;
}

sqlite3_stmt* DbManager::Prepare(std::string_view sql) {
  const std::string key(sql);
  if (auto found = statements_.find(key); found != statements_.end()) return found->second;
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db_, key.c_str(), static_cast<int>(key.size()), &stmt, nullptr) != SQLITE_OK) {
    lastFailure_ = std::string(sqlite3_errmsg(db_)) + " in: " + key;
    engine::LogError("Database: " + lastFailure_);
    sqlite3_finalize(stmt);
    return nullptr;
  }
  if (statements_.size() >= kMaxCachedStatements) FinalizeStatements();
  statements_.emplace(key, stmt);
  return stmt;
}

namespace {

void Bind(sqlite3_stmt* stmt, const std::vector<DbValue>& binds) {
  for (size_t i = 0; i < binds.size(); ++i) {
    const int index = static_cast<int>(i) + 1;
    if (const auto* number = std::get_if<int64_t>(&binds[i].value)) {
      sqlite3_bind_int64(stmt, index, *number);
    } else {
      const std::string& text = std::get<std::string>(binds[i].value);
      sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
  }
}

// Whether `sql` only reads (so a failure to prepare it lost no progress).
bool IsPlainRead(std::string_view sql) {
  size_t start = 0;
  while (start < sql.size() && std::isspace(static_cast<unsigned char>(sql[start]))) ++start;
  std::string word;
  for (size_t i = start; i < sql.size() && std::isalpha(static_cast<unsigned char>(sql[i])); ++i)
    word += static_cast<char>(std::toupper(static_cast<unsigned char>(sql[i])));
  return word == "SELECT" || word == "PRAGMA" || word == "EXPLAIN";
}

bool IsLock(int code) { return (code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED; }

// A waiting write stops here, whatever else the game wants to write meanwhile.
constexpr size_t kMaxPendingWrites = 4096;

}  // namespace

void DbManager::ReportSaveProblem(StorageProblem problem) {
  if (problem == saveProblem_) return;
  saveProblem_ = problem;
  if (saveProblemSink_) saveProblemSink_(problem);
}

void DbManager::Defer(std::vector<PendingStatement> unit, StorageProblem cause) {
  if (pending_.empty()) {
    pendingSeconds_ = 0;
    if (cause == StorageProblem::Full)
      engine::LogError("Database: the storage is full (" + lastFailure_ +
                       "); writes wait and are retried until there is space");
    else
      engine::LogInfo("Database: the game data is locked by another program; writes wait and are retried");
  }
  if (pending_.size() >= kMaxPendingWrites) {
    engine::LogErrorOnce("db-pending-full",
                         "Database: too many writes wait to be saved; the oldest are dropped");
    pending_.pop_front();
  }
  pending_.push_back(std::move(unit));
}

bool DbManager::Run(std::string_view sql, const std::vector<DbValue>& binds, const RowCallback& onRow) {
  if (statementSink_) statementSink_(sql);
  if (!EnsureOpen()) {
    ++failedStatements_;
    return false;
  }
  sqlite3_stmt* stmt = Prepare(sql);
  if (!stmt) {
    ++failedStatements_;
    // A statement that cannot even be prepared saved nothing, whatever it meant to write.
    if (!IsPlainRead(sql) && !HasFreshCopy()) ReportSaveProblem(StorageProblem::Failing);
    return false;
  }
  const bool write = sqlite3_stmt_readonly(stmt) == 0;
  const bool queueable = write && QueueingAllowed();
  // Writes keep their order: once one waits for the lock, the later ones wait behind it.
  if (queueable && deferringTransaction_) {
    pending_.back().push_back({std::string(sql), binds});
    return true;
  }
  if (queueable && !inTransaction_ && !pending_.empty()) {
    Defer({{std::string(sql), binds}}, StorageProblem::None);
    return true;
  }
  Bind(stmt, binds);
  int rc;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    if (onRow) onRow(DbRow(stmt));
  }
  const bool ok = rc == SQLITE_DONE;
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
  if (ok) {
    if (write && inTransaction_) transactionSoFar_.push_back({std::string(sql), binds});
    return true;
  }
  const StorageProblem problem = StorageProblemOfSqlite(rc, sqlite3_system_errno(db_));
  // Another program's lock goes, and so may a full disk once the player frees space.
  if (queueable && (problem == StorageProblem::Locked || problem == StorageProblem::Full)) {
    lastFailure_ = std::string(sqlite3_errmsg(db_)) + " in: " + std::string(sql);
    std::vector<PendingStatement> unit;
    if (inTransaction_) {
      // The transaction so far is dropped here and retried whole from the queue.
      sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
      unit = std::move(transactionSoFar_);
      transactionSoFar_.clear();
      inTransaction_ = false;
      deferringTransaction_ = true;
    }
    unit.push_back({std::string(sql), binds});
    Defer(std::move(unit), problem);
    if (problem == StorageProblem::Full) ReportSaveProblem(problem);
    return true;
  }
  ++failedStatements_;
  lastFailure_ = std::string(sqlite3_errmsg(db_)) + " in: " + std::string(sql);
  // One line per storage cause (a read-only file fails every write the same way); every
  // other failure is a line of its own.
  const bool causeTold = write && problem != StorageProblem::Failing && problem == saveProblem_;
  if (!causeTold) engine::LogError("Database: " + lastFailure_);
  // Whatever the cause (the storage, a constraint, a broken statement), nothing was saved;
  // a vaguer cause does not hide the one the player has already been told.
  if (write && !HasFreshCopy() &&
      !(problem == StorageProblem::Failing && saveProblem_ != StorageProblem::None))
    ReportSaveProblem(problem);
  return false;
}

int DbManager::RunPendingUnit(const std::vector<PendingStatement>& unit) {
  // Never wait here: a lock still held is tried again next frame.
  sqlite3_busy_timeout(db_, 0);
  int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  for (size_t i = 0; rc == SQLITE_OK && i < unit.size(); ++i) {
    sqlite3_stmt* stmt = Prepare(unit[i].sql);
    if (!stmt) {
      rc = SQLITE_ERROR;
      break;
    }
    Bind(stmt, unit[i].binds);
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    }
    if (rc == SQLITE_DONE) rc = SQLITE_OK;
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
  }
  if (rc == SQLITE_OK) rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) {
    lastFailure_ = std::string(sqlite3_errmsg(db_)) + " in a write retried from the queue";
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  }
  sqlite3_busy_timeout(db_, busyTimeoutMs_);
  return rc;
}

void DbManager::RetryPendingWrites(float seconds) {
  if (pending_.empty() || deferringTransaction_ || inTransaction_ || !QueueingAllowed()) return;
  pendingSeconds_ += seconds;
  while (!pending_.empty()) {
    const int rc = RunPendingUnit(pending_.front());
    if (IsLock(rc) || (rc & 0xff) == SQLITE_FULL) break;
    if (rc != SQLITE_OK) {
      engine::LogError("Database: " + lastFailure_ + "; that write is dropped");
      ReportSaveProblem(StorageProblemOfSqlite(rc, sqlite3_system_errno(db_)));
    }
    pending_.pop_front();
    pendingSeconds_ = 0;
  }
  if (pending_.empty()) {
    engine::LogInfo("Database: the writes that waited are saved");
    if (saveProblem_ == StorageProblem::Locked || saveProblem_ == StorageProblem::Full)
      ReportSaveProblem(StorageProblem::None);
    return;
  }
  if (pendingSeconds_ >= kLockGiveUpSeconds && saveProblem_ == StorageProblem::None) {
    engine::LogError("Database: another program has held the game data locked for " +
                     std::to_string(static_cast<int>(pendingSeconds_)) + " s; " +
                     std::to_string(pending_.size()) + " writes wait");
    ReportSaveProblem(StorageProblem::Locked);
  }
}

bool DbManager::RunOnShipped(std::string_view sql, const RowCallback& onRow) {
  if (statementSink_) statementSink_(sql);
  std::string bytes;
  sqlite3* db = nullptr;
  sqlite3_stmt* stmt = nullptr;
  bool ok = false;
  if (!shippedReader_(shippedPath_, bytes) || bytes.empty()) {
    lastFailure_ = "the shipped database " + shippedPath_ + " cannot be read";
  } else if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK ||
             sqlite3_deserialize(db, "main", reinterpret_cast<unsigned char*>(bytes.data()),
                                 static_cast<sqlite3_int64>(bytes.size()),
                                 static_cast<sqlite3_int64>(bytes.size()),
                                 SQLITE_DESERIALIZE_READONLY) != SQLITE_OK ||
             sqlite3_prepare_v2(db, std::string(sql).c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
    lastFailure_ = std::string(db ? sqlite3_errmsg(db) : "out of memory") +
                   " in the shipped database: " + std::string(sql);
  } else {
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
      if (onRow) onRow(DbRow(stmt));
    }
    ok = rc == SQLITE_DONE;
    if (!ok) lastFailure_ = std::string(sqlite3_errmsg(db)) + " in the shipped database: " + std::string(sql);
  }
  if (!ok) engine::LogError("Database: " + lastFailure_);
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  return ok;
}

bool DbManager::Execute(std::string_view sql, const std::vector<DbValue>& binds) {
  return Run(sql, binds, nullptr);
}

bool DbManager::BeginTransaction() {
  if (QueueingAllowed() && !pending_.empty()) {
    // Writes are waiting: this transaction waits behind them, whole.
    if (statementSink_) statementSink_("BEGIN TRANSACTION");
    pending_.emplace_back();
    deferringTransaction_ = true;
    return true;
  }
  if (!Execute("BEGIN TRANSACTION")) return false;
  if (QueueingAllowed()) {
    inTransaction_ = true;
    transactionSoFar_.clear();
  }
  return true;
}

void DbManager::Rollback() {
  if (deferringTransaction_) {
    if (statementSink_) statementSink_("ROLLBACK");
    deferringTransaction_ = false;
    pending_.pop_back();
    return;
  }
  inTransaction_ = false;
  transactionSoFar_.clear();
  if (statementSink_) statementSink_("ROLLBACK");
  if (db_ && !sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

bool DbManager::Commit() {
  if (deferringTransaction_) {
    if (statementSink_) statementSink_("COMMIT");
    deferringTransaction_ = false;
    if (pending_.back().empty()) pending_.pop_back();
    return true;
  }
  const bool tracked = inTransaction_;
  inTransaction_ = false;
  if (Execute("COMMIT")) return true;
  // A reader of another program can keep the commit waiting: retry the whole transaction.
  const int rc = db_ ? sqlite3_errcode(db_) : SQLITE_OK;
  if (tracked && db_ && !sqlite3_get_autocommit(db_) && (IsLock(rc) || (rc & 0xff) == SQLITE_FULL)) {
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    Defer(std::move(transactionSoFar_), StorageProblemOfSqlite(rc, 0));
    transactionSoFar_.clear();
    return true;
  }
  return false;
}

}  // namespace game
