#include "hub/panels/PanelServices.h"

#include "engine/core/Statics.h"

namespace Common::Mother {

// The slots live here rather than inline in the header: a program that uses one then links this file, and with it
// the reset below (an inline slot let the linker leave the file out, so a statics reset never emptied them).
decltype(PanelServices::HideGameInfo) PanelServices::HideGameInfo;
decltype(PanelServices::HasAccountPanel) PanelServices::HasAccountPanel;
decltype(PanelServices::OpenAccountPanel) PanelServices::OpenAccountPanel;
decltype(PanelServices::HasAboutPanel) PanelServices::HasAboutPanel;
decltype(PanelServices::OpenAboutPanel) PanelServices::OpenAboutPanel;
decltype(PanelServices::CloseAboutPanel) PanelServices::CloseAboutPanel;
decltype(PanelServices::GameMenuTabGrids) PanelServices::GameMenuTabGrids;
decltype(PanelServices::GameMenuGame) PanelServices::GameMenuGame;
decltype(PanelServices::KenoGame) PanelServices::KenoGame;
decltype(PanelServices::HasDealingSystem) PanelServices::HasDealingSystem;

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
