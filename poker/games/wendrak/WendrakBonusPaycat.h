#pragma once
// WendrakBonusPaycat: one bonus pay row of the deck-stacking game (five aces, the baby royals, the fives of a
// kind, five deuces), a face-card game's bonus panel priced the deck-stacking way. It reads "Bet Up" while the
// bonus bet is off or its pay at the row's stake is below one credit, else that pay from the active paytable's
// bonus values. A row that shows more than the bonus pay (bonusWinOnly false) is priced at hand 0's bet and
// follows every bet preview. The scene's panel manager (NoxabelBonusCatsInterface) marks won rows and makes them
// blink until the next deal or draw.
#include "engine/core/Color.h"
#include "poker/games/noxabel/NoxabelBonusCats.h"

namespace Poker::Wendrak {

class WendrakBonusPaycat : public Noxabel::NoxabelBonusCat {
 public:
  static constexpr int kBonusOnlyStake = 5;
  static constexpr int kFullStake = 7;

  // ---- set in the scene
  bool bonusWinOnly = true;
  Engine::Color textColor = Engine::Color(0, 0, 0, 1);

  // 5 for a bonus-only row; else 7 with the bonus bet on, hand 0's bet without it.
  int CurrentBet() const override;
  void SetValue() override;

 protected:
  void Listen(bool add) override;
};

}  // namespace Poker::Wendrak
