#pragma once
// Morvane_WinIndicatorController: the win list beside the many small hands. Hand 0's result shows in its single
// indicator; each pay category reached by a played hand opens one line (a double indicator) in the order the
// categories first occur while the hands are drawn one after another, and later hands of that category raise its
// count. The amount on a line is the pay of one hand at hand 0's bet. Lines 0..2 stand in the left column, the
// later ones in the right column, three to a page; from the seventh line on the right column turns its page
// every two seconds.
//
// Slots: every category maps to one of 16 slots (GetIndicatorIndex); the scene gives one single and one double
// indicator per slot, in slot order, and the small hands take their result colour from the slot.
//
// Bus contract (while enabled, app-wide): EvaluationsBegin, FinalEvaluationReceived, DealEvaluationReceived,
// HideWinIndicators (hand index), HideAllWinIndicators; in-game OnPaytableSet.
#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "poker/core/cards/HandResultType.h"
#include "poker/games/morvane/Morvane_DoubleWinIndicator.h"
#include "poker/games/morvane/Morvane_SingleWinIndicator.h"

namespace Poker {
class Paytable;
}

namespace Games::Poker::Morvane {

class Morvane_WinIndicatorController : public Engine::Behaviour {
 public:
  static constexpr int kSlots = 16;
  static constexpr float kPageSeconds = 2;
  // The line places: the left column for the first three lines, the right column for the pages after them.
  static constexpr float kLeftX = -222, kRightX = 418;
  static constexpr float kRowY[3] = {-85, -124, -168};
  static constexpr float kLineWidth = 128, kLineHeight = 31;

  // ---- set in the scene
  // The two columns' x (the built places flank hand 0; a table in the hub's frame moves them right of it).
  float leftX = kLeftX, rightX = kRightX;
  std::vector<Engine::Ref<Morvane_DoubleWinIndicator>> DoubleWinIndicators;  // one per slot
  std::vector<Engine::Ref<Morvane_SingleWinIndicator>> SingleWinIndicators;  // one per slot

  // ---- state
  Engine::Ref<Morvane_SingleWinIndicator> SelectedSingleIndicator;
  float FlipPageTime = 0;
  int32_t PageIndex = 1;
  int32_t IndicatorsDisplayed = 0;
  int32_t ResultIndex = 0;
  std::map<::Poker::HandResultType, Engine::Ref<Morvane_DoubleWinIndicator>> WinIndicatorDictionary;
  std::vector<Engine::Ref<Morvane_DoubleWinIndicator>> WinIndicators;  // the open lines in opening order
  ::Poker::Paytable* paytable = nullptr;

  // ---- virtual operations, in slot order (the enable and disable steps are the component's)
  virtual void OnPaytableSet(::Poker::Paytable* p) { paytable = p; }
  virtual void DealEvaluationReceived(::Poker::HandResultType result);
  virtual void EvaluationsBegin(bool ignored);
  virtual void EvaluationReceived(::Poker::HandResultType result);
  virtual void ShowHandZeroWinIndicator(::Poker::HandResultType result, int amount);
  virtual int MapResultToIndex(::Poker::HandResultType result) { return GetIndicatorIndex(result); }
  virtual void CreateWinIndicator(::Poker::HandResultType result, int winnings);
  virtual void SetPage(int page);
  // The steps of CreateWinIndicator a panel with other places and pages replaces: where line n (from 0) of the
  // round stands, what follows a line's opening (IndicatorsDisplayed already counts it), and what follows each
  // hand counted on a line.
  virtual void PlaceLine(Morvane_DoubleWinIndicator& line, int n);
  virtual void LineOpened();
  virtual void InstanceAdded();

  // ---- plain operations
  void HideAllIndicators(bool ignored);
  void HideIndicator(int hand);
  // The list's hook on every final result; the plain list keeps it.
  ::Poker::HandResultType CheatResults(::Poker::HandResultType result) { return result; }
  Morvane_DoubleWinIndicator* GetDoubleWinIndicator(int slot) const;
  Morvane_SingleWinIndicator* GetSingleWinIndicator(int slot) const;
  static int GetIndicatorIndex(::Poker::HandResultType result);

 protected:
  void Start() override { HideAllIndicators(false); }
  void OnEnable() override { Listen(true); }
  void OnDisable() override { Listen(false); }
  // The page flip.
  void Update() override;
  // The pay of one hand of the category at hand 0's bet, from the announced paytable (the active one before any
  // was announced).
  int OneHandPay(::Poker::HandResultType result) const;
  // Final results past the last hand are refused; true when the result belongs to a hand.
  bool TakeResultIndex(::Poker::HandResultType result);
  static void Place(Morvane_DoubleWinIndicator& line, float x, float y);

 private:
  void Listen(bool add);
  // The list as it was last hidden whole: the shows counted then and the indicators it held.
  bool UnchangedSinceHidden() const;
  uint64_t hiddenAtShows_ = 0;
  std::vector<Engine::ObjectId> hiddenIndicators_;
};

}  // namespace Games::Poker::Morvane
