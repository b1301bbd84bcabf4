#pragma once
// A SQLite file layer over the default one that makes the working copy ("game.db") behave
// like storage the game cannot write: opened read-only as a write-protected file is, or
// refusing writes as a full disk does. Registered under its name, or as the default so a
// whole game run uses it.
#include <sqlite3.h>

#include <string_view>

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
      vfs_ = *real_;
      vfs_.zName = kName;
      vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
      vfs_.xOpen = Open;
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
  struct File {
    sqlite3_file base;
    sqlite3_file* real;
    bool working;
  };
  static sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }
  static bool IsWorking(std::string_view name) {
    return name.ends_with("/game.db") || name.ends_with("/game.db-journal") || name.ends_with("/game.db-wal");
  }

  static int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    auto* f = reinterpret_cast<File*>(file);
    f->real = reinterpret_cast<sqlite3_file*>(f + 1);
    f->working = name && IsWorking(name);
    if (f->working && readOnlyWorking && (flags & SQLITE_OPEN_MAIN_DB)) {
      flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    }
    const int rc = real_->xOpen(real_, name, f->real, flags, outFlags);
    f->base.pMethods = f->real->pMethods ? &kMethods : nullptr;
    return rc;
  }
  static int Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
    auto* f = reinterpret_cast<File*>(file);
    if (f->working && writeError != SQLITE_OK) return writeError;
    return f->real->pMethods->xWrite(f->real, data, amount, offset);
  }
  static int Close(sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); }
  static int Read(sqlite3_file* f, void* d, int n, sqlite3_int64 o) {
    return Real(f)->pMethods->xRead(Real(f), d, n, o);
  }
  static int Truncate(sqlite3_file* f, sqlite3_int64 s) { return Real(f)->pMethods->xTruncate(Real(f), s); }
  static int Sync(sqlite3_file* f, int flags) { return Real(f)->pMethods->xSync(Real(f), flags); }
  static int FileSize(sqlite3_file* f, sqlite3_int64* s) { return Real(f)->pMethods->xFileSize(Real(f), s); }
  static int Lock(sqlite3_file* f, int l) { return Real(f)->pMethods->xLock(Real(f), l); }
  static int Unlock(sqlite3_file* f, int l) { return Real(f)->pMethods->xUnlock(Real(f), l); }
  static int Reserved(sqlite3_file* f, int* r) { return Real(f)->pMethods->xCheckReservedLock(Real(f), r); }
  static int Control(sqlite3_file* f, int op, void* a) {
    return Real(f)->pMethods->xFileControl(Real(f), op, a);
  }
  static int Sector(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
  static int Device(sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); }
  static int ShmMap(sqlite3_file* f, int r, int s, int e, void volatile** p) {
    return Real(f)->pMethods->xShmMap(Real(f), r, s, e, p);
  }
  static int ShmLock(sqlite3_file* f, int o, int n, int fl) {
    return Real(f)->pMethods->xShmLock(Real(f), o, n, fl);
  }
  static void ShmBarrier(sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); }
  static int ShmUnmap(sqlite3_file* f, int d) { return Real(f)->pMethods->xShmUnmap(Real(f), d); }
  static int Fetch(sqlite3_file* f, sqlite3_int64 o, int n, void** p) {
    return Real(f)->pMethods->xFetch(Real(f), o, n, p);
  }
  static int Unfetch(sqlite3_file* f, sqlite3_int64 o, void* p) {
    return Real(f)->pMethods->xUnfetch(Real(f), o, p);
  }

  static constexpr sqlite3_io_methods kMethods{
      3,       Close,  Read,   Write,  Truncate, Sync,       FileSize, Lock,  Unlock, Reserved,
      Control, Sector, Device, ShmMap, ShmLock,  ShmBarrier, ShmUnmap, Fetch, Unfetch};
  static inline sqlite3_vfs* real_ = nullptr;
  static inline sqlite3_vfs vfs_{};
};

}  // namespace test_support
