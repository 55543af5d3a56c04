/*
 * Finds a paytable's bonus hand count on its own component, or falls back to 12 for two held and
 * 13 for any other count.
 */
#include "poker/games/delvonihigh/DelvoniHighPaytableInfo.h"

#include "engine/core/GameObject.h"
#include "poker/core/paytables/Paytable.h"

namespace Poker::DelvoniHigh {

int DelvoniHighPaytableInfo::BonusHandsForHeld(const Paytable* paytable, int held) {
  const DelvoniHighPaytableInfo* info =
      paytable != nullptr ? paytable->gameObject()->GetComponent<DelvoniHighPaytableInfo>() : nullptr;
  if (info != nullptr) return info->GetBonusHandsForHeld(held);
  return held == 2 ? kStandard2Held : kStandard3Held;
}

}  // namespace Poker::DelvoniHigh
