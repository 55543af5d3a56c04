/*
 * Keeps the amounts collected on the bonus wheel and runs the sequence that shows, spins and pays
 * it. addSegment writes amounts behind closed doors during a round; doWheelAction or showWheel
 * then starts a state machine that Update advances frame by frame. The panel comes down, closed
 * doors open one at a time, and the panel goes back up, with a spin in between when no normal
 * segment is empty. wheelValues is the shared truth: 0 means empty, and the doors and texts only
 * follow it. Roll-ups end through a message, not a timer, and the normal amounts are kept in Prefs
 * between sessions outside training.
 */
#include "poker/games/kordessa/KordessaWheel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/io/Prefs.h"
#include "engine/io/StoredValue.h"
#include "foundation/Messenger.h"
#include "foundation/audio/AudioManagerBehaviour.h"
#include "poker/core/bets/BettingSystemInterfaceBehaviour.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/GameStateController.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/round/RoundServices.h"
#include "poker/core/round/WinningsInfo.h"
#include "poker/games/fendrix/FendrixAudioManager.h"
#include "poker/games/fendrix/FendrixHandInterface.h"
#include "poker/games/kordessa/KordessaDealingSystem.h"
#include "poker/games/kordessa/KordessaPlayScreenInterface.h"

namespace Poker::Kordessa {

namespace {
using Common::Core::MessengerMessage;
using M = Common::Core::MessengerMessageType;
using Manager = GameStateManagerBehaviour;
using Frame = Common::Mother::Universal::Game::GameUIController;

// Tolerates a missing object and leaves one alone that is already in the wanted state, so callers
// can repeat it every frame.
void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown) {
  if (Engine::GameObject* o = object.Get(); o != nullptr && o->activeSelf() != shown) o->SetActive(shown);
}
void Play(const Engine::AudioClip& clip) {
  if (!clip) return;
  if (auto* audio = Common::Core::Audio::AudioManagerBehaviour::Instance()) audio->PlayClip(clip);
}
void StopMain() {
  if (auto* audio = Common::Core::Audio::AudioManagerBehaviour::Instance()) {
    if (Engine::AudioSource* source = audio->Source.Get()) source->Stop();
  }
}
Engine::Vector3 Lerp(Engine::Vector3 a, Engine::Vector3 b, float t) { return a + (b - a) * t; }
}  // namespace

KordessaWheel* KordessaWheel::instance = nullptr;

// ================================================================ KordessaSegment

void KordessaSegment::Start() {
  // maxScale and minScale begin as factors and become absolute sizes here: a factor of 1.2 on an x
  // scale of 0.5 becomes 0.6. Running this twice would multiply them again.
  originalScale = gameObject()->transform.localScale;
  maxScale *= originalScale.x;
  minScale *= originalScale.x;
  started_ = true;
}

// An amount of 0 only clears the text and value; no clip is played. Other amounts select the clip
// named after the number, with jackpotSuffixString added for a jackpot, and a clip the animator
// does not have is skipped.
void KordessaSegment::SetAnimator(int32_t amount, bool isJackpot) {
  value = amount;
  if (!animator) animator = gameObject()->GetComponent<Engine::Animator>();
  if (Engine::Text* text = valueText.Get()) text->text = amount > 0 ? std::to_string(amount) : "";
  if (amount == 0) return;
  std::string clip = std::to_string(amount);
  if (isJackpot) clip += jackpotSuffixString;
  Engine::Log::Info("Animation Name for ", gameObject()->name(), " = ", clip, " VALUE = ", amount);
  if (Engine::Animator* a = animator.Get(); a != nullptr && a->HasState(clip)) a->Play(clip, -1, 0);
  // This does not start the pulse by itself: Update also needs a target_ other than 0, which
  // StartAnimating sets.
  isAnimating = true;
}

void KordessaSegment::StartAnimating() {
  isAnimating = true;
  target_ = maxScale;
}

void KordessaSegment::StopAnimating() {
  isAnimating = false;
  target_ = 0;
  // Before Start has run originalScale has not been read from the object, so the scale is left
  // alone.
  if (started_) gameObject()->transform.localScale = originalScale;
}

