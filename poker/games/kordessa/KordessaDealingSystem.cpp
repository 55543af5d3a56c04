/*
 * Turns hand 0's dealt cards into a wheel amount and decides when the round's win is counted up.
 * Messages wired while it is enabled drive it: the final card picks spinRevealAmount and fills the
 * wheel, the start of evaluation zeroes evalCount, and the last expected result calls SpinPressed.
 * That sets wheelWillReveal and hands the win to the wheel, after which TotalWinnings reports the
 * roll-up finished without counting. ContinueNormalRollup lifts the hold and runs the ordinary
 * count.
 */
#include "poker/games/kordessa/KordessaDealingSystem.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/round/RoundServices.h"
#include "poker/core/round/WinningsInfo.h"
#include "poker/games/kordessa/KordessaPrompts.h"
#include "poker/games/kordessa/KordessaSplitBettingSystem.h"
#include "poker/games/kordessa/KordessaWheel.h"

namespace Poker::Kordessa {

namespace {
using Common::Core::MessengerMessage;
using Common::Core::PublicMessengerMessage;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using Manager = GameStateManagerBehaviour;
using R = HandResultType;

// Rows by rank, ace first (Card::Value order); columns: four of a kind, full house, three of a kind, flush,
// straight. The flush and the straight are ranked by their highest card and start at seven and five.
constexpr std::array<std::array<int32_t, 5>, 13> kAmounts = {{
    {4000, 1500, 800, 1600, 1200},  // ace
    {1500, 500, 500, 0, 0},         // two
    {1550, 550, 525, 0, 0},         // three
    {1600, 600, 550, 0, 0},         // four
    {1650, 650, 575, 0, 800},       // five
    {1700, 700, 600, 0, 825},       // six
    {1750, 800, 625, 800, 850},     // seven
    {1800, 900, 650, 1000, 900},    // eight
    {1900, 1000, 675, 1100, 925},   // nine
    {2000, 1100, 700, 1200, 950},   // ten
    {2500, 1200, 725, 1300, 975},   // jack
    {3000, 1300, 750, 1400, 1000},  // queen
    {3500, 1400, 775, 1500, 1100},  // king
}};

// An empty slot gives 99, far beyond the real ranks 0 to 12, so the range tests in HighRank and
// Cell drop it.
int RankOf(const Hand& hand, int slot) {
  const auto& card = hand.GetCard(slot);
  return card ? static_cast<int>(card->GetValue()) : 99;
}

// The rank that exactly three of the five cards hold; 99 for none.
int TripsRank(const Hand& hand) {
  for (int i = 0; i < 5; ++i) {
    int count = 0;
    for (int j = 0; j < 5; ++j) count += RankOf(hand, j) == RankOf(hand, i) ? 1 : 0;
    if (count == 3) return RankOf(hand, i);
  }
  return 99;
}

// The highest rank, the ace counting highest (as 13).
int HighRank(const Hand& hand, bool aceHigh) {
  int best = -1;
  for (int i = 0; i < 5; ++i) {
    int rank = RankOf(hand, i);
    if (rank == 0 && aceHigh) rank = 13;
    // The bound lets the raised ace (13) through but keeps out the 99 of an empty slot. With no
    // cards at all the result stays -1, for which Cell returns 0.
    if (rank < 14) best = std::max(best, rank);
  }
  return best;
}

bool Holds(const Hand& hand, int rank) {
  for (int i = 0; i < 5; ++i) {
    if (RankOf(hand, i) == rank) return true;
  }
  return false;
}

// HighRank's 13 for a high ace folds back to row 0, so an ace-high flush reads 1600. Other ranks
// outside the table, such as TripsRank's 99, give 0, which timeToCheckForSpin takes as nothing to
// write.
int32_t Cell(KordessaDealingSystem::Column column, int rank) {
  if (rank == 13) rank = 0;  // ace high
  if (rank < 0 || rank >= 13) return 0;
  return kAmounts[static_cast<size_t>(rank)][static_cast<size_t>(column)];
}
}  // namespace

int32_t KordessaDealingSystem::Amount(Column column, int rank) { return Cell(column, rank); }

bool KordessaDealingSystem::IsTableAmount(int32_t amount) {
  if (amount == kStraightFlushAmount) return true;
  for (const auto& row : kAmounts) {
    // The table holds 0 where a column has no amount for a rank, so without the test for a
    // positive value 0 would count as a table amount.
    if (std::find(row.begin(), row.end(), amount) != row.end() && amount > 0) return true;
  }
  return false;
}

KordessaDealingSystem* KordessaDealingSystem::GetInstance() {
  return dynamic_cast<KordessaDealingSystem*>(DealingSystem::GetInstance());
}

void KordessaDealingSystem::OnStart() {
  if (KordessaWheel* w = wheel.Get()) w->hide(true);
  bettingSystem = KordessaSplitBettingSystem::Instance();
}

// One list serves both directions, so whatever enabling connects, disabling disconnects.
void KordessaDealingSystem::Wire(bool add) {
  WirePublic<P::FinalCardDealt>(add, {this, [this](const bool& b) { timeToCheckForSpin(b); }});
  WirePublic<P::EvaluationsBegin>(add, {this, [this](const bool& b) { onEvalBegins(b); }});
  WirePublic<P::FinalEvaluationReceived>(add, {this, [this](const HandResultType& r) { onEvalReceived(r); }});
}

void KordessaDealingSystem::OnEnableComplete() { Wire(true); }
void KordessaDealingSystem::OnDisableComplete() { Wire(false); }

void KordessaDealingSystem::BeginDealing() {
  DealingSystem::BeginDealing();
  // Clears the last round's hold, or TotalWinnings would skip the count of the new round.
  wheelWillReveal = false;
}

bool KordessaDealingSystem::revealingAllSegments() {
  Hand* hand = GetHand(0);
  if (hand == nullptr) return false;
  return hand->EvaluateSpecific(R::RoyalFlush) || hand->EvaluateSpecific(R::StraightFlush) ||
         hand->EvaluateSpecific(R::FourOfAKind) || hand->EvaluateSpecific(R::FullHouse);
}

int32_t KordessaDealingSystem::pickSegmentAmount() {
  Hand* hand = GetHand(0);
  if (hand == nullptr) return 0;
  if (hand->EvaluateSpecific(R::RoyalFlush) || hand->EvaluateSpecific(R::StraightFlush)) return kStraightFlushAmount;
  if (hand->EvaluateSpecific(R::FourOfAKind)) {
    int rank = RankOf(*hand, 0);
    // If slots 0 and 1 differ, one of them is the odd card, and slot 2 tells which. For K 7 7 7 7
    // slots 1 and 2 match, so the rank is 6, the seven, and the cell is 1750.
    if (RankOf(*hand, 0) != RankOf(*hand, 1)) rank = RankOf(*hand, 1) == RankOf(*hand, 2) ? RankOf(*hand, 1) : RankOf(*hand, 0);
    if (rank < 13) return Cell(Column::FourOfAKind, rank);
  }
  if (hand->EvaluateSpecific(R::FullHouse)) return Cell(Column::FullHouse, TripsRank(*hand));
  if (hand->EvaluateSpecific(R::Flush)) return Cell(Column::Flush, HighRank(*hand, true));
  if (hand->EvaluateSpecific(R::Straight)) {
    // Ace to five is five-high; ace with king is ace-high.
    const bool aceHigh = Holds(*hand, 0) && Holds(*hand, 12);
    // Ace to five leaves the ace at 0, so the five (4) is highest and the cell is 800. Ten to ace
    // raises the ace to 13 and reads 1200.
    return Cell(Column::Straight, HighRank(*hand, aceHigh));
  }
  if (hand->EvaluateSpecific(R::ThreeOfAKind)) return Cell(Column::ThreeOfAKind, TripsRank(*hand));
  return 0;
}

void KordessaDealingSystem::timeToCheckForSpin(bool) {
  KordessaSplitBettingSystem* bets = bettingSystem.Get();
  if (bets == nullptr) bets = KordessaSplitBettingSystem::Instance();
  // Without the wheel bonus this returns before spinRevealAmount is written, so an amount from an
  // earlier deal can remain. SpinPressed therefore has to test the bonus itself.
  if (bets == nullptr || bets->getBonusAmount() == 0) return;
  const bool allMode = revealingAllSegments();
  spinRevealAmount = pickSegmentAmount();
  if (spinRevealAmount <= 0) return;
  if (KordessaFlashingImage* sign = flashingSign.Get()) sign->StartBlinking(true, allMode);
  if (KordessaWheel* w = wheel.Get()) w->addSegment(spinRevealAmount, false, allMode, false);
}

void KordessaDealingSystem::onEvalBegins(bool) { evalCount = 0; }

void KordessaDealingSystem::onEvalReceived(HandResultType) {
  ++evalCount;
  // Passes only when the count equals the hands bet, so the wheel step runs once. With 3 hands bet
  // the first two results return here.
  if (evalCount != GetHandsBet()) return;
  if (KordessaFlashingImage* sign = flashingSign.Get()) sign->StartBlinking(false, false);
  SpinPressed();
}

void KordessaDealingSystem::SpinPressed() {
  if (spinRevealAmount < 1) return;
  if (KordessaWheel* w = wheel.Get()) w->hide(true);
  KordessaSplitBettingSystem* bets = bettingSystem.Get();
  if (bets == nullptr || bets->getBonusAmount() == 0) return;
  // Set before the wheel starts, so a TotalWinnings call made during its action already finds the
  // win held.
  wheelWillReveal = true;
  if (KordessaWheel* w = wheel.Get()) w->doWheelAction(GetGameWinnings(true));
}

int KordessaDealingSystem::GetGameWinnings(bool) {
  int total = 0;
  BettingSystem* bets = BettingSystem::GetInstance();
  const int hands = bets != nullptr ? bets->GetHandsBet() : 0;
  for (int i = 0; i < hands; ++i) {
    // With LineBetting the wins sit at every third index: for 3 hands bet, hands 0, 3 and 6 are
    // read. An index without a hand adds nothing.
    if (Hand* hand = GetHand(LineBetting ? 3 * i : i)) total += hand->GetWinnings();
  }
  return total + Manager::GetGameSpecificWinnings();
}

void KordessaDealingSystem::TotalWinnings(float) {
  if (wheelWillReveal) {
    MessengerMessage<M::RollUpFinished>::Broadcast(0.0f);
    return;
  }
  RollUpTotalWinnings(GetGameWinnings(true));
}

// An ordinary win starts a timed roll-up and returns without sending RollUpFinished. A win with
// royal flushes dealt is shown in one step with its own sound, and no win shows nothing; both of
// these send RollUpFinished here.
void KordessaDealingSystem::RollUpTotalWinnings(int32_t win) {
  Engine::Log::Info("winnings");
  const float duration = CalculateRollupDuration(win);
  if (win > 0 && !bRoyalFlushesDealt) {
    RoundServices::Get().PlayCreditsRollupSound(duration);
    PublicMessengerMessage<P::AnnounceRollupDuration>::Broadcast(duration);
    MessengerMessage<M::RollUpWinnings>::Broadcast(WinningsInfo(win, duration));
    return;
  }
  if (win > 0) {
    RoundServices::Get().PlayRoyalFlushSound();
    MessengerMessage<M::ShowWinnings>::Broadcast(win);
  }
  MessengerMessage<M::RollUpFinished>::Broadcast(0.0f);
}

void KordessaDealingSystem::wheelButtonPressed() {
  if (KordessaWheel* w = wheel.Get()) w->showWheel();
}

void KordessaDealingSystem::SpinCompleted() {
  if (KordessaWheel* w = wheel.Get()) w->hide(true);
}

void KordessaDealingSystem::ContinueNormalRollup() {
  // The flag must fall first: while it is set, TotalWinnings takes the held branch and counts
  // nothing up.
  wheelWillReveal = false;
  TotalWinnings(0);
}

}  // namespace Poker::Kordessa
