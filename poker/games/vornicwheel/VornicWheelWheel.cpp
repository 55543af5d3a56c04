/*
 * Slides the wheel in and out in local space, drives the poof effect and settles what a stopped
 * wheel gives. The slides are recomputed on each update from StartTime, so SetOriginalPosition
 * must have stored the resting place before the first one.
 */
#include "poker/games/vornicwheel/VornicWheelWheel.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/fendrix/FendrixDealingSystem.h"
#include "poker/games/vornicwheel/VornicWheelDealingSystem.h"

namespace Poker::VornicWheel {

namespace {
using P = Common::Core::PublicMessengerMessageType;
}

void VornicWheelWheel::SetOriginalPosition() { originalPosition = gameObject()->transform.localPosition; }

Engine::Vector3 VornicWheelWheel::PointLocalPosition() const {
  const Engine::GameObject* point = MoveToPoint.Get();
  // Without a point both ends of the slide are the same, so the wheel stays where it is.
  return point != nullptr ? point->transform.localPosition : originalPosition;
}

void VornicWheelWheel::SlideLocal(Engine::Vector3 from, Engine::Vector3 to, float length) {
  // Half a second into a two-second slide t is 0.25; the clamp holds the wheel at the end once
  // time runs over, and a zero length jumps there without dividing.
  const float t = length > 0 ? std::clamp((Now() - StartTime) / length, 0.0f, 1.0f) : 1.0f;
  gameObject()->transform.localPosition = from + (to - from) * t;
}

void VornicWheelWheel::UpdateMoveWheelDown() { SlideLocal(originalPosition, PointLocalPosition(), InDuration); }
void VornicWheelWheel::UpdateMoveWheelUp() { SlideLocal(PointLocalPosition(), originalPosition, OutDuration); }

void VornicWheelWheel::OnSpinFinished() {
  if (Engine::Animator* poof = poofAnimator.Get()) poof->SetTrigger("poof");
}

void VornicWheelWheel::OnWheelHidden() {
  if (Engine::Animator* poof = poofAnimator.Get()) poof->SetBool("visible", false);
}

void VornicWheelWheel::OnWheelVisible() {
  if (Engine::Animator* poof = poofAnimator.Get()) poof->SetBool("visible", true);
}

// A multiplier award returns before the base SetWinnings, so it adds no credits. A credit award of
// 50 on a hand playing 3x leaves LastWinnings at 50 and hands the base 150. The hand is the last
// one evaluated, evalCount - 1; a missing dealer or a multiplier below 1 counts as 1.
void VornicWheelWheel::SetWinnings() {
  LastWinnings = spinWinnings;
  if (VornicWheelDealingSystem::IsMultiplierAward(spinWinnings)) {
    Common::Core::PublicMessengerMessage<P::VornicWheelMultiplierWin>::Broadcast(spinWinnings);
    return;
  }
  const Fendrix::FendrixDealingSystem* dealer = dealingSystem.Get();
  DealingSystem* plain = DealingSystem::GetInstance();
  const int multiplier = dealer != nullptr && plain != nullptr ? plain->GetHandMultiplier(dealer->evalCount - 1) : 1;
  spinWinnings *= std::max(multiplier, 1);
  FendrixWheel::SetWinnings();
}

}  // namespace Poker::VornicWheel