void KordessaSegment::Update() {
  if (!isAnimating || target_ == 0) return;
  Engine::Vector3& scale = gameObject()->transform.localScale;
  // Capped at 1 so that a long frame lands on the target at most and cannot overshoot it.
  const float f = std::min(Engine::Time::deltaTime() * scaleTime, 1.0f);
  scale.x += (target_ - scale.x) * f;
  scale.y += (target_ - scale.y) * f;
  scale.z += (1 - scale.z) * f;
  // The bounds sit half a unit inside the targets, so the pulse turns before it creeps to either end.
  if (target_ == maxScale && scale.x >= maxScale - 0.05f) {
    // With targets of 1.2 and 0.8 the pulse turns at 1.15 and 0.85. Each step covers only a
    // fraction of the remaining distance, so waiting for the exact target could take forever.
    target_ = minScale;
  } else if (target_ == minScale && scale.x <= minScale + 0.05f) {
    target_ = maxScale;
  }
}

// ================================================================ KordessaAnimation

void KordessaAnimation::Awake() {
  if (!animator) animator = gameObject()->GetComponent<Engine::Animator>();
}

// canAnimate holds back the clip only. The revealed flag and the door change in every case,
// because Update relies on IsRevealed to find the segments it still has to open.
void KordessaAnimation::Play(const char* name, bool revealed) {
  if (canAnimate) {
    const std::string clip = animationPrefix + name;
    if (Engine::Animator* a = animator.Get(); a != nullptr && a->HasState(clip)) a->Play(clip, -1, 0);
  }
  isRevealed = revealed;
  SetShown(door, !revealed);
}

void KordessaAnimation::PlayInitialAnimation() { Play(animationNameInitialState, false); }
void KordessaAnimation::PlayOpenAnimation() { Play(animationOpenName, true); }
void KordessaAnimation::PlayEndAnimation() { Play(animationNameEndState, true); }

// ================================================================ KordessaWheel: rules

void KordessaWheel::Awake() { instance = this; }

void KordessaWheel::OnDestroy() {
  if (Frame::CurrentPlayMode == PlayMode::Tracking) SaveWheelStats(false);
  // The pointer is cleared only if it is still this wheel, so a newer wheel that has already
  // registered itself keeps its place.
  if (instance == this) instance = nullptr;
}

void KordessaWheel::OnEnable() { Listen(true); }

void KordessaWheel::OnDisable() {
  Listen(false);
  ListenRollup(0);
}

void KordessaWheel::Listen(bool add) {
  // The filled slices of a finished round are kept at once: a crash must not take them back.
  roundEnd_.Wire(add, [this] { SaveWheelStats(false); });
  if (add) {
    playModeHandle_ = Frame::OnPlayModeChanged.Add([this](PlayMode mode) { OnPlayModeChanged(mode); });
  } else {
    Frame::OnPlayModeChanged.Remove(playModeHandle_);
  }
}

void KordessaWheel::hide(bool) {
  SetShown(wheelPrompt, false);
  SetShown(wheelPromptAll, false);
}

// Like AnyNormalEmpty, this gives false until wheelValues has its full size. After that, no normal
// segment being empty is what the sequence takes as a full wheel.
bool KordessaWheel::AnyNormalFilled() const {
  return std::any_of(kNormalSegments.begin(), kNormalSegments.end(),
                     [this](int i) { return wheelValues.size() == kSegments && wheelValues[static_cast<size_t>(i)] > 0; });
}

bool KordessaWheel::AnyNormalEmpty() const {
  return std::any_of(kNormalSegments.begin(), kNormalSegments.end(),
                     [this](int i) { return wheelValues.size() == kSegments && wheelValues[static_cast<size_t>(i)] == 0; });
}

