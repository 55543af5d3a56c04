#pragma once
// The base of the fakes: outcomes are delivered on the main thread at the start of a later frame, as a vendor
// SDK's callbacks arrive after the call, and never after the fake itself is gone (a test installed another, or
// the world was reset).
#include <functional>
#include <memory>

#include "engine/core/Dispatcher.h"

namespace Engine {

class FakeService {
 public:
  virtual ~FakeService() = default;

 protected:
  void Later(std::function<void()> step) {
    Dispatcher::Post([alive = std::weak_ptr<int>(alive_), step = std::move(step)] {
      if (!alive.expired()) step();
    });
  }

 private:
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace Engine
