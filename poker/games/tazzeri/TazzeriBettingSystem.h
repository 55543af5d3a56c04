#pragma once
// The Tazzeri game's bet model, its panel and its voice clips.
//
// TazzeriBettingSystem: a base bet and a bonus bet per hand. Bet One fills the hands one credit at a time (hand 0
// at 1, hand 1 joins, hand 2 joins, then all three step together to the maximum); the next press puts the bonus
// on every hand and deals. Bet All Hands steps every hand at once, Bet Max bets the maximum and the bonus on every
// hand and deals. The bonus switches the multipliers on (BonusBetChanges). Every press first closes the last
// round's multipliers and hides the game-over message; outside waiting-for-deal it does nothing else.
//
// TazzeriBettingSystemInterface: the panel of the three buttons; its credit check cuts a bet the credits no longer
// cover back to one credit on hand 0 and keeps Deal off at 0 credits.
// TazzeriAudioManager: the voice clips that count the bet up.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/audio/AudioManagerBehaviour.h"
#include "poker/core/bets/BetButtonPanels.h"
#include "poker/core/bets/BettingSystem.h"

namespace Poker::Tazzeri {

class TazzeriListener;

class TazzeriBettingSystem : public BettingSystem {
 public:
  Engine::Ref<Engine::Button> betOneButton, betAllHandsButton, betMaxButton;
  std::vector<int> Bets;
  std::vector<int> BonusBets;
  Engine::Ref<TazzeriListener> listener;

  BetSystemType GetBetSystemType() override { return BetSystemType::Hands_Bet; }
  void CreateInstance() override;
  void SetNumberOfHandsAvailable(int count) override;
  int GetCurrentBet(int hand) override;
  int GetCurrentBetIncludingBonus(int hand) override;
  using BettingSystem::GetCurrentBet;
  using BettingSystem::GetCurrentBetIncludingBonus;
  void SetInitialBet() override;
  int GetVirtualHands() override { return CountBetHands(); }
  int GetHandsBet() override { return CountBetHands(); }
  void AnnounceHandsBet(float ignored) override;
  void BetAllHandsButtonAnnounced(Engine::Button* button) override;
  void BetOneButtonAnnounced(Engine::Button* button) override;
  void BetMaxButtonAnnounced(Engine::Button* button) override;

  // ---- own virtual operations, in slot order
  virtual void BetOneClicked();
  virtual void BetAllHandsClicked();
  virtual void BetMaxClicked();
  virtual void ZeroBet();
  virtual void BetOne();
  virtual void BetMax();
  virtual void BetAllHands();
  Engine::Routine PlayLowBetSounds(int index);

 private:
  int LastHand() const { return static_cast<int>(Bets.size()) - 1; }
  int LastBet() const { return Bets.empty() ? 0 : Bets.back(); }
  bool LastAtMaximum() const { return !Bets.empty() && Bets.back() >= MaximumBetPerHand; }
  int CountBetHands() const;
  // Every press opens so: the last multipliers closed and the game-over message hidden.
  void OpenAnyPress(bool clearGameOverFlag);
};

class TazzeriBettingSystemInterface : public NoSplitBettingSystemInterfaceBehaviour {
 public:
  bool TestBetButtons() override;
  void ActivateAllBetButtons(float ignored) override;
};

class TazzeriAudioManager : public Common::Core::Audio::AudioManagerBehaviour {
 public:
  std::vector<Engine::AudioClip> LowBetSounds, HighBetSounds;

  static void PlayLowBetSound(int i);
  static void PlayHighBetSound(int i);
};

}  // namespace Poker::Tazzeri
