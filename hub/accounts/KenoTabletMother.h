#pragma once
// KenoTabletMother: the keno tablet's hub root; it refreshes its advertisement area after each tab change.
#include "engine/core/Ref.h"
#include "hub/accounts/KenoTabletMotherAdArea.h"
#include "hub/accounts/TabletMother.h"

namespace Common::Mother::Rewrite::Tablet {

namespace Keno {
class KenoTabletMother : public TabletMother {
 public:
  // ---- set in the scene
  Engine::Ref<KenoTabletMotherAdArea> adArea;

  void ChangeMenuTab(MenuTab tab) override;
};
}  // namespace Keno

}  // namespace Common::Mother::Rewrite::Tablet
