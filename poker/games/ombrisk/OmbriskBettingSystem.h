#pragma once
// OmbriskBettingSystem: the colour game's bet model. Every hand carries a base bet (0, or 1 .. MaximumBetPerHand)
// and a bonus bet (0, or BonusBetPerHand) that is only ever placed on a hand at the maximum. Placing the bonus is
// this game's bet max: it switches on the colour categories, the play screen's bonus display and the bonus guides'
// values (isCurrentlyBetMax).
//
// Bet One ladder on one hand (5 + 5): 1, 2, 3, 4, 5, 5 + bonus, 1. On n hands: hand 0 at 1, the other hands join
// at 1 one at a time, then all step together up to the maximum, then the bonus on every hand, then back to 1.
// Bet All Hands steps every hand together; at the maximum it adds the bonus, with the bonus it returns to 1.
// Bet Max puts maximum + bonus on every hand and deals; short of credits it places nothing, does not deal and
// leaves the bet-max state as it was (its sound still plays): the state never claims a bonus that was not bought.
//
// Every action tells the changed hands their bet through the dealing system and ends with UpdateBetPreviews.
// Presses outside waiting-for-deal are ignored. The play screen hears the bet-max state through SetBonusActive.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "poker/core/bets/BettingSystem.h"

namespace Poker::Ombrisk {

class OmbriskAudioManager;

class OmbriskBettingSystem : public BettingSystem {
 public:
  Engine::Ref<Engine::Button> betAllHandsButton;
  Engine::Ref<Engine::Button> betMaxButton;
  Engine::Ref<Engine::Button> betOneButton;
  std::vector<int> Bets;
  std::vector<int> BonusBets;
  int betIndex = -1;  // the step of the ladder, which picks the bet-up clip; -1 after ZeroBet
  bool isCurrentlyBetMax = false;

  // The scene's bet model when it is this game's; nullptr otherwise.
  static OmbriskBettingSystem* GetInstance();

  // ---- overrides of BettingSystem
  BetSystemType GetBetSystemType() override { return BetSystemType::SplitBet; }
  void CreateInstance() override;
  void SetNumberOfHandsAvailable(int count) override;
  int GetCurrentBet(int hand) override;
  int GetCurrentBetIncludingBonus(int hand) override;
  int GetCurrentBetWithoutBonus(int hand) override { return At(Bets, hand); }
  using BettingSystem::GetCurrentBet;
  using BettingSystem::GetCurrentBetIncludingBonus;
  void SetInitialBet() override;
  int GetVirtualHands() override { return CountBetHands(); }
  int GetHandsBet() override { return CountBetHands(); }
  void AnnounceHandsBet(float ignored) override;
  void OnStart() override;
  void BetAllHandsButtonAnnounced(Engine::Button* button) override;
  void BetMaxButtonAnnounced(Engine::Button* button) override;
  void BetOneButtonAnnounced(Engine::Button* button) override;

  // ---- own virtual operations, in slot order
  virtual void BetOneClicked();
  virtual void BetAllHandsClicked();
  virtual void BetMaxClicked();
  virtual void ZeroBet();
  virtual void BetOne();
  virtual void BetMax();
  virtual void BetAllHands();

  // Stores the bet-max state and tells the play screen when it changes.
  void SetHasBetMax(bool value);
  bool IsBonusActive() const { return isCurrentlyBetMax; }

 protected:
  int LastHand() const { return static_cast<int>(Bets.size()) - 1; }
  int LastBet() const { return At(Bets, LastHand()); }
  int LastBonus() const { return At(BonusBets, LastHand()); }
  int CountBetHands() const;
  void SetBet(int hand, int bet);
  // The bonus on every hand at the maximum, the bet-max state and sound, BonusBetChanges (true).
  void BonusStep();
  void BetUpSound();

 private:
  OmbriskAudioManager* audioManager = nullptr;
};

}  // namespace Poker::Ombrisk
