#pragma once
// One worker thread that runs blocking jobs (file reads and writes, image decoding) in submission order, so that
// a read queued after a write of the same file sees the write. Jobs report back through WorldEpoch::PostToMain.
// At process exit the queue finishes the jobs already submitted (a queued write is not lost), then stops. A child
// made by fork starts a worker of its own at its first job.
#include <functional>

namespace Engine {

class BackgroundQueue {
 public:
  // Safe from any thread.
  static void Run(std::function<void()> job);
  // Blocks until every job submitted before the call has run (tests, and the app before it exits).
  static void Drain();
};

}  // namespace Engine
