/*
 * Turns the cards of a three-row group into line results and pays. A deal evaluates the middle row
 * once; the last drawn card starts one request per bet line, and the answers come back through
 * ReceiveEvaluation, which matches them to lines by counting. That count, EvaluationsReceived,
 * must be reset before a batch is sent. A royal on the deal leaves this path for HandleRoyalFlush,
 * which pays the groups itself. The view class at the end keeps the bet labels and passes its
 * changes on to the dummy rows.
 */
#include "poker/core/lines/LineGame.h"

#include <string>

#include "engine/core/Log.h"
#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/cards/HandAnalyzer.h"
#include "poker/core/cards/HandMask.h"

namespace Poker {

namespace {
using Common::Core::MessengerMessage;
using Common::Core::PublicMessengerMessage;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using Manager = GameStateManagerBehaviour;

// Which row each column of a line takes: 'A' above, 'M' middle, 'B' below.
constexpr std::array<const char*, 9> kLines = {"MMMMM", "AAAAA", "BBBBB", "AMBMA", "BMAMB",
                                               "AAMBB", "BBMAA", "MAMBM", "MBMAM"};

// Null when there is no hand, no view or a view of another type; callers test the result before
// using it.
LineHandInterfaceBehaviour* LineViewOf(Hand* hand) {
  return hand != nullptr ? dynamic_cast<LineHandInterfaceBehaviour*>(hand->GetInterface()) : nullptr;
}
}  // namespace

// ---- lifecycle -------------------------------------------------------------------------------------------------

void LineGame::Awake() {
  // A negative MaximumLines counts as 0, which leaves the arrays empty; the getters then answer
  // Nothing or 0 and the setters store nothing.
  const size_t lines = static_cast<size_t>(std::max(MaximumLines, 0));
  Bets.assign(lines, 0);
  Results.assign(lines, HandResultType::Nothing);
  LineWinnings.assign(lines, 0);
  OldCards = {};
}

void LineGame::OnEnable() {
  Hand::OnEnable();
  Listen(true);
}

void LineGame::OnDisable() {
  Hand::OnDisable();
  Listen(false);
}

void LineGame::Listen(bool add) {
  WirePublic<P::FinalCardDrawn>(add, {this, [this](const bool& b) { OnFinalCardDrawn(b); }});
  WirePublic<P::GameStateBegins>(add, {this, [this](GameState* const& s) { OnGameStateBegins(s); }});
}

void LineGame::OnGameStateBegins(GameState* state) {
  if (state != nullptr && state->GetState() == GameStateType::CollectWinnings) OldCards = Cards;
}

// ---- lines -----------------------------------------------------------------------------------------------------

std::string_view LineGame::LineShape(int line) {
  return InRange(line, kLines.size()) ? std::string_view(kLines[static_cast<size_t>(line)]) : std::string_view();
}

HandSlots LineGame::GetLineEvalCards(int line) {
  HandSlots cards{};
  if (!InRange(line, kLines.size())) return cards;
  Hand* above = HandAbove.Get();
  Hand* below = HandBelow.Get();
  for (size_t column = 0; column < 5; ++column) {
    const char row = kLines[static_cast<size_t>(line)][column];
    Hand* from = row == 'M' ? this : row == 'A' ? above : below;
    if (from != nullptr) cards[column] = from->GetCards()[column];
  }
  return cards;
}

std::vector<int> LineGame::GetEvalCards(const HandSlots& cards) {
  std::vector<int> codes;
  codes.reserve(5);
  // An empty slot still yields a code, nullJoker, so the codes keep their column positions.
  for (const std::optional<Card>& card : cards) codes.push_back(card ? card->ToEval() : nullJoker);
  return codes;
}

std::vector<int> LineGame::GetLineOfCards(int line) { return GetEvalCards(GetLineEvalCards(line)); }

std::array<bool, 5> LineGame::CheckForWildCards(const HandSlots& cards) {
  std::array<bool, 5> wild{};
  for (size_t i = 0; i < 5; ++i) wild[i] = cards[i] && cards[i]->GetValue() == Card::Value::Two;
  return wild;
}

// ---- bets, results, wins ---------------------------------------------------------------------------------------

void LineGame::SetHandBet(int line, int bet) {
  // Bets decides which lines OnFinalCardDrawn evaluates. The view is told even when the line is
  // out of range here, and does its own range check.
  if (InRange(line, Bets.size())) Bets[static_cast<size_t>(line)] = bet;
  if (HandInterfaceBehaviour* view = GetInterface()) view->SetCurrentBet(line, bet);
}

// One result overwrites all lines. GetResult() reads Results[0], not Result, so both have to
// change together.
void LineGame::SetResult(HandResultType result) {
  Result = result;
  for (HandResultType& r : Results) r = result;
}

HandResultType LineGame::GetResult(int line) {
  return InRange(line, Results.size()) ? Results[static_cast<size_t>(line)] : HandResultType::Nothing;
}

int LineGame::GetWinnings(int line) {
  return InRange(line, LineWinnings.size()) ? LineWinnings[static_cast<size_t>(line)] : 0;
}

void LineGame::SetLineHandWin(int line, int win) {
  if (InRange(line, LineWinnings.size())) LineWinnings[static_cast<size_t>(line)] = win;
}

// The pay is reckoned from the betting system's bet, while Bets selects the lines to evaluate, so
// the two must agree for a line.
int LineGame::LineBet(int line) const {
  BettingSystem* bets = BettingSystem::GetInstance();
  return bets != nullptr ? bets->GetCurrentBet(HandIndex, line) : 0;
}

// ---- evaluation ------------------------------------------------------------------------------------------------

const std::vector<int>& LineGame::Wildcards() const {
  // Returns a reference to one of the two lists, not a copy.
  BettingSystem* bets = BettingSystem::GetInstance();
  // The joker list is never used by line games.
  return bets != nullptr && bets->doesUseWildcards() ? DeuceWildcards : NullWildcards;
}

void LineGame::SendEvaluation(const HandSlots& cards) {
  // The test is on this hand's own fifth card, not on the cards passed in, so an unfinished middle
  // row stops requests for the other rows' lines too.
  if (!Cards[4]) return;
  const std::vector<int> codes = GetEvalCards(cards);
  // CurrentHand is one object refilled for each request. It relies on the answer arriving during
  // the broadcast; a later answer would find the next line's cards in it.
  CurrentHand.SetHand(codes, Wildcards(), [this](HandResultType result) { ReceiveEvaluation(result); }, HandIndex);
  MessengerMessage<M::EvaluateThisHand>::Broadcast(CurrentHand);
}

void LineGame::EvaluateMe(int handIndex) {
  if (Manager::GetState() != GameStateType::Drawing) StandardEvaluateMe(handIndex);
}

void LineGame::StandardEvaluateMe(int handIndex) {
  (void)handIndex;
  EvaluationsReceived = 0;
  EvaluationsPending = 1;
  if (HandIndex != 0) return;
  SendEvaluation(Cards);
}

void LineGame::OnFinalCardDrawn(bool) {
  EvaluationsReceived = 0;
  EvaluationsPending = 0;
  for (int line = 0; line < static_cast<int>(Bets.size()); ++line) {
    if (Bets[static_cast<size_t>(line)] <= 0) continue;
    ++EvaluationsPending;
    SendEvaluation(GetLineEvalCards(line));
  }
}

void LineGame::ReceiveEvaluation(HandResultType result) {
  // Read once at the top; the counter moves on in the last statement, so everything between works
  // on the same line.
  const int line = EvaluationsReceived;
  const GameStateType state = Manager::GetState();
  const bool dealing = state == GameStateType::Dealing;
  const bool drawing = state == GameStateType::Drawing;
  DealingSystem* dealer = DealingSystem::GetInstance();
  BettingSystem* bets = BettingSystem::GetInstance();
  // The fourth argument is true here, unlike in HandleRoyalFlush, whose call with false puts the
  // pay into the credits.
  const int lineWin = Manager::CollectWinnings(result, LineBet(line), HandIndex, true, true);
  HandInterfaceBehaviour* view = GetInterface();
  LineHandInterfaceBehaviour* lineView = LineViewOf(this);

  // The first answer of a batch clears the last round's totals. This has to precede the code
  // below, which adds to TotalWinnings, stores line wins and, for a dealt royal, sets the royal
  // flag again.
  if (line == 0) {
    TotalWinnings = 0;
    if (dealer != nullptr) dealer->SetRoyalFlushesDealt(false);
    std::fill(LineWinnings.begin(), LineWinnings.end(), 0);
    if (drawing) PublicMessengerMessage<P::SpinHandAnalyzeBegin>::Broadcast(HandIndex);
  }
  if (InRange(line, Results.size())) Results[static_cast<size_t>(line)] = result;
  if (line == 0) Result = result;

  if (result == HandResultType::Nothing) {
    PublicMessengerMessage<P::SpinNoWins>::Broadcast(0);
    if (drawing && dealer != nullptr && HandIndex < dealer->GetHandsBet()) {
      dealer->PlayWinSound(HandIndex, HandResultType::Nothing);
    }
  } else {
    if (dealer != nullptr) {
      if (drawing && !AreAllCardsHeld()) {
        dealer->PlayWinSound(HandIndex, result);
      } else if (line == 0 && DealtWinSoundAllowed()) {
        dealer->PlayDealWinSound(HandIndex, result);
      }
    }
    if (view != nullptr) view->ShowStandardEvaluation(result);
    const bool royal = IsRoyalFlush(result);
    // Three cases: an ordinary win outside the draw is merely shown as a prospect and adds
    // nothing; a royal while dealing is paid by HandleRoyalFlush; the rest, which is any drawn win
    // or a royal in some other state, is recorded for its line.
    if (!royal && !drawing) {
      if (lineWin > 0 && view != nullptr) view->ShowProspectiveEvaluation(lineWin);
    } else if (royal && dealing) {
      Engine::Log::Info("Royal Flush Received");
      HandleRoyalFlush(result);
    } else {
      if (royal) Engine::Log::Info("Royal Flush Received");
      // LineWinnings keeps the base win, while TotalWinnings takes the multiplied one, so the sum
      // of the lines can be less than the total.
      SetLineHandWin(line, lineWin);
      if (lineView != nullptr) lineView->ShowFinalEvaluation(result, line);
      TotalWinnings += MultipliedLineWin(line, lineWin);
    }

    // The winning cards, for the reel displays.
    if (royal && dealing) {
      const int groups = bets != nullptr ? bets->GetHandsBet() : 0;
      const int lines = bets != nullptr ? bets->GetMaximumLinesPerHand() : 0;
      // Two bet groups with three bet lines give six messages, for hands 0 and 3, each marking all
      // five cards.
      for (int g = 0; g < groups; ++g) {
        for (int j = 0; j < lines; ++j) {
          if (!InRange(j, Bets.size()) || Bets[static_cast<size_t>(j)] <= 0) continue;
          PublicMessengerMessage<P::SpinHandAnalyze>::Broadcast(
              HandMask(3 * g, j, lineWin, result, HandAnalyzer::UseAllCardsMask()));
        }
      }
    } else if (drawing) {
      const HandSlots cards = GetLineEvalCards(line);
      std::array<bool, 5> mask{};
      // The slots are dereferenced below, so all five must be filled. Otherwise the mask stays all
      // false and the message still goes out.
      if (std::all_of(cards.begin(), cards.end(), [](const std::optional<Card>& c) { return c.has_value(); })) {
        const std::array<Card, 5> lineCards = {*cards[0], *cards[1], *cards[2], *cards[3], *cards[4]};
        const bool wilds = bets != nullptr && bets->doesUseWildcards();
        mask = HandAnalyzer::GetCardResultMask(lineCards, wilds ? CheckForWildCards(cards) : NoWildCards, result);
      }
      PublicMessengerMessage<P::SpinHandAnalyze>::Broadcast(HandMask(HandIndex, line, lineWin, result, mask));
    }
  }
  ++EvaluationsReceived;
}

// Marks the deal as a royal and hands its cards to the dealer first, then pays group by group, and
// announces the evaluation last, when the winnings of the groups are already set.
void LineGame::HandleRoyalFlush(HandResultType result) {
  Engine::Log::Info("------------------Handle Royal Flush");
  DealingSystem* dealer = DealingSystem::GetInstance();
  BettingSystem* bets = BettingSystem::GetInstance();
  if (dealer != nullptr) {
    dealer->SetRoyalFlushesDealt(true);
    for (int slot = 0; slot < 5; ++slot) {
      if (const std::optional<Card>& card = Cards[static_cast<size_t>(slot)]) dealer->MatchOtherHands(slot, *card);
    }
  }
  if (HandInterfaceBehaviour* view = GetInterface()) view->ShowAllHeldIndicators();
  PublicMessengerMessage<P::PeekDrawBegins>::Broadcast(true);

  const int groups = bets != nullptr ? bets->GetHandsBet() : 0;
  const int lines = bets != nullptr ? bets->GetMaximumLinesPerHand() : 0;
  for (int g = 0; g < groups; ++g) {
    // Each group's own line game and its own bets: hand 3g, not hand g.
    const int handIndex = 3 * g;
    auto* group = dealer != nullptr ? dynamic_cast<LineGame*>(dealer->GetHand(handIndex)) : nullptr;
    // A hand that is missing or is not a line game is skipped without pay.
    if (group == nullptr) continue;
    LineHandInterfaceBehaviour* lineView = LineViewOf(group);
    int sum = 0;
    for (int line = 0; line < lines; ++line) {
      // No null test is needed: without a betting system both groups and lines are 0 and this is
      // not reached.
      const int bet = bets->GetCurrentBet(handIndex, line);
      if (bet <= 0) continue;
      const int win = Manager::CollectWinnings(result, bet, handIndex, false, true);
      group->SetLineHandWin(line, win);
      if (lineView != nullptr) lineView->ShowFinalEvaluation(result, line);
      // The paytable's pay went into the credits; a multiplied line adds the rest.
      const int multiplied = group->MultipliedLineWin(line, win);
      // If a base win of 800 is multiplied to 2400, the credits already hold 800 and 1600 is
      // added. The default hook returns the win unchanged, so nothing is added.
      if (multiplied != win) Manager::AddCash(multiplied - win);
      sum += multiplied;
    }
    // GetWinnings() answers from TotalWinnings, so both fields get the sum, and they get it before
    // the winnings are shown.
    group->Winnings = sum;
    group->TotalWinnings = sum;
    group->ShowWinnings(result, false);
  }
  PublicMessengerMessage<P::EvaluationsBegin>::Broadcast(true);
  PublicMessengerMessage<P::FinalEvaluationReceived>::Broadcast(result);
}

// ================================================================ LineHandInterfaceBehaviour

void LineHandInterfaceBehaviour::Awake() { Bets.assign(BetLabels.size(), 0); }

// A line without a label is not stored, but the view is still enabled, so any bet change also
// refreshes the labels and enables the dummy rows.
void LineHandInterfaceBehaviour::SetCurrentBet(int line, int bet) {
  if (line >= 0 && static_cast<size_t>(line) < Bets.size()) Bets[static_cast<size_t>(line)] = bet;
  Enable();
}

void LineHandInterfaceBehaviour::Enable() {
  // Stops at the shorter list, since BetLabels is set in the scene and Bets is sized only on
  // waking.
  for (size_t i = 0; i < BetLabels.size() && i < Bets.size(); ++i) {
    if (Engine::Text* label = BetLabels[i].Get()) label->text = std::to_string(Bets[i]);
  }
  BaseEnable();
  ForEachDummy([](HandInterfaceBehaviour& view) { view.Enable(); });
}

// Bets and the label texts are left as they are, so the next Enable shows the same bets.
void LineHandInterfaceBehaviour::Disable() {
  BaseDisable();
  ForEachDummy([](HandInterfaceBehaviour& view) { view.Disable(); });
}

void LineHandInterfaceBehaviour::ClearButtonStates() {
  HandInterfaceBehaviour::ClearButtonStates();
  ForEachDummy([](HandInterfaceBehaviour& view) { view.ClearButtonStates(); });
}

// Each dummy view stores its own states, and RestoreButtonStates visits the same views, so the
// three rows stay in step.
void LineHandInterfaceBehaviour::StoreButtonStates() {
  HandInterfaceBehaviour::StoreButtonStates();
  ForEachDummy([](HandInterfaceBehaviour& view) { view.StoreButtonStates(); });
}

void LineHandInterfaceBehaviour::RestoreButtonStates() {
  HandInterfaceBehaviour::RestoreButtonStates();
  ForEachDummy([](HandInterfaceBehaviour& view) { view.RestoreButtonStates(); });
}

void LineHandInterfaceBehaviour::HideAllCards() {
  HandInterfaceBehaviour::HideAllCards();
  ForEachDummy([](HandInterfaceBehaviour& view) { view.HideAllCards(); });
}

}  // namespace Poker
