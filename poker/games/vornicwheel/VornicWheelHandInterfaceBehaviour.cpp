/*
 * Puts evaluations, wins and the spin mark on a hand's labels and, after a credit win, alternates
 * those labels. A final result that spins is only kept in CurrentFinalResult; ShowWheelWin later
 * collects and shows it, and StartWinIndicatorFlashing then saves both sets of texts and queues
 * the view. The views share the static flashingIndicators list, and a view that joins it while it
 * is empty starts the alternating routine, which ends when it finds the list empty.
 */
#include "poker/games/vornicwheel/VornicWheelHandInterfaceBehaviour.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Str.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/dealing/Hand.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/views/HandResultInfo.h"
#include "poker/core/views/WinIndicators.h"
#include "poker/games/vornicwheel/VornicWheelDealingSystem.h"
#include "poker/games/vornicwheel/VornicWheelWheelWinIndicator.h"

namespace Poker::VornicWheel {

namespace {
using Common::Core::PublicMessengerMessage;
using P = Common::Core::PublicMessengerMessageType;
using View = VornicWheelHandInterfaceBehaviour;

template <class T>
void SetShown(const Engine::Ref<T>& ref, bool shown) {
  if (T* part = ref.Get()) part->gameObject()->SetActive(shown);
}

// Widened before multiplying, since the product can exceed an int: 20 x 200000000 = 4000000000.
std::string MultipliedText(int m, int amount) { return Engine::Str(m, " x ", amount, " = ", int64_t{m} * amount); }
}  // namespace

std::vector<Engine::Ref<View>> View::flashingIndicators;

void View::Start() {
  HideHandIndicator();
  StartBase();
}

void View::OnDestroy() {
  // The list outlives the views: a view that goes (a scene change) must not stay in it.
  std::erase_if(flashingIndicators, [this](const Engine::Ref<View>& ref) { return ref.Get() == nullptr || ref.Get() == this; });
  FendrixHandInterface::OnDestroy();
}

// ---- helpers ---------------------------------------------------------------------------------------------------

int View::HandMultiplier() {
  DealingSystem* dealer = DealingSystem::GetInstance();
  return dealer != nullptr ? dealer->GetHandMultiplier(GetHandIndex()) : 1;
}

bool View::MultipliersPermitted() {
  const BettingSystem* bets = BettingSystem::GetInstance();
  return bets != nullptr && bets->bPermitPerHandMultipliers;
}

std::string View::WinText(int amount) {
  const int m = HandMultiplier();
  // A multiplier of 1, or a bet model without per-hand multipliers, leaves the plain amount.
  return MultipliersPermitted() && m > 1 ? MultipliedText(m, amount) : std::to_string(amount);
}

void View::SetSpinMark(bool shown) { SetShown(WheelSpinImage, shown); }

void View::ShowIndicatorInColour(HandResultType result) {
  Engine::Button* indicator = handIndicatorObject.Get();
  if (indicator == nullptr) return;
  indicator->gameObject()->SetActive(true);
  const Engine::Color colour = IndicatorColor::GetColor(result);
  if (Engine::Image* image = indicator->image()) image->color = colour;
  // Set along with the image colour so that the indicator keeps the result's colour while the
  // button is disabled.
  indicator->colors.disabledColor = colour;
}

bool View::ShouldShowWheelSpin(HandResultType result) {
  VornicWheelDealingSystem* dealer = VornicWheelDealingSystem::GetInstance();
  return dealer != nullptr && dealer->ResultActivatesWheel(result) && dealer->WheelBonusBetActive(GetHandIndex());
}

bool View::ShouldShowWheelSpinDeal() {
  DealingSystem* dealer = DealingSystem::GetInstance();
  // The result is read from hand 0 whichever hand this view shows, but ShouldShowWheelSpin still
  // checks the wheel bet of this view's own hand.
  Hand* hand0 = dealer != nullptr ? dealer->GetHand(0) : nullptr;
  return hand0 != nullptr && ShouldShowWheelSpin(hand0->GetResult());
}

// ---- evaluations -----------------------------------------------------------------------------------------------

void View::HideHandIndicator() {
  SetShown(handIndicatorObject, false);
  SetSpinMark(false);
  PublicMessengerMessage<P::HideWinIndicators>::Broadcast(GetHandIndex());
}

void View::ShowStandardEvaluation(HandResultType result) {
  if (result == HandResultType::Nothing) return;
  PublicMessengerMessage<P::SelectWinIndicator>::Broadcast(HandResultInfo(result, GetHandIndex()));
  if (handIndicatorObject) {
    ShowIndicatorInColour(result);
    if (Engine::Text* label = handIndicatorLabel.Get()) {
      label->gameObject()->SetActive(true);
      label->text = SetHandIndicatorLabel(result);
    }
  }
  // The mark is only switched on here; HideHandIndicator is what clears it.
  if (ShouldShowWheelSpin(result)) SetSpinMark(true);
}

void View::ShowProspectiveEvaluation(int pretend) {
  Engine::Text* win = winIndicatorLabel.Get();
  if (win == nullptr) return;
  win->gameObject()->SetActive(true);
  win->text = WinText(pretend);
  if (ShouldShowWheelSpinDeal()) SetSpinMark(true);
}

void View::ShowFinalEvaluation(HandResultType result) {
  PublicMessengerMessage<P::SelectWinIndicator>::Broadcast(HandResultInfo(result, GetHandIndex()));
  // Kept before the spin check, because ShowWheelWin needs the result once the wheel has stopped.
  CurrentFinalResult = result;
  // Nothing shows on a hand while its spin is pending.
  if (ShouldShowWheelSpin(result)) {
    HideHandIndicator();
    // Leaving here also puts off CollectWinnings, which ShowWheelWin reaches after the spin.
    return;
  }
  SetCurrentWinIndicator(result);
}

void View::SetCurrentWinIndicator(HandResultType result) {
  PublicMessengerMessage<P::SelectWinIndicator>::Broadcast(HandResultInfo(result, GetHandIndex()));
  if (handIndicatorObject && result != HandResultType::Nothing) ShowIndicatorInColour(result);
  BettingSystem* bets = BettingSystem::GetInstance();
  const int bet = bets != nullptr ? bets->GetCurrentBet(GetHandIndex()) : 0;
  // This method collects as well as displays, so each call to it repeats CollectWinnings. A
  // missing betting system counts as a bet of 0, and the win label is left alone unless the
  // winnings are above 0.
  Winnings = GameStateManagerBehaviour::CollectWinnings(result, bet, GetHandIndex(), true, true);
  if (Engine::Text* win = winIndicatorLabel.Get(); win != nullptr && Winnings > 0) {
    win->gameObject()->SetActive(true);
    win->text = WinText(Winnings);
  }
  if (ShouldShowWheelSpin(result)) SetSpinMark(true);
}

// ---- the wheel win ---------------------------------------------------------------------------------------------

void View::ShowWheelWinBadge(int32_t award) {
  VornicWheelWheelWinIndicator* indicator = WheelWinIndicator.Get();
  if (indicator == nullptr) {
    // With no badge in the scene there is no animation to wait for, so the flashing is started
    // directly.
    StartWinIndicatorFlashing(award);
    return;
  }
  // The callback can run after this view is gone, so it holds a Ref and checks it instead of
  // capturing this.
  Engine::Ref<View> self(this);
  indicator->ShowWin(award, [self, award] {
    if (View* view = self.Get()) view->StartWinIndicatorFlashing(award);
  });
}

void View::ShowWheelWin(int32_t award) {
  // Has to come first: the flashing saves whatever the labels say at that moment as the hand's own
  // texts.
  SetCurrentWinIndicator(CurrentFinalResult);
  ShowWheelWinBadge(award);
}

void View::StartWinIndicatorFlashing(int32_t award) {
  // A multiplier award such as 14 is no credit amount, so there is no win text to alternate.
  if (VornicWheelDealingSystem::IsMultiplierAward(award)) return;
  savedHandText = handIndicatorLabel ? handIndicatorLabel->text : std::string();
  Engine::Log::Info("Wheel win flashing on hand ", GetHandIndex());
  DealingSystem* dealer = DealingSystem::GetInstance();
  Hand* hand = dealer != nullptr ? dealer->GetHand(GetHandIndex()) : nullptr;
  const int m = hand != nullptr ? hand->GetMultiplier() : 1;
  // The award stands first here, unlike in WinText. With a multiplier below 2 only the award is
  // shown, so 1000 reads "1000".
  savedWheelWinText = m < 2 ? std::to_string(award) : Engine::Str(award, " x ", m, " = ", int64_t{award} * m);
  savedWinText = winIndicatorLabel ? winIndicatorLabel->text : std::string();
  StartRoutine(QueueFlash(Engine::Ref<View>(this)));
}

Engine::Routine View::QueueFlash(Engine::Ref<View> view) {
  // The hand's own texts stay up for one interval first. The Ref is a by-value parameter and lives
  // in the coroutine, so AddToFlashers can still check it if the view went away meanwhile.
  co_await Engine::Seconds(kAlternateSeconds);
  AddToFlashers(view);
}

void View::AddToFlashers(Engine::Ref<View> view) {
  View* host = view.Get();
  if (host == nullptr) return;
  flashingIndicators.push_back(view);
  // The first view runs the alternation for all; later ones are taken along by it.
  if (flashingIndicators.size() == 1) host->StartRoutine(StartFlashing());
}

Engine::Routine View::StartFlashing() {
  // The wheel texts come first, since the hand's own were on show during QueueFlash's wait.
  bool phase = true;
  while (true) {
    // Tested before each change of texts, so a list emptied during the wait and still empty ends
    // the routine without touching a label.
    if (flashingIndicators.empty()) {
      ResetFlashers();
      co_return;
    }
    SetFlashersState(phase);
    co_await Engine::Seconds(kAlternateSeconds);
    phase = !phase;
  }
}

// One phase is applied to the whole list, which keeps the hands in step; views that are gone are
// skipped.
void View::SetFlashersState(bool on) {
  for (const Engine::Ref<View>& ref : flashingIndicators) {
    View* view = ref.Get();
    if (view == nullptr) continue;
    if (Engine::Text* win = view->winIndicatorLabel.Get()) win->text = on ? view->savedWheelWinText : view->savedWinText;
    if (Engine::Text* name = view->handIndicatorLabel.Get()) name->text = on ? kWheelWinText : view->savedHandText;
  }
}

// Emptying the list is what lets StartFlashing end at its next check. With nothing flashing this
// changes nothing, so the deal, the evaluations and the routine itself can each call it.
void View::ResetFlashers() {
  for (const Engine::Ref<View>& ref : flashingIndicators) {
    View* view = ref.Get();
    if (view == nullptr) continue;
    view->savedWheelWinText.clear();
    view->savedHandText.clear();
    if (Engine::Text* name = view->handIndicatorLabel.Get()) name->text.clear();
  }
  flashingIndicators.clear();
}

}  // namespace Poker::VornicWheel
