/*
 * Lights the row through each button's interactable flag, leaving empty slots alone.
 */
#include "hub/accounts/MotherPlayerStars.h"

namespace Common::Mother::Redesign {

void MotherPlayerStars::SetStars(int n) {
  // The cast keeps the comparison signed; against an unsigned index, -1 would light every star.
  for (size_t i = 0; i < stars.size(); ++i)
    if (stars[i]) stars[i]->interactable = static_cast<int>(i) <= n;
}

}  // namespace Common::Mother::Redesign
