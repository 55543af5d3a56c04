#pragma once
// Halvory100WinIndicatorController: the hundred-hand multiplier game's win list, built from the active paytable:
// one hand-0 indicator and one list line per pay category, in paytable order, each in its category's colour (a
// long category name takes the big line). The amounts include the hand's multiplier. Lines stack down a page by
// their own heights, three to a page; with four or more open lines the pages alternate every two seconds once
// results stop arriving.
//
// A result outside the active paytable's standard list opens nothing.
#include <cstdint>
#include <map>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "poker/core/paytables/PaytableValue.h"
#include "poker/games/morvane/Morvane_WinIndicatorController.h"

namespace Games::Poker::MorvaneHalvory {

class Halvory100WinIndicatorController : public Games::Poker::Morvane::Morvane_WinIndicatorController {
 public:
  static constexpr int kLinesPerPage = 3;
  static constexpr size_t kBigNameLength = 12;

  // ---- set in the scene
  Engine::Prefab BigSideIndicatorPrefab;    // its root carries a Morvane_DoubleWinIndicator
  Engine::Prefab SmallSideIndicatorPrefab;  // likewise
  Engine::Prefab HandIndicatorPrefab;       // its root carries a Morvane_SingleWinIndicator
  Engine::Ref<Engine::GameObject> SideIndicatorsParent;
  Engine::Ref<Engine::GameObject> HandIndicatorParent;
  int32_t MaxSideCatsPerPage = 3;
  float SideCatPadding = 3;

  // ---- state
  int32_t CurrentPage = 0;
  std::map<::Poker::HandResultType, int32_t> PayCatIndexMap;

  static const std::map<::Poker::HandResultType, std::string>& WinColorMap();
  // The category's colour; opaque white (and an error logged) for one without a colour.
  static Engine::Color GetWinColor(::Poker::HandResultType result);
  static bool IsBigPayCat(const ::Poker::PaytableValue& value);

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

 private:
  // The index of the category in the paytable's standard list; -1 outside it.
  int IndexOf(::Poker::HandResultType result) const;
  // The pay of one hand of the category at hand 0's bet times hand `hand`'s multiplier.
  int MultipliedPay(::Poker::HandResultType result, int hand) const;
};

}  // namespace Games::Poker::MorvaneHalvory
