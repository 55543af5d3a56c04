#pragma once
// The cabinet's betting: a Bet One button that cycles the one hand's stake 1, 2 .. the maximum, 1 .. and never
// deals (reaching the maximum switches the hold-advice light on instead), and a Bet Max button that bets the
// maximum and deals at once.
//
//   SH_SplitBetBettingSystem                 the bet model; Bet Max, the bet queries and the initial bet are the
//                                            hand model's, Bet One is its own.
//   SH_SplitBettingSystemInterfaceBehaviour  the panel of the two buttons; either may be absent from a scene.
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "poker/core/BasicBetHandBettingSystem.h"
#include "poker/core/BettingSystemInterfaceBehaviour.h"

namespace Poker::Ostrel {

class SH_SplitBetBettingSystem : public BasicBetHandBettingSystem {
 public:
  // The cabinet bets hand by hand like the split models, which the panel and the pays table test for.
  BetSystemType GetBetSystemType() override { return BetSystemType::SplitBet; }
  bool IsBetSplit() override { return true; }
  // Bonus coins go on hand by hand (the split models' default) rather than on all hands at once.
  bool BonusBetCanBeAppliedSeparately = true;

  void BetOneButtonAnnounced(Engine::Button* button) override;
  // The hand model's Bet Max, then the bet numbers, so the pays table marks the maximum's column.
  void BetMax() override;

  // ---- own virtual operations, in slot order
  virtual void BetOneClicked();
  virtual void BetOne();
  virtual void PlayAudioBasedOnBet();

  // Every bet and bonus bet cleared, no bonus, no cards shown.
  void ZeroBet();
  int LastHand() const { return Bets.empty() ? 0 : static_cast<int>(Bets.size()) - 1; }
  int BetOf(int hand) const;
  int BonusOf(int hand) const;

 private:
  void Store(int hand, int bet, int bonus);
};

class SH_SplitBettingSystemInterfaceBehaviour : public BettingSystemInterfaceBehaviour {
 public:
  Engine::Ref<Engine::Button> betOneButton;  // set in the scene; may be absent
  Engine::Ref<Engine::Button> betMaxButton;
  bool BetOneButtonState = false;
  bool BetMaxButtonState = false;

  void ConnectBetButtons() override;
  bool TestBetButtons() override;
  void DisableAllControls() override;
  void StoreAllControls() override;
  void RestoreAllControls() override;
  void ActivateAllBetButtons(float ignored) override;
  void DeactivateAllBetButtons(float ignored) override;
};

}  // namespace Poker::Ostrel
