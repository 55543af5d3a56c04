/*
 * Runs the table screen and the bonus screen that slides down over it. A slide flips
 * bonusScreenIsDown when it starts and bonusScreenRevealed when it ends, and code here picks one
 * or the other depending on whether it cares about the direction or the arrival. Going down stores
 * and disables the controls; they come back when the upward slide completes, adjusted to the
 * round's state at that time. Button requests that arrive in between are mostly recorded in state
 * flags. Coroutines time the temporary showing, the tap that sends the screen back up and the
 * return of the jam button.
 */
#include "poker/games/jundrel/JundrelPlayScreen.h"

#include "backend/APIInterface.h"
#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/PublicMessenger.h"
#include "foundation/audio/AudioManagerBehaviour.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/dealing/Hand.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/jundrel/JundrelAudioManager.h"
#include "poker/games/jundrel/JundrelBettingSystem.h"
#include "poker/games/jundrel/JundrelBonusListener.h"
#include "poker/games/jundrel/JundrelDealingSystem.h"

namespace Poker::Jundrel {

namespace {

using Manager = GameStateManagerBehaviour;
using Common::Core::PublicMessengerMessage;
using P = Common::Core::PublicMessengerMessageType;

// These helpers accept an empty reference and do nothing, so a scene may leave out a button.
// Interactable governs pressing, Shown governs visibility.
void Interactable(const Engine::Ref<Engine::Button>& button, bool on) {
  if (button) button->interactable = on;
}

void Shown(const Engine::Ref<Engine::Button>& button, bool shown) {
  if (button) button->gameObject()->SetActive(shown);
}

void ShowAll(const std::vector<Engine::Ref<Engine::GameObject>>& pieces, bool shown) {
  for (const auto& piece : pieces) {
    if (piece) piece->SetActive(shown);
  }
}

bool BonusActive() {
  JundrelBonusListener* listener = JundrelBonusListener::GetInstance();
  return listener != nullptr && listener->isBonusActive;
}

bool AwaitingScore() { return Common::Core::API::APIInterface::AwaitingScoreResponse(); }

}  // namespace

JundrelPlayScreen* JundrelPlayScreen::GetInstance() {
  // Gives nullptr when the current play screen is of another type, so callers have to check.
  return dynamic_cast<JundrelPlayScreen*>(PlayScreenInterfaceBehaviour::GetInstance());
}

JundrelDealingSystem* JundrelPlayScreen::Dealer() {
  if (!dealingSystem) dealingSystem = JundrelDealingSystem::GetInstance();
  return dealingSystem.Get();
}

void JundrelPlayScreen::OnStart() {
  dealingSystem = JundrelDealingSystem::GetInstance();
  if (lookUpObject) lookUpButton = lookUpObject->GetComponent<Engine::Button>();
  // The four buttons share one toggle handler. The look-up button is fetched from its object just
  // before, so it has to come first.
  for (const auto* button : {&bonusScreenButton, &clickToReturnMessage, &clickToViewBonusMessage, &lookUpButton}) {
    if (*button) (*button)->onClick.AddListener([this] { BonusScreenButtonClicked(); });
  }
  if (bonusScreenContainer) {
    // The tween sets both coordinates, so the starting x is remembered to keep the slide vertical.
    bonusContainerX = Engine::RectTransform::On(*bonusScreenContainer).anchoredPosition().x;
  }
  SetClickToViewMessage();
  DeactivateLookUpBanner();
  Shown(clickToViewBonusMessage, false);
}

void JundrelPlayScreen::OnPaytableSet(Paytable* paytable) {
  PlayScreenInterfaceBehaviour::OnPaytableSet(paytable);
  ClearTopScreenWinLabel();
}

// ---- the slide -------------------------------------------------------------------------------------------------

void JundrelPlayScreen::SlideBonusScreen(bool forceDown, bool forceUp) {
  // Nothing moves without an active bonus, and that includes the way up: a lowered screen must be
  // raised before the bonus is switched off. Asking for the position it already has is ignored
  // too, so the controls are not stored twice.
  if ((forceDown && bonusScreenIsDown) || !BonusActive() || (forceUp && !bonusScreenIsDown)) return;
  // With neither flag set the screen toggles. The flag changes before the tween runs, so callers
  // see the new direction at once.
  bonusScreenIsDown = forceDown ? true : forceUp ? false : !bonusScreenIsDown;
  if (bonusScreenIsDown) {
    LockControls();
  } else {
    SetClickToViewMessage();
  }
  // The machine highlight moves to its opposite end: top while the bonus screen is at the bottom,
  // bottom while it is at the top.
  Tween(bonusScreenIsDown ? bonusScreenBottomPosY : bonusScreenTopPosY,
        bonusScreenIsDown ? highlightTopPosY : highlightBottomPosY);
}

void JundrelPlayScreen::Tween(float containerY, float highlightY) {
  if (Engine::GameObject* container = bonusScreenContainer.Get()) {
    auto* rect = &Engine::RectTransform::On(*container);
    // Stops a slide still under way, so that two tweens do not pull the container to different
    // places.
    Engine::Tweens::Kill("bonusScreenTween");
    Engine::Tweens::AnchorPos(rect, {bonusContainerX, containerY}, kSlideSeconds)
        .SetId("bonusScreenTween")
        .OnComplete([this] { BonusScreenSlideComplete(); });
  } else {
    // Without a container the completion still comes after the usual slide time. The controls and
    // the waiting coroutines depend on it.
    Invoke([this] { BonusScreenSlideComplete(); }, kSlideSeconds);
  }
  if (Engine::GameObject* highlight = machineHighlight.Get()) {
    auto* rect = &Engine::RectTransform::On(*highlight);
    Engine::Tweens::Kill("machineHighlightTween");
    Engine::Tweens::AnchorPos(rect, {rect->anchoredPosition().x, highlightY}, kSlideSeconds).SetId("machineHighlightTween");
  }
}

void JundrelPlayScreen::LockControls() {
  // Store must come before disable; otherwise the disabled states would be the ones restored
  // later.
  StoreAllControls();
  DisableAllControls();
  if (JundrelBettingSystemInterface* panel = JundrelBettingSystemInterface::GetInstance()) panel->DeactivateAllBetButtons(0);
  SetClickToViewMessage();
  StartRoutine(CheckForBonusScreenClicks());
}

void JundrelPlayScreen::BonusScreenButtonClicked() {
  const GameStateType state = Manager::GetState();
  // The watcher handles taps while it runs, so a button click then would be a second request for
  // the same tap. Dealing, drawing and collecting also refuse the toggle.
  if (watching_ || state == GameStateType::Dealing || state == GameStateType::Drawing ||
      state == GameStateType::CollectWinnings) {
    return;
  }
  SlideBonusScreen(false, false);
}

void JundrelPlayScreen::BonusScreenSlideComplete() {
  if (bonusScreenIsDown) {
    bonusScreenRevealed = true;
    return;
  }
  bonusScreenRevealed = false;
  // Restoring comes first because it brings back the states from before the slide. The lines below
  // then correct them for the round's present state, which may have moved on while the screen was
  // down.
  RestoreAllControls();
  if (JundrelBettingSystemInterface* panel = JundrelBettingSystemInterface::GetInstance()) panel->ActivateAllBetButtons(0);
  Interactable(buttonSpeed, true);
  Interactable(buttonVolume, true);
  Interactable(buttonPick, true);
  const GameStateType state = Manager::GetState();
  if (state == GameStateType::WaitingForDeal) {
    EnableMoreGamesButtons(0);
    EnableDealButton(0);
  } else if (state == GameStateType::WaitingForDraw) {
    EnableDrawButton(0);
  }
}

Engine::Routine JundrelPlayScreen::CheckForBonusScreenClicks() {
  // Only one watcher runs at a time; a second one would answer the same tap with another slide.
  if (watching_) co_return;
  watching_ = true;
  while (!bonusScreenRevealed) co_await Engine::NextFrame();
  checkingForBonusClicks = true;
  bool pressed = false;
  while (!pressed) {
    co_await Engine::NextFrame();
    JundrelDealingSystem* dealer = Dealer();
    const bool drawing = dealer != nullptr && dealer->IsCurrentlyDrawingToBonusHands();
    // Leaves pressed false, so no further slide is requested below.
    if (!bonusScreenIsDown) break;  // the round raised it meanwhile
    // Taps are ignored while the bonus hands are drawing, so the player cannot raise the screen in
    // the middle of that draw.
    pressed = !drawing && Engine::Input::GetMouseButtonDown(0);
  }
  if (pressed) {
    co_await Engine::NextFrame();
    SlideBonusScreen(false, true);
  }
  // watching_ stays set for this rest, so the tap that raised the screen cannot also reach
  // BonusScreenButtonClicked and lower it again.
  co_await Engine::Seconds(kTapRest);
  checkingForBonusClicks = false;
  watching_ = false;
}

Engine::Routine JundrelPlayScreen::ShowBonusScreenForTime(float seconds) {
  if (bonusScreenIsDown) co_return;
  // Set before the first wait: EnableDealButton and SetJamButtonEnabled test it, and must hold off
  // during the pause before the slide as well as during the slide itself.
  bonusScreenIsTempSliding = true;
  JundrelDealingSystem* dealer = Dealer();
  const bool royal = dealer != nullptr && dealer->GetRoyalFlushesDealt();
  const bool allHeld = AllCardsHeld();
  // An all-held hand or a dealt royal has its own sound, which is allowed to finish before the
  // screen moves and is played again with the slide.
  if (allHeld || royal) {
    while (JundrelAudioManager::IsAllHeldWinPlaying()) co_await Engine::NextFrame();
  }
  co_await Engine::Seconds(1.0f);
  SlideBonusScreen(true, false);
  if (allHeld || royal) JundrelAudioManager::PlayAllHeldWin();
  while (!bonusScreenRevealed && bonusScreenIsDown) co_await Engine::NextFrame();
  // The time counts from the moment the screen is fully down, not from the start of the slide.
  co_await Engine::Seconds(seconds);
  // A tap may have raised the screen already, in which case there is nothing left to undo.
  if (bonusScreenIsDown) SlideBonusScreen(false, true);
  bonusScreenIsTempSliding = false;
}

Engine::Routine JundrelPlayScreen::YieldAndSlideBonusScreen(bool forceDown, bool forceUp, float delay) {
  co_await Engine::Seconds(delay);
  SlideBonusScreen(forceDown, forceUp);
}

Engine::Routine JundrelPlayScreen::WaitAndRaiseBonusScreen() {
  co_await Engine::Seconds(3.0f);
  SlideBonusScreen(false, true);
}

Engine::Routine JundrelPlayScreen::WaitForTempSlideAndSetJamEnabled() {
  while (bonusScreenIsTempSliding) co_await Engine::NextFrame();
  JamButtonState = true;
  Interactable(buttonJam, true);
}

// Follows one whole trip of the bonus screen: it starts down, it starts up, and it has arrived at
// the top. Waiting for the arrival matters because the controls are restored at that point, and
// the jam button is enabled after it.
Engine::Routine JundrelPlayScreen::WaitForBonusRoundAndSetJam() {
  waitingForSlideDownAndUp = true;
  while (!bonusScreenIsDown) co_await Engine::NextFrame();
  while (bonusScreenIsDown) co_await Engine::NextFrame();
  while (bonusScreenRevealed) co_await Engine::NextFrame();
  // Cleared before the button returns, so that the next press during a draw counts as the first.
  drawJammed = false;
  waitingForSlideDownAndUp = false;
  SetJamButtonEnabled(0);
}

// ---- the bonus show --------------------------------------------------------------------------------------------

void JundrelPlayScreen::ActivateBonusAnimations() {
  HideBetNag();
  transformersActive = true;
  ShowAll(transformerAnimators, true);
  ShowAll(glowballAnimators, true);
  ShowAll(bgLinesAnimators, true);
  Shown(clickToViewBonusMessage, true);
  JundrelAudioManager::PlayTransformer(true);
  JundrelAudioManager::StartElectricityLoop();
  JundrelBonusListener* listener = JundrelBonusListener::GetInstance();
  JundrelAudioManager::PlayBonusIntro(listener != nullptr ? listener->dealResult : HandResultType::Nothing);
}

void JundrelPlayScreen::DeactivateBonusAnimations() {
  // The flag makes repeated calls harmless: the sounds are stopped and the bet nag revealed once
  // for each activation.
  if (!transformersActive) return;
  transformersActive = false;
  ShowAll(transformerAnimators, false);
  ShowAll(glowballAnimators, false);
  ShowAll(bgLinesAnimators, false);
  Shown(clickToViewBonusMessage, false);
  JundrelAudioManager::PlayTransformer(false);
  JundrelAudioManager::StopBonusLoops();
  RevealBetNag();
}

void JundrelPlayScreen::ActivateLookUpBanner() {
  if (lookUpObject) lookUpObject->SetActive(true);
}

void JundrelPlayScreen::DeactivateLookUpBanner() {
  if (lookUpObject) lookUpObject->SetActive(false);
}

void JundrelPlayScreen::SetTopScreenWinLabel(int amount) {
  if (topScreenWinLabel) topScreenWinLabel->text = "TOP SCREEN WIN: " + std::to_string(amount);
}

void JundrelPlayScreen::ClearTopScreenWinLabel() {
  if (topScreenWinLabel) topScreenWinLabel->text.clear();
}

void JundrelPlayScreen::SetClickToViewMessage() {
  // One message can be pressed at a time: return while the screen is down, view while it is up.
  Interactable(clickToReturnMessage, bonusScreenIsDown);
  Interactable(clickToViewBonusMessage, !bonusScreenIsDown);
  Engine::Button* front = bonusScreenIsDown ? clickToReturnMessage.Get() : clickToViewBonusMessage.Get();
  Engine::Button* back = bonusScreenIsDown ? clickToViewBonusMessage.Get() : clickToReturnMessage.Get();
  // Sibling positions compare only under the same parent. There the active message is moved to the
  // place after the other, so with the other at 4 it is asked to go to 5.
  if (front != nullptr && back != nullptr && front->gameObject()->parent() == back->gameObject()->parent()) {
    front->gameObject()->SetSiblingIndex(back->gameObject()->GetSiblingIndex() + 1);
  }
}

void JundrelPlayScreen::HideBetNag() { Shown(betNag, false); }

void JundrelPlayScreen::RevealBetNag() { Shown(betNag, true); }

void JundrelPlayScreen::SetBetMax(bool on) { Interactable(betNag, on); }

// Looks at hand 0 alone, whose holds the bonus hands carry. A missing dealer or hand counts as not
// held.
bool JundrelPlayScreen::AllCardsHeld() const {
  JundrelDealingSystem* dealer = JundrelDealingSystem::GetInstance();
  Hand* hand0 = dealer != nullptr ? dealer->GetHand(0) : nullptr;
  return hand0 != nullptr && hand0->AreAllCardsHeld();
}

// ---- the table's buttons ---------------------------------------------------------------------------------------

void JundrelPlayScreen::EnableDealButton(float) {
  // Refused while a score response is awaited or during a temporary showing. A deal started then
  // would run into a round that is still being finished.
  if (AwaitingScore() || bonusScreenIsTempSliding || !buttonDeal) return;
  Engine::Log::Info("Enable Deal Button");
  // While the screen is down the controls are locked, so the wish is written to the state flags
  // and interactable is left alone. Either way deal is shown and draw hidden, so the two do not
  // appear together.
  if (bonusScreenIsDown) {
    DealButtonState = true;
    DrawButtonState = false;
    Shown(buttonDeal, true);
  } else {
    Interactable(buttonDeal, true);
    Shown(buttonDeal, true);
    Interactable(buttonDraw, false);
  }
  Shown(buttonDraw, false);
}

void JundrelPlayScreen::EnableDrawButton(float) {
  if (!buttonDraw) return;
  Engine::Log::Info("Enable Draw Button");
  // Same split as for the deal button: flags while the screen is down, the buttons themselves
  // while it is up.
  if (bonusScreenIsDown) {
    DrawButtonState = true;
    DealButtonState = false;
    Shown(buttonDeal, false);
  } else {
    Interactable(buttonDeal, false);
    Shown(buttonDeal, false);
    Interactable(buttonDraw, true);
  }
  Shown(buttonDraw, true);
}

void JundrelPlayScreen::SetDealButtonEnabled(float ignored) {
  Engine::Log::Info("Set Deal enabled");
  // Recorded in both positions, but the button itself changes only while the screen is up.
  DealButtonState = true;
  if (bonusScreenIsDown) return;
  PlayScreenInterfaceBehaviour::SetDealButtonEnabled(ignored);
  Shown(buttonDeal, true);
  Shown(buttonDraw, false);
}

void JundrelPlayScreen::SetDealButtonDisabled(float ignored) {
  Engine::Log::Info("Set deal disabled");
  if (bonusScreenIsDown) {
    DealButtonState = false;
    return;
  }
  PlayScreenInterfaceBehaviour::SetDealButtonDisabled(ignored);
}

void JundrelPlayScreen::SetJamButtonEnabled(float) {
  // During a temporary showing the button is visible but dead, and a coroutine brings it to life
  // once the showing ends.
  if (bonusScreenIsTempSliding) {
    Shown(buttonJam, true);
    Interactable(buttonJam, false);
    StartRoutine(WaitForTempSlideAndSetJamEnabled());
    return;
  }
  if (!buttonJam) return;
  // With the screen down only the flag is set, keeping the button unpressable under the lock.
  if (bonusScreenIsDown) {
    JamButtonState = true;
  } else {
    Engine::Log::Info("Jam enabled");
    Interactable(buttonJam, true);
  }
  Shown(buttonJam, true);
}

void JundrelPlayScreen::SetJamButtonDisabled(float) {
  if (!buttonJam) return;
  if (bonusScreenIsDown) {
    JamButtonState = false;
  } else {
    Engine::Log::Info("Jam Disabled");
    Interactable(buttonJam, false);
  }
  Shown(buttonJam, false);
}

void JundrelPlayScreen::SetTotalBet(const std::string& text) {
  BettingSystem* bets = BettingSystem::GetInstance();
  // The suffix needs a bonus bet and hand 0 at its limit. If the limit with bonus is 10 and the
  // bet with bonus is 10, "10" becomes "10 bonus"; at 9 it stays "9".
  const bool full = bets != nullptr && bets->BonusBetPerHand > 0 &&
                    bets->GetCurrentBetIncludingBonus(0) == bets->GetMaximumBetPerHand(true);
  PlayScreenInterfaceBehaviour::SetTotalBet(full ? text + " bonus" : text);
}

void JundrelPlayScreen::ShowFinalWin(int win) {
  PlayScreenInterfaceBehaviour::ShowFinalWin(win);
  DeactivateBonusAnimations();
  // The win shows first and the screen rises three seconds later. If a tap raises it sooner, the
  // delayed request finds it up and does nothing.
  if (bonusScreenIsDown) StartRoutine(WaitAndRaiseBonusScreen());
}

void JundrelPlayScreen::Draw() {
  const GameStateType state = Manager::GetState();
  if (state == GameStateType::WaitingForDraw) {
    // Reset for the new draw, so its second press can jam again.
    drawJammed = false;
    PlayScreenInterfaceBehaviour::Draw();
  } else if (state == GameStateType::Drawing && !drawJammed) {
    // Set before the dealer is called, so a third press in the same draw does nothing.
    drawJammed = true;
    Interactable(buttonDraw, false);
    if (JundrelDealingSystem* dealer = Dealer()) dealer->JamDraw();
  }
}

void JundrelPlayScreen::ReallyDraw(float) {
  Common::Core::Audio::AudioManagerBehaviour::PlayButtonClick();
  DeactivateLookUpBanner();
  // Draw stays pressable: a second press finishes the draw at once.
  Manager::SetState(GameStateType::Drawing);
}

void JundrelPlayScreen::Deal() {
  const GameStateType state = Manager::GetState();
  Engine::Log::Info("init = ", bInitialized, " State = ", static_cast<int>(state));
  // The last award's hands, label and top screen are cleared only when this press can start a
  // deal. A press at another time, or without enough credit, leaves them in place.
  if (bInitialized && state == GameStateType::WaitingForDeal && CanAffordDeal()) {
    if (JundrelDealingSystem* dealer = Dealer()) dealer->DisableBonusHands();
    ClearTopScreenWinLabel();
    if (JundrelBonusListener* listener = JundrelBonusListener::GetInstance()) listener->EnableMachineTopScreen(false);
  }
  PlayScreenInterfaceBehaviour::Deal();
}

// ---- the camera ------------------------------------------------------------------------------------------------

void JundrelUnparentCamera::Awake() {
  // The camera is detached a tenth of a second after Awake, so it still has its parent while the
  // scene is waking up.
  Invoke([this] { Unparent(); }, 0.1f);
}

void JundrelUnparentCamera::Unparent() { gameObject()->SetParent(nullptr, true); }

}  // namespace Poker::Jundrel
