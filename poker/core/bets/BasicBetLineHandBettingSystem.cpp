/*
 * Holds the bets as a table of groups and lines that is rewritten from three counters: groups bet,
 * lines bet and bet per line. A click on a counter's button passes OpenPress, raises or wraps that
 * counter, lets SetBet refill the table and tell the dealing system, then announces the bets and
 * ends in FirstPress. Bet Max sets the counters to their limits and fills the table itself.
 * SetNumberOfHandsAvailable has to size the table first, as SetBet and BetMax write only to groups
 * that exist.
 */
#include "poker/core/bets/BasicBetLineHandBettingSystem.h"

#include <algorithm>
#include <string>

#include "engine/core/InstanceSlot.h"
#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/lines/LineAudioManager.h"
#include "poker/core/round/RoundServices.h"

namespace Poker {

namespace {
using Common::Core::MessengerMessage;
using Common::Core::PublicMessengerMessage;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using Manager = GameStateManagerBehaviour;

void SetLabel(const Engine::Ref<Engine::Text>& label, int value) {
  if (Engine::Text* text = label.Get()) text->text = std::to_string(value);
}
}  // namespace

void BasicBetLineHandBettingSystem::CreateInstance() { Engine::InstanceSlot<BettingSystem>::Set(this); }

// A group or line outside the table reads as no bet, which lets GetTotalBet and CollectAllBets
// loop by the counters instead of the table's size.
int BasicBetLineHandBettingSystem::Cell(const std::vector<std::vector<int>>& table, int group, int line) {
  if (group < 0 || group >= static_cast<int>(table.size())) return 0;
  const std::vector<int>& row = table[static_cast<size_t>(group)];
  return line >= 0 && line < static_cast<int>(row.size()) ? row[static_cast<size_t>(line)] : 0;
}

void BasicBetLineHandBettingSystem::SetNumberOfHandsAvailable(int groups) {
  NumberOfHandsAvailable = groups;
  // A negative number is raised to 0 before the cast, since as size_t it would become a huge size.
  const std::vector<int> zeros(static_cast<size_t>(std::max(MaximumLinesPerHand, 0)), 0);
  Bets.assign(static_cast<size_t>(std::max(groups, 0)), zeros);
  BonusBets = Bets;
  BetPerLine = LinesBet = HandsBet = 1;
}

void BasicBetLineHandBettingSystem::SetInitialBet() {
  BetPerLine = LinesBet = HandsBet = 1;
  SetBet();
  AnnounceBets();
}

int BasicBetLineHandBettingSystem::GetTotalBet() {
  int total = 0;
  for (int g = 0; g < HandsBet; ++g) {
    // Two groups with 3 lines at 2 credits and no bonus total 2 * 3 * 2 = 12.
    for (int l = 0; l < LinesBet; ++l) total += Cell(Bets, g, l) + Cell(BonusBets, g, l);
  }
  return total;
}

void BasicBetLineHandBettingSystem::CollectAllBets() {
  for (int g = 0; g < HandsBet; ++g) {
    int group = 0;
    // Runs over all lines rather than LinesBet. For 2 groups with 3 lines at 2 credits it makes
    // two collections of 6, and a group without a bet makes none.
    for (int l = 0; l < MaximumLinesPerHand; ++l) group += Cell(Bets, g, l) + Cell(BonusBets, g, l);
    if (group > 0) Manager::CollectBet(group);
  }
}

void BasicBetLineHandBettingSystem::AnnounceHandsBet(float) {
  int groups = 1;
  for (int g = 1; g < NumberOfHandsAvailable; ++g) groups += Cell(Bets, g, 0) > 0 ? 1 : 0;
  Manager::SetHandsBet(groups);
}

void BasicBetLineHandBettingSystem::BetPerLineButtonAnnounced(Engine::Button* button) {
  WireClick(button, &BasicBetLineHandBettingSystem::BetPerLineClicked);
}
void BasicBetLineHandBettingSystem::BetPerHandButtonAnnounced(Engine::Button* button) {
  // Bet Per Hand drives the same counter as Bet Per Line, matching GetBetPerHand, which answers
  // BetPerLine.
  WireClick(button, &BasicBetLineHandBettingSystem::BetPerLineClicked);
}
void BasicBetLineHandBettingSystem::SelectLinesButtonAnnounced(Engine::Button* button) {
  WireClick(button, &BasicBetLineHandBettingSystem::SelectLinesClicked);
}
void BasicBetLineHandBettingSystem::SelectHandsButtonAnnounced(Engine::Button* button) {
  WireClick(button, &BasicBetLineHandBettingSystem::SelectHandsClicked);
}
void BasicBetLineHandBettingSystem::BetMaxButtonAnnounced(Engine::Button* button) {
  WireClick(button, &BasicBetLineHandBettingSystem::BetMaxClicked);
}

void BasicBetLineHandBettingSystem::UpdateLabels() {
  SetLabel(BetPerLineLabel, BetPerLine);
  SetLabel(SelectLinesLabel, LinesBet);
  SetLabel(SelectHandsLabel, HandsBet);
}

void BasicBetLineHandBettingSystem::SetCell(int group, int line, int bet) {
  // The indexes are not checked. Rows are as long as MaximumLinesPerHand was when the table was
  // sized, so raising that field calls for a new SetNumberOfHandsAvailable before the next bet.
  Bets[static_cast<size_t>(group)][static_cast<size_t>(line)] = bet;
  if (DealingSystem* dealer = DealingSystem::GetInstance()) dealer->SetHandBet(group, line, bet);
}

void BasicBetLineHandBettingSystem::SelectLinesClicked() {
  // The line model's presses play their own clips and leave the held marks alone.
  if (!OpenPress(false)) return;
  // One more line is paid in every bet group: with 2 groups at 3 credits per line the raise costs
  // 6.
  if (RaiseOrWrap(LinesBet, MaximumLinesPerHand, HandsBet * BetPerLine, false)) {
    LineAudioManager::PlaySelectLineSound(LinesBet);
    SetBet();
    AnnounceBets();
  }
  FirstPress(true, true);
}

void BasicBetLineHandBettingSystem::SelectHandsClicked() {
  if (!OpenPress(false)) return;
  // One more group costs all its bet lines: 4 lines at 3 credits make 12.
  if (RaiseOrWrap(HandsBet, NumberOfHandsAvailable, LinesBet * BetPerLine, false)) {
    Click();
    SetBet();
    AnnounceBets();
  }
  // Sent after every press that gets this far, even when the number of groups stayed the same.
  PublicMessengerMessage<P::SpinSelectGame>::Broadcast(HandsBet);
  FirstPress(true, true);
}

void BasicBetLineHandBettingSystem::BetPerLineClicked() {
  if (!OpenPress(false)) return;
  // One more credit goes on each bet line of each bet group: 4 lines in 2 groups cost 8.
  if (RaiseOrWrap(BetPerLine, MaximumBetPerHand, LinesBet * HandsBet, false)) {
    LineAudioManager::PlayBetPerLineSound(BetPerLine);
    SetBet();
    AnnounceBets();
  }
  FirstPress(true, true);
}

void BasicBetLineHandBettingSystem::BetMaxClicked() {
  // The current bet per line, not the maximum, as the cabinet does.
  BetMaxPress(BetPerLine * Manager::GetHandsAvailable(), true, [this] { BetMax(); });
}

void BasicBetLineHandBettingSystem::SetBet() {
  UpdateLabels();
  for (int g = 0; g < static_cast<int>(Bets.size()); ++g) {
    for (int l = 0; l < MaximumLinesPerHand; ++l) SetCell(g, l, l < LinesBet && g < HandsBet ? BetPerLine : 0);
  }
  if (BetPerLine == MaximumBetPerHand && LinesBet == MaximumLinesPerHand) {
    MessengerMessage<M::EnableStopLight>::Broadcast(true);
  }
  MessengerMessage<M::TestBetButtons>::Broadcast(0.0f);
}

void BasicBetLineHandBettingSystem::BetMax() {
  RoundServices::Get().PlayBetMaxSound();
  BetPerLine = MaximumBetPerHand;
  LinesBet = MaximumLinesPerHand;
  // Without a hands label HandsBet keeps its value, so GetTotalBet and CollectAllBets go on
  // covering just that many groups although the loop below fills all of them.
  if (SelectHandsLabel) {
    HandsBet = NumberOfHandsAvailable;
    PublicMessengerMessage<P::SpinSelectGame>::Broadcast(HandsBet);
  }
  UpdateLabels();
  // Fills the cells without SetBet, so neither EnableStopLight nor TestBetButtons is broadcast
  // from here.
  for (int g = 0; g < static_cast<int>(Bets.size()); ++g) {
    for (int l = 0; l < MaximumLinesPerHand; ++l) SetCell(g, l, MaximumBetPerHand);
  }
}

}  // namespace Poker
