#pragma once
// The plumbing of a test file layer over SQLite's default one: every file call passes
// through to the real file, except writes, which the test supplies to inject its faults.
#include <sqlite3.h>

namespace test_support {

// A file of the test layer: the real file lives right behind it.
struct WrappedFile {
  sqlite3_file base;
  sqlite3_file* real;
  bool marked;  // one the test's faults apply to
};

// The methods of a wrapped file, with the test's `Write`.
template <int (*Write)(sqlite3_file*, const void*, int, sqlite3_int64)>
struct WrappedMethods {
  static sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<WrappedFile*>(f)->real; }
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
};

// A copy of the default layer named `name` whose files are `WrappedFile`s opened by `open`.
inline sqlite3_vfs WrapDefaultVfs(sqlite3_vfs* real, const char* name,
                                  int (*open)(sqlite3_vfs*, const char*, sqlite3_file*, int, int*)) {
  sqlite3_vfs vfs = *real;
  vfs.zName = name;
  vfs.szOsFile = static_cast<int>(sizeof(WrappedFile)) + real->szOsFile;
  vfs.xOpen = open;
  return vfs;
}

// Opens the real file behind `file` and gives it the wrapped `methods`.
inline int OpenWrapped(sqlite3_vfs* real, const sqlite3_io_methods* methods, const char* name,
                       sqlite3_file* file, int flags, int* outFlags, bool marked) {
  auto* f = reinterpret_cast<WrappedFile*>(file);
  f->real = reinterpret_cast<sqlite3_file*>(f + 1);
  f->marked = marked;
  const int rc = real->xOpen(real, name, f->real, flags, outFlags);
  f->base.pMethods = f->real->pMethods ? methods : nullptr;
  return rc;
}

}  // namespace test_support