// Writes val into a random empty segment, or into every empty one with fillRemaining. The jackpot
// segments are never empty after a reset, so they are not picked. val must not be 0: the segment
// would still count as empty, and with fillRemaining the loop would not end.
void KordessaWheel::addSegment(int32_t val, bool isRed, bool fillRemaining, bool showImmediate) {
  if (wheelValues.size() != kSegments) return;
  do {
    revealingMultiple = fillRemaining;
    std::vector<int> empty;
    for (int i = 0; i < kSegments; ++i) {
      if (wheelValues[static_cast<size_t>(i)] == 0) empty.push_back(i);
    }
    if (empty.empty()) return;
    // With one segment left no random number is drawn. The draw comes before the addedSegment
    // test, so a refused second write can still use one up.
    const int pick = empty.size() == 1 ? 0 : Engine::Random::Range(0, static_cast<int>(empty.size()));
    // Only one single write is accepted until addedSegment is cleared, which happens as the panel
    // moves up. fillRemaining ignores the flag, since its own first write sets it.
    if (!fillRemaining && addedSegment) return;
    const int segment = empty[static_cast<size_t>(pick)];
    wheelValues[static_cast<size_t>(segment)] = val;
    isEmpty = false;
    if (KordessaSegment* view = segment < static_cast<int>(segments.size()) ? segments[static_cast<size_t>(segment)].Get() : nullptr) {
      view->SetAnimator(val, isRed);
    }
    if (showImmediate && segment < static_cast<int>(wheelCovers.size())) {
      if (KordessaAnimation* cover = wheelCovers[static_cast<size_t>(segment)].Get()) cover->PlayEndAnimation();
    }
    addedSegment = true;
    // Only the first segment written in a call opens at once. The others stay closed, and the
    // sequence opens them one by one.
    showImmediate = false;
  } while (fillRemaining);
}

// Empties the wheel, closes every door and then puts the two jackpots back with their doors open.
// isEmpty stays true despite the jackpots, because it speaks only of amounts added by addSegment.
void KordessaWheel::resetWheelValues(bool) {
  SetShown(kordessaSign, true);
  isEmpty = true;
  wheelValues.assign(kSegments, 0);
  for (size_t i = 0; i < kSegments; ++i) {
    if (i < segments.size()) {
      if (KordessaSegment* view = segments[i].Get()) view->SetAnimator(0, false);
    }
    if (i < wheelCovers.size()) {
      if (KordessaAnimation* cover = wheelCovers[i].Get()) cover->PlayInitialAnimation();
    }
  }
  const auto jackpot = [this](int segment, int amount) {
    wheelValues[static_cast<size_t>(segment)] = amount;
    if (segment < static_cast<int>(segments.size())) {
      if (KordessaSegment* view = segments[static_cast<size_t>(segment)].Get()) view->SetAnimator(amount, true);
    }
    if (segment < static_cast<int>(wheelCovers.size())) {
      if (KordessaAnimation* cover = wheelCovers[static_cast<size_t>(segment)].Get()) cover->PlayOpenAnimation();
    }
  };
  jackpot(kSmallJackpotSegment, kSmallJackpot);
  jackpot(kBigJackpotSegment, kBigJackpot);
  _lastSegment = 0;
  if (Engine::GameObject* face = wheel.Get()) face->transform.localEulerAngles.z = 0;
}

// Only the amounts the table can write are taken back: a stored value edited to anything else would otherwise pay
// whatever it says.
//
// A write of this round would make addSegment ignore the first stored amount as a second single write, and the
// stored wheel would lose it: the restore starts with the flag clear.
void KordessaWheel::GetSavedWheelStats() {
  addedSegment = false;
  for (int i : kNormalSegments) {
    const std::string key = SliceKey(i);
    const std::optional<int> stored = Engine::StoredValue::Int("KordessaWheel", key, "left empty");
    if (!stored || *stored == 0) continue;  // 0: an empty slice
    const int value = *stored;
    if (!KordessaDealingSystem::IsTableAmount(value)) {
      Engine::StoredValue::Refuse("KordessaWheel", key, "not an amount of the table", "left empty");
      continue;
    }
    Engine::Log::Info("Value found at index ", i, " = ", value);
    // The stored amount goes to a random empty segment, not necessarily to slice i: the wheel gets
    // back its amounts but not their places. The last argument opens the door at once, so the
    // sequence does not reveal it again.
    addSegment(value, false, false, true);
    // Each restored amount counts as a single write, so without this the second one would be
    // refused.
    addedSegment = false;
  }
}

