/*
 * Runs the free-games bonus from its trigger to its payout, keeping the counts and wins while the
 * display on the same object does the animation. A trigger at collect-winnings saves the hands and
 * starts a transition; each free deal then uses up the front multiplier and may be followed by a
 * retrigger. The waiting-for-deal intercept is the gate: it holds the round during transitions and
 * multiplier animations and closes the bonus once the games are played. Closing restores the
 * triggering game's cards at the display's midpoint, rolls up what is still owed and then releases
 * the round. The debt is flagged from start to payout, so destroying the object in between still
 * credits it.
 */
#include "poker/games/brunkeel/BrunkeelBonusManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "foundation/startup/GaffChecker.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/dealing/Hand.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/GameStateController.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/round/WinningsInfo.h"
#include "poker/core/views/HandInterfaceBehaviour.h"
#include "poker/core/views/WinIndicators.h"
#include "poker/games/brunkeel/BrunkeelBonusDisplay.h"
#include "poker/games/brunkeel/BrunkeelDealingSystem.h"
#include "poker/games/brunkeel/BrunkeelPlayScreen.h"
#include "shell/effects/FixedWinText.h"

namespace Poker::Brunkeel {

namespace {

using Common::Core::GaffChecker;
using Common::Core::MessengerMessage;
using Manager = GameStateManagerBehaviour;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;

int SumOf(const std::vector<BrunkeelCustomPaytable::WeightEntry>& rows) {
  int sum = 0;
  for (const auto& row : rows) sum += row.Weight;
  return sum;
}

// A missing betting system counts as no bonus bet, so no roll takes place and the intercept
// answers false.
bool BonusBetActive() {
  BettingSystem* bets = BettingSystem::GetInstance();
  return bets != nullptr && bets->IsBonusBetActive();
}

// Counterpart of an intercept that answered true: whichever branch held the round must end in this
// call, or the game stays at waiting-for-deal.
void ContinueRound() {
  if (GameStateController* controller = GameStateController::GetInstance()) controller->Continue();
}

Common::Core::UI::FixedWinText* FixedWin() { return Common::Core::UI::FixedWinText::Instance(); }

}  // namespace

BrunkeelBonusManager* BrunkeelBonusManager::Instance() { return Engine::InstanceSlot<BrunkeelBonusManager>::Get(); }

// ---- lifecycle -------------------------------------------------------------------------------------------------

void BrunkeelBonusManager::Awake() {
  Engine::InstanceSlot<BrunkeelBonusManager>::Set(this);
  // Rules before any paytable is set: the shipped ones, so no pick ever runs over an empty table.
  TakeRules(BrunkeelCustomPaytable());
  Display = gameObject()->GetComponent<BrunkeelBonusDisplay>();
  if (BrunkeelBonusDisplay* display = Display.Get()) {
    // Both handlers capture this, so the handles are kept for OnDestroy to detach them.
    startHandle_ = display->OnStartTranisiton.Add([this] { OnDisplayStartTransition(); });
    endHandle_ = display->OnEndTransition.Add([this] { OnDisplayEndTransition(); });
  }
}

// Sizes the saved state to one entry per hand, or one without a dealer. SavePreviousGameState
// sizes it again at each trigger.
void BrunkeelBonusManager::Start() {
  DealingSystem* dealer = DealingSystem::GetInstance();
  const size_t hands = dealer != nullptr ? dealer->Hands.size() : 1;
  _previousHands.assign(hands, {});
  _savedResultTypes.assign(hands, HandResultType::Nothing);
}

void BrunkeelBonusManager::OnEnable() { Listen(true); }
void BrunkeelBonusManager::OnDisable() { Listen(false); }

void BrunkeelBonusManager::OnDestroy() {
  // Leaving the scene mid-bonus: what the player had won is theirs all the same.
  if (const int owed = UnpaidCredits(); owed > 0) {
    Engine::Log::Info("BrunkeelBonusManager: crediting ", owed, " owed by a bonus round left unfinished");
    // Cleared after the amount has been read, because UnpaidCredits returns 0 once the flag is
    // down.
    _creditsOwed = false;
    Manager::AddCash(owed);
  }
  if (BrunkeelBonusDisplay* display = Display.Get()) {
    display->OnStartTranisiton.Remove(startHandle_);
    display->OnEndTransition.Remove(endHandle_);
  }
  Engine::InstanceSlot<BrunkeelBonusManager>::Release(this);
}

// One list serves both enabling and disabling, so a new message needs a single entry here.
// DealEvaluationsBegin travels on the public messenger, the other two on the internal one.
void BrunkeelBonusManager::Listen(bool add) {
  Wire<M::OnPaytableSet>(add, {this, [this](Paytable* const& paytable) { OnPaytableSet(paytable); }});
  Wire<M::RollUpFinished>(add, {this, [this](const float& f) { OnRollUpFinished(f); }});
  WirePublic<P::DealEvaluationsBegin>(add, {this, [this](const bool& b) { OnDealEvaluationsBegin(b); }});
}

// ---- rules -----------------------------------------------------------------------------------------------------

void BrunkeelBonusManager::OnPaytableSet(Paytable* paytable) {
  const auto* rules = dynamic_cast<const BrunkeelCustomPaytable*>(paytable);
  // A null paytable fails the cast as well. Either way the rules taken earlier stay in force.
  if (rules == nullptr) {
    Engine::Log::Error("Paytable must be a BrunkeelCustomPaytable");
    return;
  }
  TakeRules(*rules);
}

// The weight sums are cached beside the tables and must be renewed with them, since a stale sum
// would skew or overrun the draw in GetRandomValueFrom.
void BrunkeelBonusManager::TakeRules(const BrunkeelCustomPaytable& rules) {
  _initialTriggerDenominator = rules.InitialTriggerDenominator;
  _retriggerPercentage = rules.RetriggerPercentage;
  _maxFreeGames = rules.MaxFreeGames;
  _maxMultiplier = rules.MaxMultiplier;
  _freeGameWeights = rules.FreeGameWeights;
  _multiplierWeights = rules.MultiplierWeights;
  _totalFreeGameWeight = SumOf(_freeGameWeights);
  _totalMultiplierWeight = SumOf(_multiplierWeights);
}

// Weighted pick by running sum. With weights 5, 3 and 2 for the values 3, 4 and 5, a draw of 6 is
// not below 5 but is below 8, so it gives 4. An empty table gives 0.
int BrunkeelBonusManager::GetRandomValueFrom(const std::vector<WeightEntry>& allWeights, int total) {
  if (allWeights.empty()) return 0;
  const int r = Engine::Random::Range(0, std::max(total, 1));
  int running = 0;
  for (const WeightEntry& row : allWeights) {
    running += row.Weight;
    if (r < running) return row.Value;
  }
  // Reached when the draw is not below the sum of the rows, for instance when all weights are 0:
  // the range is still at least 1 wide, and a draw of 0 is not below 0.
  Engine::Log::Error("Error getting random value, rand is greater than all combined weights");
  return allWeights.front().Value;
}

// A one-in-denominator chance, with denominators below 1 treated as 1. The forced flag is left up
// here because AddFreeGames and AddMultipliers read it too; their callers clear it.
bool BrunkeelBonusManager::RollForBonus() {
  if (_gaffNext && GaffChecker::CanGaff()) return true;
  return Engine::Random::Range(0, std::max(_initialTriggerDenominator, 1)) == 0;
}

// A forced retrigger skips the cap test here, but AddFreeGames still grants 0 at the cap. With a
// percentage of 15, draws 0 to 14 succeed.
bool BrunkeelBonusManager::RollForReTrigger() {
  if (_gaffNext && GaffChecker::CanGaff()) return true;
  if (TotalFreeGames >= _maxFreeGames) return false;
  return Engine::Random::Range(0, 100) < _retriggerPercentage;
}

// Equality is enough because games are counted one at a time and the total is not set below the
// played count. Before any bonus 0 equals 0, so callers must check InBonus first.
bool BrunkeelBonusManager::ShouldEndBonus() const {
  return TotalFreeGamesPlayed == _maxFreeGames || TotalFreeGamesPlayed == TotalFreeGames;
}

// A grant tops the remaining games up to n instead of adding n. With 5 total and 3 played, a draw
// of 4 makes the total 7, leaving 4 to play. A draw no larger than what remains leaves the total
// alone but still raises n multipliers. The result is the number of games whose multipliers were
// raised, which the display animates.
int BrunkeelBonusManager::AddFreeGames() {
  if (TotalFreeGames >= _maxFreeGames) return 0;
  int n = GetRandomValueFrom(_freeGameWeights, _totalFreeGameWeight);
  if (_gaffNext && GaffChecker::CanGaff()) n = std::clamp(_gaffFreeGamesValue, 3, 5);
  const int remaining = TotalFreeGames - TotalFreeGamesPlayed;
  // The cap looks at the total plus the grant, not at the topped-up total.
  if (TotalFreeGames + n > _maxFreeGames) {
    // With a cap of 25, 22 total and 20 played, a draw of 4 gives 26, so the total stays 22 and
    // the 2 remaining games get the multiplier step.
    AddMultipliers(remaining);
    return remaining;
  }
  if (n > remaining) TotalFreeGames = n + TotalFreeGamesPlayed;
  AddMultipliers(n);
  return n;
}

// One step is drawn and added to each of the first num entries, so retriggers accumulate: an entry
// of 3 with a step of 2 becomes 5. Sums past the maximum are cut to it, and games beyond the
// queue's length get nothing. The inner max keeps the clamp's bounds in order.
void BrunkeelBonusManager::AddMultipliers(int num) {
  if (num < 1) return;
  int step = GetRandomValueFrom(_multiplierWeights, _totalMultiplierWeight);
  if (_gaffNext && GaffChecker::CanGaff()) step = _gaffMultValue;
  const int count = std::min(num, kQueueLength);
  for (int i = 0; i < count; ++i) {
    int& entry = Multipliers[static_cast<size_t>(i)];
    entry = std::clamp(entry + step, 1, std::max(_maxMultiplier, 1));
  }
}

// ---- the round -------------------------------------------------------------------------------------------------

void BrunkeelBonusManager::UpdateBonusWin() {
  // Adds to a running sum, so it must run once per free game. The text on screen follows later, in
  // OnRollUpFinished.
  if (!InBonus) return;
  DealingSystem* dealer = DealingSystem::GetInstance();
  if (dealer != nullptr) TotalBonusWin += dealer->GetGameWinnings(false);
}

void BrunkeelBonusManager::OnCollectWinningsGameState() {
  if (!BonusBetActive()) return;
  if (InBonus) {
    if (RollForReTrigger()) ReTrigger();
  } else if (RollForBonus()) {
    // Must come before the routine: StartBonusRound prices the triggering game from the saved
    // results and reads the royal flag set there.
    SavePreviousGameState();
    StartRoutine(StartBonusRound());
  }
}

Engine::Routine BrunkeelBonusManager::StartBonusRound() {
  TotalFreeGames = 0;
  TotalFreeGamesPlayed = 0;
  InBonus = true;
  TotalBonusWin = 0;
  PreviousGameWin = GetPreviousGameWin();
  // The triggering win stays whole in the displayed total; the part already on the credits is
  // remembered here and taken off in UnpaidCredits.
  _previousWinPaid = _royalPaidByEngine ? PreviousGameWin : 0;
  _creditsOwed = true;
  UpdateFreeGamesDisplay();
  UpdateTotalBonusWinDisplay();
  // While this is up, the intercept holds the round at waiting-for-deal, which is the state the
  // display's transition waits for.
  _isTransitioning = true;
  // Entries start at 0 so that the first step becomes the multiplier itself: a step of 3 gives 3.
  Multipliers.fill(0);
  // The transition waits for this round's own hold at waiting-for-deal, never a flag left by a bonus that ended
  // at the previous one.
  HasInterceptedDealState = false;
  const int n = AddFreeGames();
  _gaffNext = false;
  if (BrunkeelBonusDisplay* display = Display.Get()) co_await display->StartBonusRound();
  // Fetched again because the display may have gone while the routine was suspended.
  if (BrunkeelBonusDisplay* display = Display.Get()) {
    display->SetInitialMultipliers(n, Multipliers, [this] { UpdateFreeGamesDisplay(); });
  } else {
    UpdateFreeGamesDisplay();
  }
  // Lowered before the round is released, so that the next waiting-for-deal is not held by a
  // finished transition.
  _isTransitioning = false;
  ContinueRound();
}

// Returns without waiting for the animation; the intercept holds the next deal while multipliers
// are moving. The new total is shown through the callback, not at once.
void BrunkeelBonusManager::ReTrigger() {
  const int n = AddFreeGames();
  _gaffNext = false;
  if (BrunkeelBonusDisplay* display = Display.Get()) {
    display->ReTrigger(n, Multipliers, [this] { UpdateFreeGamesDisplay(); });
  } else {
    UpdateFreeGamesDisplay();
  }
}

void BrunkeelBonusManager::OnDealEvaluationsBegin(bool) {
  DealingSystem* dealer = DealingSystem::GetInstance();
  if (!InBonus) {
    if (dealer != nullptr) {
      for (const Engine::Ref<Hand>& hand : dealer->Hands) {
        // Back to 1 outside a bonus, so the last free game's multiplier does not carry over to a
        // paid hand.
        if (hand) hand->SetHandMultiplier(1);
      }
    }
    return;
  }
  BrunkeelBonusDisplay* display = Display.Get();
  if (display != nullptr) display->StopFireAnimation();
  if (dealer != nullptr) {
    for (const Engine::Ref<Hand>& hand : dealer->Hands) {
      // An entry of 0 means no multiplier was granted for this game, which then plays at 1.
      if (hand) hand->SetHandMultiplier(std::max(Multipliers[0], 1));
    }
  }
  // Follows the read of the front entry, which this step discards: 3, 3, 2, 0, 0 becomes 3, 2, 0,
  // 0, 0. The display makes the same move with its images.
  std::rotate(Multipliers.begin(), Multipliers.begin() + 1, Multipliers.end());
  Multipliers.back() = 0;
  if (display != nullptr) display->StartRoutine(display->MoveMultipliersDown());
}

// True holds the round. Ending the bonus takes precedence over waiting for multipliers, and
// FinishBonus drops InBonus, so asking again does not finish the same bonus twice.
bool BrunkeelBonusManager::InterceptWaitingForDealGameState() {
  bool answer = false;
  if (BonusBetActive()) {
    BrunkeelBonusDisplay* display = Display.Get();
    if (InBonus && ShouldEndBonus()) {
      FinishBonus();
      answer = true;
    } else if (InBonus && display != nullptr && display->IsAnimatingMultipliers()) {
      StartRoutine(WaitForMultsThenContinue());
      answer = true;
    } else {
      answer = _isTransitioning;
    }
  }
  HasInterceptedDealState = answer;
  return answer;
}

// Polls once a frame. The reference is tested before the raw pointer is used, so a destroyed
// display ends the wait and the round is still released.
Engine::Routine BrunkeelBonusManager::WaitForMultsThenContinue() {
  BrunkeelBonusDisplay* display = Display.Get();
  while (display != nullptr && Display && display->IsAnimatingMultipliers()) co_await Engine::NextFrame();
  ContinueRound();
}

void BrunkeelBonusManager::FinishBonus() {
  // Dropped before the closing roll-up, so that OnRollUpFinished leaves the bonus win text alone
  // and later deals go back to a multiplier of 1.
  InBonus = false;
  const int total = TotalBonusWin + PreviousGameWin;
  AnnounceTotalWin.Raise(total);
  const auto completion = [this] {
    // The credits roll up by what is owed: a royal flush of the triggering round is on them already, shown in the
    // total but not paid again. The round is released when they are committed.
    const int owed = UnpaidCredits();
    const auto rollUp = [this, owed] {
      if (BrunkeelPlayScreen* screen = BrunkeelPlayScreen::GetInstance()) {
        screen->StartRoutine(screen->RollUpOnlyCredits(WinningsInfo(owed, DealingSystem::CalculateRollupDuration(owed)),
                                                       [this] { CreditsPaid(); }));
      } else {
        CreditsPaid();
      }
    };
    // Free games without a win can still leave the triggering win owed, so both paths run the
    // roll-up, whose end also releases the round.
    if (TotalBonusWin < 1) {
      if (auto* fixed = FixedWin()) fixed->SetWin(PreviousGameWin);
      rollUp();
      return;
    }
    MessengerMessage<M::SetJamButtonEnabled>::Broadcast(0.0f);
    rollUp();
    if (auto* fixed = FixedWin()) fixed->ResetWinText();
    BrunkeelPlayScreen* screen = BrunkeelPlayScreen::GetInstance();
    if (screen != nullptr && screen->buttonDraw) screen->buttonDraw->interactable = false;
    MessengerMessage<M::SetJamButtonEnabled>::Broadcast(0.0f);
  };
  if (BrunkeelBonusDisplay* display = Display.Get()) {
    display->StartRoutine(display->EndBonusRound(TotalBonusWin, completion));
  } else {
    // Without a display nobody raises the midpoint event, so its handler is called directly, in
    // the same order: restore the hands, then pay.
    OnDisplayEndTransition();
    completion();
  }
}

void BrunkeelBonusManager::CreditsPaid() {
  // The debt is cleared before the round moves on, so that OnDestroy cannot credit it a second
  // time.
  _creditsOwed = false;
  ContinueRound();
}

// With a bonus win of 120 and an unpaid triggering win of 10, this gives 130. If the triggering
// win was a royal flush of 4000 already paid, 4120 less 4000 leaves 120.
int BrunkeelBonusManager::UnpaidCredits() const {
  if (!_creditsOwed) return 0;
  return std::max(TotalBonusWin + PreviousGameWin - _previousWinPaid, 0);
}

// Counts a game when its bet is taken, so the first of five shows as 1 of 5 while it is played,
// and the remaining games in AddFreeGames exclude the current one.
void BrunkeelBonusManager::FreeGameBetTaken() {
  ++TotalFreeGamesPlayed;
  UpdateFreeGamesDisplay();
}

void BrunkeelBonusManager::UpdateFreeGamesDisplay() {
  if (BrunkeelBonusDisplay* display = Display.Get()) display->SetFreeGamesText(TotalFreeGamesPlayed, TotalFreeGames);
}

void BrunkeelBonusManager::UpdateTotalBonusWinDisplay() {
  if (BrunkeelBonusDisplay* display = Display.Get()) display->SetBonusWinText(TotalBonusWin);
}

void BrunkeelBonusManager::OnRollUpFinished(float) {
  if (InBonus) UpdateTotalBonusWinDisplay();
}

// ---- the triggering game ---------------------------------------------------------------------------------------

void BrunkeelBonusManager::SavePreviousGameState() {
  DealingSystem* dealer = DealingSystem::GetInstance();
  if (dealer == nullptr) return;
  const size_t hands = dealer->Hands.size();
  _previousHands.assign(hands, {});
  _savedResultTypes.assign(hands, HandResultType::Nothing);
  const bool royal = dealer->bRoyalFlushesDealt;
  Hand* hand0 = dealer->Hands.empty() ? nullptr : dealer->Hands.front().Get();
  for (size_t h = 0; h < hands; ++h) {
    // After dealt royal flushes every hand is saved from hand 0, cards and result alike.
    Hand* source = royal ? hand0 : dealer->Hands[h].Get();
    if (source == nullptr) continue;
    for (int slot = 0; slot < 5; ++slot) {
      // An empty slot keeps the default card set by the assign above.
      if (const std::optional<Card>& card = source->GetCard(slot)) _previousHands[h][static_cast<size_t>(slot)] = *card;
    }
    _savedResultTypes[h] = source->GetResult();
  }
  if (royal) {
    // A dealt royal flush is restored with all five cards marked as held.
    _heldArray.fill(true);
  } else if (auto* brunkeel = BrunkeelDealingSystem::GetInstance()) {
    _heldArray = brunkeel->HeldArray;
  } else {
    _heldArray.fill(false);
  }
  // The engine pays a dealt royal flush at once outside a bonus round; it must not reach the credits twice.
  _royalPaidByEngine = royal && dealer->ShouldAddCashOnRF();
}

// Prices the saved results, not the live hands, so it is valid only after SavePreviousGameState.
// Hands without a bet add nothing.
int BrunkeelBonusManager::GetPreviousGameWin() {
  BettingSystem* bets = BettingSystem::GetInstance();
  int sum = 0;
  for (size_t h = 0; h < _savedResultTypes.size(); ++h) {
    const int hand = static_cast<int>(h);
    const int bet = bets != nullptr ? bets->GetCurrentBet(hand) : 0;
    if (bet <= 0) continue;
    sum += Manager::CollectWinnings(_savedResultTypes[h], bet, hand, true, true);
  }
  return sum;
}

void BrunkeelBonusManager::RestorePreviousGameState() {
  DealingSystem* dealer = DealingSystem::GetInstance();
  if (dealer == nullptr) return;
  BettingSystem* bets = BettingSystem::GetInstance();
  const bool single = dealer->Hands.size() == 1;
  // Bounded by both sizes, because the saved state may cover fewer hands than the dealer has now.
  for (size_t h = 0; h < dealer->Hands.size() && h < _previousHands.size(); ++h) {
    Hand* hand = dealer->Hands[h].Get();
    if (hand == nullptr) continue;
    const HandResultType result = _savedResultTypes[h];
    HandInterfaceBehaviour* view = hand->GetInterface();
    if (single) {
      if (auto* badge = SingleHandWinIndicator::Instance()) {
        if (result == HandResultType::Nothing) {
          badge->HideWinIndicator();
        } else {
          badge->ShowWinIndicator(result);
        }
      }
    }
    if (view != nullptr && result != HandResultType::Nothing) {
      // The bet is read now, not saved, so these amounts match PreviousGameWin only while the bets
      // are unchanged since the trigger.
      const int bet = bets != nullptr ? bets->GetCurrentBet(static_cast<int>(h)) : 0;
      view->ShowWinnings(result, Manager::CollectWinnings(result, bet, static_cast<int>(h), true, true));
    }
    for (int slot = 0; slot < 5; ++slot) {
      hand->SilentDeal(slot, _previousHands[h][static_cast<size_t>(slot)], true);
      hand->ShowCard(slot);
    }
    // One held array was saved, so the held marks go on the first hand alone.
    if (h == 0 && view != nullptr) {
      for (int slot = 0; slot < 5; ++slot) {
        if (_heldArray[static_cast<size_t>(slot)]) view->ShowHeldIndicators(slot);
      }
    }
  }
}

// Clears the triggering game from the table while the overlay is black. Its cards and results were
// saved before the transition began.
void BrunkeelBonusManager::OnDisplayStartTransition() {
  MessengerMessage<M::HideAllHeldIndicators>::Broadcast(0.0f);
  MessengerMessage<M::HideAllHandIndicators>::Broadcast(0.0f);
  MessengerMessage<M::HideWinnings>::Broadcast(0);
  MessengerMessage<M::HideStopLight>::Broadcast(0.0f);
  if (DealingSystem* dealer = DealingSystem::GetInstance()) {
    for (const Engine::Ref<Hand>& hand : dealer->Hands) {
      if (HandInterfaceBehaviour* view = hand ? hand->GetInterface() : nullptr) view->HideAllCards();
    }
  }
}

void BrunkeelBonusManager::OnDisplayEndTransition() {
  RestorePreviousGameState();
  if (auto* fixed = FixedWin()) fixed->ResetWinText();
  // Sent after the hands are restored, with the full total including any part already paid: 120
  // and 10 show as 130.
  MessengerMessage<M::ShowWinnings>::Broadcast(TotalBonusWin + PreviousGameWin);
}

// ---- test hooks ------------------------------------------------------------------------------------------------

void BrunkeelBonusManager::SetGaff(bool on) { _gaffNext = on && GaffChecker::CanGaff(); }

void BrunkeelBonusManager::SetMultGaff(int value) {
  // The upper bound is kept at 2 or more so that the clamp stays valid under a smaller maximum
  // multiplier.
  if (GaffChecker::CanGaff()) _gaffMultValue = std::clamp(value, 2, std::max(_maxMultiplier, 2));
}

void BrunkeelBonusManager::SetFreeGamesGaff(int value) {
  // Stored as given; AddFreeGames limits it to 3 to 5 on use, so 9 grants 5.
  if (GaffChecker::CanGaff()) _gaffFreeGamesValue = value;
}

}  // namespace Poker::Brunkeel
