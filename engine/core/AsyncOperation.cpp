#include "engine/core/AsyncOperation.h"

namespace Engine {

void AsyncOperation::Complete(bool succeeded, Scene* scene) {
  if (done_) return;
  done_ = true;
  succeeded_ = succeeded;
  scene_ = scene;
  progress_ = 1;
  completed.Raise(*this);
}

}  // namespace Engine