// Training fills must not overwrite the stored wheel, so that mode is skipped unless overridden.
// Only the normal segments are written, because the jackpots come from resetWheelValues.
void KordessaWheel::SaveWheelStats(bool overrideTrainingMode) {
  if (wheelValues.size() != kSegments) return;
  if (!overrideTrainingMode && Frame::CurrentPlayMode == PlayMode::Training) return;
  Engine::Log::Info("SaveWheelStats");
  for (int i : kNormalSegments) Engine::Prefs::SetInt(SliceKey(i), wheelValues[static_cast<size_t>(i)]);
  Engine::Prefs::Save();
}

// Removes the stored slices but leaves wheelValues as it is, so a later SaveWheelStats writes the
// current wheel back.
void KordessaWheel::DumpPrefs() {
  Engine::Prefs::DeleteKey("numFilledSlices");
  for (int i = 0; i < kSegments; ++i) Engine::Prefs::DeleteKey(SliceKey(i));
}

void KordessaWheel::OnPlayModeChanged(PlayMode mode) {
  if (mode == PlayMode::Tracking) {
    Engine::Log::Info("------Tracking Mode Started");
    // The reset drops what training put on the wheel and gives wheelValues its size, without which
    // addSegment would refuse the stored amounts.
    resetWheelValues();
    GetSavedWheelStats();
  } else {
    Engine::Log::Info("Training Started");
    // The wheel still holds the tracked amounts here, so they are saved even if CurrentPlayMode
    // already reads Training. Saving after the reset would store an empty wheel.
    SaveWheelStats(true);
    resetWheelValues();
  }
}

// Maps a roll to a segment with unequal odds. Segments 7, 0, 1, 3 and 4 own 50 rolls each, segment
// 6 owns two (0 and 1), segment 2 owns only 152, and segment 5 takes 253 up to kSpinRolls. A roll
// of 60, for example, gives segment 0. A roll of kSpinRolls or more is logged and falls back to 0.
int32_t KordessaWheel::SegmentForRoll(int32_t r) {
  if (r < 2) return 6;
  if (r < 52) return 7;
  if (r < 102) return 0;
  if (r < 152) return 1;
  if (r == 152) return 2;
  if (r < 203) return 3;
  if (r < 253) return 4;
  if (r < kSpinRolls) return 5;
  Engine::Log::Error("ERROR IN CHOOSING SEGMENT ", r);
  return 0;
}

int32_t KordessaWheel::GetRandomSpinSegment() { return SegmentForRoll(Engine::Random::Range(0, kSpinRolls)); }

// Starts the sequence for a round that wrote to the wheel. Nothing moves yet: Update waits in this
// state until the game state is Custom.
void KordessaWheel::doWheelAction(int32_t) {
  extraDelay = false;
  startTime = Engine::Time::time();
  moveSign = AnyNormalFilled();
  isWaitingForRollupEnd = true;
  state = State::waitingForRollupToFinish;
}

void KordessaWheel::DisableControls() {
  if (BettingSystemInterfaceBehaviour* panel = betPanel.Get()) panel->DeactivateAllBetButtons(0);
  MessengerMessage<M::SetDealButtonDisabled>::Broadcast(0.0f);
  MessengerMessage<M::DisableMoreGamesButtons>::Broadcast(0.0f);
  MessengerMessage<M::DisablePickButton>::Broadcast(0.0f);
}

// Lets the player look at the wheel between rounds. It skips the wait and the prompts, and
// extraDelay keeps the panel down for wheelDisplayDuration before it goes up again.
void KordessaWheel::showWheel() {
  if (state != State::offline) return;
  hide(true);
  extraDelay = true;
  DisableControls();
  Play(dropSound);
  SetShown(kordessaSign, true);
  moveSign = AnyNormalFilled();
  Enter(State::movingDown);
}

