#pragma once
// The progress of a load that runs over frames. progress climbs to 0.9 while loading and stays there while
// allowSceneActivation is false; activation takes it to 1 and sets isDone, then completed is raised.
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace Engine {

class Scene;

class AsyncOperation {
 public:
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  // False when the load failed (unknown scene, failed asset); isDone is then true as well.
  bool succeeded() const { return succeeded_; }
  bool allowSceneActivation = true;
  // The scene loaded, or unloaded; null once that scene is destroyed (an unload's at once), since an operation
  // may be kept long after its scene has gone.
  Scene* scene() const;

  Event<AsyncOperation&> completed;

  // Used by the loaders that drive an operation.
  void SetProgress(float p) { progress_ = p; }
  void Complete(bool succeeded, Scene* scene = nullptr);

 private:
  float progress_ = 0;
  bool done_ = false;
  bool succeeded_ = false;
  Ref<Scene> scene_;
};

using AsyncOperationPtr = std::shared_ptr<AsyncOperation>;

}  // namespace Engine
