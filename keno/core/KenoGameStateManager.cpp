/*
 * Moves a keno round through its states and keeps the credits, the stake and the pay table that
 * the round is settled with. A change of state runs in two halves: ChangeState ends the old state
 * and queues the new one, and ContinueGameState makes it current and begins it, at once or when
 * the intercept lets it. Bets pass through CollectStake, which counts them for the round report,
 * and wins through AddCredits; both end in SetCredits, which writes to the stored or the offline
 * balance. Speed level and volume are class-wide and do not depend on a manager being present.
 */
#include "keno/core/KenoGameStateManager.h"

#include <algorithm>
#include <cmath>

#include "backend/APIInterface.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/io/Prefs.h"
#include "keno/core/BonusKenoGameState.h"
#include "keno/core/CollectWinsKenoGameState.h"
#include "keno/core/DrawKenoGameState.h"
#include "keno/core/KenoBettingSystem.h"
#include "keno/core/KenoCredits.h"
#include "keno/core/KenoGame.h"
#include "keno/core/KenoGameStateIntercept.h"
#include "keno/core/KenoPaytableValues.h"
#include "keno/core/KenoRoundServices.h"
#include "keno/core/PickKenoGameState.h"
#include "keno/core/ServerConnectionKenoGameState.h"
#include "keno/display/AudioSourcePool.h"

// Index: the class-wide state; the machine; winnings; credits; pay table, pace and volume; lifecycle.

