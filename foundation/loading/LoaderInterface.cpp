/*
 * Moves the loading screen between its plain look and its progress look by switching scene
 * objects, and mirrors the latest progress into the fill image.
 */
#include "foundation/loading/LoaderInterface.h"

namespace Common::Core::Loading::New {

namespace {
void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}
}  // namespace

void LoaderInterface::Show() {
  SetActive(progressBarObj, false);
  SetActive(trackedPanel, true);
  SetActive(goldSpanBar, true);
}

void LoaderInterface::Hide() { SetActive(trackedPanel, false); }

void LoaderInterface::ShowProgressBar() {
  // Emptied before it is shown, so a fill left from an earlier load doesn't appear.
  ResetProgress();
  SetActive(progressBarObj, true);
  SetActive(goldSpanBar, false);
}

void LoaderInterface::UpdateProgress(float progress) {
  progress_ = progress;
  if (progressFill) progressFill->fillAmount = progress;
}

}  // namespace Common::Core::Loading::New
