#pragma once
// JundrelSplitBettingSystem: the bonus-hands game's split bet (Bet One, Bet All Hands, Bet Max), in which every
// base hand has its own bet and bonus bet. The bonus is eligible (JundrelBonusListener) from the moment every
// hand carries the maximum and its bonus bet until the bet is cleared. While the bonus hands draw, every bet
// question is answered with hand 0's bet, so each bonus hand pays at hand 0's stake.
//
// Bet One from a new round fills the hands one coin at a time until each has one, then raises all hands together
// to the maximum, then adds the bonus to every hand, and the next press starts again at 1 on hand 0. Bet All
// Hands raises every hand together, then adds the bonus, then starts again. Bet Max bets everything and deals.
//
// JundrelBettingSystemInterface: the three buttons, kept inactive while the last round's answer is awaited.
#include "poker/core/bets/BetButtonPanels.h"
#include "poker/core/bets/SplitBetBettingSystem.h"

namespace Poker::Jundrel {

class JundrelAudioManager;
class JundrelDealingSystem;
class JundrelPlayScreen;

class JundrelSplitBettingSystem : public SplitBetBettingSystem {
 public:
  bool BonusActive = false;
  int betIndex = -1;
  Engine::Ref<JundrelPlayScreen> playScreenInterface;
  Engine::Ref<JundrelDealingSystem> dealingSystem;
  Engine::Ref<JundrelAudioManager> audioManager;

  static JundrelSplitBettingSystem* Instance();
  JundrelDealingSystem* GetJundrelDealingSystem();

  int GetCurrentBet(int hand) override;
  int GetCurrentBetIncludingBonus(int hand) override;
  int GetCurrentBetWithoutBonus(int hand) override;
  using SplitBetBettingSystem::GetCurrentBet;
  using SplitBetBettingSystem::GetCurrentBetIncludingBonus;
  void SetInitialBet() override;
  int GetCurrentDealBet(int hand) override;
  void OnStart() override;
  int GetDealHandsBet() override;
  void OnAutoDeal(float ignored) override;
  void BetOneClicked() override;
  void BetAllHandsClicked() override;
  void BetMaxClicked() override;
  void ZeroBet() override;
  void BetOne() override;
  void BetAllHands() override;
  void PlaySoundForBet(int totalBet) override;

  void ActivateBonusRound(bool ignored);
  void DeactivateBonusRound();
  void ResetBets(bool allHands);

 private:
  // The hand whose bet answers for `hand`: hand 0 while the bonus hands draw.
  int Answering(int hand);
  void PlayBetSound();
};

class JundrelBettingSystemInterface : public SplitBettingSystemInterfaceBehaviour {
 public:
  static JundrelBettingSystemInterface* GetInstance();
  void ActivateAllBetButtons(float ignored) override;
  void DisableBetButtons() { DeactivateAllBetButtons(0); }
  void RestoreBetButtons() { ActivateAllBetButtons(0); }

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace Poker::Jundrel
