#pragma once
// NoxabelBetSystem: the face-card game's bet model, a split bet with two bonus levels above the maximum base
// bet. Every hand at the maximum first takes BonusBetPerHand (the first level), then secondBonusBet (the second);
// all hands carry the same bonus. The scene's values 5, 1 and 5 make the stakes 6 and 10 the face-card pays are
// made for.
//
// Bet One ladder on n hands: hand 0 at 1; hands 1 .. n - 1 join at 1 one at a time; all hands 2, 3, 4, 5; the
// first level; the second level; back to hand 0 at 1 (betIndex 0 .. n + 5, which picks the bet clip). Bet All
// Hands steps every hand together the same way and from the second level also returns to hand 0 at 1. Bet Max
// places the second level on every hand and deals.
//
// A raise needs the credits it costs: a step the credits do not cover places nothing. (The next level's cost is
// its own bonus increase on every hand, so the second level is never placed on credits that cover only the first.)
#include "poker/core/bets/SplitBetBettingSystem.h"

namespace Poker::Ombrisk {
class OmbriskAudioManager;
}

namespace Poker::Noxabel {

class NoxabelBetSystem : public InitialSplitBetBettingSystem {
 public:
  int secondBonusBet = 5;
  int betIndex = -1;  // the ladder's step, for the bet clip; -1 after ZeroBet
  Ombrisk::OmbriskAudioManager* audioManager = nullptr;

  static NoxabelBetSystem* GetInstance();

  void SetInitialBet() override;
  bool IsBonusBetActive(int hand) override;
  using BettingSystem::IsBonusBetActive;
  void OnStart() override;
  void BetOneClicked() override;
  void BetAllHandsClicked() override;
  void ZeroBet() override;
  void BetOne() override;
  void BetAllHands() override;
  void BetMax() override;
  // Its Bet Max places the second bonus level's coins, not the first's.
  int BetMaxCost() const override;

  // Hand 0 carries the second level.
  bool IsSecondBonusBetActive();
  // The bet-max state, which the play screen shows.
  void SetHasBetMax(bool value);
  // 0 without a bonus, 1 at the first level, 2 at the second.
  int BonusLevel() const;

 private:
  // Every hand one level up; each hand is told its bet.
  void RaiseBonusLevel();
  // The credits the next bonus level costs on every bet hand.
  int NextLevelCost() const;
  void BetUpSound();
};

}  // namespace Poker::Noxabel
