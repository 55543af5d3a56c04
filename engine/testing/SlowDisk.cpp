/*
 * Puts a layer over SQLite's default file system that forwards file calls to the real files and
 * delays each sync. The constructor registers the layer as the default, so a connection opened
 * from then on gets its files through Open, which pairs SQLite's file with one of the base system.
 * A sync goes through `current` to reach the counters and the sleep, then on to the real file.
 */
#include "engine/testing/SlowDisk.h"

#include <sqlite3.h>

#include <cstring>
#include <memory>
#include <stdexcept>

namespace Engine::Testing {

namespace {

SlowDisk* current = nullptr;   // the one that lives (SQLite's file system is one for the process)

// An open file of the layer: SQLite's own file of the base file system behind it.
struct Wrapped {
  // SQLite allocates this struct by szOsFile and sees just this member, so Real() can cast the
  // address back to Wrapped.
  sqlite3_file base;   // first: SQLite hands the layer's methods this address
  sqlite3_file* real;
};

sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<Wrapped*>(file)->real; }

}  // namespace

struct SlowDiskFile {
  static int Close(sqlite3_file* f) {
    sqlite3_file* real = Real(f);
    // A real file without methods was never opened, so there is nothing to close and the result is
    // SQLITE_OK.
    const int rc = real->pMethods ? real->pMethods->xClose(real) : SQLITE_OK;
    sqlite3_free(real);
    return rc;
  }
  static int Read(sqlite3_file* f, void* b, int n, sqlite3_int64 o) { return Real(f)->pMethods->xRead(Real(f), b, n, o); }
  static int Write(sqlite3_file* f, const void* b, int n, sqlite3_int64 o) { return Real(f)->pMethods->xWrite(Real(f), b, n, o); }
  static int Truncate(sqlite3_file* f, sqlite3_int64 size) { return Real(f)->pMethods->xTruncate(Real(f), size); }
  static int Sync(sqlite3_file* f, int flags) {
    // The count and the sleep come before the real flush, on the thread that asked for it; the
    // flush's own result is passed back.
    if (current) current->Synced();
    return Real(f)->pMethods->xSync(Real(f), flags);
  }
  static int FileSize(sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); }
  static int Lock(sqlite3_file* f, int level) { return Real(f)->pMethods->xLock(Real(f), level); }
  static int Unlock(sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); }
  static int CheckReservedLock(sqlite3_file* f, int* out) { return Real(f)->pMethods->xCheckReservedLock(Real(f), out); }
  static int FileControl(sqlite3_file* f, int op, void* arg) { return Real(f)->pMethods->xFileControl(Real(f), op, arg); }
  static int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
  static int DeviceCharacteristics(sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); }
  static int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
    return Real(f)->pMethods->xShmMap(Real(f), region, size, extend, out);
  }
  static int ShmLock(sqlite3_file* f, int offset, int n, int flags) { return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags); }
  static void ShmBarrier(sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); }
  static int ShmUnmap(sqlite3_file* f, int deleteFlag) { return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag); }

  static const sqlite3_io_methods* Methods() {
    // Version 2 includes the shared-memory calls that WAL uses; the two null slots belong to
    // version 3's page fetches, which SQLite does not call at this version.
    static const sqlite3_io_methods methods = {
        2, Close, Read, Write, Truncate, Sync, FileSize, Lock, Unlock, CheckReservedLock, FileControl, SectorSize,
        DeviceCharacteristics, ShmMap, ShmLock, ShmBarrier, ShmUnmap, nullptr, nullptr};
    return &methods;
  }

  static int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    auto* base = static_cast<sqlite3_vfs*>(vfs->pAppData);
    auto* wrapped = reinterpret_cast<Wrapped*>(file);
    // SQLite calls xClose on a file whose methods are set even when its open failed, so they stay
    // null until the base open has succeeded.
    wrapped->base.pMethods = nullptr;
    wrapped->real = static_cast<sqlite3_file*>(sqlite3_malloc(base->szOsFile));
    if (!wrapped->real) return SQLITE_NOMEM;
    // Zeroed so that the failure path below can tell whether the base open set any methods.
    std::memset(wrapped->real, 0, static_cast<size_t>(base->szOsFile));
    const int rc = base->xOpen(base, name, wrapped->real, flags, outFlags);
    if (rc != SQLITE_OK) {
      // A failed open leaves nothing to close but the memory.
      if (wrapped->real->pMethods) wrapped->real->pMethods->xClose(wrapped->real);
      sqlite3_free(wrapped->real);
      return rc;
    }
    wrapped->base.pMethods = Methods();
    return SQLITE_OK;
  }
};

SlowDisk::SlowDisk(std::chrono::milliseconds syncTime) : syncTime_(syncTime) {
  // Thrown before anything is registered, so the instance that already lives is left untouched.
  if (current) throw std::logic_error("SlowDisk: one at a time");
  sqlite3_initialize();
  base_ = sqlite3_vfs_find(nullptr);
  // The copy keeps the base's other entry points (delete, access, paths); opening is what gets
  // replaced.
  own_ = new sqlite3_vfs(*base_);
  own_->zName = "quendral-slow-disk";
  own_->szOsFile = static_cast<int>(sizeof(Wrapped));
  own_->pAppData = base_;
  own_->xOpen = SlowDiskFile::Open;
  current = this;
  sqlite3_vfs_register(own_, 1);
}

SlowDisk::~SlowDisk() {
  sqlite3_vfs_unregister(own_);
  // Makes the base the default again for connections opened later.
  sqlite3_vfs_register(base_, 1);
  current = nullptr;
  delete own_;
}

void SlowDisk::Synced() {
  (std::this_thread::get_id() == main_ ? mainSyncs_ : otherSyncs_).fetch_add(1);
  // Sleeps on the calling thread: with 50 ms, three syncs on the main thread add at least 150 ms
  // there.
  std::this_thread::sleep_for(syncTime_);
}

}  // namespace Engine::Testing
