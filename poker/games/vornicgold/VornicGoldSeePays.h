#pragma once
// VornicGoldSeePays: the gold game's pays window: the next-hand multiplier window whose extra column lists, for
// every pay category, the rungs of its ladder in the data set in force ("1X, 2X, 4X"; "1X" without a ladder). The
// round controller hands it each paytable set (SetPaytable), after the ladders are set up, and it rebuilds its
// names, pays and ladder texts then; the window's own paytable message does nothing. Double double bonus, triple
// double bonus and deuces wild bonus take the smaller font and row.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "poker/games/vornic/VornicSeePays.h"

namespace Poker::VornicGold {

class VornicGoldSeePays : public Vornic::VornicSeePays {
 public:
  static constexpr int kExtraDots = 20;

  // ---- state
  Engine::Ref<Paytable> paytable;
  std::vector<Engine::Ref<Engine::Text>> createdBonusNames;

  static VornicGoldSeePays* Instance();

  void ShowBet() override;
  void OnPaytableSet(Paytable* ignored) override { (void)ignored; }
  void SetPaytable(Paytable* shown);
  void DelayedOnPaytableSet();
  void RemoveExistingBonusNames();
  std::string GetMultTextFor(GameType gameType, int hands, HandResultType result) override;

 protected:
  void Awake() override;
  void OnDestroy() override;
  bool CompactRowsFor(GameType type) const override;
};

}  // namespace Poker::VornicGold
