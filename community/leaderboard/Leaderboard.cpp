/*
 * Loads a game's leaderboard and spreads the answer over the rows of the scene. While enabled, the
 * base class listens for answers, score changes, connection changes and logins, and passes each to
 * a virtual that a form answers with the shared steps. ApplyConnection starts a load or shows the
 * offline notice; FillRows writes an answer into the rows and sets the timer for the next request.
 * The cycle is therefore request, event, FillRows, timer, request, and it stops when the
 * connection is lost.
 */
#include "community/leaderboard/Leaderboard.h"

#include "backend/APIInterface.h"
#include "backend/Connection.h"
#include "backend/GameAPI.h"
#include "backend/Persistence.h"
#include "community/CommunityHooks.h"
#include "community/leaderboard/LeaderPicture.h"
#include "engine/core/Statics.h"
#include "foundation/AppHooks.h"
#include "foundation/catalogue/GameData.h"

using Common::Community::CommunityHooks;
using Common::Community::LeaderPicture;
using Common::Core::AppHooks;
using Common::Core::Game;
using Common::Core::GameData;
using Common::Core::API::APIInterface;
using Common::Core::API::Connection;
using Common::Core::API::GameAPI;
using Common::Core::API::LeaderboardResponse;
using Common::Core::API::Persistence;

namespace {

struct State {
  Leaderboard* instance = nullptr;
};
State state;
const bool registered = Engine::Statics::Register([] { state = {}; });

void SetShown(const Engine::Ref<Leader>& row, bool shown) {
  if (row) row->gameObject()->SetActive(shown);
}

// Game::Null is the fallback handed to the hook call.
Game ShellGame() { return static_cast<Game>(AppHooks::Call(CommunityHooks::shell.ActiveGame, static_cast<int>(Game::Null))); }

}  // namespace

// ---------------------------------------------------------------- the base

Leaderboard* Leaderboard::instance() {
  (void)registered;
  return state.instance;
}

void Leaderboard::Awake() { state.instance = this; }

// The pointer is cleared only if it is still this view's: when a second view has woken before the
// first is destroyed, the second stays registered.
void Leaderboard::OnDestroy() {
  if (state.instance == this) state.instance = nullptr;
}

// The login step runs before the network step because the tablet form shows the player's row in
// the first and hides it again in the second when offline. In the other order the row would stay
// visible without a connection.
void Leaderboard::Start() {
  OnUserLoginStateChanged();
  if (player) {
    std::string picture;
    // With no stored picture the name stays empty, and the row keeps its starting one.
    if (std::optional<Engine::Texture2D> stored = APIInterface::GetUserImage()) picture = LeaderPicture::Register(*stored);
    player->SetPlayerInfo(APIInterface::GetUser().formattedName, APIInterface::GetDailyScore(), picture);
  }
  OnNetworkStateChange(Connection::IsConnected());
}

void Leaderboard::OnEnable() {
  // The callbacks capture a plain this, so the handles are kept and OnDisable must remove each of
  // them.
  retrieved_ = GameAPI::leaderboardRetrieved.Add([this](LeaderboardResponse response) { LeaderboardRetrieved(response); });
  points_ = GameAPI::dailyScoreUpdated.Add([this](int points) { PlayerPointsUpdated(points); });
  network_ = Connection::onNetworkStateChange.Add([this](bool connected) { OnNetworkStateChange(connected); });
  loginWatch_.Start([this] { OnUserLoginStateChanged(); });
  // Applies the present state at once instead of waiting for the next change; when online this
  // already sends a request.
  OnNetworkStateChange(Connection::IsConnected());
}

void Leaderboard::OnDisable() {
  GameAPI::leaderboardRetrieved.Remove(retrieved_);
  GameAPI::dailyScoreUpdated.Remove(points_);
  Connection::onNetworkStateChange.Remove(network_);
  loginWatch_.Stop();
}

void Leaderboard::RequestLeaderboard() { RequestFor(ShellGame()); }

void Leaderboard::RequestFor(Game game) { GameAPI::RequestLeaderboard(GameData::GetGameId(game)); }

void Leaderboard::ShowStatus(const std::string& text) {
  if (!label) return;
  label->text = text;
  label->gameObject()->SetActive(true);
}

void Leaderboard::ApplyConnection(bool connected) {
  // Cancelled in both cases: offline nothing may be requested, and online the answer to the
  // request below sets a new timer in FillRows.
  CancelInvoke("RefreshLeaderboard");
  if (connected) {
    ShowStatus(kLoading);
    // A virtual call, so the hub form asks for its own ActiveGame here and the others for the
    // shell's game.
    RequestLeaderboard();
    return;
  }
  ShowStatus(kNoInternet);
  for (const auto& row : leaders) SetShown(row, false);
}

