/*
 * Holds the steps the keno in-game frames share: when the play mode may change, what happens when
 * credits run out, how a round is counted, when a big hit is awarded and how a session opens. The
 * functions keep no state of their own; they read the keno state machine, the betting system and
 * the backend interfaces on each call. Several of those objects may be absent, and each step then
 * falls back to a default or leaves that part out. InMainRound, InPick and Game are the small
 * tests and lookups the longer steps build on.
 */
#include "keno/ui/KenoFrameSteps.h"

#include "backend/APIInterface.h"
#include "backend/GameAPI.h"
#include "backend/PlayerPointsAPI.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "foundation/AppHooks.h"
#include "foundation/PublicMessenger.h"
#include "foundation/alerts/AlertPanel.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/ui/UserInfoInterface.h"
#include "keno/core/KenoBettingSystem.h"
#include "keno/core/KenoGame.h"
#include "keno/core/KenoGameStateIntercept.h"
#include "keno/core/KenoGameStateManager.h"
#include "keno/core/KenoRoundServices.h"
#include "keno/ui/KenoPlayBar.h"
#include "shell/frame/InGameUIHooks.h"
#include "shell/standalone/StandaloneGameCreator.h"

namespace Common::Keno::Core::AppUI {

using Common::Core::API::APIInterface;
using Common::Core::API::GameAPI;
using Common::Core::API::PlayerPointsAPI;
using Common::Core::AppUI::InGameUIManager;
using ::Keno::KenoGameStateManager;

bool KenoFrameSteps::InMainRound() {
  const KenoGameStateManager* manager = KenoGameStateManager::Instance();
  // No manager counts as not in the main round, so mode changes and big hits are refused then.
  return manager != nullptr && !manager->IsPlayingAdditionalRounds() && !manager->IsPlayingBonusRound();
}

bool KenoFrameSteps::InPick() { return KenoGameStateManager::GetState() == KenoGameStateManager::GameState::Pick; }

bool KenoFrameSteps::CanChangeGameMode() {
  if (!InPick() || !InMainRound()) return false;
  ::Keno::KenoGameStateIntercept* intercept = ::Keno::KenoGameStateIntercept::Instance();
  // The intercept can only add a refusal: without one, being in Pick of the main round is enough.
  return intercept == nullptr || intercept->CanChangeGameMode();
}

void KenoFrameSteps::InsufficientCredits(bool insufficient) {
  KenoGameStateManager* manager = KenoGameStateManager::Instance();
  if (manager == nullptr || !InPick() || !insufficient) return;
  const Common::Core::UI::StandaloneGameCreator* standalone = Common::Core::UI::StandaloneGameCreator::GetInstance();
  // A standalone game resets its credits and stops here, before ads, bets or the server come into
  // it.
  if (standalone != nullptr && standalone->doSetStandalone) {
    Common::Core::UI::StandaloneGameCreator::ResetCredits();
    return;
  }
  // Sent before the credit check below, so the ads are hidden even when no credits get added.
  Common::Core::PublicMessenger<int>::Broadcast(Common::Core::PublicMessengerMessageType::SollarinHideAds, 0);
  const ::Keno::KenoBettingSystem* betting = ::Keno::KenoBettingSystem::instance();
  // What the lowest bet takes: a credit per card at the floor, or a whole level of a game that charges by levels.
  const int lowestBet = betting != nullptr ? betting->LowestBetCost() : 1;
  // All three must hold for the server to count as keeper of the balance. With tracking play but a
  // lost connection, for instance, the credits are topped up here.
  const bool serverKept = ::Keno::KenoRoundServices::Get().IsTrackingPlay() && APIInterface::IsConnected() &&
                          APIInterface::IsSessionValid();
  // With a lowest bet of 4, a player holding 4 credits gets nothing and one holding 3 is topped
  // up.
  if (manager->Credits() >= lowestBet || serverKept) return;
  // Has to come before OnBetChanged, so that the play bar looks at the bet with the new credits in
  // place.
  manager->AddCredits(Common::Core::UI::StandaloneGameCreator::kResetCredits);
  // The refused START looks again at the ticket now that the bet is covered.
  if (::Keno::KenoPlayBar* playBar = ::Keno::KenoPlayBar::Instance()) playBar->OnBetChanged(betting != nullptr ? betting->GetCurrentBet() : 0);
  Engine::Log::Info("KenoFrameSteps: out of credits, ", Common::Core::UI::StandaloneGameCreator::kResetCredits, " play credits added");
  if (Common::Core::AppUI::AlertPanel* alert = Common::Core::AppUI::AlertPanel::Instance())
    alert->OpenAlert(kCreditsAddedNotice, false, false);
}

// The state is tested before the first wait, so a frame already in Pick gets its callback without
// delay. There is no time limit, and a Pick that begins and ends between two polls goes unnoticed.
Engine::Routine KenoFrameSteps::PollUntilPick(std::function<void()> callback) {
  while (!InPick()) co_await Engine::Seconds(kPollSeconds);
  // The callback must hold a function, since calling an empty std::function throws.
  callback();
}

void KenoFrameSteps::CountRoundBegin(InGameUIManager& frame, bool logDealNumber) {
  frame.UpdateTotalHandsPlayed();
  PlayerPointsAPI::AddToPlayerPointsIfAllowed(1);
  // Read before this round is added, so the test further down compares the count without it. If
  // the limit were 10, a round that finds 9 would not post and one that finds 10 would.
  const int dealsBefore = PlayerPointsAPI::GetDealsSinceLastPost();
  PlayerPointsAPI::AddToDealsSinceLastPost(1);
  using Common::Core::UI::UserInfoInterface;
  if (UserInfoInterface* panel = UserInfoInterface::Instance()) panel->UpdatePlayerPoints();
  const bool trackingPlay = frame.GetGameMode() == InGameUIManager::GameMode::Tracking;
  const bool tracked = APIInterface::IsSessionValid() && trackingPlay;
  if (tracked && logDealNumber) Engine::Log::Info("----Update Deal Number");
  // Stands before the login test and asks for tracking play alone, so a round counts even with no
  // valid session.
  if (trackingPlay) GameAPI::CountTrackedRound();
  if (!APIInterface::IsUserLoggedIn()) return;
  if (dealsBefore >= InGameUIManager::playerPointsUpdateCount) PlayerPointsAPI::PostStats();
  // Stats above go out for a logged-in player in any mode; the bet and daily score below need
  // tracking play with a valid session.
  if (!tracked) return;
  const ::Keno::KenoBettingSystem* bets = ::Keno::KenoBettingSystem::instance();
  const int bet = bets != nullptr ? bets->GetTotalBet() : 0;
  GameAPI::totalBetOnRound = bet;
  if (!APIInterface::GetUser().IsAnon()) {
    // Takes the stake off the shown score as the round begins: a score of 120 with a total bet of
    // 8 shows 112.
    if (UserInfoInterface* panel = UserInfoInterface::Instance()) panel->UpdateDailyScore(APIInterface::GetDailyScore() - bet);
  }
}

void KenoFrameSteps::CheckBigHit(InGameUIManager& frame) {
  const int threshold = APIInterface::GetScreenTotal();
  // A threshold below 1 switches the award off; without this test a round that won nothing would
  // reach a threshold of 0.
  if (!InMainRound() || frame.GetGameMode() != InGameUIManager::GameMode::Tracking || threshold < 1) return;
  const ::Keno::KenoGame* game = ::Keno::KenoGame::Instance();
  const int winnings = game != nullptr ? game->Winnings() : 0;
  // Reaching the threshold is enough: at 1200, a win of 1199 stops here and 1200 is awarded.
  if (winnings < threshold) return;
  if (Engine::Application::isDebugBuild()) Engine::Log::Info("IS BIG HIT");
  frame.AwardBigHit(winnings);
}

void KenoFrameSteps::SetKenoTraining(bool on) {
  // The credits and the play bar are switched independently, so a missing manager doesn't keep the
  // bar from changing mode.
  if (KenoGameStateManager* manager = KenoGameStateManager::Instance()) {
    if (on) {
      manager->ActivateOfflineCredits();
    } else {
      manager->DeactivateOfflineCredits();
    }
  }
  if (::Keno::KenoPlayBar* bar = ::Keno::KenoPlayBar::Instance()) bar->SetTrainingMode(on);
}

void KenoFrameSteps::OpenOnlineSession() {
  Common::Core::AppHooks::Call(Common::Core::AppUI::InGameUIHooks::leaderboard.SetGame, Game());
  // Keno games are not in the catalogue: their sessions go under -1, which has no leaderboard.
  const int id = GameId();
  // Without a state manager the game is Null and no session is posted, though the leaderboard is
  // still requested.
  if (Game() != Common::Core::Game::Null) GameAPI::PostKenoSessionRequest(id);
  GameAPI::RequestLeaderboard(id);
  if (Common::Core::UI::UserInfoInterface* panel = Common::Core::UI::UserInfoInterface::Instance()) panel->SetOnlineGame();
}

Common::Core::Game KenoFrameSteps::Game() {
  const KenoGameStateManager* manager = KenoGameStateManager::Instance();
  return manager != nullptr ? manager->game : Common::Core::Game::Null;
}

int KenoFrameSteps::GameId() { return Common::Core::GameData::GetGameId(Game()); }

}  // namespace Common::Keno::Core::AppUI
