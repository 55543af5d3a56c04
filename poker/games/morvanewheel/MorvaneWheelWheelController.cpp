/*
 * Runs the prize wheels of one bonus phase as a chain of callbacks. ShowWheel leads to
 * ListenForSwipe, which settles the prize before the disc moves; the wheel's completion event
 * calls SpinComplete, whose roll-up leads to NextWheel, and that starts another swipe wait or ends
 * the phase. currentWheelSpins and cumulativeWheelWin carry the progress from wheel to wheel and
 * are cleared once the wheel is away. Where an animation controller, play screen or wheel is
 * absent, its step is passed over so that the chain still goes on.
 */
#include "poker/games/morvanewheel/MorvaneWheelWheelController.h"

#include "engine/anim/Tweens.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Time.h"
#include "foundation/Messenger.h"
#include "poker/core/round/GameStateController.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/round/WinningsInfo.h"
#include "poker/games/morvanewheel/MorvaneWheelAnimationController.h"
#include "poker/games/morvanewheel/MorvaneWheelAudioManagerBehaviour.h"
#include "poker/games/morvanewheel/MorvaneWheelBonusManager.h"
#include "poker/games/morvanewheel/MorvaneWheelBonusUI.h"
#include "poker/games/morvanewheel/MorvaneWheelPlayScreen.h"
#include "poker/games/morvanewheel/MorvaneWheelWheel.h"
#include "shell/effects/FixedWinText.h"

