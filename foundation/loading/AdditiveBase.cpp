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
    // The object goes at the end of the frame; the loader forgets it now, so that a pop-up of the same type asked
    // for in this frame opens anew instead of joining the one that is closing.
    Loading::New::PopupLoader::OnClosePopup(gameObject());
    // Nor does it take touches meant for what lies beneath in its last frame.
    if (_canvasGroup) {
      _canvasGroup->blocksRaycasts = false;
      _canvasGroup->interactable = false;
    }
    Engine::Destroy(gameObject());
  } else {
    Loading::New::Loader::UnloadAdditiveScene(GetSceneType());
  }
}

}  // namespace Common::Core
