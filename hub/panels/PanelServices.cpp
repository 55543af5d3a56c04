#include "hub/panels/PanelServices.h"

#include "engine/core/Statics.h"

namespace Common::Mother {

namespace {
const bool registered = Engine::Statics::Register([] {
  PanelServices::HideGameInfo = {};
  PanelServices::HasAccountPanel = {};
  PanelServices::OpenAccountPanel = {};
  PanelServices::HasAboutPanel = {};
  PanelServices::OpenAboutPanel = {};
  PanelServices::CloseAboutPanel = {};
  PanelServices::GameMenuTabGrids = {};
  PanelServices::GameMenuGame = {};
  PanelServices::KenoGame = {};
  PanelServices::HasDealingSystem = {};
});
}  // namespace

}  // namespace Common::Mother
