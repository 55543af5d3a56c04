#pragma once
// MorvaneWheelSeePaysTable: the wheel game's see-pays window. A window of many coin columns (14 or more) draws its
// cells at half the size; a paytable of many rows (14 or more) spaces and sizes its rows at 0.75 instead of 0.95.
// The bonus mark shows while the window's bet is above the five coins (the bonus coin).
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "poker/core/views/SeePaysTable.h"

namespace Games::Poker::MorvaneWheel {

class MorvaneWheelSeePaysTable : public ::Poker::SeePaysTable {
 public:
  static constexpr int kMaximumBet = 5;
  static constexpr int kFullSizeColumns = 13;
  static constexpr int kFullSizeRows = 13;

  // ---- set in the scene
  Engine::Ref<Engine::GameObject> bonusItem;

  void SetBonusItemActive(bool active);
  void BetUp() override;
  void BetDown() override;
  void Open(float ignored) override;
  void OnPaytableSet(::Poker::Paytable* paytable) override;

  // The cells' size factor for this many pay columns, the rows' for this many categories.
  static float ColumnScale(int columns) { return columns <= kFullSizeColumns ? 1.0f : 0.5f; }
  static float RowScale(int categories) { return categories <= kFullSizeRows ? 0.95f : 0.75f; }

 protected:
  void Awake() override;
};

}  // namespace Games::Poker::MorvaneWheel
