/*
 * Finishes an operation at most once, with its whole result in place before the listeners of
 * completed read it.
 */
#include "engine/core/AsyncOperation.h"

#include "engine/core/Scene.h"

namespace Engine {

void AsyncOperation::Complete(bool succeeded, Scene* scene) {
  if (done_) return;
  done_ = true;
  succeeded_ = succeeded;
  scene_ = Ref<Scene>(scene);
  progress_ = 1;
  completed.Raise(*this);
}

Scene* AsyncOperation::scene() const { return scene_.Get(); }

}  // namespace Engine
