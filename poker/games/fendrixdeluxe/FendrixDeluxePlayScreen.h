#pragma once
// FendrixDeluxePlayScreen: the deluxe wheel game's play screen. It remembers the main round's win as its roll-up
// announces it (ShowStartWin; 0 in a round whose hands won nothing) and, once the bonus round has paid, rolls the
// bonus onto both meters from there (BonusRollup: the win display from the main win to main win + bonus, the
// credits by the bonus), then releases the round the state hook held. Jam ends that roll-up at once with the full
// amounts.
//
// Deal needs credits for the whole bet with the bonus bet: the engine's total bet leaves the bonus out (each hand
// is paid at its own bet), so without this a deal could take the credits below 0.
#include <cstdint>

#include "engine/core/Routine.h"
#include "poker/core/views/PlayScreenInterfaceBehaviour.h"

namespace Poker::FendrixDeluxe {

class FendrixDeluxePlayScreen : public PlayScreenInterfaceBehaviour {
 public:
  int32_t currentWins = 0;

  static FendrixDeluxePlayScreen* Instance();

  void ShowStartWin(int win) override;
  void Deal() override;
  void BonusRollup(int32_t bonus);
  Engine::Routine ManualRollup(int32_t start, int32_t finish, float duration);
};

}  // namespace Poker::FendrixDeluxe
