#pragma once
// The handle of one addressable load: its progress, whether it is done and succeeded, and its result (an asset,
// a scene, an instance, a size). A handle is valid from the load until Release; releasing drops this handle's
// hold on the result (an instance's object is destroyed, an asset is freed once no handle holds it). Copies
// share one load. A failed load is done, not succeeded, and still valid until released.
//
//   auto h = Addressables::LoadAssetAsync<TextAsset>("Keno/Paytable.xml");
//   h.OnCompleted([](const auto& done) { if (done.succeeded()) Use(*done.Result()); });
//   co_await Engine::Until([&h] { return h.isDone(); });   // by reference: see the note in Routine.h
#include <functional>
#include <memory>

#include "engine/core/AsyncOperation.h"

namespace Engine {

template <class R>
class AddressableHandle {
 public:
  struct State {
    AsyncOperationPtr operation = std::make_shared<AsyncOperation>();
    R result{};
    bool released = false;
    std::function<void(State&)> onRelease;  // frees what this handle holds
  };

  AddressableHandle() = default;
  explicit AddressableHandle(std::shared_ptr<State> state) : state_(std::move(state)) {}

  bool IsValid() const { return state_ && !state_->released; }
  bool isDone() const { return state_ && state_->operation->isDone(); }
  bool succeeded() const { return isDone() && state_->operation->succeeded(); }
  float progress() const { return state_ ? state_->operation->progress() : 0.0f; }
  // The result once done and succeeded; an empty value before, after a failure and after Release.
  R Result() const { return IsValid() ? state_->result : R{}; }
  const AsyncOperationPtr& operation() const { return state_->operation; }

  // Runs callback once the load is done (at once when it already is), on the main thread.
  void OnCompleted(std::function<void(const AddressableHandle&)> callback) const {
    if (!state_ || !callback) return;
    if (isDone()) {
      callback(*this);
      return;
    }
    std::weak_ptr<State> weak = state_;
    state_->operation->completed.Add([weak, callback = std::move(callback)](AsyncOperation&) {
      if (auto state = weak.lock()) callback(AddressableHandle(state));
    });
  }

  void Release() {
    if (!IsValid()) return;
    state_->released = true;
    if (state_->onRelease) state_->onRelease(*state_);
    state_->result = R{};
  }

 private:
  std::shared_ptr<State> state_;
};

}  // namespace Engine
