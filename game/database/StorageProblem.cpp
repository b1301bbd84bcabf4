/*
 * Sorts errno values and SQLite result codes into the few problems a player can be told about, and
 * gives each problem its words for the log. The SQLite mapping turns to the errno mapping when a
 * result code alone does not tell why a file operation failed. No state is kept, and an error code
 * not listed counts as Failing, not as None.
 */
#include "game/database/StorageProblem.h"

#include <sqlite3.h>

#include <cerrno>

namespace game {

std::string_view StorageProblemName(StorageProblem problem) {
  switch (problem) {
    case StorageProblem::None:
      return "none";
    case StorageProblem::Locked:
      return "locked by another program";
    case StorageProblem::Full:
      return "storage full";
    case StorageProblem::NoPermission:
      return "no permission to write";
    case StorageProblem::Failing:
      return "storage error";
    case StorageProblem::Damaged:
      return "damaged";
    case StorageProblem::PathTooLong:
      return "data folder path too long";
    case StorageProblem::ShippedUnreadable:
      return "shipped game data unreadable";
  }
  return "unknown";
}

StorageProblem StorageProblemOfErrno(int error) {
  switch (error) {
    case 0:
      return StorageProblem::None;
    case ENOSPC:
    case EDQUOT:
      return StorageProblem::Full;
    case EACCES:
    case EPERM:
    case EROFS:
      return StorageProblem::NoPermission;
    case ENAMETOOLONG:
      return StorageProblem::PathTooLong;
    default:
      return StorageProblem::Failing;
  }
}

StorageProblem StorageProblemOfSqlite(int code, int systemErrno) {
  // The low byte of an extended result code is its primary code: SQLITE_IOERR_WRITE (778) is
  // handled here as SQLITE_IOERR (10).
  switch (code & 0xff) {
    case SQLITE_OK:
    case SQLITE_DONE:
    case SQLITE_ROW:
      return StorageProblem::None;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return StorageProblem::Locked;
    case SQLITE_FULL:
      return StorageProblem::Full;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
      return StorageProblem::NoPermission;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
      return StorageProblem::Damaged;
    case SQLITE_CANTOPEN:
    case SQLITE_IOERR: {
      const StorageProblem byErrno = StorageProblemOfErrno(systemErrno);
      // The errno names the cause more closely, so SQLITE_IOERR with ENOSPC gives Full. An errno
      // of 0 tells nothing, and the result code decides, so that the failure is not reported as
      // None.
      if (byErrno != StorageProblem::None) return byErrno;
      return (code & 0xff) == SQLITE_CANTOPEN ? StorageProblem::NoPermission : StorageProblem::Failing;
    }
    default:
      return StorageProblem::Failing;
  }
}

}  // namespace game
