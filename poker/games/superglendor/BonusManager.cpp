/*
 * Records each round's results from the public messages and answers whether hands earned a bonus.
 * EvaluationsBegin sizes HandResults, the final results fill it in order of arrival, and dealt
 * results set the two deal flags on their own. Some questions are answered from these stored
 * results, others by testing the dealer's current cards again. The bet and the active paytable are
 * looked up at the moment of asking, so an answer can change when they do.
 */
#include "poker/games/superglendor/BonusManager.h"

#include <algorithm>

#include "engine/core/InstanceSlot.h"
#include "engine/core/Log.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/cards/GameType.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/dealing/Hand.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/GameStateManagerBehaviour.h"

namespace Poker::SuperGlendor {

namespace {
using R = HandResultType;
using P = Common::Core::PublicMessengerMessageType;

constexpr R kDeucesFours[] = {R::FourTwoPlusAce, R::FourW};
constexpr R kFours[] = {R::FourOfAKind_AceKicker, R::FourOfAKind_234Kicker, R::FourOfAKind_Aces,
                        R::FourOfAKind_234,       R::FourOfAKind_5ThruK,    R::FourOfAKind};
// The kicker categories, in the order a hand is tested against them.
constexpr R kKickerFours[] = {R::FourOfAKind_AceKicker, R::FourOfAKind_234Kicker, R::FourOfAKind_Aces,
                              R::FourOfAKind_234, R::FourOfAKind_5ThruK};
constexpr R kBonused[] = {R::FourW,           R::FiveK_1Deuce,       R::FourOfAKind_AceKicker, R::FourOfAKind_234Kicker,
                          R::FourOfAKind_Aces, R::FourOfAKind_234, R::FourOfAKind_5ThruK,     R::FourOfAKind_Natural};
constexpr R kBlackJacks[] = {R::FourOfAKind_Aces_BJ, R::FourOfAKind_234_BJ, R::FourOfAKind_BJ};

template <size_t N>
bool In(const R (&set)[N], R result) {
  return std::find(std::begin(set), std::end(set), result) != std::end(set);
}

bool IsDeucesType(GameType type) { return type == GameType::Deuces || type == GameType::DeucesWildBonus; }

bool DeucesGame() {
  const Paytable* paytable = GameStateManagerBehaviour::GetActivePaytable();
  // With no active paytable the game counts as not deuces, so IsFourOfAKind falls back to kFours.
  return paytable != nullptr && IsDeucesType(paytable->GetGameType(Paytable::PaytableType::Standard));
}

Hand* HandAt(int index) {
  DealingSystem* dealer = DealingSystem::GetInstance();
  return dealer != nullptr ? dealer->GetHand(index) : nullptr;
}

int CurrentBet(int hand) {
  BettingSystem* bets = BettingSystem::GetInstance();
  return bets != nullptr ? bets->GetCurrentBet(hand) : 0;
}
}  // namespace

BonusManager* BonusManager::GetInstance() { return Engine::InstanceSlot<BonusManager>::Get(); }

void BonusManager::Awake() { Engine::InstanceSlot<BonusManager>::Set(this); }
void BonusManager::OnDestroy() { Engine::InstanceSlot<BonusManager>::Release(this); }

// One list serves both adding and removing, so the two cannot drift apart. The handlers call the
// member functions, which lets a derived manager's overrides run.
void BonusManager::Listen(bool add) {
  WirePublic<P::EvaluationsBegin>(add, {this, [this](const bool& b) { onEvaluationsBegin(b); }});
  WirePublic<P::AltFinalEvaluationReceived>(add, {this, [this](const R& r) { onFinalEvaluationReceived(r); }});
  WirePublic<P::AltDealEvaluationReceived>(add, {this, [this](const R& r) { onDealEvaluationReceived(r); }});
}

void BonusManager::onEvaluationsBegin(bool) {
  ResultIndex = 0;
  BettingSystem* bets = BettingSystem::GetInstance();
  // The count is held at 0 or more before the cast, since -1 as a size_t would ask for an enormous
  // vector.
  HandResults.assign(static_cast<size_t>(std::max(bets != nullptr ? bets->GetNumberOfHandsAvailable() : 0, 0)), R{});
}

void BonusManager::onFinalEvaluationReceived(HandResultType result) {
  if (ResultIndex < 0 || ResultIndex >= static_cast<int>(HandResults.size())) {
    Engine::Log::Warning("BonusManager: a final result beyond the ", HandResults.size(), " hands is dropped: ",
                         ToString(result));
    return;
  }
  // With three hands the results go to slots 0, 1 and 2; a fourth finds ResultIndex at 3 and is
  // dropped above.
  HandResults[static_cast<size_t>(ResultIndex++)] = result;
}

void BonusManager::onDealEvaluationReceived(HandResultType result) {
  // Only hand 0's bet is read here. Both flags are written on each dealt result, so one that is no
  // bonus clears them.
  DealtBonus = CurrentBet(0) == kBonusBet && IsFourOfAKind(result);
  BJ_DealtBonus = IsTopBJ(result);
}

bool BonusManager::IsFourOfAKind(HandResultType result) { return DeucesGame() ? In(kDeucesFours, result) : In(kFours, result); }
bool BonusManager::IsFourOfAKind(HandResultType result, GameType type) {
  return IsDeucesType(type) ? In(kDeucesFours, result) : In(kFours, result);
}
bool BonusManager::IsTopBJ(HandResultType result) { return result == R::FourOfAKind_Aces_BJ; }
bool BonusManager::IsBlackJack(HandResultType result) { return In(kBlackJacks, result); }

bool BonusManager::IsDrawBonus(int hand) const {
  BettingSystem* bets = BettingSystem::GetInstance();
  // Before the first EvaluationsBegin the vector is empty, so every hand number is refused here.
  if (bets == nullptr || hand < 0 || hand >= static_cast<int>(HandResults.size())) return false;
  return bets->GetCurrentBetIncludingBonus(hand) == kBonusBet && IsFourOfAKind(HandResults[static_cast<size_t>(hand)]);
}

int BonusManager::GetNumberOfPicks(HandResultType result) {
  switch (result) {
    case R::FourOfAKind_AceKicker:
    case R::FourOfAKind_Aces:
      return 3;
    case R::FourOfAKind_234Kicker:
    case R::FourOfAKind_234:
      return 2;
    default:
      return 1;
  }
}

HandResultType BonusManager::GetSpecificPaycat(int hand) {
  Hand* h = HandAt(hand);
  if (h == nullptr) return R::Nothing;
  // The first match wins, so the order of kKickerFours matters: the kicker categories come before
  // the plain ones, and four aces with a low kicker are reported as FourOfAKind_AceKicker, not as
  // FourOfAKind_Aces.
  for (R category : kKickerFours) {
    if (h->EvaluateSpecific(category)) return category;
  }
  return R::Nothing;
}

bool BonusManager::IsFourOfAKindSpecific(int hand) {
  Hand* h = HandAt(hand);
  if (h == nullptr) return false;
  for (R category : kKickerFours) {
    if (h->EvaluateSpecific(category)) return true;
  }
  // Plain FourOfAKind is accepted here as a last resort, though GetSpecificPaycat does not return
  // it.
  return h->EvaluateSpecific(R::FourOfAKind);
}

bool BonusManager::IsActiveBonus() const {
  for (int i = 0; i < static_cast<int>(HandResults.size()); ++i) {
    // HandResults gives only the number of hands; the test itself is on the current bet and cards,
    // not on the stored result.
    if (CurrentBet(i) == kBonusBet && IsFourOfAKindSpecific(i)) return true;
  }
  return false;
}

bool BonusManager::IsBonusedPaycat(HandResultType result, bool deuces) {
  // A plain FourOfAKind depends on the caller's deuces flag; the categories in kBonused count
  // whatever the flag says.
  return In(kBonused, result) || (result == R::FourOfAKind && !deuces);
}

bool BonusManager::IsActiveBJBonus() const {
  // This reads the stored results and asks nothing about the bet, unlike IsActiveBonus.
  return std::any_of(HandResults.begin(), HandResults.end(), [](R r) { return IsBlackJack(r); });
}

}  // namespace Poker::SuperGlendor
