/*
 * Connects the middle row of the grid to the multipliers. An evaluated line earns its next
 * multiplier here before the base class handles the result, and the base class gets its line wins
 * back through MultipliedLineWin. Both depend on the bonus flag of the betting system, read afresh
 * at each call. Hold presses also pass through here, to wait for the doors of the outer rows.
 */
#include "poker/games/vornicyorrel/VornicYorrelLineHand.h"

#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/vornicyorrel/VornicYorrelAudioManager.h"
#include "poker/games/vornicyorrel/VornicYorrelHandInterface.h"
#include "poker/games/vornicyorrel/VornicYorrelLineBettingSystem.h"
#include "poker/games/vornicyorrel/VornicYorrelMultiplierManager.h"

namespace Poker::VornicYorrel {

namespace {
bool BonusOn() {
  const BettingSystem* bets = BettingSystem::GetInstance();
  return bets != nullptr && bets->bBonusBetActive;
}
}  // namespace

void VornicYorrelLineHand::Start() {
  LineGame::Start();
  bettingSystem = dynamic_cast<VornicYorrelLineBettingSystem*>(BettingSystem::GetInstance());
}

void VornicYorrelLineHand::ReceiveEvaluation(HandResultType result) {
  const GameStateType state = GameStateManagerBehaviour::GetState();
  // A royal flush counts in whatever state it arrives, other results only while drawing, so a pair
  // on the deal earns nothing. EvaluationsReceived is the index of the line and is read before the
  // base class takes the result.
  if (BonusOn() && (result == HandResultType::RoyalFlush || state == GameStateType::Drawing)) {
    VornicYorrelMultiplierManager::SetNextHandMultiplier(EvaluationsReceived, result);
  }
  LineGame::ReceiveEvaluation(result);
}

// A base win of 10 on a line at 4 gives 40. The manager returns at least 1, so a line without a
// multiplier keeps its win.
int VornicYorrelLineHand::MultipliedLineWin(int line, int win) {
  return BonusOn() ? win * VornicYorrelMultiplierManager::GetCurrentMultiplier(line) : win;
}

bool VornicYorrelLineHand::DealtWinSoundAllowed() { return !VornicYorrelMultiplierManager::IsTurboMode(); }

int VornicYorrelLineHand::GetWinnings(int line) { return MultipliedLineWin(line, LineGame::GetWinnings(line)); }

void VornicYorrelLineHand::Click(int slot) {
  DealingSystem* dealer = DealingSystem::GetInstance();
  // The outer rows are the two hands after this one. If either has a door moving in this column
  // the press is dropped, not queued.
  for (int row = 1; row <= 2 && dealer != nullptr; ++row) {
    Hand* outer = dealer->GetHand(HandIndex + row);
    auto* view = outer != nullptr ? dynamic_cast<VornicYorrelAnimateHandInterface*>(outer->GetInterface()) : nullptr;
    if (view != nullptr && view->IsAnimating(slot)) return;
  }
  const bool wasHeld = slot >= 0 && slot < 5 && Cards[static_cast<size_t>(slot)] && Cards[static_cast<size_t>(slot)]->IsHeld();
  LineGame::Click(slot);
  const bool held = slot >= 0 && slot < 5 && Cards[static_cast<size_t>(slot)] && Cards[static_cast<size_t>(slot)]->IsHeld();
  // The base class may leave the hold as it was, and then no door sound plays.
  if (held == wasHeld) return;
  if (held) {
    VornicYorrelAudioManager::PlayDoorOpenSound();
  } else {
    VornicYorrelAudioManager::PlayCloseSound();
  }
}

}  // namespace Poker::VornicYorrel