// Rows and entries are paired by index. With 10 rows and 3 entries, rows 0 to 2 are filled and 3
// to 9 hidden; an empty answer hides them all and shows the notice instead.
void Leaderboard::FillRows(const LeaderboardResponse& response, bool highlightPlayer, bool separatePlayerRow) {
  const size_t entries = response.leaders.size();
  if (entries == 0) {
    ShowStatus(kNoLeaders);
  } else if (label) {
    label->gameObject()->SetActive(false);
  }
  // An empty player name is never matched below, so an entry without a name is not taken for the
  // player.
  const std::string playerName = entries > 0 ? APIInterface::GetUser().formattedName : std::string();
  bool playerListed = false;
  for (size_t i = 0; i < leaders.size(); ++i) {
    Leader* row = leaders[i].Get();
    if (row == nullptr) continue;
    if (i >= entries) {
      row->gameObject()->SetActive(false);
      continue;
    }
    const Common::Core::API::LeaderboardEntry& entry = response.leaders[i];
    row->SetInfo(entry.rank, entry.Username(), entry.Score(), entry.ProfilePictureUrl(), entry.veep);
    row->gameObject()->SetActive(true);
    // Only the first entry of the player's name is the player's row.
    if (!playerListed && !playerName.empty() && entry.Username() == playerName) {
      playerListed = true;
      if (highlightPlayer) {
        row->HighlightLeader(true);
      } else {
        // Marks the row without lighting it, so that PlayerPointsUpdated can still find it by
        // IsPlayer.
        row->SetPlayer(true);
      }
    }
  }
  // After an empty answer the player is not listed either, so the separate row is shown. A form
  // that passes false leaves that row as it was.
  if (separatePlayerRow) SetShown(player, !playerListed);
  // One refresh pending at a time: two answers close together (the enable and the reconnection both ask) must
  // not double the pace.
  CancelInvoke("RefreshLeaderboard");
  Invoke("RefreshLeaderboard", [this] { RefreshLeaderboard(); }, kRefreshSeconds);
}

// ---------------------------------------------------------------- the phone form

void MobileLeaderboard::Start() {
  Leaderboard::Start();
  const Game game = ShellGame();
  if (gameNameLabel) gameNameLabel->text = GameData::GetFormattedGameName(game);
  if (!glass) return;
  // Hidden until a sprite name arrives; without the hook, or with an empty name, it stays hidden.
  glass->gameObject()->SetActive(false);
  if (CommunityHooks::shell.GetGameSprite) {
    // The answer may come later, so the callback holds a Ref and checks both the view and the
    // image again.
    CommunityHooks::shell.GetGameSprite(static_cast<int>(game), [self = Engine::Ref<MobileLeaderboard>(this)](std::string sprite) {
      if (!self || !self->glass || sprite.empty()) return;
      self->glass->SetSprite(sprite);
      self->glass->gameObject()->SetActive(true);
    });
  }
}

void MobileLeaderboard::LeaderboardRetrieved(const LeaderboardResponse& response) { FillRows(response, false, false); }

// This form never hides its own player row when the player is listed, so both that row and the
// marked one take the new score.
void MobileLeaderboard::PlayerPointsUpdated(int points) {
  if (player) player->UpdatePlayerPoints(points);
  for (const auto& row : leaders) {
    if (row && row->IsPlayer) row->UpdatePlayerPoints(points);
  }
}

void MobileLeaderboard::OnNetworkStateChange(bool connected) { ApplyConnection(connected); }

void MobileLeaderboard::OnUserLoginStateChanged() { SetShown(player, true); }

// ---------------------------------------------------------------- the hub form

void MotherLeaderboard::OnEnable() {
  // Must be set before the base call, which on a live connection already requests the list for
  // ActiveGame.
  ActiveGame = Persistence::LastGame();
  Leaderboard::OnEnable();
  if (gameNameLabel) gameNameLabel->text = GameData::GetFormattedGameName(ActiveGame) + kTitleSuffix;
  // Only online: offline the request could only fail, and its empty answer would replace the no-connection
  // notice with "No Leaders Yet.".
  if (Connection::IsConnected()) RequestLeaderboard();
}

void MotherLeaderboard::Start() {
  Leaderboard::Start();
  if (playLeaderGameBtn) {
    // ActiveGame is read at the click, so the button follows a later OnEnable that picked another
    // last game.
    playLeaderGameBtn->onClick.AddListener([self = Engine::Ref<MotherLeaderboard>(this)] {
      if (self && CommunityHooks::hub.LoadGame) CommunityHooks::hub.LoadGame(static_cast<int>(self->ActiveGame));
    });
  }
}

void MotherLeaderboard::RequestLeaderboard() { RequestFor(ActiveGame); }

void MotherLeaderboard::LeaderboardRetrieved(const LeaderboardResponse& response) { FillRows(response, true, true); }

void MotherLeaderboard::OnNetworkStateChange(bool connected) {
  ApplyConnection(connected);
  // Offline the list is gone, and the player's row below it with it (the next list decides again).
  if (!connected) SetShown(player, false);
}

// ---------------------------------------------------------------- the tablet form

void TabletLeaderboard::Awake() {
  // The background is looked up here because OnEnable, which runs after Awake, already colours it
  // through OnNetworkStateChange.
  Leaderboard::Awake();
  background_ = GetComponent<Engine::Image>();
}

void TabletLeaderboard::LeaderboardRetrieved(const LeaderboardResponse& response) { FillRows(response, true, true); }

// FillRows shows the separate row only when the player is not in the list, so an active one is the
// only row to update; otherwise the marked row in the list takes the score.
void TabletLeaderboard::PlayerPointsUpdated(int points) {
  if (player && player->gameObject()->activeSelf()) {
    player->UpdatePlayerPoints(points);
    return;
  }
  for (const auto& row : leaders) {
    if (row && row->IsPlayer) row->UpdatePlayerPoints(points);
  }
}

void TabletLeaderboard::OnNetworkStateChange(bool connected) {
  if (background_) background_->color = connected ? leaderboardColor : noInternetColor;
  ApplyConnection(connected);
  if (!connected) SetShown(player, false);
}

// Shown right away on a login change; the next answer decides whether it stays.
void TabletLeaderboard::OnUserLoginStateChanged() { SetShown(player, true); }
