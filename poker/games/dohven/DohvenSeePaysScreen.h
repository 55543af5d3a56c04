#pragma once
// DohvenSeePaysScreen: the see-pays window whose bet also climbs through the two multiplier coins: Bet Up past the
// maximum bet per hand adds coins, Bet Down takes them off first. The labels show the bet, the coins and their
// total; the pay columns are the engine's (the coins buy the multipliers, not other pays).
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "poker/core/views/SeePaysTable.h"

namespace Games::Poker::Halvory {
class HalvoryHandBettingSystem;
}

namespace Games::Poker::Dohven {

class DohvenSeePaysScreen : public ::Poker::SeePaysTable {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::Text> TotalBetLabel;
  Engine::Ref<Engine::Text> BonusBetLabel;

  int32_t Bonus = 0;  // the multiplier coins shown
  Games::Poker::Halvory::HalvoryHandBettingSystem* HalvoryBetting = nullptr;

  void BetUp() override;
  void BetDown() override;
  void ShowBet() override;
  void Open(float ignored) override;

 protected:
  void Awake() override;
  void Start() override;

 private:
  int MaximumBet() const;
  int MultiplyMax() const;
};

}  // namespace Games::Poker::Dohven
