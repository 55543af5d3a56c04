/*
 * Lets the base class finish the tab change before the advertisement area updates.
 */
#include "hub/accounts/KenoTabletMother.h"

namespace Common::Mother::Rewrite::Tablet {

void Keno::KenoTabletMother::ChangeMenuTab(MenuTab tab) {
  TabletMother::ChangeMenuTab(tab);
  if (adArea) adArea->UpdateUI();
}

}  // namespace Common::Mother::Rewrite::Tablet
