#pragma once
// The split bet models (SplitBet): every hand carries its own bet, raised one credit at a time with Bet One, on
// every hand with Bet All Hands or to the maximum with Bet Max; above the maximum each hand can take the bonus
// bet, hand by hand or for all hands at once. A full bet deals by itself (AutomaticallyDeal).
//
//   SplitBetBettingSystem          the base of the family and of most variants' bet models.
//   InitialSplitBetBettingSystem   Bet One fills the empty hands first; the automatic deal, the bet-max sound and
//                                  what a press on a full bet restarts with are scene flags.
//   SingleHandBettingSystem        one hand; Bet One cycles 1 .. maximum, maximum + bonus, 1 and never deals.
//   BonusHandsBetAtMaximum<Base>   for a table with bonus hands beyond its base hands (DelvoniHigh, Ruddeval).
//
// Invariant: the hands with a bet form a prefix (hands 0 .. k - 1): every raise goes to the first hand with the
// lowest bet or to all hands. The round's first bet press (AnyBetButtonPressed clear) throws the previous round's
// bet away with ZeroBet. Every handler outside waiting-for-deal only broadcasts UpdateBetNumbers.
#include <vector>

#include "poker/core/bets/BettingSystem.h"

namespace Poker {

class SplitBetBettingSystem : public BettingSystem {
 public:
  std::vector<int> Bets;       // each hand's ordinary bet, 0 .. MaximumBetPerHand
  std::vector<int> BonusBets;  // each hand's bonus bet, 0 or BonusBetPerHand
  Engine::Ref<Engine::Button> betOneButton;
  Engine::Ref<Engine::Button> betAllHandButton;
  Engine::Ref<Engine::Button> betMaxButton;
  bool BonusBetCanBeAppliedSeparately = true;  // Bet One adds the bonus one hand at a time

  BetSystemType GetBetSystemType() override { return BetSystemType::SplitBet; }
  void CreateInstance() override;
  void SetNumberOfHandsAvailable(int count) override;
  // Bets plus BonusBets unless IgnoreBonusInPayTables; 0 for a hand the model does not have.
  int GetCurrentBet(int hand) override;
  int GetCurrentBetIncludingBonus(int hand) override;
  int GetCurrentBetWithoutBonus(int hand) override;
  using BettingSystem::GetCurrentBet;
  using BettingSystem::GetCurrentBetIncludingBonus;
  int GetBonusBet(int hand) const;
  // Hand 0 bets 1 and the pressed flag is set.
  void SetInitialBet() override;
  int GetVirtualHands() override { return CountBetHands(); }
  int GetHandsBet() override { return CountBetHands(); }
  // 1 + the hands 1 .. n - 1 that bet anything.
  void AnnounceHandsBet(float ignored) override;
  void BetOneButtonAnnounced(Engine::Button* button) override;
  void BetAllHandsButtonAnnounced(Engine::Button* button) override;
  void BetMaxButtonAnnounced(Engine::Button* button) override;

  // ---- own virtual operations, in slot order (the enable and disable handlers are the base's)
  virtual void BetOneClicked();
  virtual void BetAllHandsClicked();
  // A click; variants play a sound per bet level.
  virtual void PlaySoundForBet(int totalBet);
  virtual void BetMaxClicked();
  virtual void ZeroBet();
  virtual void BetOne();
  virtual void BetAllHands();
  virtual void BetMax();
  // Every hand at the maximum and each bonus slot filled (a table with one bonus coin keeps one slot).
  int BetMaxCost() const override;

