#pragma once
// TabletMother: the tablet form of the rewrite hub root. Its tabs keep the games panel under None too (None is
// stored as Games); every login and logout selects the games tab, and a login closes the forms once the cloud
// profile store is idle.
#include "engine/core/Ref.h"
#include "hub/rewrite/Mother.h"

namespace Common::Mother::Rewrite::Tablet {

class TabletMother : public Rewrite::Mother {
 public:
  void LoginChange() override;
  void ChangeMenuTab(MenuTab tab) override;
};

}  // namespace Common::Mother::Rewrite::Tablet