void KordessaWheel::spinButtonPressed() {
  if (state != State::waitingForButtonPress) return;
  Engine::Log::Info("Spin Button pressed");
  if (Engine::Button* button = spinButton.Get()) button->gameObject()->SetActive(false);
  // The press only leaves a request; Update picks it up on its next pass. Without the flag Update
  // would see the hidden button and show it again.
  spinRequested_ = true;
}

// Cuts the congratulations or the final hold short. Clearing extraDelay is what lets
// delayBeforeMovingUp pass without waiting for its time.
void KordessaWheel::goUpPressed() {
  if (state == State::showCongrats) {
    extraDelay = false;
    Enter(State::delayBeforeMovingUp);
  } else if (state == State::delayBeforeMovingUp) {
    extraDelay = false;
  }
}

// wait names who gets the next RollUpFinished: 0 nobody, 1 the normal count-up, 2 the spin's. The
// old registration is removed first, so this wheel is registered at most once.
void KordessaWheel::ListenRollup(int wait) {
  if (rollupWait_ != 0) Wire<M::RollUpFinished>(false, {this, &KordessaWheel::RollupFinished});
  rollupWait_ = wait;
  if (rollupWait_ != 0) Wire<M::RollUpFinished>(true, {this, &KordessaWheel::RollupFinished});
}

void KordessaWheel::RollupFinished(float) {
  if (rollupWait_ == 1) NormalRollupFinished(); else if (rollupWait_ == 2) OnSpinRollupComplete();
}

void KordessaWheel::ContinueNormalRollup() {
  // While the count-up runs, the state stays at movingUp and Update calls this every frame. The
  // flag lets only the first call through, until NormalRollupFinished clears it.
  if (rollupContinued) return;
  rollupContinued = true;
  // Listening starts before the dealer is told to go on, so a finish message sent during that call
  // is not missed.
  ListenRollup(1);
  if (KordessaDealingSystem* dealer = KordessaDealingSystem::GetInstance()) dealer->ContinueNormalRollup();
}

void KordessaWheel::NormalRollupFinished() {
  ListenRollup(0);
  rollupContinued = false;
  Enter(State::reEnableGui);
}

// Ends a paid spin. spinWinnings was copied when the segment was drawn, so emptying the wheel here
// does not lose the amount. The emptied wheel reaches Prefs with the next SaveWheelStats.
void KordessaWheel::OnSpinRollupComplete() {
  ListenRollup(0);
  Manager::SetGameSpecificWinnings(spinWinnings);
  Enter(State::reEnableGui);
  hide(true);
  resetWheelValues();
}

// ================================================================ KordessaWheel: the sequence

void KordessaWheel::Start() {
  SetShown(congratsBackground, false);
  SetShown(congratsTextLabel, false);
  if (Engine::Text* text = congratsText.Get()) text->gameObject()->SetActive(false);
  if (Engine::Button* button = spinButton.Get()) button->gameObject()->SetActive(false);
  if (Engine::GameObject* panel = bonusContainerTransform.Get()) originalPosition = panel->transform.localPosition;
  if (Engine::GameObject* overlay = bonusOverlayTransform.Get()) originalOverlayPosition = overlay->transform.localPosition;
  // The overlay travels the same distance as the panel: if the panel goes from y 900 to 0, an
  // overlay at 1000 ends at 100.
  overlayTarget_ = originalOverlayPosition + (targetPosition - originalPosition);
  if (Engine::GameObject* sign = kordessaSign.Get()) originalSignPosition = sign->transform.localPosition;
  if (_duration == 0 && spinSound) _duration = spinSound.length;
  resetWheelValues();
  GetSavedWheelStats();
  addedSegment = false;
  playScreenInterface = dynamic_cast<KordessaPlayScreenInterface*>(PlayScreenInterfaceBehaviour::GetInstance());
  // The click handlers hold a Ref and test it on each click instead of capturing this, so a click
  // after the wheel is gone does nothing.
  Engine::Ref<KordessaWheel> self(this);
  if (Engine::Button* button = spinButton.Get()) {
    button->onClick.AddListener([self] { if (KordessaWheel* w = self.Get()) w->spinButtonPressed(); });
  }
  if (Engine::Button* button = wheelButton.Get()) {
    button->onClick.AddListener([self] { if (KordessaWheel* w = self.Get()) w->showWheel(); });
  }
}

