#pragma once
// Morvane_PaytableWinIndicatorController: a many-hand win list built from the active paytable instead of fixed
// slots: one hand-0 indicator and one list line per pay category, in paytable order, each in its category's
// colour (a long category name, or one too wide for the small line, takes the big line). The amounts include the
// hand's multiplier. Lines stack down a page's columns by their own heights, MaxSideCatsPerPage to a page (shared
// evenly by its columns) and never past a column's room: a line that would run past it opens the next column, or
// the next page, so every win reads whole however many tall lines a round opens. With more than one page the
// pages alternate every two seconds once results stop arriving. A variant names its colours and may give a page
// more columns (Columns, ColumnX).
//
// A result outside the active paytable's standard list opens nothing.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "poker/core/paytables/PaytableValue.h"
#include "poker/games/morvane/Morvane_WinIndicatorController.h"

namespace Games::Poker::Morvane {

class Morvane_PaytableWinIndicatorController : public Morvane_WinIndicatorController {
 public:
  static constexpr size_t kBigNameLength = 12;

  // ---- set in the scene
  Engine::Prefab BigSideIndicatorPrefab;    // its root carries a Morvane_DoubleWinIndicator
  Engine::Prefab SmallSideIndicatorPrefab;  // likewise
  Engine::Prefab HandIndicatorPrefab;       // its root carries a Morvane_SingleWinIndicator
  Engine::Ref<Engine::GameObject> SideIndicatorsParent;
  Engine::Ref<Engine::GameObject> HandIndicatorParent;
  int32_t MaxSideCatsPerPage = 3;
  float SideCatPadding = 3;
  // The height a column may fill from its top, in the list's own pixels (0: as many lines as the count allows).
  float ColumnRoom = 0;

  // ---- state
  int32_t CurrentPage = 0;
  std::map<::Poker::HandResultType, int32_t> PayCatIndexMap;
  struct LinePlace {
    int page = 1;  // from 1
    int column = 0;
    float top = 0;  // below the column's top, in the list's own pixels
  };
  std::vector<LinePlace> LinePlaces;  // the open lines' places, in opening order

  static bool IsBigPayCat(const ::Poker::PaytableValue& value);
  // A colour map's "#rrggbb" as a colour; false for any other text.
  static bool ParseHtmlColour(const std::string& text, Engine::Color& colour);
  // The colour of `result` in `map`; opaque white, with `missing` and the category's name logged as an error,
  // for a category without a colour.
  static Engine::Color ColourFrom(const std::map<::Poker::HandResultType, std::string>& map,
                                  ::Poker::HandResultType result, const char* missing);

  void OnPaytableSet(::Poker::Paytable* p) override;
  void DealEvaluationReceived(::Poker::HandResultType result) override;
  void EvaluationReceived(::Poker::HandResultType result) override;
  void ShowHandZeroWinIndicator(::Poker::HandResultType result, int amount) override;
  void CreateWinIndicator(::Poker::HandResultType result, int winnings) override;
  void SetPage(int page) override;

  void BuildWinIndicators(::Poker::Paytable* p);
  void DestroyWinIndicators();

 protected:
  void Update() override;
  // The colour of a category's indicators.
  virtual Engine::Color CategoryColour(::Poker::HandResultType result) const = 0;
  // The index of the category in the paytable's standard list; -1 outside it.
  int IndexOf(::Poker::HandResultType result) const;
  // The pay of one hand of the category at hand 0's bet times hand `hand`'s multiplier.
  int MultipliedPay(::Poker::HandResultType result, int hand) const;
  // The line of a category not yet open this round; nullptr outside the standard list.
  Morvane_DoubleWinIndicator* LineToOpen(::Poker::HandResultType result) const;
  // The opened line shown and counted; a line that starts a page turns to its page.
  void Opened(::Poker::HandResultType result, Morvane_DoubleWinIndicator& line, int winnings);
  // Where a line that opens goes (before it is counted): below the last open line in its column while the
  // column's count and room allow, else at the top of the next column or page.
  void PlaceOpenedLine(Morvane_DoubleWinIndicator& line);
  // The columns of a page and the x of each (in the list's own pixels).
  virtual int Columns() const { return 1; }
  virtual float ColumnX(int /*column*/) const { return 0; }
  int LinesPerPage() const { return MaxSideCatsPerPage > 0 ? MaxSideCatsPerPage : 1; }
  int LinesPerColumn() const;
  int Pages() const { return LinePlaces.empty() ? 0 : LinePlaces.back().page; }
};

}  // namespace Games::Poker::Morvane
