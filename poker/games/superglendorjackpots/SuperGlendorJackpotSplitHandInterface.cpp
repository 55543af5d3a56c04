/*
 * Runs one hand's result display and its wheel. Evaluations go through ShowIndicator, which
 * chooses between the standard and the bonus indicator, and the final one also collects the win
 * and remembers a bonus amount. ActivateWheel then arms the spin button, JackpotSpinPressed draws
 * the value and starts the wheel, and RevealWinningSegmentBackground ends the spin and fades in
 * the win segment. That segment stays as a button that opens the wheel again through ReviewWheel.
 * The bonus manager's spinning flag, shared by the hands, keeps two wheels from turning at once.
 */
#include "poker/games/superglendorjackpots/SuperGlendorJackpotSplitHandInterface.h"

#include "engine/anim/Animator.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Log.h"
#include "foundation/PublicMessenger.h"
#include "foundation/startup/GaffChecker.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/superglendorjackpots/SuperGlendorJackpotAudioManager.h"
#include "poker/games/superglendorjackpots/SuperGlendorJackpotBonusManager.h"
#include "poker/games/superglendorjackpots/SuperGlendorJackpotWheel.h"
#include "poker/games/superglendorjackpots/SuperGlendorJackpotWinSegment.h"

namespace Poker::SuperGlendorJackpots {

namespace {
using Common::Core::PublicMessengerMessage;
using P = Common::Core::PublicMessengerMessageType;

SuperGlendorJackpotBonusManager* Bonus() { return SuperGlendorJackpotBonusManager::GetInstance(); }

using Engine::Show;
void Show(const Engine::Ref<Engine::Button>& button, bool shown) {
  if (Engine::Button* b = button.Get()) b->gameObject()->SetActive(shown);
}
void SetText(const Engine::Ref<Engine::Text>& label, const std::string& text) {
  if (Engine::Text* t = label.Get()) t->text = text;
}
}  // namespace

void SuperGlendorJackpotSplitHandInterface::Start() {
  StandardNoSplitHandInterfaceBehaviour::Start();
  if (Engine::Button* button = spinButton.Get()) {
    // The click handlers hold a Ref and check it on each click, so a click after the view is gone
    // does nothing.
    button->onClick.AddListener([self = Engine::Ref<SuperGlendorJackpotSplitHandInterface>(this)] {
      if (auto* view = self.Get()) view->JackpotSpinPressed();
    });
  }
  if (winDisplaySegment) {
    if (auto* review = winDisplaySegment->gameObject()->GetComponent<Engine::Button>()) {
      review->onClick.AddListener([self = Engine::Ref<SuperGlendorJackpotSplitHandInterface>(this)] {
        if (auto* view = self.Get()) view->ReviewWheel();
      });
    }
  }
  Show(spinButton, false);
  Show(bonusHandIndicator, false);
  HideWinningSegmentBackground();
  // Gives the wheel its way back to this view.
  if (SuperGlendorJackpotWheel* w = wheel.Get()) w->SetHandInterface(this);
}

// A missing dealer or hand reads as Nothing, which shows the standard indicator.
HandResultType SuperGlendorJackpotSplitHandInterface::CurrentResult() {
  DealingSystem* dealer = DealingSystem::GetInstance();
  Hand* hand = dealer != nullptr ? dealer->GetHand(GetHandIndex()) : nullptr;
  return hand != nullptr ? hand->GetResult() : HandResultType::Nothing;
}

bool SuperGlendorJackpotSplitHandInterface::IsBonusResult(HandResultType result) {
  return SuperGlendorJackpotBonusManager::IsBonusBet() && SuperGlendorJackpotBonusManager::IsFourOfAKind(result);
}

// ---- bets ------------------------------------------------------------------------------------------------------

void SuperGlendorJackpotSplitHandInterface::Enable() { StandardNoSplitHandInterfaceBehaviour::Enable(); }

void SuperGlendorJackpotSplitHandInterface::Disable() {
  StandardNoSplitHandInterfaceBehaviour::Disable();
  if (betIndicatorText) betIndicatorText->text = "0";
}

void SuperGlendorJackpotSplitHandInterface::SetCurrentBet(int bet) {
  // The broadcast goes out before the base class takes the bet, so listeners are told first.
  PublicMessengerMessage<P::AllHandsBetSet>::Broadcast(bet);
  BaseSetCurrentBet(bet);
  BettingSystem* bets = BettingSystem::GetInstance();
  // Read back from the betting system after the base call, so the figure includes the bonus coin:
  // a bet of 5 with the bonus shows 6.
  if (betIndicatorText && bets != nullptr) betIndicatorText->text = std::to_string(bets->GetCurrentBetIncludingBonus(GetHandIndex()));
}

// ---- indicators ------------------------------------------------------------------------------------------------

void SuperGlendorJackpotSplitHandInterface::ShowIndicator(HandResultType result) {
  // One test drives both indicators and the label choice, so the two are never left showing
  // together and the text lands on the visible one.
  const bool bonus = IsBonusResult(result);
  Show(bonusHandIndicator, bonus);
  if (handIndicatorObject) handIndicatorObject->gameObject()->SetActive(!bonus);
  SetText(bonus ? bonusHandLabel : handIndicatorLabel, SetHandIndicatorLabel(result));
}

void SuperGlendorJackpotSplitHandInterface::BaseShowStandardEvaluation(HandResultType result) { ShowIndicator(result); }

void SuperGlendorJackpotSplitHandInterface::ShowStandardEvaluation(HandResultType result) { BaseShowStandardEvaluation(result); }

void SuperGlendorJackpotSplitHandInterface::ShowWinnings(HandResultType result, int amount) {
  Engine::Log::Info("ShowWinnings:", amount);
  BaseShowWinnings(result, amount);
  // Comes after the base call so that this choice of indicator has the last word.
  ShowIndicator(result);
}

void SuperGlendorJackpotSplitHandInterface::BaseShowProspectiveEvaluation(int amount) {
  // Only an amount is passed in, so the result is taken from the hand itself.
  const HandResultType result = CurrentResult();
  ShowIndicator(result);
  SetText(IsBonusResult(result) ? bonusWinLabel : winIndicatorLabel, std::to_string(amount));
}

void SuperGlendorJackpotSplitHandInterface::BaseShowFinalEvaluation(HandResultType result) {
  BettingSystem* bets = BettingSystem::GetInstance();
  // This is the bet without the bonus coin. A result that collects less than 1 returns early and
  // leaves the labels and bonusResultWinnings untouched.
  const int bet = bets != nullptr ? bets->GetCurrentBet(GetHandIndex()) : 0;
  Winnings = GameStateManagerBehaviour::CollectWinnings(result, bet, GetHandIndex(), true, true);
  if (Winnings < 1) return;
  if (IsBonusResult(result)) {
    SetBonusWinningIndicator(Winnings);
  } else {
    SetWinningIndicator(Winnings);
  }
}

// A standard win zeroes bonusResultWinnings, so an earlier bonus amount cannot turn up in a later
// spin's sum.
void SuperGlendorJackpotSplitHandInterface::SetWinningIndicator(int amount) {
  SetText(winIndicatorLabel, std::to_string(amount));
  bonusResultWinnings = 0;
}

void SuperGlendorJackpotSplitHandInterface::SetBonusWinningIndicator(int amount) {
  SetText(bonusWinLabel, std::to_string(amount));
  // Kept for JackpotSpinPressed, which shows it beside the wheel's value.
  bonusResultWinnings = amount;
}

void SuperGlendorJackpotSplitHandInterface::HideHandIndicator() {
  Show(bonusHandIndicator, false);
  StandardNoSplitHandInterfaceBehaviour::HideHandIndicator();
}

void SuperGlendorJackpotSplitHandInterface::ShowBonusIndicatorAgain() { Show(bonusHandIndicator, true); }

void SuperGlendorJackpotSplitHandInterface::HideBothIndicators() {
  Show(bonusHandIndicator, false);
  if (handIndicatorObject) handIndicatorObject->gameObject()->SetActive(false);
}

// ---- the wheel -------------------------------------------------------------------------------------------------

void SuperGlendorJackpotSplitHandInterface::ActivateWheel() {
  SuperGlendorJackpotWheel* w = wheel.Get();
  if (w == nullptr) return;
  w->isWheelReset = false;
  w->SlideWheel(true, true);
  Show(spinButton, true);
  // Rearms the button: JackpotSpinPressed accepts one press per activation, and this file clears
  // the flag nowhere else.
  wheelSpinClicked = false;
}

void SuperGlendorJackpotSplitHandInterface::DeactivateWheel() {
  if (SuperGlendorJackpotWheel* w = wheel.Get()) w->SlideWheel(false, true);
}

void SuperGlendorJackpotSplitHandInterface::JackpotSpinPressed() {
  SuperGlendorJackpotBonusManager* bonus = Bonus();
  SuperGlendorJackpotWheel* w = wheel.Get();
  // A press refused because another wheel is turning leaves wheelSpinClicked false and the button
  // up, so the player can press again later.
  if (wheelSpinClicked || w == nullptr || (bonus != nullptr && bonus->IsWheelSpinning())) return;
  wheelSpinClicked = true;
  Show(spinButton, false);
  // The value is fixed before the wheel moves, and Spin is told where to end. The label shows both
  // parts unadded: a hand win of 250 and a value of 100 read "250 + 100".
  const int value = w->GetWinValue();
  w->Spin(value);
  SetText(bonusWinLabel, std::to_string(bonusResultWinnings) + " + " + std::to_string(value));
}

void SuperGlendorJackpotSplitHandInterface::SetJackpotButtonInteractable(bool interactable) {
  if (Engine::Button* button = spinButton.Get()) button->interactable = interactable;
}

void SuperGlendorJackpotSplitHandInterface::DeleteLastWheelIfApplicable() {
  HideWinningSegmentBackground();
  if (SuperGlendorJackpotWheel* w = wheel.Get()) w->SlideWheel(false, false);
}

void SuperGlendorJackpotSplitHandInterface::ForceJackpotOnNextRound() {
  // Does nothing unless gaffing is allowed. The request is a flag on the wheel, and nothing here
  // clears it.
  if (!Common::Core::GaffChecker::CanGaff()) return;
  if (SuperGlendorJackpotWheel* w = wheel.Get()) w->forceJackpot = true;
}

// ---- the win segment -------------------------------------------------------------------------------------------

void SuperGlendorJackpotSplitHandInterface::HideWinningSegmentBackground() {
  if (Engine::Image* segment = winDisplaySegment.Get()) {
    // The segment is made transparent but stays active, so its button has to be switched off too,
    // or an unseen segment would still take clicks.
    segment->color.a = 0;
    if (auto* button = segment->gameObject()->GetComponent<Engine::Button>()) button->interactable = false;
  }
  // This view owns the value picture and destroys it here or when ShowSegment replaces it.
  if (winAmountInstance) Engine::Destroy(winAmountInstance.Get());
  winAmountInstance = {};
}

// Takes over the value picture, colours the segment and enables the review button. It leaves the
// segment's alpha and the picture's position to the callers: SetWinSegmentInstantly sets both at
// once, while RevealWinningSegmentBackground moves and fades.
void SuperGlendorJackpotSplitHandInterface::ShowSegment(Engine::GameObject* valueImage, WheelColor color, float x, float y) {
  // Passing the picture already held must not destroy it, hence the comparison.
  if (winAmountInstance && winAmountInstance.Get() != valueImage) Engine::Destroy(winAmountInstance.Get());
  winAmountInstance = valueImage;
  Engine::Image* segment = winDisplaySegment.Get();
  if (segment == nullptr) return;
  if (auto* slices = segment->gameObject()->GetComponent<SuperGlendorJackpotWinSegment>()) slices->SetColor(color);
  if (auto* button = segment->gameObject()->GetComponent<Engine::Button>()) button->interactable = true;
  (void)x, (void)y;
}

// Puts a finished spin on show without sound, fade or any change to the manager's spin state.
void SuperGlendorJackpotSplitHandInterface::SetWinSegmentInstantly(Engine::GameObject* valueImage, WheelColor color, float x, float y) {
  if (valueImage != nullptr) valueImage->transform.localPosition = {x, y, 0};
  ShowSegment(valueImage, color, x, y);
  if (Engine::Image* segment = winDisplaySegment.Get()) segment->color.a = 1;
  if (SuperGlendorJackpotWheel* w = wheel.Get()) {
    w->isWheelReset = false;
    w->SlideWheel(true, false);
  }
}

Engine::Routine SuperGlendorJackpotSplitHandInterface::RevealWinningSegmentBackground(Engine::GameObject* valueImage,
                                                                                      WheelColor color, float x, float y,
                                                                                      float seconds) {
  // Held as a Ref because the picture may be destroyed while the routine waits for the spin sound
  // to end.
  Engine::Ref<Engine::GameObject> image = valueImage;
  while (SuperGlendorJackpotAudioManager::Get() != nullptr && SuperGlendorJackpotAudioManager::Get()->IsWheelSpinningSoundPlaying()) {
    co_await Engine::NextFrame();
  }
  SuperGlendorJackpotBonusManager* bonus = Bonus();
  // From here other hands' spin presses are accepted again, even though this segment is still
  // fading in.
  if (bonus != nullptr) bonus->SetWheelSpinning(false);
  SuperGlendorJackpotWheel* w = wheel.Get();
  // While spins are still owed, this wheel hides itself after a delay to make way for the next;
  // after the last one it is not hidden from here.
  if (bonus != nullptr && bonus->GetSpinsRemaining() > 0 && w != nullptr) w->StartHideWheelAfterDelayCoroutine(kNextWheelSeconds);
  if (Engine::GameObject* picture = image.Get()) Engine::Tweens::LocalMove(picture, {x, y, 0}, seconds);
  ShowSegment(image.Get(), color, x, y);
  if (SuperGlendorJackpotAudioManager* audio = SuperGlendorJackpotAudioManager::Get()) audio->PlayValueFlies();
  // Alpha grows by a fixed step per frame, not by time, from wherever it stands: from 0, a step of
  // 0.25 would take four passes. The segment is fetched anew each pass, so the loop ends if it
  // disappears.
  while (Engine::Image* segment = winDisplaySegment.Get()) {
    Engine::Color c = segment->color;
    c.a = std::min(1.0f, c.a + kFadeStep);
    segment->color = c;
    if (c.a >= 1) break;
    co_await Engine::NextFrame();
  }
}

// Works as a toggle: a click slides a revealed wheel away at once, otherwise the wheel comes in
// and leaves by itself after kReviewSeconds. It never shows spinButton or clears wheelSpinClicked,
// so a review cannot lead to another spin.
void SuperGlendorJackpotSplitHandInterface::ReviewWheel() {
  if (Engine::Image* segment = winDisplaySegment.Get()) {
    if (auto* animator = segment->gameObject()->GetComponent<Engine::Animator>()) animator->Play("WinAmountSegmentPulse", 0, 0);
  }
  SuperGlendorJackpotWheel* w = wheel.Get();
  if (w == nullptr) return;
  if (w->IsWheelRevealed()) {
    w->SlideWheel(false, true);
  } else {
    w->SlideWheel(true, true);
    w->StartHideWheelAfterDelayCoroutine(kReviewSeconds);
  }
}

}  // namespace Poker::SuperGlendorJackpots
