#pragma once
// VornicWheelEventListener: the next-hand multiplier controller of the multiplier wheel game. It earns table
// multipliers as the base game does, except for the wheel result (which spins instead), and takes the wheel's
// multiplier segments (14x .. 20x) as the spinning hand's next-hand multiplier. Stored under "VornicWheel".
#include <string>

#include "poker/games/vornic/VornicEventListener.h"

namespace Poker::VornicWheel {

class VornicWheelEventListener : public Vornic::VornicEventListener {
 public:
  static constexpr int kLowestWheelMultiplier = 14;
  static constexpr int kHighestWheelMultiplier = 20;

  std::string SaveKey() const override { return "VornicWheel"; }
  void onDealIntercepted() override;
  bool ResultCanActivateMultiplier(HandResultType result) override;
  // The wheel's multipliers are this game's too: a stored 14 .. 20 is restored.
  bool CanAwardMultiplier(int multiplier) override;
  using Vornic::VornicEventListener::displayNextHandMultipliers;

  void OnVornicWheelMultiplierWin(int award);
  // Position index waits for value at the next deal, shown as a table multiplier is.
  void displayNextHandMultipliers(int index, int value);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Wire(bool add);
};

}  // namespace Poker::VornicWheel
