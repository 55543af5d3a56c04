#pragma once
// The face-card game's two pays windows.
//
// NoxabelSeePays: the ordinary categories (the face-card rows never take a line) with four scrolling coin columns
// and a column for the second bonus level. The bet shown climbs 1, 2, 3, 4, 5, 6 (the first level), 10 (the
// second); the columns scroll from 1-4 to 2-5 to 3-6 over the first three bets, after which the marker moves
// instead. bonusRedColumn marks the first level, bonusMaxBetRedColumn the second.
//
// NoxabelBonusSeePays: the face-card categories of the bonus list in a fixed order with their pays at the two
// levels; a category the list lacks leaves no gap.
#include <array>
#include <vector>

#include "poker/games/pollandy/PollandyBonusSeePayTable.h"
#include "poker/games/pollandy/PollandySeePaysTable.h"

namespace Poker::Noxabel {

class NoxabelSeePays : public Pollandy::PollandySeePaysTable {
 public:
  static constexpr int kFirstLevel = 6, kSecondLevel = 10;

  // ---- set in the scene
  Engine::Ref<Engine::GameObject> bonusMaxBetRedColumn;

  void BetUp() override;
  void BetDown() override;
  void ShowBet() override;
  void Open(float ignored) override;
  void OnPaytableSet(Paytable* paytable) override;
  void UpdateColumnDisplay() override;

  void ResetRedColumns();
  void SetBonusColumns();
  // The marker of a bet: 0 for 1 to 3, 1 for 4, 2 for 5, 3 for 6, 4 for 10.
  static int MarkerOf(int bet);
  // The first coin column's stake less one: 0 for a bet of 1, 1 for 2, 2 from 3 on.
  static int ColumnOffset(int bet);
};

class NoxabelBonusSeePays : public Pollandy::PollandyBonusSeePayTable {
 public:
  static const std::array<HandResultType, 23> kOrder;

  // ---- set in the scene
  std::vector<Engine::Ref<Engine::Text>> maxBetPayColumns;

  void OnPaytableSet(Paytable* paytable) override;
};

}  // namespace Poker::Noxabel
