/*
 * Draws the round's multiplier from the aces in hand 0, reveals it, and holds the views and the
 * round until the reveal is over. The pre-check comes before the deal and may mark a royal as
 * pending; the deal's evaluation then draws the value and starts a direct or a stepped reveal, and
 * both end in AnimFinished, which lets go of what was held. Two flags carry this: currentlyActive
 * holds back displays and state moves, while the shared animFinished is polled by the hand views.
 */
#include "poker/games/pellisar/PellisarMultiplierManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/dealing/Hand.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/GameState.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/pellisar/PellisarAudioManagerBehaviour.h"
#include "poker/games/pellisar/PellisarGameStateController.h"

namespace Poker::Pellisar {

namespace {
using Common::Core::MessengerMessage;
using Common::Core::PublicMessengerMessage;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using Audio = PellisarAudioManagerBehaviour;

// Kept outside the manager so that views can read it without an instance. It starts true, so
// nothing waits before the first round.
struct State {
  bool animFinished = true;
};
State state;
// Hands the engine a callback that puts the state back to its starting values.
const bool registered = Engine::Statics::Register([] { state = {}; });

bool BonusBetActive() {
  BettingSystem* bets = BettingSystem::GetInstance();
  return bets != nullptr && bets->IsBonusBetActive();
}
void EnableDrawButton() { MessengerMessage<M::EnableDrawButton>::Broadcast(0.0f); }
}  // namespace

// Returned by reference: the manager writes through it and the views read it.
bool& PellisarMultiplierManager::animFinished() {
  (void)registered;
  return state.animFinished;
}

PellisarMultiplierManager* PellisarMultiplierManager::GetInstance() {
  return Engine::InstanceSlot<PellisarMultiplierManager>::Get();
}

// ---- lifecycle -------------------------------------------------------------------------------------------------

void PellisarMultiplierManager::Awake() {
  Engine::InstanceSlot<PellisarMultiplierManager>::Set(this);
  Controller();
  CreatemultiplierTables();
}

void PellisarMultiplierManager::Start() {
  for (const Engine::Ref<Engine::GameObject>& sprite : multiplierSprites) {
    if (Engine::GameObject* object = sprite.Get()) object->SetActive(false);
  }
  // Off until a reveal; StartAllHandsAnimation switches it on before playing the clip.
  if (Engine::Animator* animator = allHandsAnimator.Get()) animator->gameObject()->SetActive(false);
}

void PellisarMultiplierManager::OnDestroy() { Engine::InstanceSlot<PellisarMultiplierManager>::Release(this); }

PellisarGameStateController* PellisarMultiplierManager::Controller() {
  // The controller and the manager share an object and may wake in either order.
  if (!gameStateController) gameStateController = gameObject()->GetComponent<PellisarGameStateController>();
  return gameStateController.Get();
}

void PellisarMultiplierManager::Listen(bool add) {
  WirePublic<P::DealEvaluationsBegin>(add, {this, [this](const bool& b) { DealEvaluationsBegin(b); }});
  WirePublic<P::AltDealEvaluationReceived>(add, {this, [this](const HandResultType& r) { DealEvaluationsReceived(r); }});
  WirePublic<P::Halvory100PreEvaluateDeal>(add, {this, [this](const EvaluationHand& h) { PreDealHandReceived(h); }});
  WirePublic<P::DelayProspectiveEvaluation>(add, {this, [this](const bool& b) { DelayProspectiveEvaluation(b); }});
  WirePublic<P::DelayStandardEvaluation>(add, {this, [this](const bool& b) { DelayStandardEvaluation(b); }});
  WirePublic<P::GameStateBegins>(add, {this, [this](GameState* const& s) { GameStateChanges(s); }});
  Wire<M::NewTotalBet>(add, {this, [this](const int& total) { SetTotalBet(total); }});
}

// ---- the draw --------------------------------------------------------------------------------------------------

void PellisarMultiplierManager::CreatemultiplierTables() { multiplierTables = BuildPellisarMultiplierTables(); }

int PellisarMultiplierManager::CalculateMultiplier(int iNumAces, int iHighAce, GameFamily Family) {
  Engine::Log::Info("Family: ", ToString(Family));
  const auto found = multiplierTables.find(Family);
  // Cells count from zero, so one ace reads cell 0 and four aces cell 3. The caller must therefore
  // have at least one ace.
  if (found != multiplierTables.end() && found->second != nullptr) return found->second->GetValue(iNumAces - 1, iHighAce);
  Engine::Log::Error("Family Not Found!");
  // Below 1, so the caller goes on as if there were no ace and sets the multiplier to 1.
  return -1;
}

void PellisarMultiplierManager::DealEvaluationsBegin(bool) { handIndex = 0; }

void PellisarMultiplierManager::DealEvaluationsReceived(HandResultType) {
  DealingSystem* dealer = DealingSystem::GetInstance();
  if (!BonusBetActive()) {
    Engine::Log::Info("No Bonus Bet");
    // The dealing system leaves the Draw button off at the end of the deal, so a path without a
    // reveal has to enable it itself.
    EnableDrawButton();
    SetMultiplier(1);
    animFinished() = true;
    return;
  }
  // Stays -1 when there is no hand, no paytable or no ace; all of these end in the plain
  // multiplier 1 below.
  int m = -1;
  Hand* hand0 = dealer != nullptr ? dealer->GetHand(0) : nullptr;
  Paytable* paytable = GameStateManagerBehaviour::GetActivePaytable();
  if (hand0 != nullptr && paytable != nullptr) {
    const int high = hand0->GetHighestAce();
    if (high >= 0) m = CalculateMultiplier(hand0->CountAces(), high, paytable->family);
  }
  if (m >= 1) {
    // A 5 is shown directly, while a 6 starts at 2 and climbs.
    if (m >= 6) {
      AnimateHighMultiplier(m);
    } else {
      AnimateMultiplier(m);
    }
    SetMultiplier(m);
    return;
  }
  EnableDrawButton();
  SetMultiplier(1);
  ++handIndex;
  animFinished() = true;
}

void PellisarMultiplierManager::SetMultiplier(int m) {
  if (DealingSystem* dealer = DealingSystem::GetInstance()) dealer->SetHandMultiplier(m);
}

// ---- the royal pre-check ---------------------------------------------------------------------------------------

void PellisarMultiplierManager::PreDealHandReceived(const EvaluationHand& hand) {
  // The hand's request came without a callback, so it is rebuilt with this manager's own. It is a
  // member and so outlives this call.
  preCheck_.SetHand(hand.Cards, hand.Wildcards, [this](HandResultType result) { PreDealResult(result); }, hand.iHandIndex);
  MessengerMessage<M::EvaluateThisHand>::Broadcast(preCheck_);
}

void PellisarMultiplierManager::PreDealResult(HandResultType result) {
  const bool royal = result == HandResultType::RoyalFlush || result == HandResultType::RoyalFlush_NoWild;
  if (royal && BonusBetActive()) {
    // Raised before the cards are dealt, so the top award and the displays already wait when the
    // royal lands. AnimFinished then hands out the award.
    currentlyActive = true;
    royalPending = true;
  }
}

// ---- the reveal ------------------------------------------------------------------------------------------------

void PellisarMultiplierManager::ShowPicture(int m) {
  // Pictures are stored from multiplier 1 upwards, so 2 takes entry 1. A value outside the list
  // empties currentSprite and shows nothing.
  const int entry = m - 1;
  currentSprite = entry >= 0 && entry < static_cast<int>(multiplierSprites.size()) ? multiplierSprites[static_cast<size_t>(entry)]
                                                                                    : Engine::Ref<Engine::GameObject>();
  if (Engine::GameObject* sprite = currentSprite.Get()) sprite->SetActive(true);
}

void PellisarMultiplierManager::HideCurrentPicture() {
  // The reference is kept; callers that are done with the picture clear it themselves, because a
  // set currentSprite means there is still something to clean up.
  if (Engine::GameObject* sprite = currentSprite.Get()) sprite->SetActive(false);
}

void PellisarMultiplierManager::StartAllHandsAnimation() {
  if (Engine::Animator* animator = allHandsAnimator.Get()) {
    animator->gameObject()->SetActive(true);
    animator->Play(allHandsClipName, 0, 0);
  }
}

void PellisarMultiplierManager::AnimateMultiplier(int m) {
  PublicMessengerMessage<P::HideMaxBetMultiplier>::Broadcast(true);
  // Must come before ShowPicture, which overwrites the reference; the old picture would otherwise
  // stay on with nothing left to switch it off.
  HideCurrentPicture();
  currentMult = m;
  Audio::PlayMultiplierAppearSound(m - 1);
  MessengerMessage<M::SetDealButtonDisabled>::Broadcast(0.0f);
  ShowPicture(m);
  currentlyActive = true;
  StartAllHandsAnimation();
  // The direct reveal is complete within this call: the views and any held state move are released
  // here, with no routine in between.
  AnimFinished();
  animFinished() = true;
}

void PellisarMultiplierManager::AnimateHighMultiplier(int m) {
  PublicMessengerMessage<P::HideMaxBetMultiplier>::Broadcast(true);
  HideCurrentPicture();
  // The climb starts at 2 whatever was drawn; highMult holds the goal for RampMultiplier.
  currentMult = 2;
  highMult = m;
  Audio::PlayMultiplierAppearSound(1);
  MessengerMessage<M::SetDealButtonDisabled>::Broadcast(0.0f);
  ShowPicture(2);
  currentlyActive = true;
  StartAllHandsAnimation();
  StartRoutine(RampMultiplier());
}

Engine::Routine PellisarMultiplierManager::RampMultiplier() {
  int step = 0;
  Audio::PlayMultiplierIncrease(step);
  while (currentMult < highMult) {
    co_await Engine::Seconds(kRampStepSeconds);
    Audio::PlayMultiplierIncrease(++step);
    // There is no 8 or 9 on the way: a draw of 10 shows 2, 3, 4, 5, 6, 7, 10, which takes six
    // waits. A goal of 8 or 9 would end on the picture for 10, so the values that reach this climb
    // should be 6, 7 or 10.
    currentMult = currentMult == 7 ? 10 : currentMult + 1;
    HideCurrentPicture();
    ShowPicture(currentMult);
  }
  // Set before AnimFinished, so displays resumed from there find the animation over and need not
  // wait for it.
  animFinished() = true;
  AnimFinished();
}

void PellisarMultiplierManager::AnimFinished() {
  // Cleared first, so that a delay request made by anything released below is answered at once and
  // not held again.
  currentlyActive = false;
  if (royalPending) {
    DealingSystem* dealer = DealingSystem::GetInstance();
    // For a pending royal the award takes the place of the Draw button and the two resume
    // messages.
    if (Hand* hand0 = dealer != nullptr ? dealer->GetHand(0) : nullptr) hand0->HandleTopAward();
  } else {
    EnableDrawButton();
    PublicMessengerMessage<P::ResumeProspectiveEvaluation>::Broadcast(true);
    PublicMessengerMessage<P::ResumeStandardEvaluation>::Broadcast(true);
  }
  royalPending = false;
  if (gameStatePending) {
    // Cleared before Continue, so that a new request noted during that call is not wiped out.
    gameStatePending = false;
    if (PellisarGameStateController* controller = Controller()) controller->Continue();
  }
}

// ---- the views' delay requests ---------------------------------------------------------------------------------

void PellisarMultiplierManager::DelayProspectiveEvaluation(bool) {
  // With a reveal running nothing is sent here, and AnimFinished sends the resume later.
  if (!currentlyActive) PublicMessengerMessage<P::ResumeProspectiveEvaluation>::Broadcast(true);
}

void PellisarMultiplierManager::DelayStandardEvaluation(bool) {
  if (!currentlyActive) PublicMessengerMessage<P::ResumeStandardEvaluation>::Broadcast(true);
}

// ---- the round around it ---------------------------------------------------------------------------------------

void PellisarMultiplierManager::GameStateChanges(GameState* s) {
  if (s == nullptr) return;
  const GameStateType type = s->GetState();
  // The picture outlives its own round and is taken down when the next deal begins. Without a
  // picture there is nothing to restore, so ShowMaxBetMultiplier is not sent.
  if (type == GameStateType::Dealing && currentSprite) {
    PublicMessengerMessage<P::ShowMaxBetMultiplier>::Broadcast(true);
    HideCurrentPicture();
    currentSprite = {};
    if (Engine::Animator* animator = allHandsAnimator.Get()) animator->gameObject()->SetActive(false);
  } else if (type == GameStateType::WaitingForDeal) {
    royalPending = false;
    // From here on, views that poll the flag wait until this round's evaluation or reveal sets it
    // again.
    animFinished() = false;
  }
}

void PellisarMultiplierManager::SetTotalBet(int) {
  // A changed total bet takes the last picture down early. The Dealing branch then finds
  // currentSprite empty and skips its own cleanup.
  if (!currentSprite) return;
  HideCurrentPicture();
  currentSprite = {};
  if (Engine::Animator* animator = allHandsAnimator.Get()) animator->gameObject()->SetActive(false);
}

}  // namespace Poker::Pellisar
