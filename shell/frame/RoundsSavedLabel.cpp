/*
 * Chooses the header label's words from the play mode, the sign-in and whether the server counts
 * rounds. Login and logout events only refresh the stored sign-in flag; the next Update turns it
 * into a standing, then into wording, and touches the scene only when that wording changes. The
 * test override is shared by all labels.
 */
#include "shell/frame/RoundsSavedLabel.h"

#include "backend/APIInterface.h"
#include "backend/GameAPI.h"
#include "backend/UserAPI.h"
#include "engine/core/Statics.h"
#include "shell/frame/GameUIController.h"
#include "shell/frame/InGameUIManager.h"

namespace Common::Mother::Universal::Game {

namespace {

struct ClassWide {
  std::optional<RoundsSavedLabel::Standing> shownForTesting;
};
ClassWide classWide;
const bool registered = Engine::Statics::Register([] { classWide = {}; });

// An older frame, when present, decides alone; the newer frame's static play mode is read only
// without one.
bool InTrackingPlay() {
  using Common::Core::AppUI::InGameUIManager;
  if (const InGameUIManager* older = InGameUIManager::GetInstance())
    return older->GetGameMode() == InGameUIManager::GameMode::Tracking;
  return GameUIController::CurrentPlayMode == GameUIController::PlayMode::Tracking;
}

}  // namespace

const char* RoundsSavedLabel::NameOf(Standing standing) {
  switch (standing) {
    case Standing::Counted: return "counted";
    case Standing::NotCounted: return "not counted";
    case Standing::Visitor: return "visitor";
    case Standing::Training: return "training";
  }
  return "";
}

// The order of the checks matters: a visitor in training play gets Training, not Visitor, and the
// server's answer counts only for a signed-in player in tracked play.
RoundsSavedLabel::Standing RoundsSavedLabel::StandingNow(bool signedIn) {
  if (classWide.shownForTesting) return *classWide.shownForTesting;
  if (!InTrackingPlay()) return Standing::Training;
  if (!signedIn) return Standing::Visitor;
  return Common::Core::API::GameAPI::RoundsCounted() ? Standing::Counted : Standing::NotCounted;
}

const char* RoundsSavedLabel::Wording(Standing standing, const char* trackedWord) {
  switch (standing) {
    case Standing::Training: return "";
    case Standing::NotCounted: return kNotSaved;
    case Standing::Counted:
    case Standing::Visitor: return trackedWord;
  }
  return trackedWord;
}

void RoundsSavedLabel::ShowForTesting(std::optional<Standing> standing) { classWide.shownForTesting = standing; }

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
  // Forgetting the last wording makes the Update below write the label again, even if nothing
  // changed while it was disabled.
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
  // This compares addresses, not letters, which works because Wording hands back the same few
  // pointers. Without a label shown_ stays as it was, so the words are still written once one is
  // set.
  if (wording == shown_ || !label) return;
  shown_ = wording;
  label->text = wording;
  if (Engine::GameObject* other = givesWay.Get()) other->SetActive(*wording == '\0');
}

}  // namespace Common::Mother::Universal::Game
