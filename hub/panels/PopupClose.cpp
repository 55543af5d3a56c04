/*
 * Passes its own game object to PopupLoader while that object is destroyed.
 */
#include "hub/panels/PopupClose.h"

#include "foundation/loading/PopupLoader.h"

namespace Common::Core::AppUI {

void PopupClose::OnDestroy() { Common::Core::Loading::New::PopupLoader::OnClosePopup(gameObject()); }

}  // namespace Common::Core::AppUI
