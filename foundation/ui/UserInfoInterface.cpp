/*
 * Fills three text labels from the backend hooks and routes the panel's presses to the shell,
 * backend and community hooks. Start binds the button and calls InitialiseUserDetails, which
 * either fills the labels or hides them. Both of those steps are virtual, so a subclass can change
 * what is shown. Login is a round trip by message: LoginClicked broadcasts the open message and
 * disables the buttons, and the close message heard by LoginScreenClosed enables them again.
 */
#include "foundation/ui/UserInfoInterface.h"

#include "engine/core/GameObject.h"
#include "engine/core/InstanceSlot.h"
#include "engine/io/Invariant.h"
#include "engine/ui/RichText.h"
#include "foundation/AppHooks.h"
#include "foundation/PublicMessenger.h"

namespace Common::Core::UI {

namespace {

// An unassigned label is skipped, so a scene may leave out any of the three.
void SetText(const Engine::Ref<Engine::Text>& label, const std::string& text) {
  if (label) label->text = text;
}

void Reveal(const Engine::Ref<Engine::Text>& label, bool reveal) {
  if (label) label->gameObject()->SetActive(reveal);
}

// Adds the tags without escaping its argument, so free text must go through RichText::Escape
// first; formatted numbers need no such step.
std::string Yellow(const std::string& text) { return "<color=yellow>" + text + "</color>"; }

}  // namespace

UserInfoInterface* UserInfoInterface::Instance() { return Engine::InstanceSlot<UserInfoInterface>::Get(); }

void UserInfoInterface::Awake() { Engine::InstanceSlot<UserInfoInterface>::Set(this); }
void UserInfoInterface::OnDestroy() { Engine::InstanceSlot<UserInfoInterface>::Release(this); }

void UserInfoInterface::OnEnable() {
  PublicMessenger<float>::AddListener(PublicMessengerMessageType::SollarinLoginClose,
                                      PublicCallback<float>(this, &UserInfoInterface::LoginScreenClosed));
}

void UserInfoInterface::OnDisable() {
  // The same pair of object and method as in OnEnable names the listener to take off.
  PublicMessenger<float>::RemoveListener(PublicMessengerMessageType::SollarinLoginClose,
                                         PublicCallback<float>(this, &UserInfoInterface::LoginScreenClosed));
}

void UserInfoInterface::Start() {
  if (playersClubButton) playersClubButton->onClick.AddListener([this] { PlayersClubClicked(); });
  InitialiseUserDetails();
}

void UserInfoInterface::InitialiseUserDetails() {
  if (AppHooks::Call(AppHooks::backend.IsUserLoggedIn, false)) {
    SetUserDetails();
  } else {
    ShowUserDetails(false);
  }
}

void UserInfoInterface::SetUserDetails() {
  UpdatePlayerPoints();
  // The display name is the player's own text: shown as typed, never read as tags.
  SetText(usernameText, "Hello " + Yellow(Engine::RichText::Escape(
                                       AppHooks::Call(AppHooks::backend.UserFormattedName, std::string()))));
  UpdateDailyScore(AppHooks::Call(AppHooks::backend.GetDailyScore, 0));
}

void UserInfoInterface::UpdatePlayerPoints() {
  SetText(playerPointsText,
          "Players Club: " + Yellow(Engine::Invariant::N0(AppHooks::Call(AppHooks::backend.GetPlayerPoints, 0))));
}

void UserInfoInterface::UpdateDailyScore(int score) {
  SetText(dailyScoreText, "Your Score: " + Yellow(Engine::Invariant::N0(score)));
}

void UserInfoInterface::SetOfflineGame() { SetText(dailyScoreText, "Your Score: <color=grey>Offline</color>"); }

// The score is not kept in this class, so coming back online asks the backend for it again.
void UserInfoInterface::SetOnlineGame() { UpdateDailyScore(AppHooks::Call(AppHooks::backend.GetDailyScore, 0)); }

void UserInfoInterface::ClearUserDetails() {
  SetText(usernameText, "");
  SetText(playerPointsText, "");
  SetText(dailyScoreText, "");
}

void UserInfoInterface::ShowUserDetails(bool reveal) {
  Reveal(usernameText, reveal);
  Reveal(playerPointsText, reveal);
  Reveal(dailyScoreText, reveal);
}

// Empties and hides the panel without waiting for a logout result. The texts are cleared as well
// as hidden, so revealing the labels later does not show the former player's details.
void UserInfoInterface::LogoutClicked() {
  AppHooks::Call(AppHooks::backend.AttemptLogout);
  ClearUserDetails();
  ShowUserDetails(false);
  AppHooks::Call(AppHooks::shell.UpdateLoginLevel, false);
}

void UserInfoInterface::LoginClicked() {
  PublicMessenger<float>::Broadcast(PublicMessengerMessageType::SollarinLoginOpen, 0.0f);
  AppHooks::Call(AppHooks::shell.DisableUIButtons);
}

void UserInfoInterface::LoginScreenClosed(const float&) { AppHooks::Call(AppHooks::shell.EnableUIButtons); }

void UserInfoInterface::PlayersClubClicked() {
  const std::optional<bool> canLeave = AppHooks::Call(AppHooks::shell.CanChangeGameMode, std::optional<bool>());
  // An empty answer counts as permission: only an explicit false leads to the finish-hand prompt,
  // while true or no value opens the statistics address.
  if (canLeave.value_or(true)) {
    AppHooks::Call(AppHooks::community.AttemptOpenURL, AppHooks::Call(AppHooks::backend.StatsUrl, std::string()), true);
  } else {
    AppHooks::Call(AppHooks::shell.ShowFinishHandPrompt);
  }
}

void UserInfoInterface::AttemptReconnect() { AppHooks::Call(AppHooks::backend.CheckNetwork); }

}  // namespace Common::Core::UI
