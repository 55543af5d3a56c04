/*
 * Plays the vertical part of a round on hand 0: CheckForMultiplier sets the multiplier before the
 * draw, and EvaluateVerticalWin scores the columns after it. Both start from the controller's
 * broadcasts and end in Release, which lets the held state change go on. The columns are scored
 * one at a time: ColumnCards gathers the cards, a broadcast asks the evaluator, and
 * ReceiveVerticalEvaluation passes the answer to Classify for the win. CurrentVertical and column_
 * carry the column from the request to its answer.
 */
#include "poker/games/delvoni/DelvoniHand.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/GameStateController.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/delvoni/DelvoniAudioManager.h"
#include "poker/games/delvoni/DelvoniHandInterface.h"

namespace Poker::Delvoni {

namespace {
using Common::Core::PublicMessengerMessage;
using P = Common::Core::PublicMessengerMessageType;
using Manager = GameStateManagerBehaviour;
using R = HandResultType;
using X = DelvoniExtendedVerticalHandTypes;

constexpr int kDeuce = 0;  // rank value of a Two
// Rank values run upward from Two = 0, so a Six is 4, a Seven 5 and an Ace 12.
constexpr int kSix = 4, kSeven = 5, kAce = 12;

int RankOf(const Card& card) { return card.ToEval(true); }

bool IsRankedFour(R r) { return r == R::FourOfAKind_Aces || r == R::FourOfAKind_234 || r == R::FourOfAKind_5ThruK; }
bool IsFiveOfAKindByRank(R r) { return r == R::FiveOfAKind_Aces || r == R::FiveOfAKind_3Thru5 || r == R::FiveOfAKind_6ThruK; }

GameType ActiveGameType() {
  const Paytable* paytable = Manager::GetActivePaytable();
  return paytable != nullptr ? paytable->GetGameType(Paytable::PaytableType::Standard) : GameType::None;
}
}  // namespace

// ---- lifecycle -------------------------------------------------------------------------------------------------

void DelvoniHand::Start() {
  Hand::Start();
  dealingSystem = DealingSystem::GetInstance();
}

void DelvoniHand::OnEnable() {
  Hand::OnEnable();
  Listen(true);
}

void DelvoniHand::OnDisable() {
  Listen(false);
  Hand::OnDisable();
}

void DelvoniHand::Listen(bool add) {
  WirePublic<P::DelvoniCheckForMultiplier>(add, {this, [this](const float& v) { CheckForMultiplier(v); }});
  WirePublic<P::DelvoniEvaluateVerticalWins>(add, {this, [this](const float& v) { EvaluateVerticalWin(v); }});
}

DelvoniHandInterface* DelvoniHand::View() { return dynamic_cast<DelvoniHandInterface*>(GetInterface()); }

// Looks the table up on the active paytable's own object at each call, so a change of paytable
// takes effect at once. Null without a paytable or without the component.
DelvoniVerticalPayTable* DelvoniHand::ActivePays() {
  Paytable* paytable = Manager::GetActivePaytable();
  return paytable != nullptr ? paytable->gameObject()->GetComponent<DelvoniVerticalPayTable>() : nullptr;
}

void DelvoniHand::Release() {
  if (GameStateController* controller = GameStateController::GetInstance()) controller->Continue();
}

// A dealt royal rules the columns out even with the vertical bet on.
bool DelvoniHand::RoundPlaysColumns() {
  DelvoniHandInterface* view = View();
  return view != nullptr && view->bVerticalBet && !(dealingSystem != nullptr && dealingSystem->GetRoyalFlushesDealt());
}

// ---- the multiplier --------------------------------------------------------------------------------------------

void DelvoniHand::CheckForMultiplier(float) {
  // Every hand of this class hears the broadcast. The others leave without Release, since the one
  // held change must be continued once and not by each hand.
  if (HandIndex != 0) return;
  if (!RoundPlaysColumns()) return Release();
  const int held = CountHeld();
  if (held == 0) return Release();
  DelvoniVerticalPayTable* pays = ActivePays();
  if (pays == nullptr) {
    Engine::Log::Warning("DelvoniHand: the active paytable has no vertical pay table; the round keeps multiplier 1");
    return Release();
  }
  verticalMultiplier = pays->GetMultiplier(held);
  Engine::Log::Warning("Vertical multiplier is ", verticalMultiplier);
  // A multiplier of 1 is not broadcast and takes no pause. The dealing system then keeps the value
  // it has, which is why ClearVerticalWins has to set it back to 1.
  if (verticalMultiplier <= 1) return Release();
  PublicMessengerMessage<P::DelvoniSetMultiplier>::Broadcast(verticalMultiplier);
  StartRoutine(WaitForMultiplier());
}

Engine::Routine DelvoniHand::WaitForMultiplier() {
  Engine::Log::Info("Wait for multi - ", Engine::Time::time());
  co_await Engine::Seconds(1);
  Engine::Log::Info("WaitForMulti - ", Engine::Time::time());
  Release();
}

// The dealing system keeps its own copy of the multiplier, so the reset is broadcast as well;
// otherwise its totals would go on using the old one.
void DelvoniHand::ClearVerticalWins() {
  verticalWinAmount.fill(0);
  verticalMultiplier = 1;
  PublicMessengerMessage<P::DelvoniSetMultiplier>::Broadcast(1);
}

int DelvoniHand::VerticalTotal() const {
  int total = 0;
  for (int win : verticalWinAmount) total += win * verticalMultiplier;
  return total;
}

// ---- the columns -----------------------------------------------------------------------------------------------

std::optional<DelvoniHand::Column> DelvoniHand::ColumnCards(int column) const {
  DealingSystem* dealer = dealingSystem != nullptr ? dealingSystem : DealingSystem::GetInstance();
  if (dealer == nullptr) return std::nullopt;
  Column cards{};
  for (int row = 0; row < kColumns; ++row) {
    // Rows are read from the highest hand down: row 0 is hand 4 and row 4 is hand 0. One missing
    // hand or card makes the whole column unavailable.
    const Hand* hand = dealer->GetHand(kColumns - 1 - row);
    if (hand == nullptr || !hand->GetCard(column)) return std::nullopt;
    cards[static_cast<size_t>(row)] = *hand->GetCard(column);
  }
  return cards;
}

void DelvoniHand::EvaluateVerticalWin(float) {
  if (HandIndex != 0) return;
  // With every card held, each column would only be dimmed, so the run is skipped.
  if (RoundPlaysColumns() && !AreAllCardsHeld()) {
    StartRoutine(DelayEvaluateVerticalWin());
    return;
  }
  Engine::Log::Warning("NO Vertical Wins to evaluate");
  Release();
}

Engine::Routine DelvoniHand::DelayEvaluateVerticalWin() {
  DelvoniHandInterface::ForEachRow([](DelvoniHandInterface& view) { view.HideHorizontalWin(true); });
  const float pause = Manager::GetDealTimePerHand();
  BettingSystem* bets = BettingSystem::GetInstance();
  const bool wild = bets != nullptr && bets->doesUseWildcards();
  for (int c = 0; c < kColumns; ++c) {
    CurrentVertical = c;
    const std::optional<Card>& own = GetCard(c);
    const std::optional<Column> cards = ColumnCards(c);
    // A column under a held card of hand 0 does not score. It writes no amount either, so the
    // total relies on ClearVerticalWins having zeroed the old one.
    if ((own && own->IsHeld()) || !cards) {
      if (DelvoniHandInterface* view = View()) view->DimVerticalHand(c, true);
    } else {
      // Kept in members because the answer arrives through the callback, which reads column_ and
      // CurrentVertical. Both must be set before the broadcast.
      column_ = *cards;
      std::array<int, kColumns> codes{};
      for (size_t i = 0; i < codes.size(); ++i) {
        codes[i] = column_[i].ToEval();
        verticalCardValues[i] = RankOf(column_[i]);
      }
      columnRequest_.SetHand(codes, wild ? DeuceWildcards : NullWildcards,
                             [this](HandResultType r) { ReceiveVerticalEvaluation(r); }, c);
      PublicMessengerMessage<P::DelvoniEvaluateHand>::Broadcast(columnRequest_);
    }
    // Dimmed columns take the same pause as scored ones. With no pause set, all columns are scored
    // in one go.
    if (pause > 0) co_await Engine::Seconds(pause);
  }
  PublicMessengerMessage<P::DelvoniVerticalEvaluationFinished>::Broadcast(true);
  PublicMessengerMessage<P::DelvoniVerticalWin>::Broadcast(0);
  Release();
}

void DelvoniHand::ReceiveVerticalEvaluation(HandResultType r) {
  const int c = CurrentVertical;
  DelvoniVerticalPayTable* pays = ActivePays();
  DelvoniHandInterface* view = View();
  // Takes the place of a missing pay table, so that Classify can still be given a reference.
  const DelvoniVerticalPayTable none;
  const ColumnResult result = Classify(r, column_, ActiveGameType(), pays != nullptr ? *pays : none);
  const size_t i = static_cast<size_t>(c);
  switch (result.kind) {
    case ColumnResult::Kind::None:
      if (view != nullptr) view->DimVerticalHand(c, true);
      DelvoniAudioManager::PlayNoWinSound();
      return;
    case ColumnResult::Kind::Extended:
      verticalWinAmount[i] = result.win;
      if (view != nullptr) view->SetVerticalWinResult(c, result.extended, result.win, verticalMultiplier);
      break;
    case ColumnResult::Kind::Category:
      // Stored without the multiplier, because VerticalTotal and the dealing system multiply when
      // they add up; a multiplied amount here would count it twice.
      verticalWinAmount[i] = result.win;
      if (view != nullptr) view->SetVerticalWinResult(c, result.result, result.win, verticalMultiplier, result.suited);
      break;
  }
  PublicMessengerMessage<P::DelvoniVerticalWin>::Broadcast(verticalWinAmount[i] * verticalMultiplier);
}

// ---- the rule --------------------------------------------------------------------------------------------------

DelvoniHand::ColumnResult DelvoniHand::Classify(HandResultType r, const Column& column, GameType type,
                                                const DelvoniVerticalPayTable& pays) {
  // Works from the special cases to the general one: five or four deuces, then a column the
  // evaluator found nothing in, then the evaluator's category, adjusted for rank and suit.
  ColumnResult out;
  const bool deuces = IsDeucesGame(type);
  const int numDeuces = deuces ? CountDeuces(column) : 0;
  const auto extended = [&](X t) {
    out.kind = ColumnResult::Kind::Extended;
    out.extended = t;
    out.win = pays.GetWin(t);
    return out;
  };
  if (numDeuces == 5) return extended(X::FiveDeuces);
  if (numDeuces == 4) {
    const auto fifth = std::find_if(column.begin(), column.end(), [](const Card& card) { return RankOf(card) != kDeuce; });
    // In DeucesWildBonus four deuces with an Ace are a category of their own and go on to the
    // common lookup below. With any other fifth card, or in another deuces game, they pay as
    // FourDeuces.
    if (type != GameType::DeucesWildBonus || fifth == column.end() || RankOf(*fifth) != kAce) return extended(X::FourDeuces);
    r = R::FourTwoPlusAce;
  } else if (r == R::Nothing) {
    if (CheckForSixesOrBetter(column, type)) return extended(X::SixesOrBetter);
    std::array<int, kColumns> values{};
    for (size_t i = 0; i < values.size(); ++i) values[i] = RankOf(column[i]);
    // Two pair is looked for here only after the evaluator answered Nothing. Its win is whatever
    // the pay table gives for an unsuited two pair.
    if (deuces && CheckForTwoPairDW(values)) {
      out.kind = ColumnResult::Kind::Category;
      out.result = R::TwoPair;
      out.win = pays.GetWin(R::TwoPair, false);
    }
    return out;
  }
  if (deuces && IsFiveOfAKindByRank(r)) r = R::FiveK;
  bool ranked = IsRankedFour(r);
  if (ranked || r == R::FourOfAKind) {
    const int first = RankOf(column[0]);
    // The cards come from five hands, so all five can share a rank: five Nines answered as a four
    // become FiveK. Clearing ranked keeps the step for ranked fours below from turning them back.
    if (std::all_of(column.begin(), column.end(), [first](const Card& card) { return RankOf(card) == first; })) {
      r = R::FiveK;
      ranked = false;
    }
  }
  // IsSuited knows only FourOfAKind and FiveK, so a ranked four is passed as the plain one.
  const bool suited = IsSuited(ranked ? R::FourOfAKind : r, column, numDeuces);
  int win = pays.GetWin(r, suited);
  // An unsuited ranked four keeps its own entry where the table has one; every suited four pays the suited four.
  if (ranked && (win == 0 || suited)) {
    win = pays.GetWin(R::FourOfAKind, suited);
    r = R::FourOfAKind;
  }
  out.kind = ColumnResult::Kind::Category;
  out.result = r;
  out.suited = suited;
  out.win = win;
  return out;
}

int DelvoniHand::CountDeuces(const Column& column) {
  return static_cast<int>(std::count_if(column.begin(), column.end(), [](const Card& card) { return RankOf(card) == kDeuce; }));
}

// Finds a pair of Sixes or higher: 6 6 K 9 3 passes, 5 5 K 9 3 does not. Jokers are not counted,
// and a deuces game has no such result.
bool DelvoniHand::CheckForSixesOrBetter(const Column& column, GameType type) {
  if (IsDeucesGame(type)) return false;
  std::array<int, 13> counts{};
  for (const Card& card : column) {
    if (card.GetValue() != Card::Value::Joker) ++counts[static_cast<size_t>(RankOf(card))];
  }
  for (int rank = kSeven; rank <= kAce; ++rank) {
    if (counts[static_cast<size_t>(rank)] >= 2) return true;
  }
  return counts[kSix] >= 2;
}

bool DelvoniHand::CheckForTwoPairDW(std::array<int, kColumns>& values) {
  // Sorting puts equal ranks side by side, so the odd card can only be last, first or in the
  // middle, one test for each. 3 9 K 3 9 has ranks 1 7 11 1 7, sorts to 1 1 7 7 11 and meets the
  // first test. The caller's array is left sorted.
  std::sort(values.begin(), values.end());
  return (values[0] == values[1] && values[2] == values[3]) || (values[1] == values[2] && values[3] == values[4]) ||
         (values[0] == values[1] && values[3] == values[4]);
}

// Tells whether the cards that make the four or five share one suit, with wild deuces fitting any
// suit.
bool DelvoniHand::IsSuited(HandResultType r, const Column& column, int numDeuces) {
  if (r != R::FourOfAKind && r != R::FiveK) return false;
  std::array<int, 4> suits{};  // Clubs, Diamonds, Hearts, Spades
  std::vector<const Card*> natural;
  for (const Card& card : column) {
    // Without wild deuces numDeuces is 0 and Twos are ordinary cards, so four Twos can be suited
    // like any other four.
    if (numDeuces > 0 && RankOf(card) == kDeuce) continue;
    natural.push_back(&card);
    ++suits[static_cast<size_t>(card.GetSuit())];
  }
  for (size_t suit = 0; suit < suits.size(); ++suit) {
    Engine::Log::Info("Suit Count for suit ", suit, " = ", suits[suit]);
  }
  // Two deuces and three Nines of Hearts are suited: Hearts has 3, and 5 - 2 = 3 are needed.
  if (r == R::FiveK) return std::any_of(suits.begin(), suits.end(), [numDeuces](int n) { return n >= 5 - numDeuces; });
  const auto found = std::find_if(suits.begin(), suits.end(), [numDeuces](int n) { return n >= 4 - numDeuces; });
  if (found == suits.end()) return false;
  // More than the needed number means that every natural card has this suit. With three deuces any
  // one natural card completes the four, so its suit always fits.
  if (*found > 4 - numDeuces || numDeuces == 3) return true;
  const auto suit = static_cast<Card::Suit>(found - suits.begin());
  // The four's rank: the natural value met most often, the first one met winning a tie.
  std::array<int, Card::JokerCode + 1> counts{};  // a joker game's joker counts as a value of its own
  int four = -1;
  for (const Card* card : natural) {
    const int rank = RankOf(*card);
    if (++counts[static_cast<size_t>(rank)] > (four < 0 ? 0 : counts[static_cast<size_t>(four)])) four = rank;
  }
  // The suit count alone is not enough, as the odd card may have supplied it. Three Nines and a
  // King of Hearts with a Nine of Clubs give 4 Hearts, but the Nine of Clubs belongs to the four,
  // so the result is false.
  return std::all_of(natural.begin(), natural.end(),
                     [&](const Card* card) { return RankOf(*card) != four || card->GetSuit() == suit; });
}

}  // namespace Poker::Delvoni
