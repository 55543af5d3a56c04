#pragma once
// LoaderInterface: the loading screen on the loader's object: a panel, a progress bar with its fill, and a
// decorative bar that shows on the plain loading screen and hides while the progress bar shows. The objects are
// set in the scene; any that is missing is skipped.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace Common::Core::Loading::New {

class LoaderInterface : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::GameObject> trackedPanel;
  Engine::Ref<Engine::GameObject> progressBarObj;
  Engine::Ref<Engine::Image> progressFill;  // a filled image: its fill amount is the progress
  Engine::Ref<Engine::GameObject> goldSpanBar;

  // Panel and decorative bar on, progress bar off.
  void Show();
  void Hide();
  // The fill emptied, the progress bar on, the decorative bar off.
  void ShowProgressBar();
  // The fill, from 0 (empty) to 1 (full).
  void UpdateProgress(float progress);
  void ResetProgress() { UpdateProgress(0); }
  float Progress() const { return progress_; }

 private:
  float progress_ = 0;
};

}  // namespace Common::Core::Loading::New
