/*
 * Reports its own object's destruction, which makes the loader drop that entry.
 */
#include "foundation/loading/PopupClose.h"

#include "foundation/loading/PopupLoader.h"

namespace Common::Core::Loading::New {

void PopupClose::OnDestroy() { PopupLoader::OnClosePopup(gameObject()); }

}  // namespace Common::Core::Loading::New