 protected:
  int LastHand() const { return static_cast<int>(Bets.size()) - 1; }
  // SetInitialBet without the pressed flag: hand 0 bets 1, shown, and the previews updated.
  void ShowInitialBet();
  int BetAt(int hand) const { return At(Bets, hand); }
  int BonusAt(int hand) const { return At(BonusBets, hand); }
  bool LastAtMaximum() const;
  // The last hand's bet cannot grow any more: it carries its bonus, or sits at the maximum of a game without one.
  bool LastCarriesBonus() const;
  // Every hand at the maximum and, with a bonus bet, carrying it.
  bool IsFull() const;
  int CountBetHands() const;
  // The first hand with the lowest bet (a strictly lower bet replaces), -1 without hands.
  int FirstLowestHand() const;
  // The next Bet One step after the first press: its cost and whether it is Bet All Hands (the bonus on every
  // hand at once) rather than Bet One.
  struct Step {
    int cost = 1;
    bool allHands = false;
  };
  Step NextBetOneStep() const;
  void GiveBonus(int hand, bool tellWithBonus);
  // Bet One's two steps: a credit on the first hand with the lowest bet while that bet is below the maximum, and
  // the bonus on the first hand without one (logged). Each returns the hand it changed, -1 for none.
  int RaiseLowestHand();
  int GiveNextBonus(bool tellWithBonus);
  // Every hand to the maximum and, with a bonus bet, its bonus; each hand is told its bet, with or without it.
  void FillToMaximum(bool tellWithBonus);
  // BetOne's and BetAllHands' steps; a model that never deals by itself takes them without the automatic deal.
  void RaiseOneStep(bool dealWhenFull);
  // Bet One of the models that leave onBetMax and onBetChanged to their caller (Pellisar, Zindrel): a coin on
  // the first lowest hand (logged) as long as it has none, else Bet All Hands takes the press; with the last hand
  // at the maximum the bonus, hand by hand or on every hand at once; the press that completes the bet deals.
  // Returns the hand that took the coin, kBonusStep for a bonus step, -1 when nothing was left to do here (no
  // hands, every bonus given, or Bet All Hands took the press).
  static constexpr int kBonusStep = -2;
  int CoinOrBonusStep();
  void RaiseAllHandsStep(bool dealWhenFull);
  // Bet All Hands below the maximum: hand 0's lone 1 spreads to every hand, a hand below hand 0's bet catches up,
  // or else every hand below the maximum goes up by one.
  void StepAllHands();
  // The round's first press: held marks and winnings hidden, the old bet thrown away; returns the credits held
  // before ZeroBet ran.
  int StartFreshBet();
  static void UpdateBetNumbers();
  static void AutomaticallyDeal();
  static void HideWinnings();
  static void HideAllHeldIndicators();
};

class InitialSplitBetBettingSystem : public SplitBetBettingSystem {
 public:
  bool betOneAutoDeals = true;
  bool betOnePlaysMaxBetSound = false;
  bool betAllHandsBetAllOnReset = false;

  int GetHandsBet() override { return Bets.empty() ? 0 : SplitBetBettingSystem::GetHandsBet(); }
  // Bonus active, onBetMax (true), app-wide BetMax (true), then Deal and EnableStopLight (true).
  void OnAutoDeal(float ignored) override;
  void BetOneClicked() override;
  void BetAllHandsClicked() override;
  void BetMaxClicked() override;
  void BetOne() override;
  void BetAllHands() override;
  void BetMax() override;

  // ---- own virtual operation
  virtual void PlayMaxBetSound();

 private:
  // The end of a step that completed the bet: the automatic deal and the bet-max sound, as the flags say.
  void Completed();
};

class SingleHandBettingSystem : public SplitBetBettingSystem {
 public:
  void BetOneClicked() override;
  void BetOne() override;
  void BetAllHands() override { BetOne(); }
  void BetMax() override;
};

// A hand index past the base hands is a bonus hand, answered as a maximum-bet hand with the bonus bet: that is
// how the bonus hands are paid, whatever the base hands carry.
template <class Base>
class BonusHandsBetAtMaximum : public Base {
 public:
  int GetCurrentBet(int hand) override {
    if (!this->Bets.empty() && IsBonusHand(hand)) return this->MaximumBetPerHand;
    return Base::GetCurrentBet(hand);
  }
  int GetCurrentBetIncludingBonus(int hand) override {
    if (this->Bets.empty()) return 0;
    if (IsBonusHand(hand)) return this->MaximumBetPerHand + this->BonusBetPerHand;
    return Base::GetCurrentBetIncludingBonus(hand);
  }
  using Base::GetCurrentBet;
  using Base::GetCurrentBetIncludingBonus;

 private:
  bool IsBonusHand(int hand) const { return hand >= static_cast<int>(this->Bets.size()); }
};

}  // namespace Poker
