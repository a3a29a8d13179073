/*
 * Puts a wrapper in front of the files SQLite opens: Open lets the default layer open the real
 * file, then gives SQLite a method table that passes calls on to it, except where a fault is acted
 * out. Open, Write, Delete and the shared-memory mapping check the settings at each call, so a
 * change also reaches databases already open. File methods get no layer pointer and find the
 * settings through a static one, so only one instance may live at a time, and it must outlive the
 * connections opened through it.
 */
#pragma once
// A file layer for SQLite that fails the way a real disk does, for machines where a test cannot
// mount a small or read-only file system: it wraps the default layer, and while it lives it is the
// default. `SetSpaceLeft(n)` lets files grow by n more bytes in all, after which a write that grows a
// file fails with SQLITE_FULL; `SetReadOnly(true)` opens databases for reading only and refuses to
// create their journals, as a read-only folder does.
#include <sqlite3.h>

#include <cstdint>
#include <limits>

namespace bamboo::test {

class FaultVfs {
 public:
  FaultVfs() {
    real_ = sqlite3_vfs_find(nullptr);
    vfs_ = *real_;
    vfs_.zName = "bamboo-fault";
    // SQLite allocates this many bytes per file: the wrapper first, then the room the real layer
    // needs for its own file, which is where real() points.
    vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
    vfs_.pAppData = this;
    vfs_.xOpen = &Open;
    vfs_.xDelete = &Delete;
    current_ = this;
    sqlite3_vfs_register(&vfs_, 1);
  }
  ~FaultVfs() {
    sqlite3_vfs_unregister(&vfs_);
    sqlite3_vfs_register(real_, 1);
    current_ = nullptr;
  }
  FaultVfs(const FaultVfs&) = delete;
  FaultVfs& operator=(const FaultVfs&) = delete;

  // Replaces what is left of the allowance rather than adding to it; all files share it.
  void SetSpaceLeft(int64_t bytes) { spaceLeft_ = bytes; }
  void SetReadOnly(bool on) { readOnly_ = on; }

 private:
  struct File {
    sqlite3_file base;
    sqlite3_io_methods methods;
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
  };
  static File* Of(sqlite3_file* f) { return reinterpret_cast<File*>(f); }
  static sqlite3_file* R(sqlite3_file* f) { return Of(f)->real(); }