namespace Games::Poker::MorvaneWheel {

namespace {
using Audio = MorvaneWheelAudioManagerBehaviour;
using M = Common::Core::MessengerMessageType;

void SetInfo(const char* type, int winnings = 0) {
  if (MorvaneWheelPlayScreen* screen = MorvaneWheelPlayScreen::Instance()) screen->SetGameInfoLabelText(type, winnings);
}
}  // namespace

MorvaneWheelWheelController* MorvaneWheelWheelController::Instance() {
  return Engine::InstanceSlot<MorvaneWheelWheelController>::Get();
}

void MorvaneWheelWheelController::Awake() { Engine::InstanceSlot<MorvaneWheelWheelController>::Set(this); }
void MorvaneWheelWheelController::OnDestroy() { Engine::InstanceSlot<MorvaneWheelWheelController>::Release(this); }

void MorvaneWheelWheelController::Start() {
  if (wheel) {
    // The resting height is taken from the scene's layout; HideWheel slides the wheel back to it.
    if (Engine::RectTransform* rect = wheel->WheelRectTransform()) startPosY = rect->anchoredPosition().y;
  }
}

void MorvaneWheelWheelController::OnEnable() {
  if (!wheel) return;
  Engine::Ref<MorvaneWheelWheelController> self(this);
  // The handle is kept so that OnDisable can take off this very listener; without that, enabling
  // again would add a second one and run SpinComplete twice for a spin.
  spinListener_ = wheel->OnSpinComplete.Add([self] {
    if (MorvaneWheelWheelController* controller = self.Get()) controller->SpinComplete();
  });
}

void MorvaneWheelWheelController::OnDisable() {
  if (wheel) wheel->OnSpinComplete.Remove(spinListener_);
}

void MorvaneWheelWheelController::ShowWheel() {
  Audio::PlayWheelDown();
  // Between phases the wheel waits out of sight and inactive.
  if (wheel) wheel->gameObject()->SetActive(true);
  if (MorvaneWheelAnimationController* animations = MorvaneWheelAnimationController::Instance()) animations->SetPlayBar(true);
  // Dragging stays off until ListenForSwipe enables it, so a touch during the slide or the swoop
  // does not start a drag.
  if (rotateController) rotateController->DisableDragging();
  Engine::Ref<MorvaneWheelWheelController> self(this);
  const auto arrived = [self] {
    // The tween may finish after this object is gone, so the callback looks the controller up
    // through the Ref instead of holding a bare pointer.
    MorvaneWheelWheelController* controller = self.Get();
    if (controller == nullptr) return;
    const auto listen = [self] {
      if (MorvaneWheelWheelController* c = self.Get()) c->StartRoutine(c->ListenForSwipe());
    };
    MorvaneWheelAnimationController* animations = MorvaneWheelAnimationController::Instance();
    const MorvaneWheelBonusUI* ui = MorvaneWheelBonusUI::Instance();
    if (animations != nullptr) {
      animations->StartMultiplierSwoopAnimation(ui != nullptr ? ui->GetActiveSideMultipliers() : std::vector<MorvaneWheelSideMultiplier*>{},
                                                listen);
    } else {
      listen();
    }
  };
  Engine::RectTransform* rect = wheel ? wheel->WheelRectTransform() : nullptr;
  // Without a rectangle or a place to move to there is no slide to wait for, so the next step runs
  // at once.
  if (rect == nullptr || !moveToPos) {
    arrived();
    return;
  }
  Engine::Tweens::AnchorPosY(rect, moveToPos->anchoredPosition().y, 1).SetDelay(0.5f).OnComplete(arrived);
}

Engine::Routine MorvaneWheelWheelController::ListenForSwipe() {
  Audio::StopWheelAnticipationLoop();
  Audio::PlayPreSpinLoop();
  SetInfo("waitingToSpin");
  WheelClickActive = true;
  if (rotateController) rotateController->EnableDragging();
  float waited = 0;
  // Ends on a finished drag or after 120 seconds of summed frame time, whichever comes first. A
  // missing rotateController leaves just the time limit.
  while (waited < kSwipeWaitSeconds &&
         !(rotateController && rotateController->CurrentState == MorvaneWheelRotateController::DragState::DragComplete)) {
    co_await Engine::NextFrame();
    waited += Engine::Time::deltaTime();
  }
  direction = rotateController ? rotateController->Direction : MorvaneWheelWheel::kClockwise;
  if (rotateController) rotateController->DisableDragging();
  MorvaneWheelBonusManager* bonus = MorvaneWheelBonusManager::Instance();
  // The bonus manager gets the zero-based number of this wheel, so the count goes up after the
  // call. The segment map and WheelWin are read after it too, so that they belong to this spin.
  if (bonus != nullptr) bonus->OnWheelSpin(currentWheelSpins);
  ++currentWheelSpins;
  SetSegmentMap();
  Audio::StopPreSpinLoop();
  Audio::PlayWheelSpin();
  SetInfo("spinning");
  WheelClickActive = false;
  latestWin = bonus != nullptr ? bonus->WheelWin : 0;
  // The round's winnings take in this prize before the disc starts to turn; the turn and the
  // roll-up just show a result already settled.
  cumulativeWheelWin += latestWin;
  ::Poker::GameStateManagerBehaviour::SetGameSpecificWinnings(cumulativeWheelWin);
  if (!wheel) {
    SpinComplete();
    co_return;
  }
  // Handed over before RotateWheel, which works out its angle from it.
  wheel->_direction = direction;
  const auto target = segmentMap.find(latestWin);
  // With the map the class starts with, a win of 500 turns to segment 10. A win that is not in the
  // map goes to segment 0.
  wheel->RotateWheel(target != segmentMap.end() ? target->second : 0);
}

void MorvaneWheelWheelController::SetSegmentMap() {
  // With no bonus manager the map keeps its earlier contents.
  if (const MorvaneWheelBonusManager* bonus = MorvaneWheelBonusManager::Instance()) segmentMap = bonus->GetCurrentWinDictionary();
}

void MorvaneWheelWheelController::SpinComplete() {
  Audio::PlayWheelStop();
  Engine::Ref<MorvaneWheelWheelController> self(this);
  const auto afterFrame = [self] {
    if (MorvaneWheelWheelController* c = self.Get()) c->NextWheel();
  };
  // The steps are built from last to first, as each one is handed the next: the circle grows, the
  // win rolls up, the finish animation plays, then NextWheel runs.
  const auto rollUp = [self, afterFrame] {
    MorvaneWheelWheelController* c = self.Get();
    if (c == nullptr) return;
    SetInfo("wheelWin", c->cumulativeWheelWin);
    const auto finish = [afterFrame] {
      if (MorvaneWheelAnimationController* animations = MorvaneWheelAnimationController::Instance()) {
        animations->FinishRollUpAnimation(afterFrame);
      } else {
        afterFrame();
      }
    };
    if (MorvaneWheelPlayScreen* screen = MorvaneWheelPlayScreen::Instance()) {
      // Rolls up the running total, not the last prize: after wins of 300 and 500 the second
      // roll-up is for 800.
      screen->StartRoutine(screen->RollUpOnlyWin(::Poker::WinningsInfo(c->cumulativeWheelWin, kRollUpSeconds), finish));
    } else {
      finish();
    }
  };
  if (MorvaneWheelAnimationController* animations = MorvaneWheelAnimationController::Instance()) {
    animations->GrowRollUpCircleAnimation(rollUp);
  } else {
    rollUp();
  }
}

void MorvaneWheelWheelController::NextWheel() {
  const MorvaneWheelBonusManager* bonus = MorvaneWheelBonusManager::Instance();
  // The count already includes the spin just finished. With three wheels, 1 and 2 go on and 3 ends
  // the phase; no bonus manager ends it as well.
  if (bonus == nullptr || currentWheelSpins >= bonus->numberOfWheels) {
    CompleteWheelPhase();
    return;
  }
  Engine::Ref<MorvaneWheelWheelController> self(this);
  MorvaneWheelAnimationController* animations = MorvaneWheelAnimationController::Instance();
  if (IsPreviousWheelMultiplierDifferent() && animations != nullptr) {
    // The boost lays the next wheel's prizes out itself, while the segments sparkle.
    animations->PlayBoostGoodLuckAnimation([self] {
      if (MorvaneWheelWheelController* c = self.Get()) c->StartRoutine(c->ListenForSwipe());
    });
    return;
  }
  StartRoutine(ListenForSwipe());
}

bool MorvaneWheelWheelController::IsPreviousWheelMultiplierDifferent() const {
  const MorvaneWheelBonusManager* bonus = MorvaneWheelBonusManager::Instance();
  if (bonus == nullptr || currentWheelSpins < 1) return false;
  const auto& multipliers = bonus->multipliers();
  // The number of spins done is also the index of the wheel to come. With multipliers 2, 2, 5 the
  // answer is false after one spin and true after two.
  const size_t next = static_cast<size_t>(currentWheelSpins);
  if (next >= multipliers.size()) return false;
  return multipliers[next] != multipliers[next - 1];
}

void MorvaneWheelWheelController::CompleteWheelPhase() {
  Engine::Ref<MorvaneWheelWheelController> self(this);
  HideWheel([self] {
    MorvaneWheelWheelController* c = self.Get();
    if (c == nullptr) return;
    // Cleared before OnSpinComplete is raised, so its listeners read a total of 0 from this
    // object; the round's winnings were set at each spin. Continue comes last, once the listeners
    // have run.
    c->currentWheelSpins = 0;
    c->cumulativeWheelWin = 0;
    if (!c->OnSpinComplete.Empty()) c->OnSpinComplete.Raise();
    Audio::PlayApplause();
    if (::Poker::GameStateController* controller = ::Poker::GameStateController::GetInstance()) controller->Continue();
  });
}

// Slides the wheel back to startPosY after a one-second delay, then clears it for the next phase.
// done runs in the middle of that clearing, when the wheel is already reset and inactive but the
// win text and the draw button are not yet dealt with.
void MorvaneWheelWheelController::HideWheel(std::function<void()> done) {
  Audio::PlayWheelUp();
  Engine::Ref<MorvaneWheelWheelController> self(this);
  const auto away = [self, done = std::move(done)] {
    MorvaneWheelWheelController* c = self.Get();
    if (c == nullptr) return;
    if (MorvaneWheelAnimationController* animations = MorvaneWheelAnimationController::Instance()) animations->SetPlayBar(false);
    if (c->wheel) {
      c->wheel->ResetWheel();
      // The disc's angle is put back to zero, so the next phase starts with segment 0 under the
      // pointer.
      if (c->wheel->wheel) c->wheel->wheel->transform.localEulerAngles = {0, 0, 0};
      c->wheel->gameObject()->SetActive(false);
    }
    c->latestWin = 0;
    Common::Core::MessengerMessage<M::SetJamButtonEnabled>::Broadcast(0.0f);
    if (done) done();
    if (Common::Core::UI::FixedWinText* text = Common::Core::UI::FixedWinText::Instance()) text->ResetWinText();
    if (MorvaneWheelPlayScreen* screen = MorvaneWheelPlayScreen::Instance(); screen != nullptr && screen->buttonDraw)
      screen->buttonDraw->interactable = false;
    // Sent a second time because done has run in between and, at the end of a phase, has let the
    // round continue.
    Common::Core::MessengerMessage<M::SetJamButtonEnabled>::Broadcast(0.0f);
  };
  Engine::RectTransform* rect = wheel ? wheel->WheelRectTransform() : nullptr;
  if (rect == nullptr) {
    away();
    return;
  }
  Engine::Tweens::AnchorPosY(rect, startPosY, 1).SetDelay(1).OnComplete(away);
}

void MorvaneWheelWheelController::StartAnimator(Common::Core::UI::FrameAnimator* animator) {
  if (animator != nullptr) animator->gameObject()->SetActive(true);
}

void MorvaneWheelWheelController::StopAnimator(Common::Core::UI::FrameAnimator* animator) {
  if (animator != nullptr) animator->gameObject()->SetActive(false);
}

// Waits for the opening animation to end, then swaps it for the repeating one. If goodLuckIn is
// not set, the wait is skipped and the repeat starts at once.
Engine::Routine MorvaneWheelWheelController::LoopGoodLuck() {
  while (goodLuckIn && goodLuckIn->IsPlaying()) co_await Engine::NextFrame();
  StopAnimator(goodLuckIn.Get());
  StartAnimator(goodLuckRepeat.Get());
}

}  // namespace Games::Poker::MorvaneWheel
