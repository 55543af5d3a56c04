#pragma once
// Morvane_WinIndicatorController: the win list beside the many small hands. Hand 0's result shows in its single
// indicator; each pay category reached by a played hand opens one line (a double indicator) in the order the
// categories first occur while the hands are drawn one after another, and later hands of that category raise its
// count. The amount on a line is the pay of one hand at hand 0's bet. Lines stack down a column by their own
// heights, at most three to a column and never past its room: the first ones stand in the left column, the later
// ones in the right column's pages; once the right column has a second page it turns every two seconds. A name too
// wide for its field on one line ("4 2S, 3S, 4S W/Ace,2,3,4", "Royal Flush No Deuces") is set on two lines of a
// taller line, so a column of tall lines holds fewer of them.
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
  // The columns' x; the first line's top below the list's origin, the height a column's lines may fill from there
  // (the lowest line ends above the bottom bar) and the gap between two lines.
  static constexpr float kLeftX = -222, kRightX = 418;
  static constexpr float kColumnTop = -69.5f, kColumnRoom = 114, kLineGap = 4;
  static constexpr int kLinesPerColumn = 3;
  // A line: its plate, the count's field at its left, the name's field (its centre above the plate's) right of the
  // count's and the pay's centre below it. A name set on two lines makes the plate, and its field, kSecondLine
  // taller, the pay moving down with the plate's edge. The count's field holds two digits; three (a hundred hands
  // of one category, the line's only one then) shrink to fit it.
  static constexpr float kLineWidth = 134, kLineHeight = 31;
  static constexpr float kCountX = -53, kCountWidth = 24;
  static constexpr float kNameX = 15, kNameY = 7, kNameWidth = 100, kNameHeight = 16, kWinY = -8;
  static constexpr float kSecondLine = 13, kTwoLineSpacing = 0.86f;

  // ---- set in the scene
  // The two columns' x (the built places flank hand 0; a table in the hub's frame moves them right of it).
  float leftX = kLeftX, rightX = kRightX;
  float columnTop = kColumnTop, columnRoom = kColumnRoom;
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
  struct LineSpot {
    int page = 0;     // the left column's lines are page 0; the right column's pages count from 1
    float top = 0;    // below the column's top
    float height = 0;
  };
  std::vector<LineSpot> Spots;  // the open lines' places, in opening order

  // ---- virtual operations, in slot order (the enable and disable steps are the component's)
  virtual void OnPaytableSet(::Poker::Paytable* p) { paytable = p; }
  virtual void DealEvaluationReceived(::Poker::HandResultType result);
  virtual void EvaluationsBegin(bool ignored);
  virtual void EvaluationReceived(::Poker::HandResultType result);
  virtual void ShowHandZeroWinIndicator(::Poker::HandResultType result, int amount);
  virtual int MapResultToIndex(::Poker::HandResultType result) { return GetIndicatorIndex(result); }
  virtual void CreateWinIndicator(::Poker::HandResultType result, int winnings);
  virtual void SetPage(int page);
  // The steps of CreateWinIndicator a panel with other lines, places and pages replaces: how a line just shown is
  // fitted (its labels to their places in the list's line, its name by FitName; a panel that builds lines of its
  // own size keeps them as built), where line n (from 0) of the round stands, what follows a line's opening
  // (IndicatorsDisplayed already counts it), and what follows each hand counted on a line.
  virtual void FitLine(Morvane_DoubleWinIndicator& line);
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
  // The line's name (as Show wrote it) on one line in its field or, too wide for it, on two lines balanced at a
  // space in a taller line; the plate and the pay follow.
  static void FitName(Morvane_DoubleWinIndicator& line);
  // The pages of the open lines (the last line's page).
  int Pages() const { return Spots.empty() ? 0 : Spots.back().page; }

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
  // Where a line `height` tall opens after the open lines (first on `firstPage`): below the last one while its
  // column holds fewer than three and has room, else at the top of the next page. Remembered in Spots.
  const LineSpot& NextSpot(float height, int firstPage);
  // The centre y of a line at `spot`.
  float CentreY(const LineSpot& spot) const { return columnTop - spot.top - spot.height / 2; }

 private:
  void Listen(bool add);
  // The list as it was last hidden whole: the shows counted then and the indicators it held.
  bool UnchangedSinceHidden() const;
  uint64_t hiddenAtShows_ = 0;
  std::vector<Engine::ObjectId> hiddenIndicators_;
};

}  // namespace Games::Poker::Morvane
