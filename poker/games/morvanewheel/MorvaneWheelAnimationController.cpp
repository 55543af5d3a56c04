/*
 * Plays the bonus animations as chains in which each step starts the next from its completion and
 * hands the caller's done along. The intro runs from the growing blue circle through the two
 * messages to the shrinking circle. The swoop leads to the boost message, the shrinking circle and
 * then the wheel's sparkles. A step whose scene object is missing goes straight on, so the chain
 * still reaches done. Both chains share the blue circle and its spin, and the roll-up frame has a
 * circle and a spin of its own.
 */
#include "poker/games/morvanewheel/MorvaneWheelAnimationController.h"

#include "engine/core/InstanceSlot.h"
#include "engine/core/Log.h"
#include "poker/games/morvanewheel/MorvaneWheelAudioManagerBehaviour.h"
#include "poker/games/morvanewheel/MorvaneWheelBonusManager.h"
#include "poker/games/morvanewheel/MorvaneWheelBonusUI.h"
#include "poker/games/morvanewheel/MorvaneWheelMultiplierManager.h"
#include "poker/games/morvanewheel/MorvaneWheelWheelController.h"
#include "poker/games/morvanewheel/MorvaneWheelWheelSegmentController.h"

namespace Games::Poker::MorvaneWheel {

namespace {
using Engine::Tweens::Scale;
constexpr Engine::Vector3 kZero{0, 0, 0};
constexpr float kGrow = 0.75f, kHold = 1.25f;

// Calls `done` on the component's behalf only while the component lives.
template <class F>
auto Guarded(Engine::Ref<MorvaneWheelAnimationController> self, F f) {
  // The reference is looked up when the callback runs, not when it is made. A tween may outlast
  // the component, and the wrapped functions use a captured this, which must not be touched by
  // then.
  return [self, f = std::move(f)]() {
    if (self.Get() != nullptr) f();
  };
}
}  // namespace

MorvaneWheelAnimationController* MorvaneWheelAnimationController::Instance() {
  return Engine::InstanceSlot<MorvaneWheelAnimationController>::Get();
}

void MorvaneWheelAnimationController::Awake() {
  Engine::InstanceSlot<MorvaneWheelAnimationController>::Set(this);
  // The scene's scales are read here, before any animation shrinks an object to zero; read later,
  // they could be zero or half grown. ScaleOf gives 1, 1, 1 for a missing object.
  circleScale_ = ScaleOf(blueSparkleCircle);
  fourKindsScale_ = ScaleOf(fourKindsMessage);
  triggeredScale_ = ScaleOf(triggeredMessage);
  boostScale_ = ScaleOf(multiplierBoostMessage);
  rollUpScale_ = ScaleOf(rollUpCircle);
  // The first digit's scale stands for all of them, so the digits are expected to share one scale.
  if (!yellowNumbers.empty() && yellowNumbers[0]) digitScale_ = yellowNumbers[0]->gameObject()->transform.localScale;
}

void MorvaneWheelAnimationController::OnDestroy() { Engine::InstanceSlot<MorvaneWheelAnimationController>::Release(this); }

Engine::Vector3 MorvaneWheelAnimationController::ScaleOf(const Engine::Ref<Engine::GameObject>& object) {
  return object ? object->transform.localScale : Engine::Vector3{1, 1, 1};
}

void MorvaneWheelAnimationController::Show(const Engine::Ref<Engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// ---------------------------------------------------------------- the intro

void MorvaneWheelAnimationController::GrowBlueCircleAnimation(Completion done) {
  Engine::Ref<MorvaneWheelAnimationController> self(this);
  Engine::GameObject* circle = blueSparkleCircle.Get();
  if (circle == nullptr) {
    PlayFourKsAwardedAnimation(std::move(done));
    return;
  }
  Show(blueSparkleCircle, true);
  SpinBlueCircle();
  // Set to zero before the tween starts, since a tween towards the circle's own scale would
  // otherwise show no growth.
  circle->transform.localScale = kZero;
  Scale(circle, circleScale_, 1).OnComplete(Guarded(self, [this, done = std::move(done)]() {
    PlayFourKsAwardedAnimation(std::move(done));
  }));
}

void MorvaneWheelAnimationController::PlayFourKsAwardedAnimation(Completion done) {
  Engine::Ref<MorvaneWheelAnimationController> self(this);
  const auto next = Guarded(self, [this, done = std::move(done)]() { PlayFeatureTriggeredAnimation(std::move(done)); });
  Engine::GameObject* message = fourKindsMessage.Get();
  if (message == nullptr) {
    // Without the message its digits are skipped too, and the feature message follows at once.
    next();
    return;
  }
  Show(fourKindsMessage, true);
  const MorvaneWheelMultiplierManager* rows = MorvaneWheelMultiplierManager::Instance();
  // The digits are set before the sequence is built, because this call also decides which of them
  // are active. Without the manager the total is 0 and no digit shows.
  SetYellowNumbers(rows != nullptr ? rows->MultiplierTotal : 0);
  // Without a triggered message both heights are the same, so the message grows and shrinks in
  // place.
  const float y1 = triggeredMessage ? triggeredMessage->transform.localPosition.y : message->transform.localPosition.y;
  const float y2 = message->transform.localPosition.y;
  Engine::SequenceHandle sequence = Engine::Tweens::NewSequence();
  // (a) everything small at the triggered message's height at once
  sequence.Append(Scale(message, kZero, 0)).Join(Engine::Tweens::LocalMoveY(message, y1, 0));
  // Join runs a tween beside the last appended one, so message and digits jump together. The steps
  // last 0 seconds and stand in the sequence so that they come before the growing.
  for (const auto& digit : yellowNumbers) {
    if (!digit) continue;
    sequence.Join(Scale(digit->gameObject(), kZero, 0)).Join(Engine::Tweens::LocalMoveY(digit->gameObject(), y1, 0));
  }
  // (b) up to their places, growing
  sequence.Append(Scale(message, fourKindsScale_, kGrow)).Join(Engine::Tweens::LocalMoveY(message, y2, kGrow));
  for (const auto& digit : yellowNumbers) {
    if (!digit) continue;
    // The digits rise to 65 above the triggered message's height, not to the height they have in
    // the scene; moving them there has no effect on where they land.
    sequence.Join(Scale(digit->gameObject(), digitScale_, kGrow))
        .Join(Engine::Tweens::LocalMoveY(digit->gameObject(), y1 + 65, kGrow));
  }
  // (c) after a while back down, shrinking
  sequence.Append(Scale(message, kZero, kGrow).SetDelay(kHold)).Join(Engine::Tweens::LocalMoveY(message, y1, kGrow).SetDelay(kHold));
  // The digits need the same delay as the message, or they would shrink while it is still held.
  // Growing, holding and shrinking take 0.75 + 1.25 + 0.75 = 2.75 seconds.
  for (const auto& digit : yellowNumbers) {
    if (!digit) continue;
    sequence.Join(Scale(digit->gameObject(), kZero, kGrow).SetDelay(kHold))
        .Join(Engine::Tweens::LocalMoveY(digit->gameObject(), y1, kGrow).SetDelay(kHold));
  }
  sequence.AppendCallback(Guarded(self, [this, next]() {
    Show(fourKindsMessage, false);
    // The digits are separate objects, so hiding the message does not stand in for hiding them.
    for (const auto& digit : yellowNumbers)
      if (digit) digit->gameObject()->SetActive(false);
    next();
  }));
}

void MorvaneWheelAnimationController::PlayFeatureTriggeredAnimation(Completion done) {
  Engine::Ref<MorvaneWheelAnimationController> self(this);
  // Shared by the normal end and by the missing message, so the sparkles are turned off and the
  // circle is taken down in both cases.
  const auto end = Guarded(self, [this, done = std::move(done)]() {
    Show(triggeredMessage, false);
    if (MorvaneWheelBonusUI* ui = MorvaneWheelBonusUI::Instance()) ui->DeactivateAllSparkleAnimation();
    StopBlueCircleAnimation(std::move(done));
  });
  Engine::GameObject* message = triggeredMessage.Get();
  if (message == nullptr) {
    end();
    return;
  }
  Show(triggeredMessage, true);
  message->transform.localScale = kZero;
  Engine::Tweens::NewSequence()
      .Append(Scale(message, triggeredScale_, kGrow))
      .Append(Scale(message, kZero, kGrow).SetDelay(kHold))
      .AppendCallback(end);
}

// Ends the circle for the intro and for the boost alike; what comes next depends on the done it is
// given.
void MorvaneWheelAnimationController::StopBlueCircleAnimation(Completion done) {
  Engine::Ref<MorvaneWheelAnimationController> self(this);
  Engine::GameObject* circle = blueSparkleCircle.Get();
  const auto end = Guarded(self, [this, done = std::move(done)] {
    // The spin is killed after the shrinking, so the circle keeps turning while it gets smaller.
    spinSequence_.Kill();
    Show(blueSparkleCircle, false);
    if (done) done();
  });
  if (circle == nullptr) {
    end();
    return;
  }
  Scale(circle, kZero, 1).OnComplete(end);
}

// ---------------------------------------------------------------- the swoop and the boost

void MorvaneWheelAnimationController::StartMultiplierSwoopAnimation(const std::vector<MorvaneWheelSideMultiplier*>& displays,
                                                                    Completion done) {
  MorvaneWheelBonusUI* ui = MorvaneWheelBonusUI::Instance();
  if (const MorvaneWheelMultiplierManager* rows = MorvaneWheelMultiplierManager::Instance(); rows != nullptr && ui != nullptr) {
    for (int row = 0; row < MorvaneWheelMultiplierManager::kRows; ++row) {
      const int value = rows->handRowsMultiplier[static_cast<size_t>(row)];
      // Rows with a multiplier of 0 or less are not passed on to the flying copies.
      if (value > 0) ui->SetAnimatingMultiplierForMove(row, value);
    }
  }
  MorvaneWheelAudioManagerBehaviour::PlayMultiplierSwoop();
  // No row to fly (a wheel won without its rows on show): on to the boost, so the round is never left held.
  if (displays.empty()) {
    PlayBoostGoodLuckAnimation(std::move(done));
    return;
  }
  for (size_t k = 0; k < displays.size(); ++k) {
    // The last display alone is told to carry on, so the boost starts once and not once for each
    // row.
    if (displays[k] != nullptr) MoveTargetedMultiplier(*displays[k], k + 1 == displays.size(), done);
  }
}

void MorvaneWheelAnimationController::MoveTargetedMultiplier(MorvaneWheelSideMultiplier& display, bool last, Completion done) {
  Engine::Ref<MorvaneWheelAnimationController> self(this);
  // The copies go back to their places before the boost begins, ready for the next swoop.
  const auto finish = Guarded(self, [this, done = std::move(done)]() {
    if (MorvaneWheelBonusUI* ui = MorvaneWheelBonusUI::Instance()) ui->ResetAllAnimatingMultiplierPositions();
    PlayBoostGoodLuckAnimation(std::move(done));
  });
  Engine::GameObject* copy = display.multiToAnimate ? display.multiToAnimate->gameObject() : nullptr;
  if (copy == nullptr) {
    // A display without a copy has nothing to fly, but as the last one it must still carry the
    // chain on.
    if (last) finish();
    return;
  }
  const Engine::Vector3 s = copy->transform.localScale;
  // The sideways move is a tween of its own beside the two vertical steps, so the copy follows a
  // bent path instead of a straight line.
  Engine::Tweens::LocalMoveX(copy, swoopX, 1);
  Engine::Tweens::NewSequence()
      .Append(Engine::Tweens::LocalMoveY(copy, swoopYMid, 0.5f))
      .Append(Engine::Tweens::LocalMoveY(copy, swoopYEnd, 0.5f).SetDelay(0.5f));
  Engine::SequenceHandle scale = Engine::Tweens::NewSequence();
  // The pulse is built on the scale read at the start and returns to it: a copy at 0.8 grows to
  // 1.2 and ends at 0.8, so repeated swoops do not add up.
  scale.Append(Scale(copy, s, 0)).Append(Scale(copy, s * 1.5f, 0.25f)).Append(Scale(copy, s, 0.5f).SetDelay(0.25f));
  if (last) scale.AppendCallback(finish);
}

int MorvaneWheelAnimationController::NextWheelMultiplier() {
  const MorvaneWheelBonusManager* bonus = MorvaneWheelBonusManager::Instance();
  const MorvaneWheelWheelController* wheel = MorvaneWheelWheelController::Instance();
  const int spin = wheel != nullptr ? wheel->GetCurrentWheelSpins() : 0;
  // The spin count is the index into the list. With multipliers 3, 1, 5 a count of 2 gives 5,
  // while a count of 3 is past the end and gives the neutral 1, as a missing manager does.
  if (bonus == nullptr || spin < 0 || static_cast<size_t>(spin) >= bonus->multipliers().size()) return 1;
  return bonus->multipliers()[static_cast<size_t>(spin)];
}

void MorvaneWheelAnimationController::PlayBoostGoodLuckAnimation(Completion done) {
  Engine::Ref<MorvaneWheelAnimationController> self(this);
  const auto next = Guarded(self, [this, done = std::move(done)]() { BoostGoodLuckSelectionAnimation(std::move(done)); });
  Engine::GameObject* circle = blueSparkleCircle.Get();
  if (circle == nullptr) {
    next();
    return;
  }
  // StopBlueCircleAnimation hid the circle at the end of the intro, so it has to be shown and spun
  // again here.
  Show(blueSparkleCircle, true);
  SpinBlueCircle();
  circle->transform.localScale = kZero;
  Scale(circle, circleScale_, 1).OnComplete(next);
}

void MorvaneWheelAnimationController::BoostGoodLuckSelectionAnimation(Completion done) {
  Engine::Ref<MorvaneWheelAnimationController> self(this);
  // The sparkles wait on time, so they run as a routine, started once the message and the circle
  // are gone.
  const auto sparkles = Guarded(self, [this, done = std::move(done)]() {
    StartRoutine(PlayWheelSparklesAnimations(std::move(done)));
  });
  const auto end = Guarded(self, [this, sparkles] {
    Show(multiplierBoostMessage, false);
    StopBlueCircleAnimation(sparkles);
  });
  Engine::GameObject* message = multiplierBoostMessage.Get();
  if (message == nullptr) {
    end();
    return;
  }
  const int v = NextWheelMultiplier();
  // The sprites count from multiplier 1, so a value of 3 takes entry 2. A value without a sprite
  // leaves the image as it was.
  if (auto* image = message->GetComponent<Engine::Image>(); image != nullptr && v >= 1 && static_cast<size_t>(v) <= multipliers.size())
    image->sprite = multipliers[static_cast<size_t>(v) - 1];
  Show(multiplierBoostMessage, true);
  message->transform.localScale = kZero;
  // A multiplier of 1 has a fixed, flatter size of its own; the others grow to the scene's scale.
  const Engine::Vector3 shown = v == 1 ? Engine::Vector3{0.6f, 0.3f, 1} : boostScale_;
  Engine::Tweens::NewSequence()
      .AppendInterval(0.25f)
      .Append(Scale(message, shown, kGrow))
      .Append(Scale(message, kZero, kGrow).SetDelay(kHold))
      .AppendCallback(end);
}

Engine::Routine MorvaneWheelAnimationController::PlayWheelSparklesAnimations(Completion done) {
  co_await Engine::Seconds(1);
  MorvaneWheelAudioManagerBehaviour::PlayWheelSparkles();
  MorvaneWheelWheelSegmentController* segments = MorvaneWheelWheelSegmentController::Instance();
  // The segments are looked up at each call, because waits lie between turning the sparkles on and
  // off and the controller may be gone by then.
  const auto sparkle = [](bool on) {
    if (MorvaneWheelWheelSegmentController* s = MorvaneWheelWheelSegmentController::Instance()) {
      for (const auto& segment : s->wheelSegments) {
        if (!segment) continue;
        if (on) segment->PlaySparkleAnimation();
        else segment->ResetSparkleAnimation();
      }
    }
  };
  (void)segments;
  sparkle(true);
  co_await Engine::Seconds(0.5f);
  // The values change half a second into the sparkles and a second before they end, so the change
  // happens under them. The multiplier is read afresh, so the spin count must not have moved since
  // the boost message if the two are to agree.
  if (MorvaneWheelBonusManager* bonus = MorvaneWheelBonusManager::Instance()) bonus->SetCurrentWheelValues(NextWheelMultiplier());
  co_await Engine::Seconds(1);
  sparkle(false);
  if (done) done();
}

// ---------------------------------------------------------------- the roll-up frame

void MorvaneWheelAnimationController::GrowRollUpCircleAnimation(Completion done) {
  Engine::GameObject* circle = rollUpCircle.Get();
  if (circle == nullptr) {
    if (done) done();
    return;
  }
  Engine::Ref<MorvaneWheelAnimationController> self(this);
  Show(rollUpCircle, true);
  circle->transform.localScale = kZero;
  // The spin below repeats without end and this handle is the means to stop it, so an earlier spin
  // must be killed before the handle is overwritten.
  rollUpSpin_.Kill();
  rollUpSpin_ = Engine::Tweens::Rotate(circle, {0, 0, 720}, 1).SetRelative().SetEase(Engine::Ease::Linear).SetLoops(-1, Engine::LoopType::Incremental);
  Scale(circle, rollUpScale_, 1).OnComplete(Guarded(self, [done = std::move(done)] {
    if (done) done();
  }));
}

void MorvaneWheelAnimationController::FinishRollUpAnimation(Completion done) {
  Engine::Ref<MorvaneWheelAnimationController> self(this);
  // Also runs when the circle is missing, so the spin and the digits are reset and done is called
  // either way.
  const auto end = Guarded(self, [this, done = std::move(done)] {
    rollUpSpin_.Kill();  // hidden now: nothing left to turn
    Show(rollUpCircle, false);
    SetRollUpNumbers(0);
    if (done) done();
  });
  Engine::GameObject* circle = rollUpCircle.Get();
  if (circle == nullptr) {
    end();
    return;
  }
  Scale(circle, kZero, 1).OnComplete(end);
}

// ---------------------------------------------------------------- digits, play bar and spin

void MorvaneWheelAnimationController::SetYellowNumbers(int count) {
  // Digits are taken from the right, so the first image holds the units. A count of 105 gives 5, 0
  // and 1, and a fourth image is hidden; a count of 0 hides them all. An unset image uses up no
  // digit, and the next one takes it.
  for (const auto& digit : yellowNumbers) {
    if (!digit) continue;
    Engine::Log::Info(count % 10);
    const bool shown = count >= 1;
    if (shown && static_cast<size_t>(count % 10) < numbers.size()) digit->sprite = numbers[static_cast<size_t>(count % 10)];
    digit->gameObject()->SetActive(shown);
    count /= 10;
  }
}

void MorvaneWheelAnimationController::SetRollUpNumbers(int amount) {
  const std::vector<int> digits = MorvaneWheelWheelSegmentController::GetListForSegmentNumbers(amount);
  for (size_t i = 0; i < rollUpNumbers.size(); ++i) {
    Engine::Image* image = rollUpNumbers[i].Get();
    if (image == nullptr) continue;
    // Images beyond the digits of the amount are hidden, so a shorter number leaves none of a
    // longer one behind.
    const bool shown = i < digits.size();
    if (shown && static_cast<size_t>(digits[i]) < numbers.size()) image->sprite = numbers[static_cast<size_t>(digits[i])];
    image->gameObject()->SetActive(shown);
  }
}

void MorvaneWheelAnimationController::SetPlayBar(bool isBonus) {
  const size_t index = isBonus ? 0 : 1;
  // The bar keeps its present sprite if the list has no entry for the state.
  if (playBar && index < playBarImages.size()) playBar->sprite = playBarImages[index];
}

void MorvaneWheelAnimationController::SpinBlueCircle() {
  // Completing the old spin first takes the circle to the end of its turn, so the new relative
  // rotation does not start from an angle in between.
  spinSequence_.Complete();
  spinSequence_.Kill();
  Engine::GameObject* circle = blueSparkleCircle.Get();
  if (circle == nullptr) return;
  // Each loop is two whole turns, so the loops join without a jump. At a second each, 1000 loops
  // outlast the animations that use the circle, and StopBlueCircleAnimation ends them.
  spinSequence_ = Engine::Tweens::Rotate(circle, {0, 0, -720}, 1).SetRelative().SetEase(Engine::Ease::Linear).SetLoops(1000);
}

}  // namespace Games::Poker::MorvaneWheel
