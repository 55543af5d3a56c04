#include "foundation/loading/AdditiveBase.h"

#include "engine/core/GameObject.h"
#include "foundation/loading/Loader.h"
#include "foundation/loading/PopupLoader.h"

namespace Common::Core {

void AdditiveBase::OnEnable() { _canvasGroup = GetComponent<Engine::CanvasGroup>(); }

void AdditiveBase::SetActive(bool e, bool unloadOnInactive) {
  if (_canvasGroup) _canvasGroup->alpha = e ? 1.0f : 0.0f;
  if (!e && unloadOnInactive) Unload();
}

void AdditiveBase::Unload() {
  OnUnload();
  if (Loading::New::PopupLoader::IsPopup(GetSceneType())) {
    Engine::Destroy(gameObject());
  } else {
    Loading::New::Loader::UnloadAdditiveScene(GetSceneType());
  }
}

}  // namespace Common::Core
