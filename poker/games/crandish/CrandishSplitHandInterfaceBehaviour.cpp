/*
 * Shows one hand's bet, banner, result label and win plates, and passes on its taps and swap
 * presses. The evaluation methods store the result and the amount, then either start the plate
 * routines, when the bonus round is active, or write the amount beside the label. The routines run
 * over several frames and share the visibility flags, the results and waitToRevealDrawIndicator
 * with the plain methods. A draw plate normally waits until RevealSideDrawIndicator clears that
 * flag, and ResetIndicators sets it again for the next round. The bonus manager is asked anew on
 * each use and may be absent, which counts as no bonus and no swap.
 */
#include "poker/games/crandish/CrandishSplitHandInterfaceBehaviour.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/views/HandResultInfo.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/crandish/CrandishBonusManager.h"
#include "poker/games/crandish/CrandishPlayScreenInterfaceBehaviour.h"

namespace Poker::Crandish {

namespace {

using Common::Core::PublicMessengerMessage;
using P = Common::Core::PublicMessengerMessageType;
using Manager = GameStateManagerBehaviour;

// An unset scene reference is skipped, so a scene may leave out parts of the view. Play and
// SetText do the same.
template <class T>
void Show(const Engine::Ref<T>& ref, bool shown) {
  if (ref) ref->gameObject()->SetActive(shown);
}

void Play(const Engine::Ref<Engine::Animator>& animator, const char* state) {
  if (animator) animator->Play(state);
}

// A UI object's local position, brought up to date with its rect first.
Engine::Vector3& LocalPosition(Engine::GameObject* object) {
  if (auto* rect = object->GetComponent<Engine::RectTransform>()) (void)rect->anchoredPosition();
  return object->transform.localPosition;
}

void SetText(const Engine::Ref<Engine::Text>& text, const std::string& value) {
  if (text) text->text = value;
}

}  // namespace

bool CrandishSplitHandInterfaceBehaviour::BonusActive() {
  CrandishBonusManager* manager = CrandishBonusManager::GetInstance();
  return manager != nullptr && manager->IsBonusActive();
}

bool CrandishSplitHandInterfaceBehaviour::Swapping() {
  CrandishBonusManager* manager = CrandishBonusManager::GetInstance();
  return manager != nullptr && manager->IsSwappingHands();
}

// ---- creation --------------------------------------------------------------------------------------------------

void CrandishSplitHandInterfaceBehaviour::Start() {
  // The base start resets the banner to its place: the place is read first.
  if (leftAnimator) leftAnimatorPosition = LocalPosition(leftAnimator->gameObject());
  StandardSplitHandInterfaceBehaviour::Start();
  if (dealWinObject) dealIndicatorAnimator = dealWinObject->GetComponent<Engine::Animator>();
  if (drawWinObject) drawIndicatorAnimator = drawWinObject->GetComponent<Engine::Animator>();
  // Both plates start blank, with empty texts at the left position, which is where a slide begins.
  Play(dealIndicatorAnimator, "DefaultBlank");
  Play(drawIndicatorAnimator, "DefaultBlank");
  SetText(winIndicatorAmountText, "");
  SetText(dealWinText, "");
  SetText(drawWinText, "");
  SetTextX(dealWinText.Get(), winTextLeftPosX);
  SetTextX(drawWinText.Get(), winTextLeftPosX);
  HideCrandishBanners();
  // The banner button is wired once here; SwapButtonClicked decides on each press whether a swap
  // is allowed.
  if (leftButton) leftButton->onClick.AddListener([this] { SwapButtonClicked(); });
}

void CrandishSplitHandInterfaceBehaviour::GetSwipeZones() {
  if (GetHandIndex() != 0) {
    StandardSplitHandInterfaceBehaviour::GetSwipeZones();
    return;
  }
  // Hand 0's object moves while hands swap; the zones stay at the main position.
  swipeZones.clear();
  for (const Engine::Ref<Engine::Button>& button : staticCardButtons) {
    // A missing button still takes an entry, so that the zones after it keep their index.
    swipeZones.emplace_back(button ? button->gameObject() : nullptr);
  }
}

void CrandishSplitHandInterfaceBehaviour::BaseEnable() {
  StandardSplitHandInterfaceBehaviour::BaseEnable();
  if (goldBetIndicator) {
    // The gold bet indicator may also carry a button, which is enabled and disabled together with
    // the view.
    if (auto* button = goldBetIndicator->gameObject()->GetComponent<Engine::Button>()) button->interactable = true;
  }
}

void CrandishSplitHandInterfaceBehaviour::BaseDisable() {
  StandardSplitHandInterfaceBehaviour::BaseDisable();
  if (goldBetIndicator) {
    if (auto* button = goldBetIndicator->gameObject()->GetComponent<Engine::Button>()) button->interactable = false;
  }
}

void CrandishSplitHandInterfaceBehaviour::SetCurrentBet(int bet) {
  // The message and the base view get the bet as passed in, while the gold text leaves the bonus
  // out: a hand at 5 + 5 shows 5. Without a betting system the passed bet is shown.
  PublicMessengerMessage<P::PerHandBetSet>::Broadcast(BetInfo(GetHandIndex(), bet));
  BaseSetCurrentBet(bet);
  BettingSystem* bets = BettingSystem::GetInstance();
  if (textGoldBet) textGoldBet->text = std::to_string(bets != nullptr ? bets->GetCurrentBetWithoutBonus(GetHandIndex()) : bet);
}

// ---- clicks ----------------------------------------------------------------------------------------------------

void CrandishSplitHandInterfaceBehaviour::Click(int slot) {
  // While hands swap, a tap is dropped entirely and does not even end a running count.
  if (Swapping()) return;
  // The dealt wins are counted while the featured hand is still being chosen: a tap then only ends the count.
  if (Manager::GetState() == GameStateType::WaitingForDraw) StandardSplitHandInterfaceBehaviour::Click(slot);
  if (CrandishPlayScreenInterfaceBehaviour* screen = CrandishPlayScreenInterfaceBehaviour::GetCrandishInstance()) {
    screen->JamRollup();
  }
}

void CrandishSplitHandInterfaceBehaviour::Update() {
  StandardSplitHandInterfaceBehaviour::Update();
  // The base view takes taps only while the round waits for the draw; a running deal count takes them earlier.
  if (GetHandIndex() != 0 || Manager::GetState() == GameStateType::WaitingForDraw) return;
  CrandishPlayScreenInterfaceBehaviour* screen = CrandishPlayScreenInterfaceBehaviour::GetCrandishInstance();
  if (screen != nullptr && screen->dealRollingUp && Swiping()) CheckCardRay();
}

void CrandishSplitHandInterfaceBehaviour::SwapButtonClicked() {
  // A swap is accepted only between the deal and the draw, and not while another is still running.
  if (Swapping() || Manager::GetState() != GameStateType::WaitingForDraw) return;
  // The manager also receives isCrandish, the flag last set by SetCrandish, so it can tell the
  // featured hand's button from the others.
  if (CrandishBonusManager* manager = CrandishBonusManager::GetInstance()) manager->SwapHands(GetHandIndex(), false, isCrandish);
}

// ---- evaluation displays ---------------------------------------------------------------------------------------

void CrandishSplitHandInterfaceBehaviour::HideHandIndicator() {
  Show(handIndicatorObject, false);
  Show(dealHandIndicatorObject, false);
  Show(handIndicatorLabel, false);
  SetText(winIndicatorAmountText, "");
  // The banner and the plates are reset only when the next deal is awaited. Hiding the label at
  // other times in the round leaves the dealt and drawn wins standing.
  if (Manager::GetState() == GameStateType::WaitingForDeal) {
    ResetLeftAnimator();
    ResetIndicators();
  }
}

void CrandishSplitHandInterfaceBehaviour::ShowStandardEvaluation(HandResultType result) {
  // Outside the bonus round the hands other than 0 show no result of the deal.
  if (GetHandIndex() != 0 && !BonusActive()) return;
  if (handIndicatorObject) handIndicatorObject->interactable = bGold;
  BaseShowStandardEvaluation(result);
}

void CrandishSplitHandInterfaceBehaviour::BaseShowProspectiveEvaluation(int) {
  if (!BonusActive() && GetHandIndex() != 0) return;
  Show(dealHandIndicatorObject, true);
  Show(handIndicatorLabel, true);
}

void CrandishSplitHandInterfaceBehaviour::ShowProspectiveEvaluation(int pretendWinnings) {
  StandardSplitHandInterfaceBehaviour::ShowProspectiveEvaluation(pretendWinnings);
  Hand* hand = Manager != nullptr ? Manager->GetHand(GetHandIndex()) : nullptr;
  // The result has to be stored before SetDealWinnings is started, because that routine ends at
  // once on Nothing. A missing hand counts as Nothing, so its plate stays hidden.
  dealResult = hand != nullptr ? hand->GetResult() : HandResultType::Nothing;
  if (handIndicatorLabel) handIndicatorLabel->text = SetHandIndicatorLabel(dealResult);
  const bool bonus = BonusActive();
  if (bonus) {
    StartRoutine(SetDealWinnings(pretendWinnings));
    // The amount -1 means that Winnings is kept; the call only places the label and clears the
    // amount beside it.
    SetWinIndicatorLabelPositions(-1);
  } else if (GetHandIndex() == 0) {
    // Without the bonus round hand 0 has no plate for the amount, so the label moves up and the
    // amount is written beside it.
    SetLabelY(winIndicatorLabelUpperY);
    SetText(winIndicatorAmountText, std::to_string(pretendWinnings));
    Show(dealHandIndicatorObject, false);
    Show(handIndicatorObject, true);
  }
  // The total is announced only for a hand that has won something, and only in the bonus round.
  if (bonus && pretendWinnings > 0) {
    Common::Core::MessengerMessage<Common::Core::MessengerMessageType::TotalWinnings>::Broadcast(0.0f);
  }
}

void CrandishSplitHandInterfaceBehaviour::BaseShowFinalEvaluation(HandResultType result) {
  BettingSystem* bets = BettingSystem::GetInstance();
  const int index = GetHandIndex();
  // A stake above 5 is mapped to 6, the bonus column of the pays table: 5 + 5 = 10 gives 6, while
  // a plain bet of 3 stays 3. Without a betting system the stake is 0.
  const int stake = bets == nullptr ? 0 : bets->GetCurrentBetIncludingBonus(index) > 5 ? 6 : bets->GetCurrentBet(index);
  Winnings = GameStateManagerBehaviour::CollectWinnings(result, stake, index, true, true);
  if (Winnings > 0) SetWinningIndicator(Winnings);
}

void CrandishSplitHandInterfaceBehaviour::ShowFinalEvaluation(HandResultType result) {
  StandardSplitHandInterfaceBehaviour::ShowFinalEvaluation(result);
  // The drawn result is stored before the routine starts, since SetDrawWinnings ends at once when
  // it still reads Nothing.
  drawResult = result;
  if (BonusActive()) {
    StartRoutine(SetDrawWinnings(Winnings, false));
    SetWinIndicatorLabelPositions(-1);
  } else {
    SetWinIndicatorLabelPositions(-1);
    if (handIndicatorLabel) handIndicatorLabel->text = SetHandIndicatorLabel(result);
  }
  Show(handIndicatorLabel, true);
  Show(handIndicatorObject, true);
}

void CrandishSplitHandInterfaceBehaviour::BaseShowWinnings(HandResultType result, int winnings) {
  // The message goes out before the test on the winnings, so listeners hear of a losing hand too.
  PublicMessengerMessage<P::SelectWinIndicator>::Broadcast(HandResultInfo(result, GetHandIndex()));
  if (winnings < 1) return;
  ShowHandIndicator();
  Show(handIndicatorLabel, true);
  if (handIndicatorLabel) handIndicatorLabel->text = SetHandIndicatorLabel(result);
  Engine::Log::Info("Winnings for ", ToString(result), " = ", winnings, " State is ", NameOf(Manager::GetState()));
}

// ---- the banner ------------------------------------------------------------------------------------------------

void CrandishSplitHandInterfaceBehaviour::PlayBanner(const char* state) { Play(leftAnimator, state); }

// The same button serves both signs: the featured hand plays its own sign, the other hands the
// swap sign.
void CrandishSplitHandInterfaceBehaviour::SetCrandish(bool isFeatured) {
  isCrandish = isFeatured;
  Show(leftButton, true);
  PlayBanner(isFeatured ? "CrandishActive" : "SwapActive");
}

void CrandishSplitHandInterfaceBehaviour::FlashSwapSign() { PlayBanner("SwapActive"); }

void CrandishSplitHandInterfaceBehaviour::RevealDefaultCrandishBanner() { PlayBanner("CrandishDefault"); }

void CrandishSplitHandInterfaceBehaviour::HideCrandishBanners() {
  Show(leftButton, false);
  PlayBanner("DefaultBlank");
}

// Moves the banner from the hand to the hand's parent, so that the hand's object can move without
// carrying it along. With deactivateButton set the button is left as it stands.
// ReparentLeftAnimator is the counterpart that brings the banner back.
void CrandishSplitHandInterfaceBehaviour::UnparentLeftAnimator(bool deactivateButton) {
  if (!deactivateButton) Show(leftButton, true);
  if (leftAnimator && gameObject()->parent() != nullptr) leftAnimator->gameObject()->SetParent(gameObject()->parent(), true);
}

void CrandishSplitHandInterfaceBehaviour::ReparentLeftAnimator() {
  Show(leftButton, true);
  if (!leftAnimator) return;
  leftAnimator->gameObject()->SetParent(gameObject(), false);
  // The position read in Start is written back, because the banner's place may have changed while
  // it hung under another parent.
  leftAnimator->gameObject()->transform.localPosition = leftAnimatorPosition;
}

// Brings the banner back from whatever a swap or a fade left behind: its parent, its place and
// full opacity. It can be called repeatedly, since the parent is changed only when it differs.
void CrandishSplitHandInterfaceBehaviour::ResetLeftAnimator() {
  if (!leftAnimator) return;
  Engine::GameObject* banner = leftAnimator->gameObject();
  if (banner->parent() != gameObject()) banner->SetParent(gameObject(), false);
  banner->transform.localPosition = leftAnimatorPosition;
  SetBannerAlpha(1);
}

// A missing banner or picture reads as 0, which lets HideLeftAnimator end without doing anything.
float CrandishSplitHandInterfaceBehaviour::LeftAnimatorAlpha() const {
  if (!leftAnimator) return 0;
  const auto* image = leftAnimator->gameObject()->GetComponent<Engine::Image>();
  return image != nullptr ? image->color.a : 0;
}

void CrandishSplitHandInterfaceBehaviour::SetBannerAlpha(float alpha) {
  if (!leftAnimator) return;
  // The whole colour is written, so a tint set on the picture is replaced by white.
  if (auto* image = leftAnimator->gameObject()->GetComponent<Engine::Image>()) image->color = Engine::Color(1, 1, 1, alpha);
}

// Fades in by 0.1 per frame after the delay, so a full fade takes about ten frames and its
// duration follows the frame rate. The alpha is read back from the picture each time, so the fade
// goes on from the current value: 0.4 needs about six more steps. The banner is tested again after
// each wait because it may be gone by then.
Engine::Routine CrandishSplitHandInterfaceBehaviour::RevealLeftAnimator(float delay) {
  co_await Engine::Seconds(delay);
  while (leftAnimator && LeftAnimatorAlpha() < 1) {
    SetBannerAlpha(std::min(1.0f, LeftAnimatorAlpha() + 0.1f));
    co_await Engine::NextFrame();
  }
}

Engine::Routine CrandishSplitHandInterfaceBehaviour::HideLeftAnimator() {
  while (leftAnimator && LeftAnimatorAlpha() > 0) {
    // The floor at 0 gives the loop an exact end in spite of rounding in the steps of 0.1.
    SetBannerAlpha(std::max(0.0f, LeftAnimatorAlpha() - 0.1f));
    co_await Engine::NextFrame();
  }
}

// ---- the side plates and the label -----------------------------------------------------------------------------

void CrandishSplitHandInterfaceBehaviour::SetTextX(Engine::Text* text, float x) {
  if (text == nullptr) return;
  // LocalPosition returns a reference, so this assignment moves the object itself.
  LocalPosition(text->gameObject()).x = x;
}

void CrandishSplitHandInterfaceBehaviour::SetLabelY(float y) {
  if (handIndicatorLabel) LocalPosition(handIndicatorLabel->gameObject()).y = y;
}

// Switches the deal plate without a slide. Showing it puts the amount straight at the right
// position, and a plate already shown only gets the new amount. Hiding it returns the text to the
// left, ready for the next slide; a plate already hidden is left alone.
void CrandishSplitHandInterfaceBehaviour::SetDealIndicator(bool visible, const std::string& amount) {
  if (visible) {
    if (dealIndicatorVisible) {
      SetText(dealWinText, amount);
      return;
    }
    Play(dealIndicatorAnimator, "DealEnd");
    SetText(dealWinText, amount);
    SetTextX(dealWinText.Get(), winTextRightPosX);
    dealIndicatorVisible = true;
    return;
  }
  if (!dealIndicatorVisible) return;
  Play(dealIndicatorAnimator, "DealInitial");
  SetText(dealWinText, "");
  SetTextX(dealWinText.Get(), winTextLeftPosX);
  dealIndicatorVisible = false;
}

void CrandishSplitHandInterfaceBehaviour::ResetIndicators() {
  const GameStateType state = Manager::GetState();
  // Wins may still be on show in these two states, so the plates and the stored results are kept.
  if (state == GameStateType::WaitingForDraw || state == GameStateType::Custom) return;
  // The visible flag keeps the outro from playing on a plate that never came in.
  if (dealIndicatorVisible) {
    SetText(dealWinText, "");
    SetTextX(dealWinText.Get(), winTextLeftPosX);
    Play(dealIndicatorAnimator, "DealWinOutro");
    dealIndicatorVisible = false;
  }
  if (drawIndicatorVisible) {
    SetText(drawWinText, "");
    SetTextX(drawWinText.Get(), winTextLeftPosX);
    Play(drawIndicatorAnimator, "DrawWinOutro");
    drawIndicatorVisible = false;
  }
  dealResult = drawResult = HandResultType::Nothing;
  // Sets the gate again, so that the next draw plate waits for RevealSideDrawIndicator.
  waitToRevealDrawIndicator = true;
}

Engine::Routine CrandishSplitHandInterfaceBehaviour::SlideAmount(Engine::Text* text) {
  if (text == nullptr) co_return;
  // The reference is held across the waits and tested in each frame, because the text can be
  // destroyed while the routine sleeps.
  const Engine::Ref<Engine::Text> ref = text;
  // With the default values the way from 590 to 660 is 70 units and takes about 0.39 s at 180
  // units/s. The routine still runs its full 1.05 s, and whoever awaits it waits as long.
  float remaining = kSlideSeconds;
  while (remaining > 0) {
    const float dt = Engine::Time::deltaTime();
    remaining -= dt;
    if (!ref) co_return;
    float& x = LocalPosition(ref->gameObject()).x;
    const float step = indicatorLabelSlideSpeed * dt;
    // The last step lands exactly on the target instead of passing it. At 60 frames per second a
    // step is 3 units, so 590 goes to 593, and from 658 the text jumps to 660.
    x = std::abs(winTextRightPosX - x) <= step ? winTextRightPosX : x + (winTextRightPosX > x ? step : -step);
    // Leaving here saves one more frame of waiting after the time is used up.
    if (remaining <= 0) break;
    co_await Engine::NextFrame();
  }
}

Engine::Routine CrandishSplitHandInterfaceBehaviour::SetDealWinnings(int winnings) {
  // A hand without a dealt win gets no plate, not even one with a 0.
  if (dealResult == HandResultType::Nothing) co_return;
  Play(dealIndicatorAnimator, "DealWinIntro");
  dealIndicatorVisible = true;
  SetText(dealWinText, std::to_string(winnings));
  co_await SlideAmount(dealWinText.Get());
}

// Brings in the draw plate. The normal call needs a drawn win and waits for the reveal;
// royalFlushDealt skips both conditions and shows the amount at once.
Engine::Routine CrandishSplitHandInterfaceBehaviour::SetDrawWinnings(int winnings, bool royalFlushDealt) {
  if (drawResult == HandResultType::Nothing && !royalFlushDealt) co_return;
  if (!royalFlushDealt && waitToRevealDrawIndicator) {
    while (waitToRevealDrawIndicator) co_await Engine::NextFrame();
  }
  Play(drawIndicatorAnimator, "DrawWinIntro");
  SetTextX(drawWinText.Get(), winTextLeftPosX);
  // Started on its own and not awaited, so the flag's 1.1 s run beside the slide.
  StartRoutine(SlideDrawIndicator());
  drawIndicatorVisible = true;
  SetText(drawWinText, std::to_string(winnings));
  co_await SlideAmount(drawWinText.Get());
}

// The flag lasts 1.1 s against the slide's 1.05 s, so it falls only after the amount has come to
// rest.
Engine::Routine CrandishSplitHandInterfaceBehaviour::SlideDrawIndicator() {
  isSlidingDrawIndicator = true;
  co_await Engine::Seconds(kSlidingFlagSeconds);
  isSlidingDrawIndicator = false;
}

void CrandishSplitHandInterfaceBehaviour::SetWinIndicatorLabelPositions(int winnings) {
  // A negative amount keeps the stored Winnings; 0 or more replaces them.
  if (winnings >= 0) Winnings = winnings;
  if (BonusActive()) {
    // In the bonus round the plates carry the amounts, so the label stands at the centre height
    // and the amount beside it is emptied.
    SetLabelY(winIndicatorLabelCenterY);
    SetText(winIndicatorAmountText, "");
    return;
  }
  Show(dealHandIndicatorObject, false);
  Show(handIndicatorObject, true);
  SetLabelY(winIndicatorLabelUpperY);
  SetText(winIndicatorAmountText, std::to_string(Winnings));
}

}  // namespace Poker::Crandish
