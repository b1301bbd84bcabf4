#include "game/database/DbManager.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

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

namespace fs = std::filesystem;

namespace game {

namespace {

// Companion files SQLite may leave next to a database; they belong to that file only.
constexpr const char* kCompanionSuffixes[] = {"-journal", "-wal", "-shm"};
constexpr size_t kMaxCachedStatements = 256;

bool ReadWholeFile(const std::string& path, std::string& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  if (in.bad()) return false;
  bytes = buffer.str();
  return true;
}

// Writes `bytes` to `path`, flushing them to the disk before returning when `sync` is set.
bool WriteFile(const std::string& path, const std::string& bytes, bool sync, std::string& error) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) {
    error = std::strerror(errno);
    return false;
  }
  size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      error = std::strerror(errno);
      ::close(fd);
      return false;
    }
    written += static_cast<size_t>(n);
  }
  const bool synced = !sync || ::fsync(fd) == 0;
  if (!synced) error = std::strerror(errno);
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

}  // namespace

// Opens `path` and, when `verify` is set, runs PRAGMA quick_check and looks for tables. `damaged` tells whether a
// failure means the file is broken (so it may be replaced) or only could not be read now.
DbManager::FileCheck DbManager::CheckDatabaseFile(const std::string& path, int flags, sqlite3** keepOpen,
                                                  bool verify) const {
  sqlite3* db = nullptr;
  FileCheck check;
  int rc = sqlite3_open_v2(path.c_str(), &db, flags, vfs_.empty() ? nullptr : vfs_.c_str());
  if (rc != SQLITE_OK) {
    check = {db ? sqlite3_errmsg(db) : "cannot open", IsDamage(rc)};
  } else if (!verify) {
    sqlite3_busy_timeout(db, busyTimeoutMs_);
  } else {
    sqlite3_busy_timeout(db, busyTimeoutMs_);
    sqlite3_stmt* stmt = nullptr;
    if ((rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &stmt, nullptr)) != SQLITE_OK) {
      check = {sqlite3_errmsg(db), IsDamage(rc)};
    } else if ((rc = sqlite3_step(stmt)) != SQLITE_ROW) {
      check = {sqlite3_errmsg(db), IsDamage(rc)};
    } else {
      const auto* text = sqlite3_column_text(stmt, 0);
      const std::string verdict = text ? reinterpret_cast<const char*>(text) : "";
      if (verdict != "ok") check = {"integrity check failed: " + verdict, true};
    }
    sqlite3_finalize(stmt);
    // An empty file opens as an empty database; without tables it is no game database.
    stmt = nullptr;
    if (check.problem.empty() &&
        sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_master", -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_int(stmt, 0) == 0) {
      check = {"it holds no tables", true};
    }
    sqlite3_finalize(stmt);
  }
  if (check.problem.empty() && keepOpen) {
    *keepOpen = db;
  } else {
    sqlite3_close(db);
  }
  return check;
}

