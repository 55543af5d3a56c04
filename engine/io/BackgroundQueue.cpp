#include "engine/io/BackgroundQueue.h"

#include <unistd.h>

#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/core/Dispatcher.h"
#include "engine/core/Log.h"

namespace Engine {

namespace {

class Worker {
 public:
  Worker() : thread_([this] { Loop(); }) {}
  ~Worker() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
  }

  void Submit(std::function<void()> job) {
    {
      std::lock_guard lock(mutex_);
      jobs_.push_back(std::move(job));
      ++submitted_;
    }
    wake_.notify_all();
  }

  // The process that started the thread: a child made by fork has the object but not its thread.
  pid_t owner() const { return owner_; }

  void Drain() {
    std::unique_lock lock(mutex_);
    const uint64_t target = submitted_;
    idle_.wait(lock, [&] { return finished_ >= target; });
  }

 private:
  void Loop() {
    std::unique_lock lock(mutex_);
    while (true) {
      wake_.wait(lock, [&] { return stopping_ || !jobs_.empty(); });
      if (jobs_.empty()) return;  // stopping, and nothing left to run
      std::function<void()> job = std::move(jobs_.front());
      jobs_.pop_front();
      lock.unlock();
      try {
        job();
      } catch (const std::exception& e) {
        // The log is main-thread only: report through the dispatcher.
        std::string what = Log::Quote(e.what(), Log::kQuoteErrorBytes);
        Dispatcher::Post([what] { Log::Error("BackgroundQueue: a job threw: ", what); });
      }
      lock.lock();
      ++finished_;
      idle_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<std::function<void()>> jobs_;
  uint64_t submitted_ = 0;
  uint64_t finished_ = 0;
  bool stopping_ = false;
  pid_t owner_ = ::getpid();
  std::thread thread_;
};

Worker& TheWorker() {
  // Made at first use, finished and joined at exit (the queued jobs run first).
  static std::unique_ptr<Worker> worker = std::make_unique<Worker>();
  if (worker->owner() != ::getpid()) {
    // A forked child (a test that kills a child mid-save): the parent's worker thread is not here, and its lock may
    // be held by it; that object is left alone and the child gets a worker of its own.
    (void)worker.release();
    worker = std::make_unique<Worker>();
  }
  return *worker;
}

}  // namespace

void BackgroundQueue::Run(std::function<void()> job) { TheWorker().Submit(std::move(job)); }
void BackgroundQueue::Drain() { TheWorker().Drain(); }

}  // namespace Engine
