#pragma once
// A SQLite file layer over the default one that makes the working copy ("game.db") behave
// like storage the game cannot write: opened read-only as a write-protected file is, or
// refusing writes as a full disk does. Registered under its name, or as the default so a
// whole game run uses it.
#include <sqlite3.h>

#include <string_view>

#include "tests/support/WrappedVfs.h"

namespace test_support {

class StorageFaultVfs {
 public:
  static constexpr const char* kName = "ta_storage_fault";
  static inline bool readOnlyWorking = false;  // the working copy opens read-only
  static inline int writeError = SQLITE_OK;    // writes to the working copy and its journal fail so

  // Registers the layer; `asDefault` makes every new connection use it until Reset.
  static void Install(bool asDefault) {
    if (!real_) {
      real_ = sqlite3_vfs_find(nullptr);
      vfs_ = WrapDefaultVfs(real_, kName, Open);
    }
    sqlite3_vfs_register(&vfs_, asDefault ? 1 : 0);
  }
  // Back to the default layer and no faults.
  static void Reset() {
    readOnlyWorking = false;
    writeError = SQLITE_OK;
    if (real_) {
      sqlite3_vfs_register(real_, 1);
      sqlite3_vfs_unregister(&vfs_);
    }
  }

 private:
  static bool IsWorking(std::string_view name) {
    return name.ends_with("/game.db") || name.ends_with("/game.db-journal") || name.ends_with("/game.db-wal");
  }

  static int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    const bool working = name && IsWorking(name);
    if (working && readOnlyWorking && (flags & SQLITE_OPEN_MAIN_DB)) {
      flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    }
    return OpenWrapped(real_, &Methods::kMethods, name, file, flags, outFlags, working);
  }
  static int Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
    auto* f = reinterpret_cast<WrappedFile*>(file);
    if (f->marked && writeError != SQLITE_OK) return writeError;
    return f->real->pMethods->xWrite(f->real, data, amount, offset);
  }
  using Methods = WrappedMethods<Write>;

  static inline sqlite3_vfs* real_ = nullptr;
  static inline sqlite3_vfs vfs_{};
};

}  // namespace test_support
