/*
 * Catches the jackpot codes before the base view would take 0 or 1 for a credit amount.
 */
#include "poker/games/sulvane/SulvaneHandInterface.h"

#include "poker/games/sulvane/SulvaneDealingSystem.h"

namespace Poker::Sulvane {

void SulvaneHandInterface::replaceSpinText(int32_t amount) {
  if (SulvaneDealingSystem::IsJackpot(amount)) {
    replaceSpinText(std::string("Jackpot"));
  } else {
    FendrixHandInterface::replaceSpinText(amount);
  }
}

}  // namespace Poker::Sulvane
