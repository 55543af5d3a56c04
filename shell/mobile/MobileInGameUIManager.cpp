/*
 * Adapts the base frame to phones, from start-up and reset to sign-in, offline play and the
 * paytables mode. Every reset places the scaler for the chooser's game and then starts the mobile
 * scaling. The paytables path turns on currentMenuMode: the button reads it, SetMenuMode closes
 * the old mode and records the new one, and OnCloseCustomPays returns it to Closed.
 */
#include "shell/mobile/MobileInGameUIManager.h"

#include "backend/APIInterface.h"
#include "foundation/AppHooks.h"
#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "foundation/alerts/AlertPanel.h"
#include "foundation/startup/FullGameResponder.h"
#include "foundation/ui/UserInfoInterface.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "shell/frame/InGameUIHooks.h"
#include "shell/layout/GameTransformData.h"
#include "shell/menu/GameMenu.h"
#include "shell/paytables/CustomPaysInterface.h"

namespace Common::Mobile::Core::AppUI {

using Common::Core::AppHooks;
using Common::Core::AppUI::InGameUIHooks;
using Common::Core::MessengerMessageType;
using Common::Core::PublicMessengerMessageType;

MobileInGameUIManager* MobileInGameUIManager::GetInstance() {
  // The base holds the instance. The cast gives null both when there is none and when the running
  // frame is not a phone frame.
  return dynamic_cast<MobileInGameUIManager*>(InGameUIManager::GetInstance());
}

void MobileInGameUIManager::Start() {
  UpdateLoginSystemRefs();
  GetSharedScriptReferences();
  if (!IsStandaloneScene()) SetupButtons();
  ResetUIElements();
  SetButtonTexts();
}

void MobileInGameUIManager::OnEnable() {
  InGameUIManager::OnEnable();
  Common::Core::Messenger<float>::AddListener(
      MessengerMessageType::CloseCustomPays,
      Common::Core::Callback<float>(this, &MobileInGameUIManager::OnCloseCustomPays));
}

void MobileInGameUIManager::OnDisable() {
  InGameUIManager::OnDisable();
  // The callback is built again from the same object and method as in OnEnable; the two must stay
  // alike for the removal to match the listener added there.
  Common::Core::Messenger<float>::RemoveListener(
      MessengerMessageType::CloseCustomPays,
      Common::Core::Callback<float>(this, &MobileInGameUIManager::OnCloseCustomPays));
}

void MobileInGameUIManager::OnCloseCustomPays(const float&) {
  // The mode is set directly because SetMenuMode, coming from Paytables, would broadcast the close
  // and hide the chooser that has just reported closing.
  currentMenuMode = MenuMode::Closed;
  SetLabel(paytableButtonText, kPaytablesLabel);
}

void MobileInGameUIManager::SetSignedInButtonLabels(Engine::Ref<Engine::Text> training,
                                                    Engine::Ref<Engine::Text> paytables) {
  trainingButtonText = training;
  paytableButtonText = paytables;
}

void MobileInGameUIManager::ResetUIElements() {
  InGameUIManager::ResetUIElements();
  // The game's phone layout first (its scale stays; the scaling then fits and centres it from there).
  SetGameScalerPositionAndScale();
  AppHooks::Call(InGameUIHooks::panels.InitialiseMobileScaling);
}

void MobileInGameUIManager::SetupButtons() {
  if (resetStatsButton) resetStatsButton->onClick.AddListener([this] { ResetStatsClicked(); });
  if (qvLogoButton) qvLogoButton->onClick.AddListener([this] { OnLogoButtonPressed(); });
}

void MobileInGameUIManager::ShowNotice(const std::string& text) {
  if (Common::Core::AppUI::AlertPanel* alert = Common::Core::AppUI::AlertPanel::Instance())
    alert->OpenAlert(text, false, false);
}

void MobileInGameUIManager::SetOfflineGame() {
  if (Common::Core::UI::UserInfoInterface* panel = Common::Core::UI::UserInfoInterface::Instance())
    panel->SetOfflineGame();
  Poker::GameStateManagerBehaviour::ActivateOfflineCredits();
  currentConnectionMode = ConnectionMode::Offline;
  // The panel, the credits and the connection mode switch in any case; the notice alone depends on
  // the full game.
  if (Common::Init::FullGameResponder::IsFullGame()) ShowNotice(kOfflineNotice);
}

void MobileInGameUIManager::SetAnonUI() { InGameUIManager::SetAnonUI(); }

void MobileInGameUIManager::SetSignedInUI() {
  InGameUIManager::SetSignedInUI();
  // Runs after the base call, so these two lines have the last word on both buttons. Training
  // shows for everyone when useStoplight is on, otherwise for developers.
  SetShown(trainingButton.Get(), useStoplight || UserIsDeveloper());
  SetShown(paytablesButton.Get(), true);
}

void MobileInGameUIManager::OnPaytableButtonPressed() {
  // The hand check comes before the mode check, so closing the paytables is refused as well as
  // opening them.
  if (!CanChangeGameMode()) {
    ShowFinishHandPrompt();
  } else if (currentMenuMode == MenuMode::Paytables) {
    ClosePaytablesMode();
  } else {
    SetPaytablesMode();
  }
}

void MobileInGameUIManager::SetPaytablesMode() {
  // The order matters: if the mode is already Paytables, SetMenuMode hides the chooser, so showing
  // it must come second.
  SetMenuMode(MenuMode::Paytables);
  if (auto* chooser = Common::Core::UI::CustomPaysInterface::Instance()) chooser->ShowInterface(true);
}

void MobileInGameUIManager::SetMenuMode(MenuMode mode) {
  if (currentMenuMode == MenuMode::GameInfo) {
    Common::Core::PublicMessenger<float>::Broadcast(PublicMessengerMessageType::SollarinAboutGameClose, 0);
  } else if (currentMenuMode == MenuMode::Paytables) {
    Common::Core::PublicMessenger<float>::Broadcast(PublicMessengerMessageType::SollarinPaytableClose, 0);
    if (auto* chooser = Common::Core::UI::CustomPaysInterface::Instance()) chooser->ShowInterface(false);
  }
  // Recorded last, so a CloseCustomPays handled while the chooser is being hidden cannot overwrite
  // the new mode with Closed.
  currentMenuMode = mode;
}

void MobileInGameUIManager::ShowFinishHandPrompt() { ShowNotice(kFinishHandNotice); }

void MobileInGameUIManager::PlaceScaler(Common::Core::Game game) {
  Common::Core::UI::GameTransformData::ApplyMobileLayout(game);
}

void MobileInGameUIManager::SetGameScalerPositionAndScale() {
  const Common::Core::UI::GameMenu* menu = Common::Core::UI::GameMenu::GetInstance();
  // Without a chooser the game is Null, and the layout call is still made with it.
  PlaceScaler(menu != nullptr ? menu->gameType : Common::Core::Game::Null);
}

}  // namespace Common::Mobile::Core::AppUI