namespace {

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

DbManager::DbManager() : shippedReader_(ReadWholeFile) {
  auto engine = std::make_shared<std::mt19937_64>(std::random_device{}());
  random_ = [engine] { return (*engine)(); };
}

DbManager::~DbManager() { Close(); }

void DbManager::SetPaths(std::string shippedPath, std::string workingPath) {
  shippedPath_ = std::move(shippedPath);
  workingPath_ = std::move(workingPath);
}

void DbManager::SetShippedReader(ShippedReader reader) {
  shippedReader_ = reader ? std::move(reader) : ShippedReader(ReadWholeFile);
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

bool DbManager::Open() {
  if (db_) return true;
  lastError_.clear();
  if (shippedPath_.empty() || workingPath_.empty()) {
    lastError_ = "The database paths are not set.";
    engine::LogError(lastError_);
    return false;
  }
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
  return OpenWorkingFile();
}

bool DbManager::OpenWorkingFile(bool verify) {
  FileCheck check = CheckDatabaseFile(workingPath_, SQLITE_OPEN_READWRITE, &db_, verify);
  if (!check.problem.empty() && !check.damaged) {
    // Locked by another process, out of space, no permission: the player's file is kept as it is.
    lastError_ = "The game data at " + workingPath_ + " cannot be opened now: " + check.problem;
    engine::LogError(lastError_);
    return false;
  }
  std::string problem = check.problem;
  if (!problem.empty()) {
    // Keep the damaged file for inspection and carry on with the shipped content.
    engine::LogError("Database: the working copy " + workingPath_ + " is damaged (" + problem +
                     "); it is kept aside and replaced by a fresh copy of the shipped database");
    if (!CopyShipped(/*keepOld=*/true)) return false;
    problem = CheckDatabaseFile(workingPath_, SQLITE_OPEN_READWRITE, &db_).problem;
    if (!problem.empty()) {
      lastError_ = "The game data at " + workingPath_ + " cannot be opened: " + problem;
      engine::LogError(lastError_);
      return false;
    }
  }
  sqlite3_create_function(db_, "random", 0, SQLITE_UTF8, this, RandomFunction, nullptr, nullptr);
  return true;
}

bool DbManager::WriteShipped(const std::string& target, bool sync, std::string& error) {
  std::string bytes;
  if (!shippedReader_(shippedPath_, bytes)) {
    error = "The game data " + shippedPath_ + " cannot be read.";
    return false;
  }
  const fs::path path(target);
  std::error_code ec;
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
  std::string problem;
  if (const int injected = StepFault("write fresh copy")) {
    problem = std::strerror(injected);
  } else if (WriteFile(target, bytes, sync, problem)) {
    return true;
  }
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
  if (!WriteShipped(temp, /*sync=*/true, error)) {
    lastError_ = error;
    engine::LogError(lastError_);
    return false;
  }
  const std::string problem = CheckDatabaseFile(temp, SQLITE_OPEN_READONLY, nullptr).problem;
  if (!problem.empty()) {
    fs::remove(temp, ec);
    lastError_ = "The game data " + shippedPath_ + " is unreadable: " + problem;
    engine::LogError(lastError_);
    return false;
  }
  if (keepOld) {
    if (!MoveWorkingAside()) {
      fs::remove(temp, ec);
      lastError_ = "The damaged game data at " + workingPath_ + " could not be moved aside.";
      return false;
    }
  } else {
    for (const char* suffix : kCompanionSuffixes) fs::remove(workingPath_ + suffix, ec);
  }
  if (std::rename(temp.c_str(), workingPath_.c_str()) != 0) {
    lastError_ = "The game data cannot be installed at " + workingPath_ + ": " + std::strerror(errno);
    engine::LogError(lastError_);
    fs::remove(temp, ec);
    return false;
  }
  SyncDirectory(working.parent_path());
  return true;
}

bool DbManager::MoveWorkingAside() {
  std::string aside = workingPath_ + ".damaged-" + TimestampSuffix();
  std::error_code ec;
  for (int n = 2; fs::exists(aside, ec); ++n) {
    aside = workingPath_ + ".damaged-" + TimestampSuffix() + "-" + std::to_string(n);
  }
  fs::rename(workingPath_, aside, ec);
  if (ec) {
    engine::LogError("Database: could not move " + workingPath_ + " aside: " + ec.message());
    return false;
  }
  // A journal left by the damaged file must not be replayed into the fresh copy.
  for (const char* suffix : kCompanionSuffixes) {
    if (fs::exists(workingPath_ + suffix, ec)) fs::rename(workingPath_ + suffix, aside + suffix, ec);
  }
  engine::LogInfo("Database: damaged working copy kept as " + aside);
  return true;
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
  if (!WriteShipped(fresh, /*sync=*/false, error)) {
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

bool DbManager::Run(std::string_view sql, const std::vector<DbValue>& binds, const RowCallback& onRow) {
  if (statementSink_) statementSink_(sql);
  if (!EnsureOpen()) return false;
  sqlite3_stmt* stmt = Prepare(sql);
  if (!stmt) return false;
  for (size_t i = 0; i < binds.size(); ++i) {
    const int index = static_cast<int>(i) + 1;
    if (const auto* number = std::get_if<int64_t>(&binds[i].value)) {
      sqlite3_bind_int64(stmt, index, *number);
    } else {
      const std::string& text = std::get<std::string>(binds[i].value);
      sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
  }
  int rc;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    if (onRow) onRow(DbRow(stmt));
  }
  const bool ok = rc == SQLITE_DONE;
  if (!ok) {
    lastFailure_ = std::string(sqlite3_errmsg(db_)) + " in: " + std::string(sql);
    engine::LogError("Database: " + lastFailure_);
  }
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
  return ok;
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

bool DbManager::BeginTransaction() { return Execute("BEGIN TRANSACTION"); }

bool DbManager::Commit() { return Execute("COMMIT"); }

}  // namespace game
