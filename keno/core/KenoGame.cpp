/*
 * Draws the balls of a keno round and answers events from the board, the draw animation and the
 * play bar by changing buttons, the round record or the manager's state. ClearLastGame copies
 * credits, marks, hits and bet into the record; Winnings then reads that snapshot, with OnHit
 * updating its hits, instead of the live board. FillDrawBag has to run before StartDraw, which
 * takes its balls from the bag. The end of the animation moves the manager to CollectWinnings, the
 * end of the roll-up to ServerConnection. The board, betting system, play bar, animation and
 * manager are looked up at each use and checked for null.
 */
#include "keno/core/KenoGame.h"

#include <numeric>

#include "engine/core/InstanceSlot.h"
#include "engine/core/Statics.h"
#include "keno/core/KenoBettingSystem.h"
#include "keno/core/KenoGameStateManager.h"
#include "keno/core/KenoRoundServices.h"
#include "keno/display/KenoBoard.h"
#include "keno/display/KenoDrawAnimation.h"
#include "keno/ui/KenoPickScreen.h"
#include "keno/ui/KenoPlayBar.h"

namespace Keno {

Engine::Event<float> KenoGame::OnMultiplierUpdated;
Engine::Event<> KenoGame::OnClearLastGame;

namespace {

// The constant exists so that the registration runs during static initialization. The callback
// empties both events because they belong to no instance, so destroying a game does not clear
// them.
const bool registered = Engine::Statics::Register([] {
  KenoGame::OnMultiplierUpdated.Clear();
  KenoGame::OnClearLastGame.Clear();
});

}  // namespace

KenoGame* KenoGame::Instance() { return Engine::InstanceSlot<KenoGame>::Get(); }

// ---------------------------------------------------------------- multiplier and winnings

float KenoGame::Multiplier() const {
  return gameData_ ? static_cast<float>(gameData_->Multiplier) : multiplier;
}

void KenoGame::SetMultiplier(float value) {
  // With a record, 2.5 is stored there as 2, while the field and the event carry 2.5; Multiplier()
  // then answers 2, and the winnings are computed with that.
  if (gameData_) gameData_->SetMultiplier(value);
  multiplier = value;
  OnMultiplierUpdated.Raise(value);
}

int KenoGame::Winnings() const {
  KenoGameStateManager* manager = KenoGameStateManager::Instance();
  return manager != nullptr ? manager->CalculateWinnings(GetStored_Picks(), GetStored_Hits(), GetStored_Bet()) : 0;
}

int KenoGame::GetStored_Picks() const {
  if (gameData_) return gameData_->Picks;
  const KenoBoard* board = KenoBoard::instance();
  return board != nullptr ? board->numPicked : 0;
}

int KenoGame::GetStored_Hits() const {
  if (gameData_) return gameData_->Hits;
  const KenoBoard* board = KenoBoard::instance();
  return board != nullptr ? board->Hits() : 0;
}

int KenoGame::GetStored_Bet() const {
  if (gameData_) return gameData_->Bet;
  const KenoBettingSystem* betting = KenoBettingSystem::instance();
  return betting != nullptr ? betting->GetCurrentBet() : 0;
}

// ---------------------------------------------------------------- the round

void KenoGame::OnHit(int hits) {
  if (gameData_) gameData_->SetHits(hits);
}

void KenoGame::OnRollupComplete() {
  if (KenoGameStateManager* manager = KenoGameStateManager::Instance()) manager->FinishCollectWinningsGameState();
}

void KenoGame::UpdatePickCount(int picked) {
  const KenoBoard* board = KenoBoard::instance();
  KenoPlayBar* playBar = KenoPlayBar::Instance();
  const KenoBettingSystem* betting = KenoBettingSystem::instance();
  if (playBar == nullptr || betting == nullptr || (board != nullptr && board->isQuickPicking)) return;
  // The bet has to be above initialBet, not equal to it. With minimumPicks at 2 and such a bet,
  // one mark can enable erase but leaves start disabled; the second mark enables start.
  const bool betSet = betting->GetCurrentBet() > betting->initialBet;
  if (betting->BetChanged() && picked > 0 && betSet) {
    playBar->EnableEraseButton();
  } else {
    playBar->DisableEraseButton();
  }
  if (picked >= minimumPicks && betSet) {
    playBar->EnableStartButton();
  } else {
    playBar->DisableStartButton();
  }
}

void KenoGame::StartDraw() {
  SetMultiplier(1);
  // Reset before the loop, since DrawFromBag sets the flag again as soon as one ball of this draw
  // is forced.
  drawWasForced_ = false;
  KenoDraw draw;
  draw.chosen.reserve(static_cast<size_t>(std::max(0, numDrawnNumbers)));
  for (int i = 0; i < numDrawnNumbers; ++i) draw.chosen.push_back(DrawFromBag());
  currentChosen_ = std::move(draw);
}

int KenoGame::DrawFromBag() {
  // Stays -1 when there is no forced number and the bag is empty; RemoveFromBag then finds nothing
  // to erase.
  int value = -1;
  if (!KenoRoundServices::Get().IsTrackingPlay() && KenoPickScreen::HasPicks()) {
    value = KenoPickScreen::GetNextPick();
    drawWasForced_ = true;
  } else if (!drawBag_.empty()) {
    value = drawBag_.front();
  }
  // Reading front() leaves the ball in the bag, so this erase is what moves the bag on to its next
  // ball.
  RemoveFromBag(value);
  return value;
}

void KenoGame::RemoveFromBag(int number) {
  if (auto it = std::find(drawBag_.begin(), drawBag_.end(), number); it != drawBag_.end()) drawBag_.erase(it);
}

void KenoGame::FillDrawBag() {
  std::vector<int> numbers(kBagSize);
  std::iota(numbers.begin(), numbers.end(), 1);
  Shuffle(numbers);
  // Replaces the whole bag, so the 60 balls left after a 20-ball draw do not carry over into the
  // next round.
  drawBag_ = std::move(numbers);
}

void KenoGame::DrawAnimationsComplete() {
  if (KenoGameStateManager* manager = KenoGameStateManager::Instance()) {
    manager->SetState(GameState::CollectWinnings);
  }
}

void KenoGame::ClearLastGame() {
  SetMultiplier(1);
  KenoBoard* board = KenoBoard::instance();
  // Hits are erased before the snapshot below, so the record takes the board's count as it is
  // after the erase.
  if (board != nullptr) board->EraseAllHits();
  if (KenoDrawAnimation* animation = KenoDrawAnimation::Instance()) animation->ClearChosenInstances();
  if (KenoPlayBar* playBar = KenoPlayBar::Instance()) {
    playBar->HideWin();
    playBar->HideGameOver();
  }
  if (gameData_) {
    const KenoGameStateManager* manager = KenoGameStateManager::Instance();
    const KenoBettingSystem* betting = KenoBettingSystem::instance();
    gameData_->SetCredits(manager != nullptr ? manager->Credits() : 0);
    gameData_->SetPicks(board != nullptr ? board->numPicked : 0);
    gameData_->SetHits(board != nullptr ? board->Hits() : 0);
    gameData_->SetBet(betting != nullptr ? betting->GetCurrentBet() : 0);
  }
  OnClearLastGame.Raise();
}

// ---------------------------------------------------------------- lifecycle

void KenoGame::Awake() { Engine::InstanceSlot<KenoGame>::Set(this); }

void KenoGame::Start() {
  // The record must exist before Pick is entered: the begin step can run inside SetState, and
  // ClearLastGame fills the record only when there is one.
  gameData_ = Classic::GameData{};
  if (KenoGameStateManager* manager = KenoGameStateManager::Instance()) manager->SetState(GameState::Pick);
}

void KenoGame::OnEnable() {
  // Through the virtual slots, so a variant's override is what listens.
  hit_ = KenoBoard::OnHit.Add([this](int hits) { OnHit(hits); });
  picks_ = KenoBoard::OnUpdatePicks.Add([this](int picked) { UpdatePickCount(picked); });
  drawComplete_ = KenoDrawAnimation::OnCompleteDrawAnimation.Add([this] { DrawAnimationsComplete(); });
  rollupComplete_ = KenoPlayBar::OnRollupComplete.Add([this] { OnRollupComplete(); });
}

void KenoGame::OnDisable() {
  // The lambdas capture this and the events are static, so a handler left in place could be called
  // after the game object is gone.
  KenoBoard::OnHit.Remove(hit_);
  KenoBoard::OnUpdatePicks.Remove(picks_);
  KenoDrawAnimation::OnCompleteDrawAnimation.Remove(drawComplete_);
  KenoPlayBar::OnRollupComplete.Remove(rollupComplete_);
}

void KenoGame::OnDestroy() { Engine::InstanceSlot<KenoGame>::Release(this); }

}  // namespace Keno
