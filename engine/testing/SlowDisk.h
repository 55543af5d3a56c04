#pragma once
// SlowDisk: the settings store on a disk whose flushes are slow. While it lives, SQLite's default file system is
// a thin layer over the one it had, whose sync (fsync, fdatasync) first sleeps the given time, as a phone's flash
// or a busy disk may take; it counts the syncs made on the thread that made it (the main thread, where the frame
// runs) and on every other thread. Make it before the store opens (a connection keeps the file system it opened
// with) and let the store close before it goes.
#include <atomic>
#include <chrono>
#include <thread>

struct sqlite3_vfs;

namespace Engine::Testing {

class SlowDisk {
 public:
  explicit SlowDisk(std::chrono::milliseconds syncTime);
  ~SlowDisk();
  SlowDisk(const SlowDisk&) = delete;
  SlowDisk& operator=(const SlowDisk&) = delete;

  int mainThreadSyncs() const { return mainSyncs_.load(); }
  int otherThreadSyncs() const { return otherSyncs_.load(); }

 private:
  friend struct SlowDiskFile;
  void Synced();

  std::chrono::milliseconds syncTime_;
  std::thread::id main_ = std::this_thread::get_id();
  std::atomic<int> mainSyncs_{0};
  std::atomic<int> otherSyncs_{0};
  sqlite3_vfs* base_ = nullptr;
  sqlite3_vfs* own_ = nullptr;
};

}  // namespace Engine::Testing
