#pragma once
// Luvenor_SeePays: the mini-hands game's pays window. Its bet runs from 1 to 8: bets 1 to 5 are the hands' coin
// columns, 6, 7 and 8 the bonus levels, labelled by their price ("Bet 5 + 10") with the minis' own pays lit in a
// column of their own beside the fifth coin. It opens on the bet the player has placed, the level's price counted
// in fives (a bet of nothing opens on bet 1).
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "poker/core/views/SeePaysTable.h"

namespace Poker::Luvenor {

class Luvenor_SeePays : public SeePaysTable {
 public:
  static constexpr int kTopBet = 8;
  static constexpr int kCoins = 5;

  // ---- set in the scene
  Engine::Ref<Engine::Text> bonusColumnText;  // the template of a bonus category's name
  Engine::Ref<Engine::Text> bonusPayText;     // the template of its pay
  Engine::Ref<Engine::GameObject> bonusColumnHighlight;
  // ---- state
  Engine::Ref<Paytable> bonusPaytable;  // the dealing system's bonus paytable
  std::vector<Engine::Ref<Engine::Text>> bonusTextList;

  void BetUp() override;
  void BetDown() override;
  void ShowBet() override;
  void Open(float ignored) override;
  void OnPaytableSet(Paytable* paytable) override;

 protected:
  void Awake() override;

 private:
  void ShowHighlight(bool shown);
  void RebuildBonusColumn();
};

}  // namespace Poker::Luvenor
