#include "community/leaderboard/GameFrameLeaderboard.h"

#include "backend/APIInterface.h"
#include "backend/Connection.h"
#include "community/leaderboard/LeaderboardManager.h"
#include "shell/frame/GameUIController.h"
#include "shell/frame/InGameUIManager.h"

namespace Common::Core::AppUI::Leaderboard {

namespace {

using Common::Core::API::APIInterface;
using Common::Core::API::Connection;
using Frame = Common::Mother::Universal::Game::GameUIController;

bool SignedIn() { return APIInterface::IsUserLoggedIn() && !APIInterface::GetUser().IsAnon(); }

}  // namespace

void GameFrameLeaderboard::OnEnable() {
  visible_ = Frame::OnBecameVisible.Add([this](bool) { Follow(); });
  mode_ = Frame::OnPlayModeChanged.Add([this](Frame::PlayMode) { Follow(); });
  network_ = Connection::onNetworkStateChange.Add([this](bool) { Follow(); });
  loginWatch_.Start([this] { Follow(); });
  // A strip in a window (the phone's, the desktop's) is enabled when the window opens, after the frame said what
  // it says: it decides at once rather than wait for the next change.
  Follow();
}

void GameFrameLeaderboard::OnDisable() {
  Frame::OnBecameVisible.Remove(visible_);
  Frame::OnPlayModeChanged.Remove(mode_);
  Connection::onNetworkStateChange.Remove(network_);
  loginWatch_.Stop();
}

void GameFrameLeaderboard::Follow() {
  LeaderboardManager* strip = gameObject()->GetComponent<LeaderboardManager>();
  const Frame* frame = Frame::Instance();
  if (strip == nullptr || frame == nullptr || InGameUIManager::GetInstance() != nullptr) return;
  if (!frame->Enabled() || !SignedIn() || Frame::CurrentPlayMode != Frame::PlayMode::Tracking) {
    strip->HideLeaderboard();
    return;
  }
  if (!Connection::IsConnected()) {
    strip->ClearLeaderboardSpaces();
    strip->ShowNoInternetAlert();
    return;
  }
  strip->Reset();
  strip->SetGame(Frame::ActiveGame);
  strip->RefreshLeaderboard();
}

}  // namespace Common::Core::AppUI::Leaderboard
