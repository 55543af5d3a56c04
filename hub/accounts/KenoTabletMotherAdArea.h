#pragma once
// KenoTabletMotherAdArea: the keno tablet's advertisement area; it listens to network changes a second time, so
// each change refreshes it twice.
#include "engine/core/Event.h"
#include "hub/accounts/TabletMotherAdArea.h"

namespace Common::Mother::Rewrite {

class KenoTabletMotherAdArea : public TabletMotherAdArea {
 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::EventHandle onNetworkAgain_;
};

}  // namespace Common::Mother::Rewrite
