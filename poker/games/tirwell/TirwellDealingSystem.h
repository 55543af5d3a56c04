#pragma once
// TirwellDealingSystem: the joker game's dealing system.
//   deal     cards one per time step up to the first joker position, then the joker positions at once (new
//            jokers, face down, through the hand's specific deal); with jokers no dealt result shows but a royal.
//   draw     frozen while a cover flips (FreezeDraw) and while a hand's win sound plays, so each hand's win is
//            heard before the next hand draws; the pause does not stop it.
//   royal    a royal made by jokers on the deal waits for the covers, is copied into every hand and paid, the
//            covers flip hand by hand, then the round collects and the total is credited once.
//   collect  the royal-flush sound, the wait for the all-held sound, the total's roll-up or "WIN 0".
//   jam      covers gone, the rest of the draw at once, every hand with a result showing its indicator.
//   packs    at every deal the packs get their cards back and duplicates are purged (the royal mapped on the deal
//            puts cards into hand 0 without taking their twins out of its pack).
// Lifecycle: enabled -> the engine's listeners and JamRollup; disabled -> removed.
#include "engine/core/Routine.h"
#include "poker/core/dealing/DealingSystem.h"

namespace Poker::Tirwell {

class TirwellDealingSystem : public DealingSystem {
 public:
  // ---- state
  bool FreezeDraw = false;
  bool playRoyalFlushSound = false;
  int totalWinnings = 0;

  // ---- overrides
  void BeginDrawing() override;
  void UpdateDeal() override;
  void HandIsUnbeatable(bool bDeleteListeners) override;
  void PlayWinSound(int hand, HandResultType result) override;
  void RoyalFlushDealt(HandResultType result) override;
  void TotalWinnings(float ignored) override;
  void ReplaceAllCardsInAllPacksAndShuffle(float ignored) override;
  void OnDealCard(const DealCardRequest& request) override;

  // ---- own operations
  void HandleMagicRoyalFlush();
  void RoyalRevealComplete();
  void PurgeDuplicateCards();
  void OnJamRollup(bool value);
  void DoFreezeDraw() { FreezeDraw = true; }
  void UnFreeze() { FreezeDraw = false; }
  bool WinSoundIsPlaying() const;

 protected:
  bool HoldsDraw() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::Routine RevealMagicCards();
  Engine::Routine WaitForAllHeldSoundToFinishAndRollup();
  void ListenForJam(bool add);
};

}  // namespace Poker::Tirwell
