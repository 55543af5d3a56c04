/*
 * Drives one prize spin from the slide-in to the payout as a state machine stepped by Update, with
 * spinWithAmount as its entry. The steps share StartTime, which is restarted as each timed step
 * ends, so Passed and Slide measure the current step. The result is fixed before the wheel moves:
 * the segment and amount are stored at the start, and the animation merely leads up to publishing
 * them. The dealer is called twice near the end, to start the roll-up and to continue the round.
 */
#include "poker/games/fendrix/FendrixWheel.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "foundation/audio/AudioManagerBehaviour.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/fendrix/FendrixAudioManager.h"
#include "poker/games/fendrix/FendrixDealingSystem.h"
#include "poker/games/fendrix/FendrixPlayScreen.h"

namespace Poker::Fendrix {

namespace {
void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown) {
  if (Engine::GameObject* o = object.Get()) o->SetActive(shown);
}
}  // namespace

void FendrixWheel::Start() {
  // The scene has laid the wheel out by then.
  Engine::Ref<FendrixWheel> self(this);
  // The delayed call goes through a reference, so it does nothing if the wheel has been destroyed
  // meanwhile.
  Invoke([self] {
    if (FendrixWheel* wheel = self.Get()) wheel->SetOriginalPosition();
  }, kOriginalPositionDelay);
  dealingSystem = FendrixDealingSystem::GetInstance();
  playScreen = FendrixPlayScreen::Instance();
  // A duration left at 0 is taken from the spin sound, so the turn lasts as long as its sound.
  if (_duration == 0 && spinSound) _duration = spinSound.length;
}

void FendrixWheel::hide(bool isHidden) {
  SetShown(wheel, !isHidden);
  SetShown(background, !isHidden);
  SetShown(pointer, !isHidden);
}

void FendrixWheel::SetOriginalPosition() { originalPosition = gameObject()->position(); }

float FendrixWheel::Now() const { return Engine::Time::time(); }
bool FendrixWheel::Passed(float length) const { return Now() - StartTime >= length; }

Engine::Vector3 FendrixWheel::PointPosition() const {
  const Engine::GameObject* point = MoveToPoint.Get();
  // Without a target point both slides start and end at the original position, so the wheel stays
  // in place but the timing is unchanged.
  return point != nullptr ? point->position() : originalPosition;
}

void FendrixWheel::Slide(Engine::Vector3 from, Engine::Vector3 to, float length) {
  // A zero length counts as finished, which also avoids dividing by zero. The clamp stops a late
  // frame from overshooting: 0.6 s into a slide of 0.5 s gives 1, not 1.2.
  const float t = length > 0 ? std::clamp((Now() - StartTime) / length, 0.0f, 1.0f) : 1.0f;
  gameObject()->SetPosition(from + (to - from) * t);
}

void FendrixWheel::UpdateMoveWheelDown() { Slide(originalPosition, PointPosition(), InDuration); }
void FendrixWheel::UpdateMoveWheelUp() { Slide(PointPosition(), originalPosition, OutDuration); }

// Call this while state is 0: a call in mid-sequence starts over and replaces winnings that have
// not been added yet.
void FendrixWheel::spinWithAmount(int32_t endSegment, int32_t endAmount) {
  spinWinnings = endAmount;
  spinSegment = endSegment;
  StartTime = Now();
  state = 1;
}

void FendrixWheel::OnSpinFinished() {
  if (Engine::Animator* flash = flashAnimator.Get()) flash->SetTrigger("poof");
}

void FendrixWheel::SetWinnings() {
  totalWinnings += spinWinnings;
  // The running total is published, not the single spin: spins of 50 and 100 publish 50, then 150.
  // It grows until resetTotal is called.
  GameStateManagerBehaviour::SetGameSpecificWinnings(totalWinnings);
}

void FendrixWheel::Update() {
  switch (state) {
    case 1:
      OnWheelVisible();
      UpdateMoveWheelDown();
      if (Passed(InDuration)) {
        // Cleared here so that the next state starts the spin exactly once, in its first frame.
        IsSpinning = false;
        state = 2;
        StartTime = Now();
      }
      break;
    case 2:
      if (!IsSpinning) {
        IsSpinning = true;
        if (FendrixAudioManager* audio = FendrixAudioManager::audInstance()) audio->stopPlayingSpinWaitSound();
        spin(spinSegment);
      }
      if (Passed(_duration)) {
        state = 3;
        StartTime = Now();
        OnSpinFinished();
        if (auto* audio = Common::Core::Audio::AudioManagerBehaviour::Instance()) audio->PlayClip(stopSound);
      }
      break;
    case 3:
      if (Passed(WaitDuration)) {
        state = 4;
        StartTime = Now();
      }
      break;
    case 4:
      UpdateMoveWheelUp();
      if (Passed(OutDuration)) {
        state = 5;
        StartTime = Now();
      }
      break;
    case 5:
      if (FendrixDealingSystem* dealer = dealingSystem.Get()) dealer->SpinRollupStart();
      state = 6;
      break;
    case 6: {
      const FendrixPlayScreen* screen = playScreen.Get();
      // RollupTime counts from the end of the slide-out, as state 5 does not restart StartTime.
      // Without a play screen there is no wait.
      if (screen != nullptr && screen->RollingUp && !Passed(RollupTime)) break;
      OnWheelHidden();
      SetWinnings();
      // Back to idle before the dealer is told, so that a new spin started from within
      // SpinCompleted is not overwritten. The winnings are already published by then.
      state = 0;
      if (FendrixDealingSystem* dealer = dealingSystem.Get()) dealer->SpinCompleted();
      break;
    }
    default:
      break;
  }
}

}  // namespace Poker::Fendrix
