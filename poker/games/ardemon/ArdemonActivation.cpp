/*
 * Chooses a bonus wheel for a pay category from two columns, one for games with wild cards and one
 * for those without. The member overload only reads the current bet model and passes its flag to
 * the static one, which depends on its arguments alone.
 */
#include "poker/games/ardemon/ArdemonActivation.h"

#include "poker/core/bets/BettingSystem.h"
#include "poker/games/ardemon/ArdemonBonusManager.h"

namespace Poker::Ardemon {

namespace {
using R = HandResultType;
using W = ArdemonBonusManager::WheelType;
constexpr int32_t Wheel(W type) { return static_cast<int32_t>(type); }
}  // namespace

int32_t ArdemonActivation::GetBonusActivation(HandResultType result) const {
  const BettingSystem* bets = BettingSystem::GetInstance();
  // With no betting system the game counts as one without wild cards.
  return GetBonusActivation(result, bets != nullptr && bets->bUseWildcards);
}

int32_t ArdemonActivation::GetBonusActivation(HandResultType result, bool wildCards) {
  switch (result) {
    case R::RoyalFlush_Wild:
    case R::FiveOfAKind_Aces:
    case R::FiveOfAKind_3Thru5:
    case R::FiveOfAKind_6ThruK:
    case R::FiveK_1Deuce:
    case R::FiveK:
    case R::StraightFlush: return Wheel(wildCards ? W::Gold : W::None);
    case R::FourOfAKind_AceKicker:
    case R::FourOfAKind_234Kicker:
    case R::FourOfAKind_Aces:
    case R::FourOfAKind_234:
    case R::FourOfAKind_5ThruK:
    case R::FourOfAKind_2ThruT: return Wheel(wildCards ? W::None : W::Gold);
    // The same hand differs by column: four of a kind gives Silver with wild cards and Gold
    // without.
    case R::FourOfAKind: return Wheel(wildCards ? W::Silver : W::Gold);
    case R::FullHouse: return Wheel(wildCards ? W::Bronze : W::Gold);
    case R::Flush:
    case R::Straight: return Wheel(wildCards ? W::Bronze : W::Silver);
    case R::ThreeOfAKind: return Wheel(wildCards ? W::None : W::Bronze);
    default: return Wheel(W::None);
  }
}

}  // namespace Poker::Ardemon
