/*
 * Ties the close button's listener to the enabled state: the handle taken on enabling is the one
 * given back on disabling. Closing hides the container itself, then leaves the scene to the
 * loader.
 */
#include "hub/panels/AdditiveSceneController.h"

#include "foundation/loading/Loader.h"

namespace Common::Core::AppUI {

void AdditiveSceneController::OnEnable() {
  AdditiveBase::OnEnable();
  if (closeBtn) closeListener_ = closeBtn->onClick.AddListener([this] { Close(); });
  if (container) container->SetActive(true);
}

void AdditiveSceneController::OnDisable() {
  if (closeBtn) closeBtn->onClick.RemoveListener(closeListener_);
  // An empty handle keeps a spent registration from being removed again.
  closeListener_ = {};
}

void AdditiveSceneController::Close() {
  if (container) container->SetActive(false);
  Common::Core::Loading::New::Loader::UnloadAdditiveScene(GetSceneType());
}

}  // namespace Common::Core::AppUI
