/*
 * Runs a strip of leader rows with a title, an alert text and a message box. A request goes out
 * from RefreshLeaderboard, on demand or from the countdown in Update, and the answer comes back as
 * a messenger event that makes LeaderboardRetrieved read the stored list. Filling and showing are
 * separate: the rows and the message are always filled from a good list, but appear at once only
 * if the shell allows it. Otherwise leaderboardActiveSpaces and the message text hold what
 * ShowLeaderboard needs to reveal them later.
 */
#include "community/leaderboard/LeaderboardManager.h"

#include <algorithm>

#include "backend/APIInterface.h"
#include "backend/GameAPI.h"
#include "backend/UserAPI.h"
#include "community/CommunityHooks.h"
#include "community/leaderboard/LeaderPicture.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "foundation/AppHooks.h"
#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "foundation/catalogue/GameData.h"

namespace Common::Core::AppUI::Leaderboard {

using Common::Community::CommunityHooks;
using Common::Community::LeaderPicture;
using Common::Core::AppHooks;
using Common::Core::API::APIInterface;
using Common::Core::API::GameAPI;
using Common::Core::API::UserAPI;

namespace {

float XOf(Engine::GameObject* object) { return Engine::RectTransform::On(*object).anchoredPosition().x; }
void SetX(Engine::GameObject* object, float x) {
  auto& rect = Engine::RectTransform::On(*object);
  rect.SetAnchoredPosition({x, rect.anchoredPosition().y});
}

// The server writes the heart as the six characters "\u2665".
std::string WithHearts(std::string text) {
  static constexpr std::string_view kEscaped = "\\u2665";
  static constexpr std::string_view kHeart = "\u2665";
  // The search resumes behind the inserted heart, so replaced text is not scanned again.
  for (size_t at = text.find(kEscaped); at != std::string::npos; at = text.find(kEscaped, at + kHeart.size()))
    text.replace(at, kEscaped.size(), kHeart);
  return text;
}

// Falls back to false, which means filling the rows but leaving them hidden.
bool MayShowAtOnce() { return AppHooks::Call(CommunityHooks::shell.IsTrackingMode, false); }

}  // namespace

// ---- a row

void LeaderboardSpace::Awake() { originalXPos = XOf(gameObject()); }

void LeaderboardSpace::Start() {
  // A row without a set default takes the picture it is drawing at the start as its default.
  if (noImageTexture.empty() && userImage) noImageTexture = userImage->sprite.name;
  if (lastUserImageTexture.empty()) lastUserImageTexture = noImageTexture;
}

std::string LeaderboardSpace::ShownPicture() const { return userImage ? userImage->sprite.name : std::string(); }

// A download starts only when the name changes. For an unchanged name the last picture is put
// back, which is needed because ClearUserDetails has drawn the default in the meantime. An empty
// name leaves the row as it was and does not mark it active.
void LeaderboardSpace::SetUserDetails(const std::string& username, const std::string& points,
                                      const std::string& imageURL, const std::string& dateString) {
  (void)dateString;
  if (username.empty()) return;
  if (username != shownName_) {
    shownName_ = username;
    // Escaped so that markup in a name is displayed as plain characters.
    if (usernameText) usernameText->text = Engine::RichText::Escape(username);
    if (userImage) userImage->SetSprite(noImageTexture);
    FetchPicture(imageURL);
  } else if (userImage) {
    userImage->SetSprite(lastUserImageTexture.empty() ? noImageTexture : lastUserImageTexture);
  }
  if (pointsText) pointsText->text = points;
  leaderActive = true;
}

void LeaderboardSpace::FetchPicture(const std::string& url) {
  // Reset before the download, so an update for the same name meanwhile cannot bring back the
  // previous leader's picture.
  lastUserImageTexture = noImageTexture;
  const std::string name = shownName_;
  // The callback uses a plain this and relies on alive_ to drop the answer when the row is gone.
  LeaderPicture::Download(url, alive_, [this, name](std::optional<std::string> picture) {
    if (name != shownName_) return;  // another leader took the row meanwhile
    if (!picture) {
      if (userImage) userImage->SetSprite(noImageTexture);
      return;
    }
    lastUserImageTexture = *picture;
    if (userImage) userImage->SetSprite(*picture);
  });
}

// The name and the last picture are kept on purpose of reuse: the next list can restore them
// without a download if the same leader holds the row.
void LeaderboardSpace::ClearUserDetails() {
  SetX(gameObject(), originalXPos);
  if (userImage) userImage->SetSprite(noImageTexture);
  leaderActive = false;
}

// Switches the parts of the row, not the row object itself, which stays as it is.
void LeaderboardSpace::ShowLeader(bool doShow) {
  if (usernameText) usernameText->gameObject()->SetActive(doShow);
  if (pointsText) pointsText->gameObject()->SetActive(doShow);
  if (userImage) userImage->gameObject()->SetActive(doShow);
  if (imageBorder) imageBorder->SetActive(doShow);
}

// Counted from the original position, so repeated shifts do not add up.
void LeaderboardSpace::ShiftXPos(float shift) { SetX(gameObject(), originalXPos + shift); }

// ---- the strip

LeaderboardManager* LeaderboardManager::Instance() { return Engine::InstanceSlot<LeaderboardManager>::Get(); }

void LeaderboardManager::Awake() {
  Engine::InstanceSlot<LeaderboardManager>::Set(this);
  leaderboardActiveSpaces.assign(leaderboardSpaces.size(), false);
  HideLeaderboard();
}

// The shift that puts row 1 exactly leaderboardSpacePadding from row 0. With original positions
// 100 and 400 and a padding of 150 it is -150, and row 1 lands at 250. It reads originalXPos,
// which the rows record in Awake, so it has to wait for Start.
void LeaderboardManager::Start() {
  if (leaderboardSpaces.size() >= 2 && leaderboardSpaces[0] && leaderboardSpaces[1])
    noVeepXShift = leaderboardSpaces[0]->originalXPos + leaderboardSpacePadding - leaderboardSpaces[1]->originalXPos;
}

void LeaderboardManager::OnDestroy() { Engine::InstanceSlot<LeaderboardManager>::Release(this); }

void LeaderboardManager::OnEnable() {
  login_ = UserAPI::onLogin.Add([this] { OnLogin(); });
  Messenger<bool>::AddListener(MessengerMessageType::LeaderboardsRetrieved,
                               Callback<bool>(this, &LeaderboardManager::LeaderboardRetrieved));
  ListenForDeals(true);
}

void LeaderboardManager::OnDisable() {
  UserAPI::onLogin.Remove(login_);
  Messenger<bool>::RemoveListener(MessengerMessageType::LeaderboardsRetrieved,
                                  Callback<bool>(this, &LeaderboardManager::LeaderboardRetrieved));
  ListenForDeals(false);
  // Enabling again does not restart the countdown; Reset does.
  StopRefreshTracker();
}

void LeaderboardManager::ListenForDeals(bool listen) {
  const PublicCallback<float> callback(this, &LeaderboardManager::OnDeal);
  if (listen)
    PublicMessenger<float>::AddListener(PublicMessengerMessageType::SollarinDeal, callback);
  else
    PublicMessenger<float>::RemoveListener(PublicMessengerMessageType::SollarinDeal, callback);
}

void LeaderboardManager::Update() {
  const float dt = Engine::Time::deltaTime();
  if (dealTimerRunning_) timeSinceLastDeal += dt;
  if (!trackerRunning_) return;
  timeUntilRefresh_ -= dt;
  // While deals have been absent for longer than pauseRefreshTimeLimit, the countdown runs on
  // below zero without a request. The next deal sets timeSinceLastDeal to 0, so an overdue refresh
  // goes out on the following Update instead of after another full refreshRate. Before the first
  // deal that time does not advance.
  if (timeUntilRefresh_ <= 0 && timeSinceLastDeal <= pauseRefreshTimeLimit) {
    timeUntilRefresh_ = refreshRate;
    RefreshLeaderboard();
  }
}

void LeaderboardManager::OnDeal(float value) {
  (void)value;
  timeSinceLastDeal = 0;
  dealTimerRunning_ = true;
}

void LeaderboardManager::StartRefreshTracker() {
  trackerRunning_ = true;
  timeUntilRefresh_ = refreshRate;
}

void LeaderboardManager::StopRefreshTracker() { trackerRunning_ = false; }

// Clearing comes before ShowLeaderboard, which asks the first row whether a leader is set. The
// stop and start give the countdown a full interval again.
void LeaderboardManager::Reset() {
  const Game shellGame = static_cast<Game>(AppHooks::Call(CommunityHooks::shell.ActiveGame, static_cast<int>(Game::Null)));
  if (shellGame != activeLeaderboardGame) ClearLeaderboardSpaces();
  PlaceTitle();
  ShowLeaderboard();
  StopRefreshTracker();
  StartRefreshTracker();
}

void LeaderboardManager::RequestLeaderboard() {
  HideLeaderboard();
  RefreshLeaderboard();
}

void LeaderboardManager::RefreshLeaderboard() {
  // Only the request is suppressed; the countdown keeps running.
  if (disconnectLiveLeaders) return;
  GameAPI::RequestLeaderboard(GameData::GetGameId(activeLeaderboardGame));
}

void LeaderboardManager::OnLogin() { ShowLeaderboard(); }

// The box is the parent of the text, so switching it hides the frame together with the words.
Engine::GameObject* LeaderboardManager::MessageBox() const {
  return veepText ? veepText->gameObject()->parent() : nullptr;
}

// Row 0 stays in place and the rows after it move by noVeepXShift. The text is emptied as well,
// because ShowLeaderboard opens the box again whenever there is text.
void LeaderboardManager::HideMessageBox() {
  for (size_t i = 1; i < leaderboardSpaces.size(); ++i)
    if (leaderboardSpaces[i]) leaderboardSpaces[i]->ShiftXPos(noVeepXShift);
  if (Engine::GameObject* box = MessageBox()) box->SetActive(false);
  if (veepText) veepText->text.clear();
}

// The flag is ignored: success and the entries are read from the stored list.
void LeaderboardManager::LeaderboardRetrieved(bool retrieved) {
  (void)retrieved;
  const auto list = APIInterface::GetLeaderboard();
  // Also returns the rows to their original positions, undoing the shift of an earlier list
  // without a message.
  ClearLeaderboardSpaces();
  PlaceTitle();
  const bool showNow = MayShowAtOnce();
  if (list.success && list.LeaderCount() > 0) {
    if (alertText) alertText->gameObject()->SetActive(false);
    size_t allowed = kRowsWithoutMessage;
    // Only the first leader's message counts; it decides both the box and how many rows may be
    // filled.
    if (list.leaders[0].veep.empty()) {
      HideMessageBox();
    } else {
      if (veepText) veepText->text = WithHearts(list.leaders[0].veep);
      if (Engine::GameObject* box = MessageBox()) box->SetActive(showNow);
      allowed = kRowsWithMessage;
    }
    leaderboardActiveSpaces.resize(leaderboardSpaces.size(), false);
    const size_t count = static_cast<size_t>(list.LeaderCount());
    for (size_t i = 0; i < leaderboardSpaces.size(); ++i) {
      LeaderboardSpace* row = leaderboardSpaces[i].Get();
      if (row == nullptr) continue;
      // Both limits apply: 3 entries with 2 rows allowed fill rows 0 and 1.
      const bool filled = i < count && i < allowed;
      // Recorded even when nothing is shown yet, so that ShowLeaderboard knows which rows to
      // reveal.
      leaderboardActiveSpaces[i] = filled;
      if (filled) {
        const auto& entry = list.leaders[i];
        row->ShowLeader(showNow);
        row->SetUserDetails(entry.Username(), entry.score, entry.ProfilePictureUrl(), list.thedate);
      } else {
        row->ShowLeader(false);
      }
    }
    if (showNow) ShowLeaderboard();
  } else if (showNow) {
    ShowLeaderboard();
    if (alertText) {
      alertText->text = kNoLeaders;
      alertText->gameObject()->SetActive(true);
    }
    HideMessageBox();
  }
}

void LeaderboardManager::ShowLeaderboard() {
  const std::optional<bool> offline = AppHooks::Call(CommunityHooks::shell.IsOffline, std::optional<bool>());
  // Having no answer counts as offline; only a definite false goes on to the rows.
  if (!offline || *offline) {
    ShowNoInternetAlert();
    return;
  }
  for (size_t i = 0; i < leaderboardSpaces.size(); ++i)
    if (leaderboardSpaces[i]) leaderboardSpaces[i]->ShowLeader(i < leaderboardActiveSpaces.size() && leaderboardActiveSpaces[i]);
  if (Engine::GameObject* box = MessageBox()) box->SetActive(veepText && !veepText->text.empty());
  if (backgroundImage) backgroundImage->gameObject()->SetActive(true);
  if (leaderboardTitle) leaderboardTitle->SetActive(true);
  // A missing first row is treated like one without a leader.
  const bool noLeader = leaderboardSpaces.empty() || !leaderboardSpaces[0] || !leaderboardSpaces[0]->isLeaderSet();
  if (alertText) alertText->gameObject()->SetActive(noLeader);
}

// Hides the rows without clearing them, so their details and active flags are still there for a
// later ShowLeaderboard.
void LeaderboardManager::ShowNoInternetAlert() {
  if (alertText) {
    alertText->text = kOffline;
    alertText->gameObject()->SetActive(true);
  }
  for (auto& row : leaderboardSpaces)
    if (row) row->ShowLeader(false);
  if (Engine::GameObject* box = MessageBox()) box->SetActive(false);
  if (backgroundImage) backgroundImage->gameObject()->SetActive(true);
}

// Changes visibility only; the contents, flags and message text remain.
void LeaderboardManager::HideLeaderboard() {
  for (auto& row : leaderboardSpaces)
    if (row) row->ShowLeader(false);
  if (Engine::GameObject* box = MessageBox()) box->SetActive(false);
  if (backgroundImage) backgroundImage->gameObject()->SetActive(false);
  if (leaderboardTitle) leaderboardTitle->SetActive(false);
  if (alertText) alertText->gameObject()->SetActive(false);
}

void LeaderboardManager::ClearLeaderboardSpaces() {
  for (auto& row : leaderboardSpaces)
    if (row) row->ClearUserDetails();
}

void LeaderboardManager::PlaceTitle() {
  if (!leaderboardTitle) return;
  auto& rect = Engine::RectTransform::On(*leaderboardTitle);
  // Only the height is set; the horizontal position is carried over.
  rect.SetAnchoredPosition({rect.anchoredPosition().x, titleYPos});
  if (Engine::GameObject* extra = leaderboardTitle->GetChild(0)) extra->SetActive(false);
}

}  // namespace Common::Core::AppUI::Leaderboard
