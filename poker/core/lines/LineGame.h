#pragma once
// LineGame: the middle row of a pay-line group. Three hands make a group g: the line game is hand 3g, the rows
// above and below (HandAbove, HandBelow) are dummy hands 3g + 1 and 3g + 2 that share its pack and never pay by
// themselves. The player holds on the middle row; the draw refills all three rows; once the last card is drawn
// (FinalCardDrawn) the line game evaluates every bet line and pays each one by the paytable at that line's bet.
// A royal flush dealt on the middle row is paid at once on every bet line of every bet group, straight into the
// credits (the dealing system leaves a line game's dealt royal to it).
//
// Lines, one card from each column 0..4 (A the row above, M the middle row, B the row below):
//   0 M M M M M   1 A A A A A   2 B B B B B   3 A M B M A   4 B M A M B
//   5 A A M B B   6 B B M A A   7 M A M B M   8 M B M A M
//
// The evaluator answers during the request, so the results of one batch arrive in line order; lines are bet from
// line 0 upward, so the n-th result received belongs to line n (EvaluationsReceived is that index).
//
// LineHandInterfaceBehaviour, below, is the view of a group: one bet label per line and the two dummy rows'
// views, which follow the middle row's view.
#include <array>
#include <string_view>
#include <vector>

#include "poker/core/dealing/Hand.h"
#include "poker/core/views/HandInterfaceBehaviour.h"

namespace Poker {

class GameState;

class LineGame : public Hand {
 public:
  // ---- set in the scene
  Engine::Ref<Hand> HandAbove;
  Engine::Ref<Hand> HandBelow;
  int MaximumLines = 9;

  // ---- state (the arrays are made when the component wakes)
  std::vector<int> Bets;
  std::vector<HandResultType> Results;
  int TotalWinnings = 0;
  int EvaluationsReceived = 0;
  int EvaluationsPending = 0;
  std::vector<int> LineWinnings;
  std::array<bool, 5> NoWildCards{};
  HandSlots OldCards;

  // ================================================================ own virtual operations, in slot order
  // The dealt middle row (group 0 only, whatever index the request carries).
  virtual void StandardEvaluateMe(int handIndex);
  // The middle row is kept in OldCards when the collect-winnings state begins.
  virtual void OnGameStateBegins(GameState* state);
  virtual HandSlots GetLineEvalCards(int line);
  // A royal dealt on the middle row: paid at once on every bet line of every bet group.
  virtual void HandleRoyalFlush(HandResultType result);

  // Hooks for the line games that multiply a line's pay: what a line's base win adds to the hand's total (and,
  // for a dealt royal, to the credits), and whether the dealt hand's win sound may play.
  virtual int MultipliedLineWin(int line, int win) { return (void)line, win; }
  virtual bool DealtWinSoundAllowed() { return true; }

  // ================================================================ overrides of Hand
  // Outside the draw: StandardEvaluateMe; the draw is evaluated line by line when its last card is drawn.
  void EvaluateMe(int handIndex) override;
  void ReceiveEvaluation(HandResultType result) override;
  void SetResult(HandResultType result) override;
  void SetDealWinnings(int amount) override { (void)amount; }
  int GetWinnings() override { return TotalWinnings; }
  int GetWinnings(int line) override;
  void SetHandBet(int line, int bet) override;
  using Hand::SetHandBet;
  HandResultType GetResult() override { return GetResult(0); }
  HandResultType GetResult(int line) override;
  void SetLineHandWin(int line, int win) override;

  // ================================================================ plain operations
  std::vector<int> GetLineOfCards(int line);
  // The rows of a line, column 0 to 4 ('A' above, 'M' middle, 'B' below); empty outside the nine lines. The line
  // displays draw the shapes the evaluation uses.
  static std::string_view LineShape(int line);
  static constexpr int kLineCount = 9;
  static std::vector<int> GetEvalCards(const HandSlots& cards);
  // True where the card is a Two.
  static std::array<bool, 5> CheckForWildCards(const HandSlots& cards);
  void SetTotalWinnings(int winnings) { TotalWinnings = winnings; }
  const HandSlots& GetOldCards() const { return OldCards; }
  void OnFinalCardDrawn(bool ignored);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Listen(bool add);
  // Sends one evaluation of these five cards (nothing when the middle row's slot 4 is empty).
  void SendEvaluation(const HandSlots& cards);
  const std::vector<int>& Wildcards() const;
  int LineBet(int line) const;
  static bool InRange(int line, size_t size) { return line >= 0 && static_cast<size_t>(line) < size; }
};

class LineHandInterfaceBehaviour : public HandInterfaceBehaviour {
 public:
  // ---- set in the scene
  std::vector<Engine::Ref<Engine::Text>> BetLabels;  // one per line
  std::vector<Engine::Ref<HandInterfaceBehaviour>> DummyHands;  // the views of the group's other two rows

  // ---- state
  std::vector<int> Bets;  // one per bet label

  // ---- own virtual operations, after those of HandInterfaceBehaviour (the start handler is the base's)
  // Nothing here: the line displays of variants draw the line.
  virtual void ShowFinalEvaluation(HandResultType result, int line) { (void)result, (void)line; }
  using HandInterfaceBehaviour::ShowFinalEvaluation;

  void ClearButtonStates() override;
  void StoreButtonStates() override;
  void RestoreButtonStates() override;
  void HideAllCards() override;
  void Disable() override;
  void Enable() override;
  void SetCurrentBet(int line, int bet) override;
  using HandInterfaceBehaviour::SetCurrentBet;

 protected:
  void Awake() override;

 private:
  template <class F>
  void ForEachDummy(F&& f) {
    for (const Engine::Ref<HandInterfaceBehaviour>& ref : DummyHands) {
      if (HandInterfaceBehaviour* view = ref.Get()) f(*view);
    }
  }
};

}  // namespace Poker
