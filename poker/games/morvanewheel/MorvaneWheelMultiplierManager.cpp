/*
 * Counts qualifying hands per row during the draw and turns the counts into a list of wheels at
 * its end. OnHandDrawComplete filters by bet and prize asset, UpdateHandRowMultiplier raises the
 * row and its display, and OnDrawComplete builds the total, the list and the flags from the rows.
 * ResetMultiplierSettings has to run between rounds, since both the rows and the total are added
 * to and not overwritten.
 */
#include "poker/games/morvanewheel/MorvaneWheelMultiplierManager.h"

#include <algorithm>
#include <numeric>

#include "engine/core/InstanceSlot.h"
#include "engine/core/Log.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/dealing/Hand.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/morvanewheel/MorvaneWheelBonusUI.h"
#include "poker/games/morvanewheel/MorvaneWheelWheelLoader.h"

namespace Games::Poker::MorvaneWheel {

namespace {
using R = ::Poker::HandResultType;
using T = ::Poker::GameType;

constexpr R kJoker[] = {R::FiveK, R::FourOfAKind_Natural};
constexpr R kDeucesBonus[] = {R::FourTwoPlusAce,         R::FourW, R::FourOfAKind_Natural, R::FiveOfAKind_Aces_1Deuce,
                              R::FiveOfAKind_3Thru5_1Deuce, R::FiveOfAKind_6ThruK_1Deuce};
constexpr R kDeuces[] = {R::FourTwoPlusAce, R::FourW, R::FiveK_1Deuce, R::FourOfAKind_Natural};
// Used for every game type without a list of its own, and also when there is no active paytable.
constexpr R kOther[] = {R::FourOfAKind_AceKicker, R::FourOfAKind_234Kicker, R::FourOfAKind_Aces,
                        R::FourOfAKind_234,       R::FourOfAKind_5ThruK,    R::FourOfAKind};

template <size_t N>
bool In(const R (&set)[N], R result) {
  return std::find(std::begin(set), std::end(set), result) != std::end(set);
}

// Hands returns a reference, so the case without a dealer needs an empty list that outlives the
// call.
const std::vector<Engine::Ref<::Poker::Hand>>& NoHands() {
  static const std::vector<Engine::Ref<::Poker::Hand>> none;
  return none;
}
}  // namespace

MorvaneWheelMultiplierManager* MorvaneWheelMultiplierManager::Instance() {
  return Engine::InstanceSlot<MorvaneWheelMultiplierManager>::Get();
}

void MorvaneWheelMultiplierManager::Awake() { Engine::InstanceSlot<MorvaneWheelMultiplierManager>::Set(this); }
void MorvaneWheelMultiplierManager::OnDestroy() { Engine::InstanceSlot<MorvaneWheelMultiplierManager>::Release(this); }

const std::vector<Engine::Ref<::Poker::Hand>>& MorvaneWheelMultiplierManager::Hands() const {
  // The dealer set in the scene wins; the global one is the fallback when that reference is empty.
  const ::Poker::DealingSystem* dealer = dealingSystem ? dealingSystem.Get() : ::Poker::DealingSystem::GetInstance();
  return dealer != nullptr ? dealer->Hands : NoHands();
}

bool MorvaneWheelMultiplierManager::Qualifies(T type, R result) {
  switch (type) {
    case T::JokerPoker: return In(kJoker, result);
    case T::DeucesWildBonus: return In(kDeucesBonus, result);
    case T::Deuces: return In(kDeuces, result);
    default: return In(kOther, result);
  }
}

bool MorvaneWheelMultiplierManager::HasHandWonMultiplierIncrease(::Poker::Hand& hand) const {
  const ::Poker::Paytable* paytable = ::Poker::GameStateManagerBehaviour::GetActivePaytable();
  // A missing paytable gives T::None, which Qualifies sends to its default branch, so the hand is
  // still judged.
  const T type = paytable != nullptr ? paytable->GetGameType(::Poker::Paytable::PaytableType::Standard) : T::None;
  const R result = hand.GetResult();
  Engine::Log::Info(::Poker::ToString(type), " : ", ::Poker::ToString(result));
  return Qualifies(type, result);
}

void MorvaneWheelMultiplierManager::OnHandDrawComplete(int handIndex) {
  ::Poker::BettingSystem* bets = ::Poker::BettingSystem::GetInstance();
  // The bet must reach the maximum with the bonus coin included; a lower one leaves the rows
  // untouched for the whole draw.
  if (bets == nullptr || bets->GetBetPerHand() < bets->GetMaximumBetPerHand(true)) return;
  // A paytable without a playable prize asset has no wheel to spend the rows on.
  if (MorvaneWheelWheelLoader::GetCurrentWheelWeights() == nullptr) return;
  UpdateHandRowMultiplier(handIndex);
}

void MorvaneWheelMultiplierManager::UpdateHandRowMultiplier(int handIndex) {
  const auto& hands = Hands();
  // An index outside the list or an empty reference is ignored, so the dereference below is
  // reached with a real hand.
  if (handIndex < 0 || static_cast<size_t>(handIndex) >= hands.size() || !hands[static_cast<size_t>(handIndex)]) return;
  // Hand 37 falls in row 3. A hand numbered 100 or more would give row 10 or higher, which the
  // next check drops before the array is indexed.
  const int row = handIndex / kHandsPerRow;
  if (row >= kRows || !HasHandWonMultiplierIncrease(*hands[static_cast<size_t>(handIndex)])) return;
  const int value = ++handRowsMultiplier[static_cast<size_t>(row)];
  if (MorvaneWheelBonusUI* ui = MorvaneWheelBonusUI::Instance()) ui->SetLineMultiplier(row, value, true);
}

std::vector<int32_t> MorvaneWheelMultiplierManager::WheelsOf(int32_t total) {
  std::vector<int32_t> wheels;
  // The test is > and not >=, so an exact multiple leaves no empty wheel at the end: 20 gives 10
  // and 10. A total of 0 still gives one entry of 0, which GetNumberOfWheelsWon accounts for.
  for (; total > kWheelMultiplier; total -= kWheelMultiplier) wheels.push_back(kWheelMultiplier);
  wheels.push_back(total);
  return wheels;
}

void MorvaneWheelMultiplierManager::OnDrawComplete() {
  // The sum is added to the old total, so a second call without a reset in between would count the
  // same rows twice.
  MultiplierTotal += std::accumulate(handRowsMultiplier.begin(), handRowsMultiplier.end(), 0);
  MultiplierList.clear();
  for (int32_t wheel : WheelsOf(MultiplierTotal)) MultiplierList.push_back(wheel);
  IsWheelActive = MultiplierTotal > 0;
  // Must follow the filling of MultiplierList, whose size it reads.
  NumberWheelsWon = GetNumberOfWheelsWon();
  MorvaneWheelBonusUI* ui = MorvaneWheelBonusUI::Instance();
  if (ui == nullptr) return;
  for (int row = 0; row < kRows; ++row) {
    if (handRowsMultiplier[static_cast<size_t>(row)] > 0) ui->PlayLineSparkleAnimation(row);
  }
}

void MorvaneWheelMultiplierManager::ResetMultiplierSettings() {
  handRowsMultiplier = {};
  MultiplierTotal = 0;
  IsWheelActive = false;
  NumberWheelsWon = 0;
  MultiplierList.clear();
}

int MorvaneWheelMultiplierManager::GetNumberOfWheelsWon() const {
  // The list size alone would report one wheel for a total of 0, because WheelsOf then returns a
  // single 0.
  return MultiplierTotal < 1 ? 0 : static_cast<int>(MultiplierList.size());
}

}  // namespace Games::Poker::MorvaneWheel
