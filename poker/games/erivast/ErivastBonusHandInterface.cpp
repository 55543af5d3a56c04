/*
 * Presents one bonus hand's result on a win indicator and passes its winnings to the split-bet
 * betting system. Start records the indicator's sizes and the hand's bonus round, which the final
 * evaluation then uses to pick a size. Flashing is a routine governed by flashIndicator:
 * FlashHandIndicators sets the flag, while hiding the indicator or resetting the hand clears it
 * and lets the routine run out.
 */
#include "poker/games/erivast/ErivastBonusHandInterface.h"

#include <string>

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/games/erivast/ErivastBonusRoundManager.h"
#include "poker/games/erivast/ErivastGameStateManagerBehaviour.h"
#include "poker/games/erivast/ErivastHand.h"
#include "poker/games/erivast/ErivastSplitBetBettingSystem.h"

namespace Poker::Erivast {

namespace {
// Scales each component by a percentage; 70 percent of a scale of 2 is 1.4.
Engine::Vector3 Percent(const Engine::Vector3& v, float percent) {
  return {v.x / 100 * percent, v.y / 100 * percent, v.z / 100 * percent};
}
}  // namespace

void ErivastBonusHandInterface::Start() {
  if (Engine::Button* indicator = handIndicatorObject.Get()) {
    // The scale set in the scene counts as the normal size, so it is read before anything here
    // resizes the indicator.
    handIndicatorNormalScale = indicator->gameObject()->transform.localScale;
    handIndicatorReducedScale = Percent(handIndicatorNormalScale, 70);
  }
  if (auto* hand = gameObject()->GetComponent<ErivastHand>()) bonusRound = hand->bonusRound;
  StartBase();
}

void ErivastBonusHandInterface::StartBase() {
  HandInterfaceBehaviour::StartBase();
  if (winIndicatorLabel) HideHandIndicator();
  SetManager(DealingSystem::GetInstance());
}

// Shows and sizes the indicator first, then works out the winnings, the colour and the text. Each
// call reports its winnings to the betting system, so a second call for the same hand would report
// them again.
void ErivastBonusHandInterface::BaseShowFinalEvaluation(HandResultType result) {
  Engine::Button* indicator = handIndicatorObject.Get();
  if (winIndicatorLabel && indicator != nullptr) {
    winIndicatorLabel->gameObject()->SetActive(true);
    ShowHandIndicator();
    ErivastBonusRoundManager* manager = ErivastBonusRoundManager::GetInstance();
    const bool enlarged = manager != nullptr && manager->isBonusRoundEnlarged(bonusRound);
    // Set directly rather than tweened, so a result that arrives while the round is enlarged
    // appears at the reduced size from the start.
    indicator->gameObject()->transform.localScale = enlarged ? handIndicatorReducedScale : handIndicatorNormalScale;
  }
  Winnings = ErivastGameStateManagerBehaviour::CollectBonusWinnings(result, ErivastGameStateManagerBehaviour::kBonusHandStake);
  if (ErivastSplitBetBettingSystem* bets = ErivastSplitBetBettingSystem::GetInstance()) bets->AddToBonusWins(Winnings);
  if (indicator != nullptr && indicator->image() != nullptr) {
    indicator->image()->color = IsRoyalFlush(result) ? indicatorYellowColor : indicatorRedColor;
  }
  if (Winnings > 0 && winIndicatorLabel) {
    BettingSystem* bets = BettingSystem::GetInstance();
    DealingSystem* dealer = DealingSystem::GetInstance();
    const int multiplier = dealer != nullptr ? dealer->GetHandMultiplier(GetHandIndex()) : 1;
    if (bets != nullptr && bets->bPermitPerHandMultipliers && multiplier >= 2) {
      // Shows the factors and not their product: multiplier 3 with winnings of 40 reads "3 x 40",
      // and without a multiplier of at least 2 the label reads "40".
      winIndicatorLabel->text = std::to_string(multiplier) + " x " + std::to_string(Winnings);
    } else {
      winIndicatorLabel->text = std::to_string(Winnings);
    }
  }
}

void ErivastBonusHandInterface::FlashHandIndicators() {
  DealingSystem* dealer = DealingSystem::GetInstance();
  auto* hand = gameObject()->GetComponent<ErivastHand>();
  if (dealer == nullptr || hand == nullptr || hand->GetResult() == HandResultType::Nothing) return;
  // The flag doubles as a guard; a second routine would switch the same object on and off out of
  // step with the first.
  if (flashIndicator) return;  // already flashing
  flashIndicator = true;
  StartRoutine(FlashWinIndicators());
}

Engine::Routine ErivastBonusHandInterface::FlashWinIndicators() {
  while (flashIndicator) {
    if (handIndicatorObject) handIndicatorObject->gameObject()->SetActive(false);
    co_await Engine::Seconds(kFlashSeconds);
    // The flag may be cleared during the dark half of a flash. Without this check the routine
    // would switch a hidden indicator back on.
    if (!flashIndicator) break;
    if (handIndicatorObject) handIndicatorObject->gameObject()->SetActive(true);
    co_await Engine::Seconds(kFlashSeconds);
  }
}

void ErivastBonusHandInterface::ResetBonusHands() {
  flashIndicator = false;
  // With the result back at Nothing, FlashHandIndicators refuses to start until the hand has a new
  // one.
  if (auto* hand = gameObject()->GetComponent<ErivastHand>()) hand->SetResult(HandResultType::Nothing);
}

void ErivastBonusHandInterface::HideHandIndicator() {
  HandInterfaceBehaviour::HideHandIndicator();
  // Ends the flash loop at its next wake-up, so that it does not bring the indicator back.
  flashIndicator = false;
}

void ErivastBonusHandInterface::ReduceHandIndicatorSize() {
  if (!handIndicatorObject) return;
  Engine::GameObject* object = handIndicatorObject->gameObject();
  // Removes a running tween first, so that a shrink and a grow do not both drive the scale. The
  // target is a stored size, not a factor, so repeated calls do not shrink the indicator further.
  Engine::Tweens::Kill(object);
  Engine::Tweens::Scale(object, handIndicatorReducedScale, kIndicatorTweenSeconds);
}

void ErivastBonusHandInterface::IncreaseHandIndicatorSize() {
  if (!handIndicatorObject) return;
  Engine::GameObject* object = handIndicatorObject->gameObject();
  Engine::Tweens::Kill(object);
  Engine::Tweens::Scale(object, handIndicatorNormalScale, kIndicatorTweenSeconds);
}

}  // namespace Poker::Erivast
