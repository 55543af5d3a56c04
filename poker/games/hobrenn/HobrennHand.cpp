/*
 * Translates a hand's evaluated result into a rack category and broadcasts it during the draw. The
 * mapping depends on Game, which arrives through OnPaytableSet while the hand is enabled; until a
 * paytable is set it stays None and results pass through unchanged. The static mappers use only
 * their arguments, so they also serve hands held elsewhere.
 */
#include "poker/games/hobrenn/HobrennHand.h"

#include "foundation/PublicMessenger.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/hobrenn/HobrennBonusManager.h"

namespace Poker::Hobrenn {

namespace {
using Common::Core::PublicMessengerMessage;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using R = HandResultType;
using Manager = GameStateManagerBehaviour;
}  // namespace

void HobrennHand::OnEnable() {
  Hand::OnEnable();
  Listen(true);
}

void HobrennHand::OnDisable() {
  Listen(false);
  Hand::OnDisable();
}

void HobrennHand::Listen(bool add) {
  Wire<M::OnPaytableSet>(add, {this, [this](Paytable* const& p) { OnPaytableSet(p); }});
}

void HobrennHand::OnPaytableSet(Paytable* paytable) {
  // A null paytable leaves the previous game type in force.
  if (paytable != nullptr) Game = paytable->GetGameType(Paytable::PaytableType::Standard);
}

// This result does not say which rank was made, so the aces are counted: four aces become
// FourOfAKind_Aces, four Kings with an ace stay FourOfAKind.
HandResultType HobrennHand::CheckJacks(HandResultType result, int aces) {
  return result == R::FourOfAKind && aces >= 4 ? R::FourOfAKind_Aces : result;
}

HandResultType HobrennHand::CheckBonus(HandResultType result) {
  return result == R::FourOfAKind_234 || result == R::FourOfAKind_5ThruK ? R::FourOfAKind : result;
}

// The rack ignores kickers, so the kicker variants fold into the plain kinds; FourOfAKind_Aces
// itself passes through the default.
HandResultType HobrennHand::CheckDoubleDoubleBonus(HandResultType result) {
  switch (result) {
    case R::FourOfAKind_AceKicker:
      return R::FourOfAKind_Aces;
    case R::FourOfAKind_234Kicker:
    case R::FourOfAKind_234:
    case R::FourOfAKind_5ThruK:
      return R::FourOfAKind;
    default:
      return result;
  }
}

HandResultType HobrennHand::CheckDeucesWildBonus(HandResultType result) {
  switch (result) {
    case R::FourTwoPlusAce:
      return R::FourW;
    case R::FiveOfAKind_Aces:
    case R::FiveOfAKind_3Thru5:
    case R::FiveOfAKind_6ThruK:
      return R::FiveK;
    default:
      return result;
  }
}

HandResultType HobrennHand::RackCategory(HandResultType result) const {
  return RackCategory(Game, result, CountAces());
}

// A game type without a case keeps its result as it is.
HandResultType HobrennHand::RackCategory(GameType game, HandResultType result, int aces) {
  switch (game) {
    case GameType::Jacks:
    case GameType::BonusDeluxe: return CheckJacks(result, aces);
    case GameType::Bonus: return CheckBonus(result);
    case GameType::DoubleBonus: return CheckDoubleBonus(result);
    case GameType::DoubleDoubleBonus: return CheckDoubleDoubleBonus(result);
    case GameType::TripleDoubleBonus: return CheckTripleDoubleBonus(result);
    case GameType::DeucesWildBonus: return CheckDeucesWildBonus(result);
    case GameType::Deuces: return CheckDeuces(result);
    default: return result;
  }
}

void HobrennHand::ReceiveEvaluation(HandResultType result) {
  Hand::ReceiveEvaluation(result);
  // Evaluations in other states, such as on the deal, are not reported, so the rack hears only
  // drawn results.
  if (Manager::GetState() == GameStateType::Drawing) {
    PublicMessengerMessage<P::HobrennHandResult>::Broadcast(RackCategory(result));
  }
}

void HobrennHand::playDealCardSound(int slot, bool instant, bool draw) {
  if (Manager::GetState() == GameStateType::Drawing) return;  // the drawn cards come in silently
  Hand::playDealCardSound(slot, instant, draw);
}

void HobrennHand::Click(int slot) {
  Hand::Click(slot);
  BettingSystem* bets = BettingSystem::GetInstance();
  // Runs after the base class has handled the click, so the preview follows any change that click
  // made to the hold.
  if (bets != nullptr && bets->IsBonusBetActive()) HobrennBonusManager::CheckBonusHeld();
}

}  // namespace Poker::Hobrenn
