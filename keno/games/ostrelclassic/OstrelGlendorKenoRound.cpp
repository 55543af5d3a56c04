/*
 * Runs a round of several boards as a chain of draws through the game's state machine. The main
 * draw takes the whole stake and records its win; if slave boards are active, the round then loops
 * through Pick, Draw and CollectWinnings once per board, with the game's routine starting each
 * draw after a go-ahead from the collecting state. The slave index and the count of remaining
 * draws tie these steps together. When the count reaches 0 the additional mode is switched off and
 * CollectWinnings is entered again to pay the total.
 */
#include "keno/games/ostrelclassic/OstrelGlendorKenoRound.h"

#include "engine/core/Statics.h"
#include "engine/io/Prefs.h"
#include "keno/core/KenoRoundServices.h"
#include "keno/games/ostrelclassic/OstrelGlendorKenoBets.h"
#include "keno/games/ostrelclassic/OstrelGlendorKenoBoards.h"
#include "keno/ui/KenoPickScreen.h"
#include "keno/ui/KenoPlayBar.h"

// Index: the game (payouts, marks, the draw, the end of a draw, the additional draws); the machine; the states;
// the draw animation.

namespace Keno::Ostrel_Classic {

Engine::Event<> OstrelGlendorKenoGame::OnDrawComplete;

namespace {

const bool registered = Engine::Statics::Register([] { OstrelGlendorKenoGame::OnDrawComplete.Clear(); });

bool InAdditionalDraws() {
  const OstrelGlendorKenoGame* game = OstrelGlendorKenoGame::GetInstance();
  return game != nullptr && game->IsPerformingAdditionalDraws();
}

void SetManagerState(GameState state) {
  if (KenoGameStateManager* manager = KenoGameStateManager::Instance()) manager->SetState(state);
}

}  // namespace

OstrelGlendorKenoGame* OstrelGlendorKenoGame::GetInstance() { return dynamic_cast<OstrelGlendorKenoGame*>(KenoGame::Instance()); }

// ---------------------------------------------------------------- payouts

int OstrelGlendorKenoGame::Winnings() const {
  if (const Classic::GameData* record = Record()) return record->RoundPayout + record->BonusPayout;
  return boardWinnings + slaveWinnings;
}

void OstrelGlendorKenoGame::OnRollupComplete() {
  Engine::Prefs::SetInt(std::string(kLastPaidKey), Winnings());
  KenoGame::OnRollupComplete();
}

// ---------------------------------------------------------------- marks and bets

void OstrelGlendorKenoGame::UpdatePickCount(int picked) {
  const OstrelGlendorKenoBoard* board = OstrelGlendorKenoBoard::GetInstance();
  KenoPlayBar* playBar = KenoPlayBar::Instance();
  const KenoBettingSystem* betting = KenoBettingSystem::instance();
  if (playBar == nullptr || betting == nullptr || (board != nullptr && board->isQuickPicking)) return;
  const bool betSet = betting->GetTotalBet() > betting->initialBet;
  if (betSet) {
    playBar->EnableQuickPickButtons();
    if (picked >= 1) {
      playBar->EnableEraseButton();
    } else {
      playBar->DisableEraseButton();
    }
  } else {
    playBar->DisableQuickPickButtons();
    playBar->DisableEraseButton();
  }
  if (picked >= minimumPicks && betSet) {
    playBar->EnableStartButton();
  } else {
    playBar->DisableStartButton();
  }
}

void OstrelGlendorKenoGame::ClearLastGame() {
  SetHasAlreadyClearedLastGame(true);
  KenoGame::ClearLastGame();
}

void OstrelGlendorKenoGame::OnGameStateBegins(GameState state) {
  // The additional draws belong to the same round, so they leave the flag as the main draw set it.
  if (state == GameState::Draw && !IsPerformingAdditionalDraws()) SetHasAlreadyClearedLastGame(false);
}

// ---------------------------------------------------------------- the draw

void OstrelGlendorKenoGame::StartDraw() {
  SetMultiplier(1);
  if (!IsPerformingAdditionalDraws()) {
    boardPicks.clear();
    // Forced draws act where the engine allows them (training play), so no forced ball reaches a posted round.
    if (!KenoRoundServices::Get().IsTrackingPlay() && KenoPickScreen::HasPicks()) {
      const size_t count = KenoPickScreen::GetPicks().size();
      for (size_t i = 0; i < count; ++i) boardPicks.push_back(KenoPickScreen::GetNextPick());
    }
  }
  KenoDraw draw;
  for (int i = 0; i < numDrawnNumbers; ++i) {
    if (static_cast<size_t>(i) < boardPicks.size()) {
      const int forced = boardPicks[static_cast<size_t>(i)];
      // Taken out of the bag too, or the same number could come up again later in this draw.
      RemoveFromBag(forced);
      draw.chosen.push_back(forced);
    } else {
      draw.chosen.push_back(DrawFromBag());
    }
  }
  SetDrawWasForced(!boardPicks.empty());
  SetCurrentChosen(std::move(draw));
}

// The order of the bag decides the draw, as the front entry is taken. The value is copied before
// the removal because bag refers to the live list. An empty bag yields -1.
int OstrelGlendorKenoGame::DrawFromBag() {
  const std::vector<int>& bag = DrawBag();
  const int value = bag.empty() ? -1 : bag.front();
  RemoveFromBag(value);
  return value;
}

// ---------------------------------------------------------------- the end of a draw

void OstrelGlendorKenoGame::DrawAnimationsComplete() {
  if (!IsPerformingAdditionalDraws()) {
    RecordMainDraw();
    SparkleMainBoard([] { SetManagerState(GameState::CollectWinnings); });
  } else {
    RecordSlaveDraw();
    SetManagerState(GameState::CollectWinnings);
  }
  OnDrawComplete.Raise();
}

// Without active slave boards the round stays a single draw. Otherwise the additional draws are
// set up from slave 0, and continueAdditionalDraws is lowered so a leftover go-ahead cannot start
// the first one early.
void OstrelGlendorKenoGame::RecordMainDraw() {
  OstrelGlendorKenoBoard* board = OstrelGlendorKenoBoard::GetInstance();
  boardWinnings = board != nullptr ? board->myWinnings() : 0;
  slaveWinnings = 0;
  if (Classic::GameData* record = Record()) {
    record->SetRoundPayout(boardWinnings);
    record->SetBonusPayout(0);
  }
  const int active = board != nullptr ? board->GetActiveSlaveCount() : 0;
  if (active < 1) return;
  SetIsPerformingAdditionalDraws(true);
  SetCurrentSlaveIndex(0);
  continueAdditionalDraws = false;
  additionalDrawsRemaining = active;
  if (KenoGameStateManager* manager = KenoGameStateManager::Instance()) manager->PlayAdditionalRounds(true);
}

void OstrelGlendorKenoGame::RecordSlaveDraw() {
  const OstrelGlendorKenoBoard* board = OstrelGlendorKenoBoard::GetInstance();
  const OstrelGlendorKenoSlaveBoard* slave = board != nullptr ? board->SlaveAt(CurrentSlaveIndex()) : nullptr;
  slaveWinnings += slave != nullptr ? slave->myWinnings() : 0;
  // The running sum replaces the bonus payout: slave wins of 5 and 10 write 5, then 15.
  if (Classic::GameData* record = Record()) record->SetBonusPayout(slaveWinnings);
}

void OstrelGlendorKenoGame::SparkleMainBoard(std::function<void()> then) {
  if (OstrelGlendorKenoBoard* board = OstrelGlendorKenoBoard::GetInstance()) {
    board->CallStartSparkleAnimation(std::move(then));
  } else if (then) {
    then();
  }
}

// ---------------------------------------------------------------- the additional draws

void OstrelGlendorKenoGame::CommenceAdditionalDraws(Callback callbackValue) {
  SetHasCommencedAdditionalDraws(true);
  StopRoutine(additionalDrawsRoutine);
  additionalDrawsRoutine = StartRoutine(AdditionalDrawsRoutine());
  if (callbackValue) callbackValue(true);
  SetManagerState(GameState::Pick);
}

Engine::Routine OstrelGlendorKenoGame::AdditionalDrawsRoutine() {
  // The count falls when a draw is collected: after starting the last draw this waits for a go-ahead that never
  // comes, until the next round's CommenceAdditionalDraws replaces it.
  while (additionalDrawsRemaining >= 1) {
    co_await Engine::Until([this] { return continueAdditionalDraws; });
    co_await Engine::Seconds(0.1f);
    if (focusAdditionalDraws) {
      if (OstrelGlendorKenoBoard* board = OstrelGlendorKenoBoard::GetInstance()) board->FocusSlaveBoard(CurrentSlaveIndex(), false);
    }
    SetManagerState(GameState::Draw);
    continueAdditionalDraws = false;
  }
}

// Collects one slave draw. The advance comes first, so the sparkle runs on the board just drawn
// while the index already names the next one: after slave 0 of two, the index is 1 and one draw
// remains.
void OstrelGlendorKenoGame::CommenceAdditionalAnims(Callback callbackValue) {
  OstrelGlendorKenoSlaveBoard* slave = AdvanceSlave();
  const Engine::Ref<OstrelGlendorKenoGame> self(this);
  RunSlaveSparkle(slave, [self, callbackValue] {
    if (self) self->NextAdditionalDraw(callbackValue);
  });
}

OstrelGlendorKenoSlaveBoard* OstrelGlendorKenoGame::AdvanceSlave() {
  SetCurrentSlaveIndex(CurrentSlaveIndex() + 1);
  --additionalDrawsRemaining;
  const OstrelGlendorKenoBoard* board = OstrelGlendorKenoBoard::GetInstance();
  return board != nullptr ? board->SlaveAt(CurrentSlaveIndex() - 1) : nullptr;
}

void OstrelGlendorKenoGame::RunSlaveSparkle(OstrelGlendorKenoSlaveBoard* slave, std::function<void()> then) {
  // A board that cannot run its sparkle (none, or put away) goes on at once.
  if (slave == nullptr || !slave->gameObject()->activeInHierarchy()) {
    if (then) then();
    return;
  }
  slave->StartRoutine(slave->StartSparkleAnimation(std::move(then)));
}

void OstrelGlendorKenoGame::NextAdditionalDraw(const Callback& callbackValue) {
  if (additionalDrawsRemaining > 0) {
    if (callbackValue) callbackValue(true);
    SetManagerState(GameState::Pick);
    return;
  }
  EndAdditionalDraws(callbackValue);
}

// The finish step is handed to UnFocusBoards, or run directly without a board. Both flags drop
// before CollectWinnings is entered again, so the state being left takes the base class's ending
// and the new entry pays the total instead of starting another draw.
void OstrelGlendorKenoGame::EndAdditionalDraws(const Callback& callbackValue) {
  OstrelGlendorKenoBoard* board = OstrelGlendorKenoBoard::GetInstance();
  const Engine::Ref<OstrelGlendorKenoGame> self(this);
  auto finish = [self, callbackValue] {
    if (!self) return;
    self->SetHasCommencedAdditionalDraws(false);
    self->SetIsPerformingAdditionalDraws(false);
    if (callbackValue) callbackValue(false);
    if (KenoGameStateManager* manager = KenoGameStateManager::Instance()) manager->PlayAdditionalRounds(false);
    // CollectWinnings again, now outside the additional draws: the round's total rolls up.
    if (auto* manager = OstrelGlendorKenoGameStateManager::GetInstance()) {
      // The machine is still in CollectWinnings here, so an ordinary SetState would return without
      // doing anything; the second argument forces the new entry.
      manager->SetState(GameState::CollectWinnings, true);
    } else {
      SetManagerState(GameState::CollectWinnings);
    }
  };
  if (board != nullptr) {
    board->UnFocusBoards(finish);
  } else {
    finish();
  }
}

void OstrelGlendorKenoGame::ContinueAdditionalDraws() { continueAdditionalDraws = true; }

// ---------------------------------------------------------------- lifecycle

void OstrelGlendorKenoGame::OnEnable() {
  KenoGame::OnEnable();
  stateBegins_ = KenoGameStateManager::OnGameStateBegins.Add([this](GameState state) { OnGameStateBegins(state); });
}

void OstrelGlendorKenoGame::OnDisable() {
  KenoGame::OnDisable();
  KenoGameStateManager::OnGameStateBegins.Remove(stateBegins_);
}

// ---------------------------------------------------------------- the machine

OstrelGlendorKenoGameStateManager* OstrelGlendorKenoGameStateManager::GetInstance() {
  return dynamic_cast<OstrelGlendorKenoGameStateManager*>(KenoGameStateManager::Instance());
}

// ignorePreviousState works for one call. It is read and cleared before ChangeState, so a state
// change made from inside a state's handler does not inherit it.
void OstrelGlendorKenoGameStateManager::SetState(GameState state) {
  const bool reenter = ignorePreviousState;
  ignorePreviousState = false;
  if (state == GetState() && !reenter) return;
  ChangeState(state, LogsStateChanges() && !suppressStateLogging);
}

void OstrelGlendorKenoGameStateManager::SetState(GameState state, bool ignorePrevious) {
  ignorePreviousState = ignorePrevious;
  SetState(state);
}

std::string OstrelGlendorKenoGameStateManager::CreditsKey() const { return std::string(kCreditsKey); }

void OstrelGlendorKenoGameStateManager::CollectBet() {
  const KenoBettingSystem* betting = KenoBettingSystem::instance();
  if (betting != nullptr) CollectStake(betting->GetTotalBet());
}

// Entry i pays for i + 1 catches, so a row of 0, 0, 1, 5 gives 3. The result is 0 when there is no
// table or no paying entry.
int OstrelGlendorKenoGameStateManager::GetMinHitsForWin() {
  const KenoPaytable* table = GetPaytable();
  const KenoBoard* board = KenoBoard::instance();
  if (table == nullptr) return 0;
  const std::vector<int>& row = table->GetWinsForPick(board != nullptr ? board->numPicked : 0);
  for (size_t i = 0; i < row.size(); ++i) {
    if (row[i] != 0) return static_cast<int>(i) + 1;
  }
  return 0;
}

std::shared_ptr<KenoGameState> OstrelGlendorKenoGameStateManager::MakeState(GameState state) {
  switch (state) {
    case GameState::Pick: return std::make_shared<PickOstrelGlendorKenoGameState>();
    case GameState::Draw: return std::make_shared<DrawOstrelGlendorKenoGameState>();
    case GameState::CollectWinnings: return std::make_shared<CollectWinsOstrelGlendorKenoGameState>();
    default: return KenoGameStateManager::MakeState(state);
  }
}

// ---------------------------------------------------------------- the states

void PickOstrelGlendorKenoGameState::OnStateBegins() {
  KenoGame* game = KenoGame::Instance();
  if (game != nullptr) game->FillDrawBag();
  if (InAdditionalDraws()) return;
  if (KenoPlayBar* playBar = KenoPlayBar::Instance()) playBar->EnablePlayBarButtons();
  if (KenoBettingSystem* betting = KenoBettingSystem::instance()) betting->ResetAnyBetButtonPressed();
  const KenoBoard* board = KenoBoard::instance();
  if (game != nullptr) game->UpdatePickCount(board != nullptr ? board->numPicked : 0);
}

// The cleanup belongs to the start of a new round; between additional draws the focus, the
// skipping choice and the round's results must stay.
void PickOstrelGlendorKenoGameState::OnStateEnds() {
  if (InAdditionalDraws()) return;
  OstrelGlendorKenoBoard* board = OstrelGlendorKenoBoard::GetInstance();
  if (board != nullptr) board->UnFocusBoards({});
  if (OstrelGlendorKenoDrawAnimation* animation = OstrelGlendorKenoDrawAnimation::GetInstance()) {
    animation->SetSkippingAnimations(false);
  }
  if (KenoPlayBar* playBar = KenoPlayBar::Instance()) playBar->DisablePlayBarButtons();
  if (KenoBoard* any = KenoBoard::instance()) any->DisablePicking();
  if (KenoGame* game = KenoGame::Instance()) game->ClearLastGame();
}

void DrawOstrelGlendorKenoGameState::OnStateBegins() {
  // The stake is the total bet, so it is collected on the main draw alone.
  if (!InAdditionalDraws()) {
    if (KenoGameStateManager* manager = KenoGameStateManager::Instance()) manager->CollectBet();
  }
  // StartDraw has to come before the animation, which plays the numbers it has just chosen.
  if (KenoGame* game = KenoGame::Instance()) game->StartDraw();
  if (KenoDrawAnimation* animation = KenoDrawAnimation::Instance()) animation->BeginAnimation();
}

// Holds the state weakly, as a sparkle may finish after the state has been dropped; the value is
// then discarded. weak_from_this needs a state owned by a shared_ptr, which MakeState provides.
OstrelGlendorKenoGame::Callback CollectWinsOstrelGlendorKenoGameState::CallbackValue() {
  std::weak_ptr<KenoGameState> weak = weak_from_this();
  return [weak](bool value) {
    if (std::shared_ptr<KenoGameState> state = weak.lock()) {
      static_cast<CollectWinsOstrelGlendorKenoGameState*>(state.get())->shouldCallContinueAdditionalDraws = value;
    }
  };
}

// The first entry after a main draw with slave boards starts the routine, a later one closes a
// slave draw, and outside the additional draws the total is paid. Both additional branches return
// at once, since their calls may already have asked the machine for another state.
void CollectWinsOstrelGlendorKenoGameState::OnStateBegins() {
  OstrelGlendorKenoGame* game = OstrelGlendorKenoGame::GetInstance();
  if (game != nullptr && game->IsPerformingAdditionalDraws()) {
    if (!game->HasCommencedAdditionalDraws()) {
      game->CommenceAdditionalDraws(CallbackValue());
    } else {
      game->CommenceAdditionalAnims(CallbackValue());
    }
    return;
  }
  Collect(game != nullptr ? game->Winnings() : 0);
  if (OstrelGlendorKenoBoard* board = OstrelGlendorKenoBoard::GetInstance()) board->StartPulseHits();
}

void CollectWinsOstrelGlendorKenoGameState::OnStateEnds() {
  OstrelGlendorKenoGame* game = OstrelGlendorKenoGame::GetInstance();
  if (game == nullptr || !game->IsPerformingAdditionalDraws()) {
    CollectWinsKenoGameState::OnStateEnds();
    return;
  }
  // The go-ahead is given on leaving the state, and only when the callback has stored that another
  // draw follows.
  if (shouldCallContinueAdditionalDraws) game->ContinueAdditionalDraws();
}

// ---------------------------------------------------------------- the draw animation

OstrelGlendorKenoDrawAnimation* OstrelGlendorKenoDrawAnimation::GetInstance() {
  return dynamic_cast<OstrelGlendorKenoDrawAnimation*>(KenoDrawAnimation::Instance());
}

void OstrelGlendorKenoDrawAnimation::BeginAnimation() {
  // The balls of the draw before go first: a round makes up to ten draws, which would otherwise pile up.
  if (!IsDrawing()) ClearChosenInstances();
  KenoDrawAnimation::BeginAnimation();
}

// The numbers are copied into the routine, so a new draw set during a wait cannot change the loop.
// Skipping is tested before each ball, so it takes effect from the next one on.
Engine::Routine OstrelGlendorKenoDrawAnimation::DrawChosenLoop() {
  co_await Engine::Seconds(delayBetweenDrawAnimationAndChosenRelease);
  const KenoGame* game = KenoGame::Instance();
  const std::vector<int> chosen = game != nullptr && game->CurrentChosen() ? game->CurrentChosen()->chosen : std::vector<int>{};
  for (size_t i = 0; i < chosen.size(); ++i) {
    if (!isSkippingAnimations_) co_await Engine::Seconds(KenoGameStateManager::GetGameSpeed());
    DrawChosen(static_cast<int>(i), chosen[i]);
  }
  if (isSkippingAnimations_) co_await Engine::Seconds(0.1f);
  AnimationComplete();
  isDrawing_ = false;
}

}  // namespace Keno::Ostrel_Classic