// Restarts the clock that Passed and Fraction measure from, so each state's time counts from its
// own entry.
void KordessaWheel::Enter(State next) {
  state = next;
  startTime = Engine::Time::time();
}

bool KordessaWheel::Passed(float length) const { return Engine::Time::time() - startTime >= length; }
float KordessaWheel::Fraction(float length) const {
  // A length of 0 or less counts as finished, which also avoids dividing by zero.
  return length > 0 ? std::clamp((Engine::Time::time() - startTime) / length, 0.0f, 1.0f) : 1.0f;
}

void KordessaWheel::MovePanel(Engine::Vector3 from, Engine::Vector3 to, float t) {
  if (Engine::GameObject* panel = bonusContainerTransform.Get()) panel->transform.localPosition = Lerp(from, to, t);
  if (Engine::GameObject* overlay = bonusOverlayTransform.Get()) {
    // The overlay's direction is derived from the panel's start point, so a caller has to pass
    // originalPosition itself as from when moving down.
    const bool down = from == originalPosition;
    overlay->transform.localPosition =
        down ? Lerp(originalOverlayPosition, overlayTarget_, t) : Lerp(overlayTarget_, originalOverlayPosition, t);
  }
}

void KordessaWheel::MoveSign(Engine::Vector3 from, Engine::Vector3 to, float t) {
  if (Engine::GameObject* sign = kordessaSign.Get()) sign->transform.localPosition = Lerp(from, to, t);
}

