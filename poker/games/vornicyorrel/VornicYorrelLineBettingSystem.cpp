/*
 * Turns presses on the bet panel into lines, bet per line and bonus bet. Each handler first asks
 * OpenPress, then changes the counts, writes them with SetBet and announces them, and AfterChange
 * stops the indicator flash. The bonus bet lives apart from the line bets: SetBonusBet fills its
 * cells, sets the flag that the multiplier code reads, and switches the panel's signs.
 */
#include "poker/games/vornicyorrel/VornicYorrelLineBettingSystem.h"

#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/lines/LineAudioManager.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/round/RoundServices.h"
#include "poker/games/vornicyorrel/VornicYorrelIcons.h"

namespace Poker::VornicYorrel {

namespace {
using Common::Core::MessengerMessage;
using Common::Core::PublicMessengerMessage;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;

using Engine::Show;
}  // namespace

// Writes the same bonus into each line of each available hand; 0 turns it off. updateDisplay is
// false where the caller goes on to SetBet itself, and true where the label must show bet and
// bonus together, such as 5 plus the bonus.
void VornicYorrelLineBettingSystem::SetBonusBet(int bonusPerLine, bool updateDisplay) {
  for (int g = 0; g < NumberOfHandsAvailable && g < static_cast<int>(BonusBets.size()); ++g) {
    for (int l = 0; l < MaximumLinesPerHand && l < static_cast<int>(BonusBets[static_cast<size_t>(g)].size()); ++l) {
      BonusBets[static_cast<size_t>(g)][static_cast<size_t>(l)] = bonusPerLine;
    }
  }
  bBonusBetActive = bonusPerLine > 0;
  if (auto* panel = dynamic_cast<VornicYorrelBettingSystemInterface*>(Interface.Get())) {
    Show(panel->bonusActive, bonusPerLine > 0);
    Show(panel->betMaxToActivate, bonusPerLine < 1);
    if (VornicYorrelBonusAnimation* animation = panel->bonusAnimation.Get()) animation->gameObject()->SetActive(bonusPerLine > 0);
  }
  if (updateDisplay) {
    if (Engine::Text* label = BetPerLineLabel.Get()) label->text = std::to_string(BetPerLine + BonusBetPerHand);
    MessengerMessage<M::TestBetButtons>::Broadcast(0.0f);
  }
}

void VornicYorrelLineBettingSystem::AfterChange() {
  PublicMessengerMessage<P::SpinStopBetIndicatorFlash>::Broadcast(true);
}

void VornicYorrelLineBettingSystem::SelectLinesClicked() {
  if (!OpenPress(false)) return;
  if (!AnyBetButtonPressed) {
    // The first press starts over at 1 per line and switches between one line and two: from 1 it
    // goes to 2, from any other count to 1.
    BetPerLine = 1;
    LinesBet = LinesBet == 1 ? 2 : 1;
    LineAudioManager::PlaySelectLineSound(LinesBet);
    SetBonusBet(0, false);
    SetBet();
    AnnounceBets();
    FirstPress(true, true);
  } else if (LinesBet < MaximumLinesPerHand) {
    // One more line costs the bet per line on each hand: at 3 per line with one hand, the credits
    // must cover the present total plus 3. Otherwise the press changes nothing.
    if (CashCovers(GetTotalBet() + HandsBet * BetPerLine)) {
      ++LinesBet;
      LineAudioManager::PlaySelectLineSound(LinesBet);
      SetBet();
      AnnounceBets();
    }
  } else {
    // Only the top bet drops to 1 on the wrap; a lower bet per line is kept.
    if (BetPerLine == MaximumBetPerHand) BetPerLine = 1;
    LinesBet = 1;
    LineAudioManager::PlaySelectLineSound(1);
    SetBonusBet(0, false);
    SetBet();
    AnnounceBets();
  }
  AfterChange();
}

void VornicYorrelLineBettingSystem::BetPerLineClicked() {
  if (!OpenPress(false)) return;
  if (BetPerLine < MaximumBetPerHand) {
    // One more on each line of each hand: with 9 lines and one hand the raise costs 9.
    if (CashCovers(GetTotalBet() + LinesBet * HandsBet)) {
      ++BetPerLine;
      LineAudioManager::PlayBetPerLineSound(BetPerLine);
      SetBet();
      AnnounceBets();
    }
  } else if (LinesBet == MaximumLinesPerHand && !bBonusBetActive && BonusBetPerHand > 0 &&
             CashCovers(LinesBet * HandsBet * (BetPerLine + BonusBetPerHand))) {
    // The whole bet with the bonus, not the bonus alone: a bonus the credits cannot pay is never offered.
    RoundServices::Get().PlayBetMaxSound();
    SetBonusBet(BonusBetPerHand, true);
    AnnounceBets();
  } else {
    // Reached at the top bet when the bonus is already on, is not available, is not covered, or
    // some lines are not bet.
    BetPerLine = 1;
    SetBonusBet(0, false);
    LineAudioManager::PlayBetPerLineSound(1);
    SetBet();
    AnnounceBets();
  }
  FirstPress(true, true);
  AfterChange();
}

void VornicYorrelLineBettingSystem::BetMax() {
  RoundServices::Get().PlayBetMaxSound();
  LinesBet = MaximumLinesPerHand;
  BetPerLine = MaximumBetPerHand;
  UpdateLabels();
  for (int g = 0; g < static_cast<int>(Bets.size()); ++g) {
    for (int l = 0; l < MaximumLinesPerHand; ++l) SetCell(g, l, MaximumBetPerHand);
  }
  // Comes last so that the label ends up with the bonus included, after UpdateLabels has run.
  SetBonusBet(BonusBetPerHand, true);
}

void VornicYorrelBettingSystemInterface::ConnectBetButtons() {
  BasicBetLineHandBettingSystemInterfaceBehaviour::ConnectBetButtons();
  Show(betMaxToActivate, true);
  Show(bonusActive, false);
}

}  // namespace Poker::VornicYorrel
