/*
 * Sorts an additive kind by PopupLoader::IsPopup and closes it by destroying or unloading.
 */
#include "hub/panels/PopupExit.h"

#include "engine/core/GameObject.h"
#include "foundation/loading/Loader.h"
#include "foundation/loading/PopupLoader.h"

namespace Common::Mother {

void UnloadAdditiveKind(Common::Streaming::StreamingSceneController::AdditiveSceneType type) {
  using Common::Core::Loading::New::PopupLoader;
  if (!PopupLoader::IsPopup(type)) {
    Common::Core::Loading::New::Loader::UnloadAdditiveScene(type);
    return;
  }
  // With no loader instance, or no open pop-up of this kind, nothing happens.
  if (PopupLoader* popups = PopupLoader::Instance())
    if (Engine::GameObject* open = popups->OpenPopupOf(type)) Engine::Destroy(open);
}

}  // namespace Common::Mother
