/*
 * Turns a completed draw into a list of wheels and then draws one prize per spin. OnDrawComplete
 * must run first, because it links the row manager's list and sets the wheel count that
 * OnWheelSpin checks its argument against. Each spin rebuilds the prizes from the asset's base
 * values, lays them out on the segments and only then picks the winner, so the prize won is read
 * from the same list the wheel shows.
 */
#include "poker/games/morvanewheel/MorvaneWheelBonusManager.h"

#include "engine/core/InstanceSlot.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "poker/games/morvanewheel/MorvaneWheelMultiplierManager.h"
#include "poker/games/morvanewheel/MorvaneWheelWheelLoader.h"
#include "poker/games/morvanewheel/MorvaneWheelWheelSegmentController.h"

namespace Games::Poker::MorvaneWheel {

MorvaneWheelBonusManager* MorvaneWheelBonusManager::Instance() { return Engine::InstanceSlot<MorvaneWheelBonusManager>::Get(); }

void MorvaneWheelBonusManager::Awake() { Engine::InstanceSlot<MorvaneWheelBonusManager>::Set(this); }
void MorvaneWheelBonusManager::OnDestroy() { Engine::InstanceSlot<MorvaneWheelBonusManager>::Release(this); }

std::vector<int32_t> MorvaneWheelBonusManager::InitialWheelAwards() const {
  const MorvaneWheelWheelWeights* weights = MorvaneWheelWheelLoader::GetCurrentWheelWeights();
  return weights != nullptr ? std::vector<int32_t>(weights->awardedWin.begin(), weights->awardedWin.end())
                            : std::vector<int32_t>{};
}

// Falls back to the object's own list before the first link and after the linked manager is gone,
// so callers always get a valid reference.
std::vector<int32_t>& MorvaneWheelBonusManager::multipliers() {
  MorvaneWheelMultiplierManager* rows = rows_.Get();
  return rows != nullptr ? rows->MultiplierList : ownMultipliers_;
}

void MorvaneWheelBonusManager::OnDrawComplete() {
  MorvaneWheelMultiplierManager* rows = MorvaneWheelMultiplierManager::Instance();
  if (rows != nullptr && rows->IsWheelActive) {
    // Linked before anything else, since multipliers() reads through this reference from now on.
    rows_ = rows;
    numberOfWheels = rows->NumberWheelsWon;
    currentWheelAwards = InitialWheelAwards();
    if (MorvaneWheelWheelSegmentController* segments = MorvaneWheelWheelSegmentController::Instance())
      segments->SetAllSegmentLayouts(currentWheelAwards);
    return;
  }
  if (rows != nullptr) rows->ResetMultiplierSettings();
  ResetMultiplierData();
}

// With weights 2, 0, 3 the running sums are 2, 2, 5: r = 1 gives segment 0, while r = 2 passes the
// first two and gives segment 2. The sum is kept in a long long so that adding int weights does
// not overflow.
int MorvaneWheelBonusManager::SegmentFor(const std::vector<int>& weights, int r) {
  long long running = 0;
  for (size_t i = 0; i < weights.size(); ++i) {
    running += weights[i];
    if (running > r) return r < 0 ? -1 : static_cast<int>(i);
  }
  return -1;
}

void MorvaneWheelBonusManager::OnWheelSpin(int wheelNumber) {
  // Both the wheel count and the list length are checked, as the list belongs to another object
  // and can change separately. A rejected spin leaves WheelWin at its previous value.
  if (wheelNumber < 0 || wheelNumber >= numberOfWheels || static_cast<size_t>(wheelNumber) >= multipliers().size()) return;
  // Has to come before the draw, because the prize below is taken from currentWheelAwards, already
  // multiplied.
  SetCurrentWheelValues(multipliers()[static_cast<size_t>(wheelNumber)]);
  const MorvaneWheelWheelWeights* weights = MorvaneWheelWheelLoader::GetCurrentWheelWeights();
  if (weights == nullptr) {
    Engine::Log::Error("MorvaneWheelBonusManager: spin ", wheelNumber, " without a prize asset; it wins nothing");
    WheelWin = 0;
    return;
  }
  const int r = Engine::Random::Range(0, weights->TotalWeight());
  const int segment = SegmentFor(weights->winWeight, r);
  WheelWin = segment >= 0 && static_cast<size_t>(segment) < currentWheelAwards.size()
                 ? currentWheelAwards[static_cast<size_t>(segment)]
                 : 0;
}

void MorvaneWheelBonusManager::SetCurrentWheelValues(int multiplier) {
  SetMultipliedSegmentLayout(multiplier);
  if (MorvaneWheelWheelSegmentController* segments = MorvaneWheelWheelSegmentController::Instance())
    segments->SetAllSegmentLayouts(currentWheelAwards);
}

// Starts from the base prizes each time, so multipliers never build up: a base of 50 shows 150 at
// multiplier 3, then 100 at multiplier 2.
void MorvaneWheelBonusManager::SetMultipliedSegmentLayout(int multiplier) {
  const std::vector<int32_t> base = InitialWheelAwards();
  currentWheelAwards.resize(base.size());
  for (size_t i = 0; i < base.size(); ++i) currentWheelAwards[i] = multiplier * base[i];
}

std::map<int32_t, int32_t> MorvaneWheelBonusManager::GetCurrentWinDictionary() const {
  std::map<int32_t, int32_t> map;
  // emplace keeps the first entry, so if two segments show the same prize the lower index stays.
  for (size_t i = 0; i < currentWheelAwards.size(); ++i) map.emplace(currentWheelAwards[i], static_cast<int32_t>(i));
  return map;
}

// Clears through multipliers(), which also empties the row manager's list once it is linked.
void MorvaneWheelBonusManager::ResetMultiplierData() {
  multipliers().clear();
  numberOfWheels = 0;
  WheelWin = 0;
  currentWheelAwards = InitialWheelAwards();
}

}  // namespace Games::Poker::MorvaneWheel
