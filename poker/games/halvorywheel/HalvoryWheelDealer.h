#pragma once
// HalvoryWheelDealer: the dealing system of the HalvoryWheel game. At every deal start it clears the last round's
// feature, and with the bonus bet on hand 0 draws the feature's outcome and loads it onto the bonus card; the
// deal then stops right after the card the bonus card stands over (timed and instant deal alike) until the
// card's reveal calls back. A multiplier goes onto every hand at once; a wheel is marked due and the game-state
// controller runs it at collect winnings, after which the dealer rolls the prize up on the big-win display.
//
// The instant deal is the engine's: it stops after the card through StopDealAfter like the timed one, and a
// routine of the dealer calls it again, from the next card, once the reveal has let the deal go.
#include <cstdint>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "poker/core/dealing/DealingSystem.h"

namespace Poker::HalvoryWheel {

class HalvoryWheelHand;

class HalvoryWheelDealer : public DealingSystem {
 public:
  // ---- state
  bool BonusDealPause = false;
  bool AwaitingWheelSpin = false;
  int32_t NextMultiplier = 1;  // kept until the side categories have taken it

  // The scene's dealing system when it is this kind, else nullptr.
  static HalvoryWheelDealer* _instance();

  void BeginDealing() override;
  void UpdateDeal() override;
  void SetStateCollectWinnings() override;
  void OnPaytableSet(Paytable* paytable) override;
  void SetHandMultiplier(int multiplier) override;
  using DealingSystem::SetHandMultiplier;
  bool StopDealAfter(int slot) override;

  void HalvoryMultiplierAwarded(int32_t multiplier);
  void HalvoryWheelAwarded();
  void ContinueDeal() { BonusDealPause = false; }
  void DealComplete();
  void ResetMultipliers();
  HalvoryWheelHand* GetHalvoryHand(int index) const;
  void OnWheelSpinComplete();

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  void CheckForMultiplier();
  Engine::Routine ResumeInstantDealAfterReveal();
  Engine::EventHandle spinComplete_;
};

}  // namespace Poker::HalvoryWheel