namespace Keno {

using Common::Core::API::APIInterface;

Engine::Event<GameState> KenoGameStateManager::OnGameStateBegins;
Engine::Event<int> KenoGameStateManager::OnUpdateCredits;
Engine::Event<int> KenoGameStateManager::OnCreditsInsufficient;
Engine::Event<const KenoPaytable*> KenoGameStateManager::OnUpdatePaytable;

// ---------------------------------------------------------------- the class-wide state

namespace {

// Kept outside the manager, so the speed level and volume carry over when one scene's manager
// gives way to another's.
struct ClassWide {
  int speedLevel = 0;
  int audioVolume = 0;
};

ClassWide classWide;

const bool registered = Engine::Statics::Register([] {
  classWide = ClassWide{};
  KenoGameStateManager::OnGameStateBegins.Clear();
  KenoGameStateManager::OnUpdateCredits.Clear();
  KenoGameStateManager::OnCreditsInsufficient.Clear();
  KenoGameStateManager::OnUpdatePaytable.Clear();
});

}  // namespace

KenoGameStateManager* KenoGameStateManager::Instance() { return Engine::InstanceSlot<KenoGameStateManager>::Get(); }

// ---------------------------------------------------------------- the machine

std::shared_ptr<KenoGameState> KenoGameStateManager::MakeState(GameState state) {
  switch (state) {
    case GameState::Pick: return std::make_shared<PickKenoGameState>();
    case GameState::Draw: return std::make_shared<DrawKenoGameState>();
    case GameState::CollectWinnings: return std::make_shared<CollectWinsKenoGameState>();
    case GameState::Bonus: return std::make_shared<BonusKenoGameState>();
    case GameState::ServerConnection: return std::make_shared<ServerConnectionKenoGameState>();
    case GameState::None: break;
  }
  return nullptr;
}

void KenoGameStateManager::SetState(GameState state) {
  if (state == currentState_) {
    if (!suppressStateLogging) {
      Engine::Log::Info("Set State: ", NameOf(state), " when state is already ", NameOf(currentState_), ".");
    }
    return;
  }
  ChangeState(state, !suppressStateLogging);
}

// Until ContinueGameState runs, currentState_ keeps the old value. While an intercept holds a
// change from Pick to Draw, GetState() therefore still answers Pick, QueuedState() answers Draw,
// and CurrentGameState() is already the Draw object, not yet begun.
void KenoGameStateManager::ChangeState(GameState state, bool logChange) {
  priorState_ = currentState_;
  // Held locally: the end step may itself reach the manager.
  if (std::shared_ptr<KenoGameState> leaving = std::move(currentGameState_)) leaving->OnStateEnds();
  if (logChange) Engine::Log::Info("Set State: ", NameOf(state));
  currentGameState_ = MakeState(state);
  // Set before OnStateChanged is raised, so a listener that reads QueuedState() sees the same
  // state it was handed.
  queuedState_ = state;
  OnStateChanged.Raise(state);
  if (KenoGameStateIntercept* intercept = KenoGameStateIntercept::Instance()) {
    intercept->Intercept(queuedState_);
  } else {
    ContinueGameState();
  }
}

void KenoGameStateManager::ContinueGameState() {
  // Returns before currentState_ is touched, so a continue without a state object begins nothing
  // and raises no event.
  if (!currentGameState_) {
    Engine::Log::Error("No game state on continue");
    return;
  }
  currentState_ = queuedState_;
  // The stake is cleared when Pick begins and not when the round ends, because RunRoundReport
  // still needs it during ServerConnection. It is cleared before the begin step, so a stake taken
  // from there on counts for the new round.
  if (currentState_ == GameState::Pick) roundStake_ = 0;
  // Held locally: a begin step that changes the state drops the object while it runs.
  std::shared_ptr<KenoGameState> beginning = currentGameState_;
  beginning->OnStateBegins();
  OnGameStateBegins.Raise(currentState_);
}

KenoGameStateManager::GameState KenoGameStateManager::GetState() {
  const KenoGameStateManager* manager = Instance();
  return manager != nullptr ? manager->currentState_ : GameState::None;
}

KenoGameStateManager::GameState KenoGameStateManager::GetPrior() {
  const KenoGameStateManager* manager = Instance();
  return manager != nullptr ? manager->priorState_ : GameState::None;
}

void KenoGameStateManager::FinishCollectWinningsGameState() { SetState(GameState::ServerConnection); }

void KenoGameStateManager::FinishServerConnectionState() { SetState(GameState::Pick); }

void KenoGameStateManager::RunRoundReport() {
  // The round is over: its bet and win are in the balance, so keep them on the disk now (the post waits for the
  // save to land; the frame does not).
  Engine::Prefs::Save();
  KenoGame* kenoGame = KenoGame::Instance();
  const bool forced = kenoGame != nullptr && kenoGame->DrawWasForced();
  KenoRoundServices& services = KenoRoundServices::Get();
  if (services.IsTrackingPlay() && APIInterface::IsConnected() && APIInterface::IsSessionValid() && !forced) {
    // The round's whole stake: a bet bought during the round (more balls) is part of it.
    const KenoBettingSystem* betting = KenoBettingSystem::instance();
    // A bet of 10 with 5 more bought during the round gives a roundStake_ of 15 against a total
    // bet of 10, and 15 is posted. If a variant's CollectBet does not count its bet through
    // CollectStake, the total bet stands in.
    const int stake = std::max(roundStake_, betting != nullptr ? betting->GetTotalBet() : 0);
    services.SendRoundDetails(stake, kenoGame != nullptr ? kenoGame->Winnings() : 0);
    // No state change follows a post here; the machine waits until onScoreUpdateFinished reaches
    // the listener added in OnEnable.
    return;
  }
  SetState(GameState::Pick);
}

// ---------------------------------------------------------------- winnings

int KenoGameStateManager::WinningsRule(const KenoPaytable* table, int picks, int hits, int bet, float multiplier) {
  // No catch pays 0 before the table is asked, so an entry for zero hits would have no effect.
  if (hits == 0 || table == nullptr) return 0;
  const int pay = table->PayFor(picks, hits);
  const float product = static_cast<float>(bet * pay) * multiplier;
  // Bet 5, pay 3 and multiplier 1.5 give 22.5, which rounds to 22; bet 1, pay 3 and multiplier 2.5
  // give 7.5, which rounds to 8.
  return static_cast<int>(std::nearbyint(static_cast<double>(product)));
}

int KenoGameStateManager::CalculateWinnings(int picks, int hits, int bet) {
  const KenoGame* kenoGame = KenoGame::Instance();
  return WinningsRule(GetPaytable(), picks, hits, bet, kenoGame != nullptr ? kenoGame->Multiplier() : 1.0f);
}

int KenoGameStateManager::CalculateWinnings(int picks, int hits, int bet, int alternateMultiplier) {
  const KenoPaytable* table = GetPaytable();
  if (hits == 0 || table == nullptr) return 0;
  // The keno game's own multiplier plays no part here. The product is whole, so the rounding below
  // changes nothing, but a float holds every whole number only up to 16777216: a product of
  // 16777217 becomes 16777216.
  const float product = static_cast<float>(bet * alternateMultiplier * table->PayFor(picks, hits));
  return static_cast<int>(std::nearbyint(static_cast<double>(product)));
}

// Returns the full win even when the balance stops at its limit: with 2147483600 credits, a win of
// 100 leaves 2147483647 and still returns 100.
int KenoGameStateManager::CollectWinnings(int picks, int hits, int bet) {
  const int winnings = CalculateWinnings(picks, hits, bet);
  AddCredits(winnings);
  return winnings;
}

// ---------------------------------------------------------------- credits

std::string KenoGameStateManager::CreditsKey() const {
  return Common::Core::NameOf(game) + std::string(kCreditsSuffix);
}

std::string KenoGameStateManager::BoardKey() const { return Common::Core::NameOf(game) + "_Board"; }

int KenoGameStateManager::Credits() const {
  if (usingOfflineCredits_) return offlineCredits_;
  const int stored = Engine::Prefs::GetInt(CreditsKey(), kDefaultCredits);
  // A stored 0 is a real balance and stays 0; the default replaces a missing or negative one.
  return stored >= 0 ? stored : kDefaultCredits;
}

// Raises no event, so a caller that changes the balance has to raise OnUpdateCredits itself, as
// AddCredits and RemoveCredits do.
void KenoGameStateManager::SetCredits(int credits) {
  credits = std::max(0, credits);
  if (usingOfflineCredits_) {
    offlineCredits_ = credits;
  } else {
    Engine::Prefs::SetInt(CreditsKey(), credits);
  }
}

void KenoGameStateManager::AddCredits(int amount) {
  // The sum is formed in 64 bits, so it cannot wrap before SaturatedCredits brings it back into
  // range.
  SetCredits(SaturatedCredits(int64_t{Credits()} + amount));
  OnUpdateCredits.Raise(Credits());
}

void KenoGameStateManager::RemoveCredits(int amount) {
  // Taking more than there is stops at 0: 30 credits less 50 leave 0, not -20.
  SetCredits(SaturatedCredits(int64_t{Credits()} - amount));
  OnUpdateCredits.Raise(Credits());
}

void KenoGameStateManager::SetTrackedCredits(int amount) {
  if (amount < 0) {
    Engine::Log::Warning("KenoGameStateManager: tracked credits of ", amount, " were not taken");
    return;
  }
  // Written to the store directly, since SetCredits would put the server's balance into the
  // offline one while that is in use.
  Engine::Prefs::SetInt(CreditsKey(), amount);
  if (!usingOfflineCredits_) OnUpdateCredits.Raise(Credits());
}

void KenoGameStateManager::CollectBet() {
  const KenoBettingSystem* betting = KenoBettingSystem::instance();
  if (betting != nullptr) CollectStake(betting->GetCurrentBet());
}

void KenoGameStateManager::CollectStake(int amount) {
  // Counted before the credits are taken, because RemoveCredits raises OnUpdateCredits and a
  // listener may read RoundStake() at that moment.
  roundStake_ = static_cast<int>(SaturatedCredits(int64_t{roundStake_} + amount));
  RemoveCredits(amount);
}

bool KenoGameStateManager::CanAfford(int cost) const {
  // A balance equal to the cost is enough: 100 credits cover a bet of 100. Nothing is taken here;
  // a refusal just logs and raises the event.
  if (Credits() >= cost) return true;
  Engine::Log::Info("KenoGameStateManager: ", Credits(), " credits do not cover ", cost);
  OnCreditsInsufficient.Raise(cost);
  return false;
}

void KenoGameStateManager::ActivateOfflineCredits() {
  // The flag has to be set first: it makes SetCredits write to offlineCredits_, where the other
  // order would overwrite the stored balance with the offline amount.
  usingOfflineCredits_ = true;
  SetCredits(kOfflineCredits);
  OnUpdateCredits.Raise(kOfflineCredits);
}

void KenoGameStateManager::DeactivateOfflineCredits() {
  if (!APIInterface::IsConnected()) {
    // This also sets a partly played offline balance back to 10000.
    ActivateOfflineCredits();
    return;
  }
  // From here Credits() reads the store again, so listeners get the stored balance, including one
  // that SetTrackedCredits wrote in the meantime.
  usingOfflineCredits_ = false;
  OnUpdateCredits.Raise(Credits());
}

// ---------------------------------------------------------------- pay table, pace and volume

void KenoGameStateManager::SetPaytable() {
  paytable_ = KenoPaytableValues::GetPaytable(paytableKey);
  OnUpdatePaytable.Raise(paytable_);
}

const KenoPaytable* KenoGameStateManager::GetPaytable() {
  // While the key has no table, paytable_ stays null, so a later call repeats the lookup and
  // raises OnUpdatePaytable again; winnings are 0 in that case.
  if (paytable_ == nullptr) SetPaytable();
  return paytable_;
}

float KenoGameStateManager::GetGameSpeed() {
  const KenoGameStateManager* manager = Instance();
  if (manager == nullptr || manager->gameSpeed.empty()) return 0;
  // The level is held within the list at both ends: with the four default speeds, level -1 gives
  // 0.35 and level 9 gives 0.06.
  const size_t level = static_cast<size_t>(std::max(0, classWide.speedLevel));
  return manager->gameSpeed[std::min(level, manager->gameSpeed.size() - 1)];
}

void KenoGameStateManager::SetGameSpeed(int level) { classWide.speedLevel = level; }

int KenoGameStateManager::GetSpeedLevel() { return classWide.speedLevel; }

void KenoGameStateManager::SetVolume(int volume) {
  classWide.audioVolume = volume;
  AudioSourcePool::SetVolume(volume);
}

int KenoGameStateManager::GetVolume() { return classWide.audioVolume; }

// ---------------------------------------------------------------- lifecycle

void KenoGameStateManager::Awake() { Engine::InstanceSlot<KenoGameStateManager>::Set(this); }

// A GetPaytable call that comes before this one selects the table itself, so winnings do not
// depend on the order in which components start.
void KenoGameStateManager::Start() { SetPaytable(); }

void KenoGameStateManager::OnEnable() {
  // The facade's answer to a posted round ends the ServerConnection state (the backend's keno reply handler).
  scoreAnswer_ = APIInterface::onScoreUpdateFinished.Add([this] {
    // An answer that arrives in another state is ignored; without this check a late one could
    // throw a running round back to Pick.
    if (currentState_ == GameState::ServerConnection) FinishServerConnectionState();
  });
}

// The listener captures this, so it must be gone from the event before the manager is destroyed.
void KenoGameStateManager::OnDisable() { APIInterface::onScoreUpdateFinished.Remove(scoreAnswer_); }

void KenoGameStateManager::OnDestroy() { Engine::InstanceSlot<KenoGameStateManager>::Release(this); }

}  // namespace Keno