  static int Open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* self = static_cast<FaultVfs*>(vfs->pAppData);
    File* f = Of(file);
    // SQLite calls xClose on a file whose pMethods is set, even after a failed open, so it stays
    // null until the wrapper is ready.
    f->base.pMethods = nullptr;
    if (self->readOnly_) {
      if (flags & SQLITE_OPEN_MAIN_DB)
        flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
      else if (flags & SQLITE_OPEN_CREATE)
        return SQLITE_CANTOPEN;
    }
    int rc = self->real_->xOpen(self->real_, name, f->real(), flags, outFlags);
    if (rc != SQLITE_OK || !f->real()->pMethods) return rc;
    const sqlite3_io_methods* m = f->real()->pMethods;
    // Starting from a copy keeps the real iVersion, which tells SQLite which of the later methods
    // it may call.
    f->methods = *m;
    f->methods.xClose = [](sqlite3_file* x) { return R(x)->pMethods->xClose(R(x)); };
    f->methods.xRead = [](sqlite3_file* x, void* p, int n, sqlite3_int64 o) {
      return R(x)->pMethods->xRead(R(x), p, n, o);
    };
    f->methods.xWrite = &Write;
    f->methods.xTruncate = [](sqlite3_file* x, sqlite3_int64 n) { return R(x)->pMethods->xTruncate(R(x), n); };
    f->methods.xSync = [](sqlite3_file* x, int fl) { return R(x)->pMethods->xSync(R(x), fl); };
    f->methods.xFileSize = [](sqlite3_file* x, sqlite3_int64* n) { return R(x)->pMethods->xFileSize(R(x), n); };
    f->methods.xLock = [](sqlite3_file* x, int l) { return R(x)->pMethods->xLock(R(x), l); };
    f->methods.xUnlock = [](sqlite3_file* x, int l) { return R(x)->pMethods->xUnlock(R(x), l); };
    f->methods.xCheckReservedLock = [](sqlite3_file* x, int* o) {
      return R(x)->pMethods->xCheckReservedLock(R(x), o);
    };
    f->methods.xFileControl = [](sqlite3_file* x, int op, void* a) {
      return R(x)->pMethods->xFileControl(R(x), op, a);
    };
    f->methods.xSectorSize = [](sqlite3_file* x) { return R(x)->pMethods->xSectorSize(R(x)); };
    f->methods.xDeviceCharacteristics = [](sqlite3_file* x) {
      return R(x)->pMethods->xDeviceCharacteristics(R(x));
    };
    if (m->iVersion >= 2) {
      f->methods.xShmMap = [](sqlite3_file* x, int pg, int sz, int ext, void volatile** p) {
        // Write-ahead logging needs this shared memory; the code tells SQLite that it cannot be
        // set up on a read-only database.
        if (current_ && current_->readOnly_) return SQLITE_READONLY_CANTINIT;
        return R(x)->pMethods->xShmMap(R(x), pg, sz, ext, p);
      };
      f->methods.xShmLock = [](sqlite3_file* x, int o, int n, int fl) {
        return R(x)->pMethods->xShmLock(R(x), o, n, fl);
      };
      f->methods.xShmBarrier = [](sqlite3_file* x) { R(x)->pMethods->xShmBarrier(R(x)); };
      f->methods.xShmUnmap = [](sqlite3_file* x, int d) { return R(x)->pMethods->xShmUnmap(R(x), d); };
    }
    if (m->iVersion >= 3) {
      // No memory-mapped reads: every write goes through Write.
      f->methods.xFetch = [](sqlite3_file*, sqlite3_int64, int, void** p) {
        *p = nullptr;
        // Success with a null pointer means "not mapped", and SQLite falls back to xRead.
        return SQLITE_OK;
      };
      f->methods.xUnfetch = [](sqlite3_file* x, sqlite3_int64 o, void* p) {
        return R(x)->pMethods->xUnfetch(R(x), o, p);
      };
    }
    f->base.pMethods = &f->methods;
    return SQLITE_OK;
  }

  static int Write(sqlite3_file* x, const void* p, int n, sqlite3_int64 offset) {
    if (current_ && current_->readOnly_) return SQLITE_READONLY;
    sqlite3_int64 size = 0;
    R(x)->pMethods->xFileSize(R(x), &size);
    // Only bytes past the present end count. With 5000 left and a 4096-byte file, writing 4096
    // bytes at 4096 leaves 904; the same at 8192 then fails and still leaves 904, while rewriting
    // offset 0 gives a negative growth and passes. Truncating or deleting gives nothing back.
    const int64_t growth = offset + n - size;
    if (current_ && growth > 0) {
      if (growth > current_->spaceLeft_) return SQLITE_FULL;
      current_->spaceLeft_ -= growth;
    }
    return R(x)->pMethods->xWrite(R(x), p, n, offset);
  }

  static int Delete(sqlite3_vfs* vfs, const char* name, int sync) {
    auto* self = static_cast<FaultVfs*>(vfs->pAppData);
    if (self->readOnly_) return SQLITE_IOERR_DELETE;
    return self->real_->xDelete(self->real_, name, sync);
  }

  static inline FaultVfs* current_ = nullptr;
  sqlite3_vfs* real_ = nullptr;
  sqlite3_vfs vfs_{};
  int64_t spaceLeft_ = std::numeric_limits<int64_t>::max();
  bool readOnly_ = false;
};

}  // namespace bamboo::test
