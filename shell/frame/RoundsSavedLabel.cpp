#include "shell/frame/RoundsSavedLabel.h"

#include "backend/APIInterface.h"
#include "backend/GameAPI.h"
#include "backend/UserAPI.h"
#include "shell/frame/GameUIController.h"
#include "shell/frame/InGameUIManager.h"

namespace Common::Mother::Universal::Game {

namespace {

bool InTrackingPlay() {
  using Common::Core::AppUI::InGameUIManager;
  if (const InGameUIManager* older = InGameUIManager::GetInstance())
    return older->GetGameMode() == InGameUIManager::GameMode::Tracking;
  return GameUIController::CurrentPlayMode == GameUIController::PlayMode::Tracking;
}

}  // namespace

const char* RoundsSavedLabel::Wording(const char* trackedWord, bool signedIn) {
  if (!InTrackingPlay()) return "";
  if (signedIn && !Common::Core::API::GameAPI::RoundsCounted()) return kNotSaved;
  return trackedWord;
}

void RoundsSavedLabel::ReadSignIn() {
  using Common::Core::API::APIInterface;
  const auto user = APIInterface::GetUser();
  signedIn_ = user.qvid != 0 && !user.IsAnon();
}

void RoundsSavedLabel::OnEnable() {
  using Common::Core::API::UserAPI;
  login_ = UserAPI::onLogin.Add([this] { ReadSignIn(); });
  logout_ = UserAPI::onLogout.Add([this] { ReadSignIn(); });
  ReadSignIn();
  shown_ = nullptr;
  Update();
}

void RoundsSavedLabel::OnDisable() {
  using Common::Core::API::UserAPI;
  UserAPI::onLogin.Remove(login_);
  UserAPI::onLogout.Remove(logout_);
}

void RoundsSavedLabel::Update() {
  const char* wording = Wording(trackedWord, signedIn_);
  if (wording == shown_ || !label) return;
  shown_ = wording;
  label->text = wording;
}

}  // namespace Common::Mother::Universal::Game