void KordessaWheel::Update() {
  // The last spin's amount shows while the wheel holds nothing new.
  const bool showPrevious = previousAmount != 0 && isEmpty;
  if (Engine::GameObject* bg = previousWinBackground.Get(); bg != nullptr && bg->activeSelf() != showPrevious) {
    SetShown(previousWinBackground, showPrevious);
    SetShown(previousTextLabel, showPrevious);
    if (Engine::Text* text = previousWinText.Get()) {
      text->gameObject()->SetActive(showPrevious);
      text->text = std::to_string(previousAmount);
    }
  }
  if (Engine::Button* button = wheelButton.Get()) {
    const PlayScreenInterfaceBehaviour* screen = PlayScreenInterfaceBehaviour::GetInstance();
    const bool usable = Manager::GetState() == GameStateType::WaitingForDeal && state == State::offline &&
                        screen != nullptr && screen->DealButtonState;
    if (button->interactable != usable) button->interactable = usable;
  }

  switch (state) {
    case State::offline:
      break;
    case State::waitingForRollupToFinish:
      // The Custom game state is the signal that the round has reached the wheel; until then each
      // frame just returns here.
      if (Manager::GetState() != GameStateType::Custom) break;
      isWaitingForRollupEnd = false;
      SetShown(wheelPrompt, !revealingMultiple);
      SetShown(wheelPromptAll, revealingMultiple);
      DisableControls();
      MessengerMessage<M::DisableQVLogo>::Broadcast(true);
      Enter(State::showingSign);
      break;
    case State::showingSign:
      if (!Passed(signDisplayDuration)) break;
      hide(true);
      Play(dropSound);
      Enter(State::movingDown);
      break;
    case State::movingDown: {
      const float t = Fraction(inDuration);
      MovePanel(originalPosition, targetPosition, t);
      if (moveSign) MoveSign(originalSignPosition, signPosition, t);
      if (!Passed(inDuration)) break;
      isSpinning = false;
      StopMain();
      Play(wheelDropStopSound);
      if (moveSign) {
        SetShown(kordessaSign, false);
        // After a round the sign goes back up on its own before the doors open. When the player
        // opened the wheel, moveSign stays set and the sign returns together with the panel.
        Enter(extraDelay ? State::fillNextSegment : State::movingSignUp);
      } else {
        Enter(State::fillNextSegment);
      }
      break;
    }
    case State::movingSignUp:
      MoveSign(signPosition, originalSignPosition, Fraction(signUpTime));
      if (!Passed(signUpTime)) break;
      moveSign = false;
      Enter(State::fillNextSegment);
      break;
    case State::fillNextSegment: {
      // Opens the first filled segment whose door is still closed, then comes back here through
      // fillingSegment. With segments 1 and 4 waiting, 1 opens, its animation time passes, then 4
      // opens, and only the third pass reaches the decision below.
      for (size_t i = 0; i < kSegments && i < wheelCovers.size(); ++i) {
        KordessaAnimation* cover = wheelCovers[i].Get();
        if (wheelValues[i] > 0 && cover != nullptr && !cover->IsRevealed()) {
          Play(openSegmentSound);
          cover->PlayOpenAnimation();
          delayTime = cover->GetAnimationTime();
          Enter(State::fillingSegment);
          // A break would leave only the loop and run into the decision below, which would replace
          // fillingSegment.
          return;
        }
      }
      if (!AnyNormalEmpty()) {
        Enter(State::waitingForButtonPress);
      } else {
        extraDelay = true;
        Enter(State::delayBeforeMovingUp);
      }
      break;
    }
    case State::fillingSegment:
      if (Passed(delayTime)) Enter(State::fillNextSegment);
      break;
    case State::waitingForButtonPress:
      if (Engine::Button* button = spinButton.Get(); button != nullptr && !spinRequested_ && !button->gameObject()->activeSelf()) {
        button->gameObject()->SetActive(true);
      }
      if (!spinRequested_) break;
      spinRequested_ = false;
      Enter(State::spinning);
      break;
    case State::spinning:
      // The first frame of this state draws the segment and records the amount before the wheel
      // turns; later frames only wait for _duration. movingDown clears the flag for the next spin.
      if (!isSpinning) {
        isSpinning = true;
        if (Fendrix::FendrixAudioManager* audio = Fendrix::FendrixAudioManager::audInstance()) audio->stopPlayingSpinWaitSound();
        spinSegment = GetRandomSpinSegment();
        spinWinnings = previousAmount = wheelValues[static_cast<size_t>(spinSegment)];
        if (Engine::Text* text = previousWinText.Get()) text->text = std::to_string(previousAmount);
        spin(spinSegment);
      }
      if (!Passed(_duration)) break;
      if (KordessaSegment* view = segments.size() > static_cast<size_t>(spinSegment) ? segments[static_cast<size_t>(spinSegment)].Get() : nullptr) {
        view->StartAnimating();
      }
      Play(stopSound);
      Enter(State::blinkAfterSpin);
      break;
    case State::blinkAfterSpin:
      if (!Passed(scaleNumberDuration)) break;
      Play(coinSound);
      Enter(State::showCongrats);
      break;
    case State::showCongrats:
      if (KordessaSegment* view = segments.size() > static_cast<size_t>(spinSegment) ? segments[static_cast<size_t>(spinSegment)].Get() : nullptr) {
        if (view->isAnimating) view->StopAnimating();
      }
      if (Engine::GameObject* bg = congratsBackground.Get(); bg != nullptr && !bg->activeSelf()) {
        SetShown(congratsBackground, true);
        SetShown(congratsTextLabel, true);
        if (Engine::Text* text = congratsText.Get()) {
          text->gameObject()->SetActive(true);
          text->text = std::to_string(spinWinnings);
        }
      }
      if (Passed(congratsDuration)) Enter(State::delayBeforeMovingUp);
      break;
    case State::delayBeforeMovingUp:
      // Without extraDelay the panel leaves at once; with it, it stays for wheelDisplayDuration.
      if (!Passed(wheelDisplayDuration) && extraDelay) break;
      StopMain();
      Play(dropSound);
      if (moveSign) SetShown(kordessaSign, true);
      movedUp_ = false;
      Enter(State::movingUp);
      break;
    case State::movingUp: {
      // Opens the way for the next round's single write.
      addedSegment = false;
      const float t = Fraction(outDuration);
      MovePanel(targetPosition, originalPosition, t);
      if (moveSign) MoveSign(signPosition, originalSignPosition, t);
      if (!Passed(outDuration)) break;
      // The state can last many frames beyond the move while a normal count-up runs, so the sound
      // stop and the sign change must happen once only. delayBeforeMovingUp resets the flag.
      if (!movedUp_) {
        movedUp_ = true;
        const auto* audio = Common::Core::Audio::AudioManagerBehaviour::Instance();
        if (audio == nullptr || !audio->PlayingRollup()) StopMain();
        lastAlternateState = !lastAlternateState;
        SetShown(alternateSign, lastAlternateState);
      }
      // No empty normal segment means the wheel has just been spun, so its amount is paid.
      // Otherwise a round still in progress finishes its normal count-up, and a look between
      // rounds goes straight to the controls.
      if (!AnyNormalEmpty()) {
        rollupTime = DealingSystem::CalculateRollupDuration(spinWinnings);
        Enter(State::rollup);
      } else if (Manager::GetState() != GameStateType::WaitingForDeal) {
        ContinueNormalRollup();  // waits for NormalRollupFinished
      } else {
        Enter(State::reEnableGui);
      }
      break;
    }
    case State::rollup: {
      if (PlayScreenInterfaceBehaviour* screen = PlayScreenInterfaceBehaviour::GetInstance()) screen->SetJamButtonEnabled(0);
      if (auto* fendrix = Fendrix::FendrixPlayScreen::Instance()) {
        if (Engine::GameObject* label = fendrix->WheelWinLabel.Get()) label->SetActive(false);
      }
      KordessaDealingSystem* dealer = KordessaDealingSystem::GetInstance();
      if (dealer != nullptr) {
        if (Hand* hand0 = dealer->GetHand(0)) {
          if (auto* view = dynamic_cast<Fendrix::FendrixHandInterface*>(hand0->GetInterface())) view->replaceSpinText(spinWinnings);
        }
      }
      ListenRollup(2);
      // The listener and the next state are set before the broadcast. If the finish message came
      // during it, entering finishRollingUp afterwards would overwrite reEnableGui and the
      // sequence would hang.
      Enter(State::finishRollingUp);
      // After a dealt royal the hands' wins were credited at the deal: the count-up adds the spin alone.
      const bool royal = dealer != nullptr && dealer->GetRoyalFlushesDealt();
      // Hand wins of 50 and a spin of 4000 count up 4050 together; after a dealt royal, or without
      // a dealer, it is 4000.
      const int whole = (royal || dealer == nullptr ? 0 : dealer->GetGameWinnings(true)) + spinWinnings;
      const float duration = DealingSystem::CalculateRollupDuration(whole);
      RoundServices::Get().PlayCreditsRollupSound(duration);
      MessengerMessage<M::RollUpWinnings>::Broadcast(WinningsInfo(whole, duration));
      break;
    }
    // Nothing is timed here: OnSpinRollupComplete moves the state on.
    case State::finishRollingUp:
      break;
    case State::reEnableGui:
      // Continue runs before the game state is read below, so the bet and deal buttons come back
      // only if the round is waiting for a deal after it. The more games and pick buttons come
      // back in either case.
      if (GameStateController* controller = GameStateController::GetInstance()) controller->Continue();
      SetShown(congratsBackground, false);
      SetShown(congratsTextLabel, false);
      if (Engine::Text* text = congratsText.Get()) text->gameObject()->SetActive(false);
      if (Manager::GetState() == GameStateType::WaitingForDeal) {
        MessengerMessage<M::ActivateAllBetButtons>::Broadcast(0.0f);
        state = State::offline;  // so the deal button's own gate lets it on
        MessengerMessage<M::SetDealButtonEnabled>::Broadcast(0.0f);
        if (PlayScreenInterfaceBehaviour* screen = PlayScreenInterfaceBehaviour::GetInstance()) screen->SetJamButtonDisabled(0);
      }
      MessengerMessage<M::EnableMoreGamesButtons>::Broadcast(0.0f);
      MessengerMessage<M::EnablePickButton>::Broadcast(0.0f);
      state = State::offline;
      break;
  }
}

}  // namespace Poker::Kordessa
