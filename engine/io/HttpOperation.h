#pragma once
// A request in flight, as Http::Send hands it back. It is done from the frame in which its completion ran on
// the main thread (the callback, if any, runs in that same step); a routine may poll isDone once per frame.
// Dropping the last handle does not cancel the request: it runs to its end and its callback still runs.
#include <cstdint>

#include "engine/io/HttpResponse.h"

namespace Engine {

class HttpOperation {
 public:
  explicit HttpOperation(uint64_t id) : id_(id) {}

  bool isDone() const { return done_; }
  // Valid once isDone.
  const HttpResponse& response() const { return response_; }
  // Ends the request early: it completes (on a later frame) with a network error "Request aborted". Nothing
  // happens when it is already done.
  void Abort();
  uint64_t id() const { return id_; }

  // Used by Http when the completion reaches the main thread.
  void Finish(HttpResponse response) {
    response_ = std::move(response);
    done_ = true;
  }

 private:
  uint64_t id_;
  bool done_ = false;
  HttpResponse response_;
};

}  // namespace Engine
