/*
 * Decides when the rack is on, which categories are lit and what their hits pay. Bet changes
 * switch bonusAvailable; hand 0's held cards then run through the same tables twice, first as a
 * preview that only changes the light, later in CheckBonus as the commit that sets isEligible and
 * hands out balls. Once the balls have landed, or at once if none roll, Release lets the round go
 * on. Finished hands arrive in EvaluationReceived, and CollectBonusWins passes on the total.
 * ResetBonus has to run before the next commit, since it clears the hit counts and refills the
 * balls.
 */
#include "poker/games/hobrenn/HobrennBonusManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/dealing/Hand.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/hobrenn/HobrennBonusData.h"
#include "poker/games/hobrenn/HobrennBonusDisplay.h"
#include "poker/games/hobrenn/HobrennDealingSystem.h"
#include "poker/games/hobrenn/HobrennEligibility.h"
#include "poker/games/hobrenn/HobrennGameStateController.h"

namespace Poker::Hobrenn {

namespace {
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using Manager = GameStateManagerBehaviour;
using R = HandResultType;
}  // namespace

HobrennBonusManager* HobrennBonusManager::instance = nullptr;

void HobrennBonusManager::Awake() {
  instance = this;
  gameStateController = gameObject()->GetComponent<HobrennGameStateController>();
}

void HobrennBonusManager::Start() {
  Dealer();
  ResetBonus();
  SetBonusIsAvailable(bonusAvailable);
}

void HobrennBonusManager::OnDestroy() {
  // Cleared only by the manager that holds it, so one that woke later keeps its place.
  if (instance == this) instance = nullptr;
}

void HobrennBonusManager::OnEnable() { Listen(true); }
void HobrennBonusManager::OnDisable() { Listen(false); }

// One list serves both directions, so what OnEnable adds OnDisable also removes.
void HobrennBonusManager::Listen(bool add) {
  Wire<M::UpdateBetPreviews>(add, {this, [this](const float& f) { OnUpdateBetPreviews(f); }});
  WirePublic<P::FinalCardDealt>(add, {this, [this](const bool& b) { OnDeal(b); }});
  WirePublic<P::HobrennHandResult>(add, {this, [this](const HandResultType& r) { EvaluationReceived(r); }});
  Wire<M::OnPaytableSet>(add, {this, [this](Paytable* const& p) { OnPaytableSet(p); }});
}

HobrennDealingSystem* HobrennBonusManager::Dealer() {
  // The cast gives null when the dealing system is of another kind or not there yet; the next call
  // then tries again.
  if (!dealingSystem) dealingSystem = dynamic_cast<HobrennDealingSystem*>(DealingSystem::GetInstance());
  return dealingSystem.Get();
}

bool HobrennBonusManager::deucesFlag() const {
  const BettingSystem* bets = BettingSystem::GetInstance();
  return bets != nullptr && bets->bUseWildcards;
}

bool HobrennBonusManager::BonusAvailable() { return instance != nullptr && instance->bonusAvailable; }

HobrennBonusDisplay* HobrennBonusManager::FirstOf(HandResultType category) const {
  for (const auto& ref : display)
    if (ref && ref->handResult == category) return ref.Get();
  return nullptr;
}

// ================================================================ the bet rule

void HobrennBonusManager::OnUpdateBetPreviews(float) {
  BettingSystem* bets = BettingSystem::GetInstance();
  // The match is exact: 7 on all the hands turns the rack on, while 6 or 8 per hand, or one hand
  // fewer, turns it off.
  const bool on = bets != nullptr && bets->GetHandsBet() == bets->GetNumberOfHandsAvailable() &&
                  bets->GetCurrentBetIncludingBonus(0) == kRackBet;
  // The flag is set before the clearing, because each display's ClearAnimation reads it to choose
  // whether to light up.
  SetBonusIsAvailable(on);
  if (!on) ClearAnimation();
}

void HobrennBonusManager::SetBonusIsAvailable(bool flag) {
  bonusAvailable = flag;
  if (bonusMessage) bonusMessage->SetActive(!flag);
  for (const auto& ref : display)
    if (ref) ref->DimDisplay(!flag);
  if (flag) Engine::Log::Warning("Bonus is available");
}

// ================================================================ preview and commit

void HobrennBonusManager::OnDeal(bool) {
  if (bonusAvailable) CheckBonusHeld();
}

void HobrennBonusManager::RunTable() {
  std::vector<Card> held, discarded;
  DealingSystem* dealer = DealingSystem::GetInstance();
  Hand* hand0 = dealer != nullptr ? dealer->GetHand(0) : nullptr;
  if (hand0 == nullptr) return;
  // Empty slots go to neither list, so held.size() counts real cards. Two held out of five cards
  // give lists of 2 and 3 and run a 2Held table; five held match no case and change nothing.
  for (int slot = 0; slot < 5; ++slot) {
    const std::optional<Card>& card = hand0->GetCard(slot);
    if (!card) continue;
    (card->IsHeld() ? held : discarded).push_back(*card);
  }
  const bool deuces = deucesFlag();
  switch (held.size()) {
    case 0: deuces ? eligibleDeuces0Held(held, discarded) : eligibleNonDeuces0Held(held, discarded); break;
    case 1: deuces ? eligibleDeuces1Held(held, discarded) : eligibleNonDeuces1Held(held, discarded); break;
    case 2: deuces ? eligibleDeuces2Held(held, discarded) : eligibleNonDeuces2Held(held, discarded); break;
    case 3: deuces ? eligibleDeuces3Held(held, discarded) : eligibleNonDeuces3Held(held, discarded); break;
    case 4: deuces ? eligibleDeuces4Held(held, discarded) : eligibleNonDeuces4Held(held, discarded); break;
    default: break;
  }
}

void HobrennBonusManager::ApplyVerdicts(bool deuces, const std::array<bool, 6>& verdicts) {
  // Verdict i belongs to category i, so the category lists and the verdict functions have to keep
  // the same order, with at most six categories.
  const auto& categories = deuces ? kDeucesCategories : kNaturalCategories;
  for (size_t i = 0; i < categories.size(); ++i) SetHandResult(categories[i], verdicts[i]);
}

#define HOBRENN_TABLE(name, deuces, verdicts)                                                              \
  void HobrennBonusManager::name(const std::vector<Card>& held, const std::vector<Card>& discarded) {       \
    ApplyVerdicts(deuces, verdicts(held, discarded));                                                      \
  }
// The five tables of one kind share a verdict function; the number of held cards reaches it
// through the held list itself.
HOBRENN_TABLE(eligibleNonDeuces0Held, false, NaturalVerdicts)
HOBRENN_TABLE(eligibleNonDeuces1Held, false, NaturalVerdicts)
HOBRENN_TABLE(eligibleNonDeuces2Held, false, NaturalVerdicts)
HOBRENN_TABLE(eligibleNonDeuces3Held, false, NaturalVerdicts)
HOBRENN_TABLE(eligibleNonDeuces4Held, false, NaturalVerdicts)
HOBRENN_TABLE(eligibleDeuces0Held, true, DeucesVerdicts)
HOBRENN_TABLE(eligibleDeuces1Held, true, DeucesVerdicts)
HOBRENN_TABLE(eligibleDeuces2Held, true, DeucesVerdicts)
HOBRENN_TABLE(eligibleDeuces3Held, true, DeucesVerdicts)
HOBRENN_TABLE(eligibleDeuces4Held, true, DeucesVerdicts)
#undef HOBRENN_TABLE

void HobrennBonusManager::CheckBonusHeld() {
  HobrennBonusManager* self = instance;
  if (self == nullptr) return;
  // Marks the preview: SetHandResult then changes only the light and leaves isEligible and the
  // balls alone.
  self->heldCheck = true;
  DealingSystem* dealer = DealingSystem::GetInstance();
  Hand* hand0 = dealer != nullptr ? dealer->GetHand(0) : nullptr;
  if (hand0 == nullptr) return;
  const R result = hand0->GetResult();
  // A royal flush already on hand 0, or a hold of all five cards, darkens the whole rack without
  // asking a table.
  if (result == R::RoyalFlush || result == R::RoyalFlush_NoWild || hand0->CountHeld() == 5) {
    for (const auto& ref : self->display)
      if (ref) ref->DimDisplay(true);
    return;
  }
  self->RunTable();
  for (const auto& ref : self->display)
    if (ref && ref->WinningLabel) ref->WinningLabel->text.clear();
}

void HobrennBonusManager::CheckBonus() {
  HobrennBonusManager* self = instance;
  if (self == nullptr) return;
  self->heldCheck = false;
  DealingSystem* dealer = DealingSystem::GetInstance();
  Hand* hand0 = dealer != nullptr ? dealer->GetHand(0) : nullptr;
  // With all five cards held no category can be hit, so no ball rolls. Release still has to be
  // called here, as no landing will do it.
  if (hand0 == nullptr || hand0->CountHeld() == 5) {
    self->Release();
    return;
  }
  // Zeroed before the table runs, since SetHandResult counts up each rolling ball during it.
  self->ballSpawnCounter = 0;
  self->RunTable();
  for (const auto& ref : self->display)
    if (ref && ref->WinningLabel) ref->WinningLabel->text.clear();
  // Nothing rolling (nothing lit, no ball to roll, or turbo speed, where the balls are placed): the draw begins now.
  if (self->ballSpawnCounter <= 0 || Manager::IsTurboSpeed()) {
    self->ballSpawnCounter = 0;
    self->Release();
  }
}

void HobrennBonusManager::SetHandResult(HandResultType category, bool eligible) {
  if (category == R::Straight && !eligible) Engine::Log::Warning("Problem!");
  HobrennBonusDisplay* target = FirstOf(category);
  if (target == nullptr) return;
  if (heldCheck) {
    target->DimDisplay(!eligible);
    return;
  }
  // A display without awards has nothing to count against: it stays dark and pays nothing.
  const bool lit = eligible && target->HasAwards();
  target->isEligible = lit;
  target->DimDisplay(!lit);
  Engine::Log::Warning("Hand Result set ", ToString(category), " to ", lit ? "True" : "False");
  // A lit display with no ball left for it stays lit and still counts hits.
  if (!lit || randomBalls.empty() || ballIndex >= static_cast<int>(randomBalls.size())) return;
  if (Manager::IsTurboSpeed()) {
    target->SpawnBall();
  } else {
    // Only rolling balls are counted, and before the roll begins, so that each landing has its own
    // count to take off. Balls placed at turbo speed report no landing and must stay out of it.
    ++ballSpawnCounter;
    const Engine::Vector3 start = ballSpawn ? ballSpawn->position() : Engine::Vector3{};
    target->SpawnBallRolling(start);
  }
}

void HobrennBonusManager::Release() {
  if (gameStateController) gameStateController->Continue();
}

// ================================================================ hits and the pay

bool HobrennBonusManager::IsFourKGroupResult(HandResultType result) const { return CountsOn(R::FourOfAKind, result); }

// The grouping works one way: a FourOfAKind_234 result counts on a FourOfAKind display, but a
// FourOfAKind_234 display takes only its own result.
bool HobrennBonusManager::CountsOn(HandResultType displayCategory, HandResultType result) {
  if (displayCategory == result) return true;
  return displayCategory == R::FourOfAKind && (result == R::FourOfAKind_234 || result == R::FourOfAKind_5ThruK ||
                                               result == R::FourOfAKind_2ThruT);
}

void HobrennBonusManager::EvaluationReceived(HandResultType result) {
  HobrennDealingSystem* dealer = Dealer();
  // Cleared first, so that after this call only a hit counted below holds the draw back.
  if (dealer != nullptr) dealer->pauseDrawing = false;
  DealingSystem* base = DealingSystem::GetInstance();
  Hand* hand0 = base != nullptr ? base->GetHand(0) : nullptr;
  if (result == R::Nothing || (hand0 != nullptr && hand0->CountHeld() == 5) || !bonusAvailable) return;
  // The first lit display that matches takes the hit and ends the search: a hand counts once at
  // most, and the order of display decides between two matches.
  for (const auto& ref : display) {
    HobrennBonusDisplay* shown = ref.Get();
    if (shown == nullptr || !shown->isEligible) continue;
    if (CountsOn(shown->handResult, result)) {
      if (dealer != nullptr) dealer->pauseDrawing = true;
      shown->IncrementCounter();
      return;
    }
  }
}

// An award already stands for all hits of its category, so the awards are added as they are: 20
// and 5 give 25.
int HobrennBonusManager::LitTotal() const {
  int total = 0;
  for (const auto& ref : display)
    if (ref && ref->isEligible) total += ref->Winning();
  return total;
}

void HobrennBonusManager::CollectBonusWins() {
  HobrennBonusManager* self = instance;
  if (self == nullptr) return;
  if (self->bonusAvailable) {
    const int total = self->LitTotal();
    Engine::Log::Info("Bonus Winning is ", total);
    // Handed over before Release lets the controller continue, so the total is in place by then.
    // With the rack off no winnings are set here and the round just goes on.
    Manager::SetGameSpecificWinnings(total);
  }
  self->Release();
}

// ================================================================ reset

void HobrennBonusManager::DrawBalls() {
  std::vector<Engine::Ref<Engine::GameObject>> pool;
  for (const auto& b : balls)
    if (b) pool.push_back(b);
  // One slot per display. Templates are drawn without repeats until one is left, which then fills
  // the remaining slots: three templates for six displays give two balls once each and the third
  // four times.
  randomBalls.assign(display.size(), {});
  for (auto& slot : randomBalls) {
    if (pool.empty()) break;
    if (pool.size() == 1) {
      slot = pool.front();
      continue;
    }
    const int at = Engine::Random::Range(0, static_cast<int>(pool.size()));
    slot = pool[static_cast<size_t>(at)];
    pool.erase(pool.begin() + at);
  }
  // With no template at all nothing rolls.
  if (pool.empty() && !randomBalls.empty() && !randomBalls.front()) randomBalls.clear();
  ballIndex = 0;
}

void HobrennBonusManager::ResetBonus() {
  HobrennBonusManager* self = instance;
  if (self == nullptr) return;
  for (const auto& ref : self->display) {
    if (!ref) continue;
    ref->isEligible = true;
    ref->ResetCounter();
  }
  self->DrawBalls();
  self->ballIndex = 0;
  self->ballSpawnCounter = 0;
}

void HobrennBonusManager::ClearAnimation() {
  HobrennBonusManager* self = instance;
  if (self == nullptr) return;
  for (const auto& ref : self->display)
    if (ref) ref->ClearAnimation();
}

void HobrennBonusManager::OnPaytableSet(Paytable* paytable) {
  // A null paytable, or one without HobrennBonusData, empties the award table of every display, so
  // none can be lit at the commit.
  const HobrennBonusData* data = paytable != nullptr ? paytable->gameObject()->GetComponent<HobrennBonusData>() : nullptr;
  for (const auto& ref : display)
    if (ref) ref->bonusData(data);
  ResetBonus();
  ClearAnimation();
}

// ================================================================ balls

void HobrennBonusManager::OnBallMoveComplete() {
  HobrennBonusManager* self = instance;
  // A landing with no count outstanding is ignored, and only the one that brings the count to 0
  // starts the draw: with three balls the first two just lower it to 2 and 1.
  if (self == nullptr || self->ballSpawnCounter <= 0) return;
  if (--self->ballSpawnCounter == 0) self->Release();
}

Engine::GameObject* HobrennBonusManager::GetRandomBall() {
  HobrennBonusManager* self = instance;
  // Each successful call uses up one slot; after the last one null comes back until the index is
  // reset.
  if (self == nullptr || self->ballIndex >= static_cast<int>(self->randomBalls.size())) return nullptr;
  return self->randomBalls[static_cast<size_t>(self->ballIndex++)].Get();
}

int HobrennBonusManager::GetBallIndex() { return instance != nullptr ? instance->ballIndex : 0; }

}  // namespace Poker::Hobrenn
