#include "community/club/PlayersClubController.h"

#include "backend/APIInterface.h"
#include "backend/Connection.h"
#include "community/club/PlayersClubItem.h"
#include "community/club/PlayersClubManager.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Log.h"

namespace Common::PlayersClub::Universal {

using Common::Core::API::APIInterface;
using Common::Core::API::Connection;

namespace {
void ShowGroup(Engine::CanvasGroup* group, bool shown) {
  if (!group) return;
  group->alpha = shown ? 1.0f : 0.0f;
  group->interactable = shown;
  group->blocksRaycasts = shown;
}
}  // namespace

PlayersClubController* PlayersClubController::_instance() { return Engine::InstanceSlot<PlayersClubController>::Get(); }

std::array<Engine::Button*, 4> PlayersClubController::TabButtons() const {
  return {userBtn.Get(), earnBtn.Get(), redeemBtn.Get(), achievementsBtn.Get()};
}

std::array<Engine::CanvasGroup*, 4> PlayersClubController::TabGroups() const {
  return {userCanvasGrp.Get(), earnCanvasGrp.Get(), redeemCanvasGrp.Get(), achievementsCanvasGrp.Get()};
}

void PlayersClubController::Start() {
  if (auto* close = closeBtn.Get()) close->onClick.AddListener([this] { ClosePlayersClubPopUp(); });
  const std::array<Engine::Button*, 4> buttons = TabButtons();
  for (int tab = 0; tab < 4; ++tab)
    if (buttons[tab]) buttons[tab]->onClick.AddListener([this, tab] { SetActiveTab(static_cast<TabType>(tab)); });
}

void PlayersClubController::OnEnable() {
  AdditiveBase::OnEnable();
  Engine::InstanceSlot<PlayersClubController>::Set(this);
  info_ = PlayersClubItem::OnInfoPressed.Add([this](const std::string& text) {
    if (auto* panel = infoPopup.Get()) panel->Show(text);
  });
  SetActiveTab(TabType::User);
  loginWatch_.Start([this] { OnLoginChanged(); });
  network_ = Connection::onNetworkStateChange.Add([this](bool connected) { OnNetworkStateChange(connected); });
}

void PlayersClubController::OnDisable() {
  Engine::InstanceSlot<PlayersClubController>::Release(this);
  PlayersClubItem::OnInfoPressed.Remove(info_);
  loginWatch_.Stop();
  Connection::onNetworkStateChange.Remove(network_);
}

void PlayersClubController::ClosePlayersClubPopUp() {
  Engine::Log::Info("Close Players Club Pop Up");
  SetActive(false, true);
}

void PlayersClubController::SetActiveTab(TabType tab) {
  if (!APIInterface::IsConnected()) {
    ShowNoInternet();
    return;
  }
  const std::array<Engine::Button*, 4> buttons = TabButtons();
  const std::array<Engine::CanvasGroup*, 4> groups = TabGroups();
  for (int i = 0; i < 4; ++i) {
    const bool chosen = i == static_cast<int>(tab);
    if (buttons[i]) buttons[i]->interactable = !chosen;
    ShowGroup(groups[i], chosen);
  }
  activeTab_ = tab;
  if (auto* panel = infoPopup.Get(); panel && panel->IsOpen()) panel->Close();
}

void PlayersClubController::ShowNoInternet() {
  for (Engine::Button* button : TabButtons())
    if (button) button->interactable = false;
  for (Engine::CanvasGroup* group : TabGroups()) ShowGroup(group, false);
  activeTab_.reset();
  if (auto* panel = infoPopup.Get()) panel->ShowNoInternet();
}

void PlayersClubController::OnLoginChanged() {
  if (APIInterface::IsUserLoggedIn()) SetActiveTab(TabType::User);
}

void PlayersClubController::OnNetworkStateChange(bool connected) {
  if (!connected)
    ShowNoInternet();
  else if (PlayersClubManager::IsDataValid())
    SetActiveTab(TabType::User);
}

}  // namespace Common::PlayersClub::Universal
