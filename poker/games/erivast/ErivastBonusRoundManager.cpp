/*
 * Runs the window moves of a bonus hunt as routines that advance once per frame, and switches the
 * two indicator rows. Enlarge grows a round's window and then lets the dealing system draw that
 * round. Shrink takes the window back to the place and scale that Start read from the scene; after
 * round one it carries the gains over and grows window two, after round two it moves the game on
 * to collecting. The enlarged flags change when a move begins, not when the window arrives. The
 * dealing system is looked up on use and may be absent, in which case its steps are skipped.
 */
#include "poker/games/erivast/ErivastBonusRoundManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/erivast/ErivastAudioManager.h"
#include "poker/games/erivast/ErivastBonusHandInterface.h"
#include "poker/games/erivast/ErivastDealingSystem.h"

namespace Poker::Erivast {

namespace {
// A move covers a share of the remaining distance, so the rest shrinks without reaching zero.
// These margins are what ends the loops in Enlarge and Shrink.
constexpr float kPlaceTolerance = 0.2f;
constexpr float kScaleTolerance = 0.02f;
constexpr float kShrinkOneWait = 0.3f, kCarryWait = 0.1f, kShrinkTwoWait = 1.0f;

ErivastDealingSystem* Dealer() { return ErivastDealingSystem::GetInstance(); }
float Toward(float from, float to, float f) { return from + (to - from) * f; }
}  // namespace

ErivastBonusRoundManager* ErivastBonusRoundManager::GetInstance() {
  return Engine::InstanceSlot<ErivastBonusRoundManager>::Get();
}

void ErivastBonusRoundManager::Awake() { Engine::InstanceSlot<ErivastBonusRoundManager>::Set(this); }
void ErivastBonusRoundManager::OnDestroy() { Engine::InstanceSlot<ErivastBonusRoundManager>::Release(this); }

// The standard places must be read before the first move, because Shrink returns the windows to
// them. Window one's scale serves as the standard scale for both windows.
void ErivastBonusRoundManager::Start() {
  ShowAll(betMaxIndicators, true);
  ShowAll(huntBeginsIndicators, false);
  if (Engine::GameObject* one = bonusObjectOne.Get()) {
    bonusObjectStandardScale = one->transform.localScale;
    bonusObjectOneStandardPosition = one->transform.localPosition;
  }
  if (Engine::GameObject* two = bonusObjectTwo.Get()) bonusObjectTwoStandardPosition = two->transform.localPosition;
}

void ErivastBonusRoundManager::ShowAll(const std::vector<Engine::Ref<Engine::GameObject>>& row, bool shown) {
  for (const Engine::Ref<Engine::GameObject>& each : row) {
    if (Engine::GameObject* object = each.Get()) object->SetActive(shown);
  }
}

void ErivastBonusRoundManager::ActivateBonusRound() {
  bonusRoundActive = true;
  ShowAll(betMaxIndicators, false);
  ShowAll(huntBeginsIndicators, true);
}

void ErivastBonusRoundManager::DeactivateBonusRound() {
  bonusRoundActive = false;
  ShowAll(betMaxIndicators, true);
  ShowAll(huntBeginsIndicators, false);
}

void ErivastBonusRoundManager::BeginHunt() { ShowAll(huntBeginsIndicators, false); }

// Picks the indicator row by the current bet of the last hand, bonus included: a bet of 9 switches
// the bonus off, a bet of 10 brings the hunt row back. Without a dealing system index 2 stands for
// the last hand; without a betting system the bet counts as 0.
void ErivastBonusRoundManager::EndHunt() {
  ErivastDealingSystem* dealer = Dealer();
  BettingSystem* bets = BettingSystem::GetInstance();
  const int last = dealer != nullptr ? dealer->HandCount() - 1 : 2;
  const int bet = bets != nullptr ? bets->GetCurrentBetIncludingBonus(last) : 0;
  if (bet < 10) {
    DeactivateBonusRound();
  } else {
    ShowAll(huntBeginsIndicators, true);
  }
}

// A round other than 1 is answered as round two.
bool ErivastBonusRoundManager::isBonusRoundEnlarged(int round) const {
  const bool enlarged = round == 1 ? bonusOneEnlarged : bonusTwoEnlarged;
  Engine::Log::Info("Bonus Round ", round, " is enlarged? ", enlarged ? "True" : "False");
  return enlarged;
}

void ErivastBonusRoundManager::ReduceBonusHandIndicatorSizes(int round) {
  if (ErivastDealingSystem* dealer = Dealer()) {
    for (ErivastBonusHandInterface* view : dealer->BonusViews(round)) view->ReduceHandIndicatorSize();
  }
}

void ErivastBonusRoundManager::IncreaseBonusHandIndicatorSizes(int round) {
  if (ErivastDealingSystem* dealer = Dealer()) {
    for (ErivastBonusHandInterface* view : dealer->BonusViews(round)) view->IncreaseHandIndicatorSize();
  }
}

void ErivastBonusRoundManager::PlayBonusRoundMoveSound() {
  if (ErivastAudioManager* audio = ErivastAudioManager::GetInstance()) audio->PlayBonusHandsMoveSound();
}

// Depth is not tested, so a window counts as arrived even if z is still on its way.
bool ErivastBonusRoundManager::HasArrived(const Engine::GameObject& window, const Engine::Vector3& place,
                                          const Engine::Vector3& scale) {
  const Engine::Vector3& p = window.transform.localPosition;
  const Engine::Vector3& s = window.transform.localScale;
  return std::abs(p.x - place.x) < kPlaceTolerance && std::abs(p.y - place.y) < kPlaceTolerance &&
         std::abs(s.x - scale.x) < kScaleTolerance && std::abs(s.y - scale.y) < kScaleTolerance;
}

// With speed 6 and frames of 1/60 s, a window 100 units away on one axis has 90 left after one
// move, 81 after two, and comes under 0.2 after 59. It stops there and is not snapped to the exact
// target.
bool ErivastBonusRoundManager::MoveWindow(Engine::GameObject& window, const Engine::Vector3& place,
                                          const Engine::Vector3& scale, float dt) const {
  if (HasArrived(window, place, scale)) return true;
  // Without the upper limit a long frame would overshoot: 0.5 s at speed 6 gives a factor of 3,
  // three times the remaining distance.
  const float f = std::clamp(bonusObjectPositionSpeed * dt, 0.0f, 1.0f);
  const float g = std::clamp(bonusObjectScaleSpeed * dt, 0.0f, 1.0f);
  Engine::Vector3& p = window.transform.localPosition;
  Engine::Vector3& s = window.transform.localScale;
  p = {Toward(p.x, place.x, f), Toward(p.y, place.y, f), Toward(p.z, place.z, f)};
  s = {Toward(s.x, scale.x, g), Toward(s.y, scale.y, g), Toward(s.z, scale.z, g)};
  return false;
}

Engine::Routine ErivastBonusRoundManager::Enlarge(int round) {
  PlayBonusRoundMoveSound();
  ReduceBonusHandIndicatorSizes(round);
  Engine::Log::Info(round == 1 ? "Grow B1" : "Grow B2");
  (round == 1 ? bonusOneEnlarged : bonusTwoEnlarged) = true;
  const Engine::Vector3 place = round == 1 ? bonusObjectOneEnlargedPosition : bonusObjectTwoEnlargedPosition;
  // The growing window is drawn over the other one.
  Engine::GameObject* grown = (round == 1 ? bonusObjectOne : bonusObjectTwo).Get();
  Engine::GameObject* other = (round == 1 ? bonusObjectTwo : bonusObjectOne).Get();
  // Sibling indices compare only under the same parent. The growing window takes the other's index
  // only when it lies below it.
  if (grown != nullptr && other != nullptr && grown->parent() == other->parent() &&
      grown->GetSiblingIndex() < other->GetSiblingIndex()) {
    grown->SetSiblingIndex(other->GetSiblingIndex());
  }
  while (true) {
    Engine::GameObject* window = (round == 1 ? bonusObjectOne : bonusObjectTwo).Get();
    if (window == nullptr || HasArrived(*window, place, bonusObjectEnlargedScale)) break;
    MoveWindow(*window, place, bonusObjectEnlargedScale, Engine::Time::deltaTime());
    co_await Engine::NextFrame();
  }
  // Reached also when the window reference is empty, so the round is still drawn without a window
  // to move.
  if (ErivastDealingSystem* dealer = Dealer()) dealer->BeginBonusDraw();
}

// The wait comes before the sound and the move, which leaves the finished round readable for a
// moment: 0.3 s for round one, 1 s for round two.
Engine::Routine ErivastBonusRoundManager::Shrink(int round) {
  co_await Engine::Seconds(round == 1 ? kShrinkOneWait : kShrinkTwoWait);
  PlayBonusRoundMoveSound();
  IncreaseBonusHandIndicatorSizes(round);
  Engine::Log::Info(round == 1 ? "Shrink B1" : "Shrink B2");
  (round == 1 ? bonusOneEnlarged : bonusTwoEnlarged) = false;
  const Engine::Vector3 place = round == 1 ? bonusObjectOneStandardPosition : bonusObjectTwoStandardPosition;
  while (true) {
    Engine::GameObject* window = (round == 1 ? bonusObjectOne : bonusObjectTwo).Get();
    if (window == nullptr || HasArrived(*window, place, bonusObjectStandardScale)) break;
    MoveWindow(*window, place, bonusObjectStandardScale, Engine::Time::deltaTime());
    // Repeated on each frame of the move, so the card sprites keep their depth relative to their
    // buttons.
    if (ErivastDealingSystem* dealer = Dealer()) dealer->UpdateBonusDrawnCardZPositions(round, false);
    co_await Engine::NextFrame();
  }
  ErivastDealingSystem* dealer = Dealer();
  if (round == 1) {
    co_await Engine::Seconds(kCarryWait);
    // The carry-over has to come before window two grows, since the end of that growth starts the
    // round-two draw on these hands.
    if (dealer != nullptr) dealer->CheckForBonusRoundOneImprovements();
    co_await Engine::Seconds(kCarryWait);
    // Once window one has been enlarged, window two follows without another BonusShouldEnlarge
    // test.
    StartRoutine(EnlargeBonusTwo());
  } else {
    // Brings back the main hands' indicators that were hidden when the window was enlarged, before
    // the winnings are collected.
    if (dealer != nullptr) dealer->ShowMainHandIndicators();
    GameStateManagerBehaviour::SetState(GameStateType::CollectWinnings);
  }
}

Engine::Routine ErivastBonusRoundManager::EnlargeBonusOne() { return Enlarge(1); }
Engine::Routine ErivastBonusRoundManager::EnlargeBonusTwo() { return Enlarge(2); }
Engine::Routine ErivastBonusRoundManager::ShrinkBonusOne() { return Shrink(1); }
Engine::Routine ErivastBonusRoundManager::ShrinkBonusTwo() { return Shrink(2); }

}  // namespace Poker::Erivast
