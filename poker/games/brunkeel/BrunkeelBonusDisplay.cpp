/*
 * Runs what the player sees of the free games: the way in, the multiplier queue, the retriggers,
 * the way out with its credit count, and the bonus box between rounds. The transitions are
 * coroutines that cover the screen in black, switch the looks while it is covered and uncover it
 * again. The queue keeps its images in a fixed list and maps each image to a slot, so a move
 * changes the map and not the list. Displayed and target values are held per image, and the
 * count-up closes the gap between them. Animation events drive the fire and exit sequences, with a
 * direct path where there is no emitter to report them.
 */
#include "poker/games/brunkeel/BrunkeelBonusDisplay.h"

// Sections: lifecycle - looks - start transition - end transition - texts - bonus box and nag - the queue.
#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Str.h"
#include "foundation/PublicMessenger.h"
#include "foundation/ui/AnimationEvents.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/dealing/Hand.h"
#include "poker/core/round/BusWiring.h"
#include "poker/games/brunkeel/BrunkeelAudioManager.h"
#include "poker/games/brunkeel/BrunkeelBonusManager.h"
#include "poker/games/brunkeel/BrunkeelHandInterface.h"
#include "poker/games/brunkeel/BrunkeelPlayScreen.h"
#include "poker/games/brunkeel/BrunkeelSeePays.h"
#include "poker/games/brunkeel/BrunkeelSingleHandTable.h"

namespace Poker::Brunkeel {

namespace {

using Common::Core::Animation::AnimationEventEmitter;
using Common::Core::Animation::OnAnimationCompleteListener;
using P = Common::Core::PublicMessengerMessageType;

constexpr Engine::Color kOpaqueBlack{0, 0, 0, 1};

BrunkeelAudioManager* Audio() { return BrunkeelAudioManager::Instance(); }

// No betting system reads as no bonus bet.
bool BonusBetActive() {
  BettingSystem* bets = BettingSystem::GetInstance();
  return bets != nullptr && bets->IsBonusBetActive();
}

void SetShown(Engine::GameObject* object, bool shown) {
  if (object != nullptr) object->SetActive(shown);
}

template <class C>
void SetShown(const Engine::Ref<C>& component, bool shown) {
  if (component) component->gameObject()->SetActive(shown);
}

// Null when the animator or its emitter is absent; callers use that to choose between waiting for
// an event and carrying on without one.
AnimationEventEmitter* EventsOf(const Engine::Ref<Engine::Animator>& animator) {
  return animator ? animator->gameObject()->GetComponent<AnimationEventEmitter>() : nullptr;
}

}  // namespace

BrunkeelBonusDisplay* BrunkeelBonusDisplay::Instance() { return Engine::InstanceSlot<BrunkeelBonusDisplay>::Get(); }

// ---- lifecycle -------------------------------------------------------------------------------------------------

void BrunkeelBonusDisplay::Awake() {
  Engine::InstanceSlot<BrunkeelBonusDisplay>::Set(this);
  if (BonusBox) {
    if (auto* listener = BonusBox->gameObject()->GetComponent<OnAnimationCompleteListener>()) {
      // The handle is kept so that OnDestroy can take this callback off the listener; it captures
      // this object and must not outlive it.
      bonusBoxHandle_ = listener->OnAnimationComplete.Add([this](Engine::GameObject*) { _bonusBoxAnimComplete = true; });
    }
  }
  // The queue's slots are where the images stand in the scene.
  _multPositions.clear();
  _multPositionMap.clear();
  for (size_t k = 0; k < Multipliers.size(); ++k) {
    Engine::Image* image = Multipliers[k].Get();
    // A missing image still adds an entry, so that positions and images keep the same index.
    _multPositions.push_back(image != nullptr ? image->gameObject()->transform.localPosition : Engine::Vector3{});
    // Image k starts in slot k; MoveMultipliersDown shifts this map later.
    _multPositionMap[static_cast<int>(k)] = static_cast<int>(k);
  }
  // The first two images set the two sizes: the first that of the active multiplier, the second
  // that of the waiting ones.
  if (Multipliers.size() > 0 && Multipliers[0]) _activeMultScale = Multipliers[0]->gameObject()->transform.localScale;
  if (Multipliers.size() > 1 && Multipliers[1]) _nextMultScale = Multipliers[1]->gameObject()->transform.localScale;
  _multiplierTweens.assign(Multipliers.size(), {});
  // Keyed by fire level. A level without an entry leaves the banner where it stands.
  _reTriggerPositions = {{3, Retrigger3Position}, {4, Retrigger4Position}, {5, Retrigger5Position}};
  if (ExitAnimation) {
    _endAnimationImage = ExitAnimation->gameObject()->GetComponent<Engine::Image>();
    if (_endAnimationImage) _endAnimationImage->SetEnabled(false);
  }
}

void BrunkeelBonusDisplay::OnDestroy() {
  if (BonusBox) {
    if (auto* listener = BonusBox->gameObject()->GetComponent<OnAnimationCompleteListener>()) {
      listener->OnAnimationComplete.Remove(bonusBoxHandle_);
    }
  }
  Engine::InstanceSlot<BrunkeelBonusDisplay>::Release(this);
}

void BrunkeelBonusDisplay::OnEnable() { Listen(true); }
void BrunkeelBonusDisplay::OnDisable() { Listen(false); }

// The same list serves enabling and disabling, so what is wired in OnEnable is also unwired in
// OnDisable.
void BrunkeelBonusDisplay::Listen(bool add) {
  WirePublic<P::BonusBetChanges>(add, {this, [this](const bool& on) { SetBonusBoxActive(on); }});
  // A deal made without the bonus bet sets off the pulse that draws attention to it.
  WirePublic<P::DealEvaluationsBegin>(add, {this, [this](const bool&) {
                                          if (!BonusBetActive()) PulseBetMax();
                                        }});
}

// ---- looks -----------------------------------------------------------------------------------------------------

void BrunkeelBonusDisplay::SetBonusDisplay(bool isBonus) {
  if (DealingSystem* dealer = DealingSystem::GetInstance()) {
    for (const Engine::Ref<Hand>& hand : dealer->Hands) {
      // Hands whose interface is of another class are passed over.
      if (auto* view = hand ? dynamic_cast<BrunkeelHandInterface*>(hand->GetInterface()) : nullptr) view->SetBonus(isBonus);
    }
  }
  if (BgImage) BgImage->sprite = isBonus ? BgActiveSprite : BgInActiveSprite;
  SetShown(BonusElementsRoot.Get(), isBonus);
  SetShown(SideCats.Get(), !isBonus);
  SetShown(BonusBox, !isBonus);
  if (BrunkeelPlayScreen* screen = BrunkeelPlayScreen::GetInstance()) screen->SetIsInFreeGames(isBonus);
  // Must come after the box is shown or hidden above, because SetBonusBoxActive sets the
  // animator's state only on an active box.
  SetBonusBoxActive(BonusBetActive());
  if (BrunkeelSeePays* pays = BrunkeelSeePays::Instance()) pays->SetBonus(isBonus);
  if (BrunkeelSingleHandTable* table = BrunkeelSingleHandTable::Instance()) table->SetBonus(isBonus);
}

// ---- start transition ------------------------------------------------------------------------------------------

Engine::Routine BrunkeelBonusDisplay::StartBonusRound() {
  // Pictures left from an earlier round must be gone before the bonus elements are shown again.
  HideAllMultipliers();
  co_await AnimateStartBonusBox();
  co_await AnimateStartBonusRoundOverlay();
}

Engine::Routine BrunkeelBonusDisplay::AnimateStartBonusBox() {
  // Cleared before the trigger, so that a completion left from an earlier animation cannot end the
  // wait below.
  _bonusBoxAnimComplete = false;
  Engine::Animator* animator = BonusBox ? BonusBox->gameObject()->GetComponent<Engine::Animator>() : nullptr;
  // A box that is inactive or has no listener would report nothing, and waiting for it would hang
  // the bonus start.
  const bool reports = BonusBox && BonusBox->gameObject()->activeInHierarchy() &&
                       BonusBox->gameObject()->GetComponent<OnAnimationCompleteListener>() != nullptr;
  if (animator != nullptr) animator->SetTrigger("bonusStart");
  if (BrunkeelAudioManager* audio = Audio()) audio->BonusTriggered();
  // The test of BonusBox also releases the wait if the box is destroyed meanwhile.
  if (animator != nullptr && reports) co_await Engine::Until([this] { return _bonusBoxAnimComplete || !BonusBox; });
}

Engine::Routine BrunkeelBonusDisplay::AnimateStartBonusRoundOverlay() {
  co_await Engine::Seconds(1.0f);
  // The cover waits until the manager has taken over the deal state; with no manager there is
  // nothing to wait for.
  co_await Engine::Until([] {
    const BrunkeelBonusManager* manager = BrunkeelBonusManager::Instance();
    return manager == nullptr || manager->HasInterceptedDealState;
  });
  SetShown(BlackBox, true);
  SetShown(EnteringFreeGamesImage, true);
  SetUpStartIntroTweens(StartTransitionIntroTime);
  if (BrunkeelAudioManager* audio = Audio()) audio->StartBgLoop();
  co_await _enteringFreeGamesTween.WaitForCompletion();
  co_await _blackBoxTween.WaitForCompletion();
  // The black is opaque at this point, so the change to the bonus looks happens out of sight.
  OnStartTransitionMidPoint();
  co_await Engine::Seconds(StartTransitionWaitTime);
  SetUpStartFadeTweens(StartTransitionFadeOutTime);
  co_await _enteringFreeGamesTween.WaitForCompletion();
  co_await _blackBoxTween.WaitForCompletion();
  // Hidden only when both fades are over; earlier they would be cut short.
  SetShown(BlackBox, false);
  SetShown(EnteringFreeGamesImage, false);
  if (CornerFireAnimator) CornerFireAnimator->SetTrigger("Activate");
  co_await Engine::NextFrame();
}

void BrunkeelBonusDisplay::SetUpStartIntroTweens(float time) {
  if (Engine::Image* black = BlackBox.Get()) {
    // The start colour and, for the banner, the start scale are set by hand, since the last
    // transition left other values behind.
    black->color = _transparentBlack;
    _blackBoxTween = Engine::Tweens::ColorTo(black, kOpaqueBlack, time);
  }
  if (Engine::Image* banner = EnteringFreeGamesImage.Get()) {
    banner->gameObject()->transform.localScale = EnterFreeGamesStartScale;
    banner->color = Engine::Color::white();
    _enteringFreeGamesTween = Engine::Tweens::Scale(banner->gameObject(), EnterFreeGamesTargetScale, time);
  }
}

void BrunkeelBonusDisplay::SetUpStartFadeTweens(float time) {
  if (Engine::Image* black = BlackBox.Get()) _blackBoxTween = Engine::Tweens::ColorTo(black, _transparentBlack, time);
  if (Engine::Image* banner = EnteringFreeGamesImage.Get()) _enteringFreeGamesTween = Engine::Tweens::Fade(banner, 0, time);
}

void BrunkeelBonusDisplay::OnStartTransitionMidPoint() {
  // The looks change before the event is raised, so its listeners find the bonus elements already
  // active.
  SetBonusDisplay(true);
  OnStartTranisiton.Raise();
}

// ---- end transition --------------------------------------------------------------------------------------------

int BrunkeelBonusDisplay::GetBonusLevelFor(int credits, int totalBet) {
  // Levels compare the win with half the total bet. For a bet of 30 the half is 15: 89 credits
  // give 5 and level 1, 90 give 6 and level 2, 165 give 11 and level 3. A half bet of zero skips
  // the division and gives level 1 for a win; no win gives 0.
  if (credits <= 0) return 0;
  const int halfBet = totalBet / 2;
  const int r = halfBet > 0 ? credits / halfBet : 0;
  if (r < 6) return 1;
  return r <= 10 ? 2 : 3;
}

int BrunkeelBonusDisplay::GetBonusLevelFor(int credits) {
  BettingSystem* bets = BettingSystem::GetInstance();
  return GetBonusLevelFor(credits, bets != nullptr ? bets->GetTotalBet() : 0);
}

int BrunkeelBonusDisplay::RollUpSteps(float rollUpTime, float interval, int creditsWon) {
  // A zero or too long step still counts in one step, never divides by zero.
  const int byTime = interval > 0 ? static_cast<int>(std::floor(rollUpTime / interval)) : creditsWon;
  // The count takes as many steps as the time allows but no more than there are credits: 3 seconds
  // at 0.5 allow 6 steps, so 40 credits take 6 and 4 credits take 4. The minimum of 1 lets
  // RollUpCredits divide by the result.
  return std::max(1, std::min(byTime, creditsWon));
}

Engine::Routine BrunkeelBonusDisplay::EndBonusRound(int creditsWon, Action completion) {
  if (Engine::Image* black = BlackBox.Get()) {
    black->color = _transparentBlack;
    black->gameObject()->SetActive(true);
  }
  const int level = GetBonusLevelFor(creditsWon);
  Engine::Animator* exit = ExitAnimation.Get();
  if (exit != nullptr) {
    exit->gameObject()->SetActive(true);
    // Level 0 selects the animator's no-win state; higher levels are started by their own trigger
    // further down.
    exit->SetBool("noWin", level == 0);
  }
  if (Engine::Image* image = _endAnimationImage.Get()) {
    image->SetEnabled(true);
    // Starts at nothing, so the scale tween below can grow it to full size while the screen
    // darkens.
    image->gameObject()->transform.localScale = {0, 0, 1};
  }
  // Zero also disables the text, so the last round's amount does not flash up.
  SetEndCreditRollUpText(0);
  if (Engine::Image* black = BlackBox.Get()) _blackBoxTween = Engine::Tweens::ColorTo(black, kOpaqueBlack, ExitTransitionIntroTime);
  if (Engine::Image* image = _endAnimationImage.Get()) {
    _endAnimationTween = Engine::Tweens::Scale(image->gameObject(), Engine::Vector3{1, 1, 1}, ExitTransitionIntroTime);
  }
  co_await _blackBoxTween.WaitForCompletion();
  co_await _endAnimationTween.WaitForCompletion();
  if (level >= 1) {
    AnimationEventEmitter* events = EventsOf(ExitAnimation);
    _exitComplete = false;
    // Subscribed before the trigger is set, so that the event cannot arrive unheard.
    if (events != nullptr) events->OnOnce("Complete", [this] { _exitComplete = true; });
    if (exit != nullptr) exit->SetTrigger(Engine::Str("Lvl", level));
    if (events != nullptr) {
      // The count runs beside the exit animation, and the animation's Complete event ends the
      // wait. Without an emitter the other branch waits for the count itself.
      StartRoutine(RollUpCredits(creditsWon));
      co_await Engine::Until([this] { return _exitComplete || !ExitAnimation; });
    } else {
      co_await RollUpCredits(creditsWon);
    }
  } else {
    co_await Engine::Seconds(NoWinBonusWaitTime);
  }
  if (BrunkeelAudioManager* audio = Audio()) audio->StopBgLoop();
  // Still under full black, so the return to the base looks is hidden like the change on the way
  // in.
  SetBonusDisplay(false);
  OnEndTransition.Raise();
  if (Engine::Image* black = BlackBox.Get()) _blackBoxTween = Engine::Tweens::ColorTo(black, _transparentBlack, ExitTransitionExitTime);
  if (Engine::Image* image = _endAnimationImage.Get()) {
    _endAnimationTween = Engine::Tweens::Scale(image->gameObject(), Engine::Vector3{0, 0, 1}, ExitTransitionExitTime);
  }
  co_await _blackBoxTween.WaitForCompletion();
  co_await _endAnimationTween.WaitForCompletion();
  if (ExitAnimation) {
    // Reset while the object is still active, ahead of the next round's exit.
    ExitAnimation->SetBool("noWin", false);
    ExitAnimation->gameObject()->SetActive(false);
  }
  if (Engine::Image* image = _endAnimationImage.Get()) image->SetEnabled(false);
  SetShown(BlackBox, false);
  // Called last, when the cover is gone and the table can be used again.
  if (completion) completion();
}

Engine::Routine BrunkeelBonusDisplay::RollUpCredits(int creditsWon) {
  const int steps = RollUpSteps(ExitRollUpTime, ExitIntervalLength, creditsWon);
  // Whole-number division loses a remainder: 50 credits in 6 steps count 0, 8, 16 up to 40. The
  // exact total is written after the loop.
  const int increment = creditsWon / steps;
  if (BrunkeelAudioManager* audio = Audio()) audio->BonusRollUpStart();
  for (int i = 0; i < steps; ++i) {
    SetEndCreditRollUpText(i * increment);
    co_await Engine::Seconds(ExitIntervalLength);
  }
  if (BrunkeelAudioManager* audio = Audio()) audio->StopBonusRollUp();
  SetEndCreditRollUpText(creditsWon);
  co_await Engine::NextFrame();
}

void BrunkeelBonusDisplay::SetEndCreditRollUpText(int value) {
  Engine::Text* text = ExitRollUpText.Get();
  if (text == nullptr) return;
  text->text = std::to_string(value);
  // A zero is not drawn, so the first step of a count shows nothing.
  text->SetEnabled(value > 0);
}

// ---- texts -----------------------------------------------------------------------------------------------------

void BrunkeelBonusDisplay::SetFreeGamesText(int played, int total) {
  if (Engine::Text* text = FreeGamesText.Get()) {
    text->text = Engine::Str("<i>", played, "</i> <size=", OfFontSize, "> of </size> <i>", total, "</i>");
  }
  // The notice shows on an exact match, so it goes away again for any other total.
  if (Engine::Text* cap = CapReachedText.Get()) cap->SetEnabled(total == kCapNoticeGames);
}

void BrunkeelBonusDisplay::SetBonusWinText(int credits) {
  Engine::Text* text = BonusWinText.Get();
  if (text == nullptr) return;
  text->text = std::to_string(credits);
  text->gameObject()->SetActive(credits > 0);
}

// ---- bonus box and nag -----------------------------------------------------------------------------------------

void BrunkeelBonusDisplay::SetBonusBoxActive(bool active) {
  // The pulse ends before the image is shown or hidden, so no pulse carries on after the bonus bet
  // has changed.
  StopBetMaxPulse();
  if (BonusBox && BonusBox->gameObject()->activeSelf()) {
    if (auto* animator = BonusBox->gameObject()->GetComponent<Engine::Animator>()) animator->SetBool("active", active);
  }
  // The bet max picture and an active bonus bet exclude each other.
  SetShown(BetMaxImage, !active);
}

void BrunkeelBonusDisplay::PulseBetMax() {
  // A pulse already in progress is not doubled, and an image that cannot be seen does not start
  // one.
  if (_betMaxTween.IsActive() || !BetMaxImage || !BetMaxImage->gameObject()->activeInHierarchy()) return;
  pulseRoutine_ = StartRoutine(StartBetMaxPulsing());
}

void BrunkeelBonusDisplay::StopBetMaxPulse() {
  // Cleared before the tween is completed, so that the waiting routine finds it false when it
  // resumes and ends its loop.
  _shouldPulse = false;
  _betMaxTween.Complete();
}

Engine::Routine BrunkeelBonusDisplay::StartBetMaxPulsing() {
  _shouldPulse = true;
  for (int i = 0; i < NumBetMaxPulses && _shouldPulse; ++i) {
    Engine::GameObject* image = BetMaxImage ? BetMaxImage->gameObject() : nullptr;
    if (image == nullptr) break;
    // Each pulse starts from normal size, whatever size an interrupted one left behind.
    image->transform.localScale = {1, 1, 1};
    _betMaxTween = Engine::Tweens::Scale(image, BetMaxAnimateScale, BetMaxPulseTime);
    co_await _betMaxTween.WaitForCompletion();
    if (_shouldPulse && BetMaxImage) {
      _betMaxTween = Engine::Tweens::Scale(BetMaxImage->gameObject(), 1.0f, BetMaxPulseTime);
      co_await _betMaxTween.WaitForCompletion();
    }
  }
  _shouldPulse = false;
}

// ---- the queue -------------------------------------------------------------------------------------------------

Engine::Image* BrunkeelBonusDisplay::ImageAt(int index) const {
  // An index outside the list gives null, like an empty reference, so callers need a single test.
  return index >= 0 && index < static_cast<int>(Multipliers.size()) ? Multipliers[static_cast<size_t>(index)].Get() : nullptr;
}

int BrunkeelBonusDisplay::SlotOf(int image) const {
  const auto found = _multPositionMap.find(image);
  // An image not in the map counts as standing in the slot of its own number.
  return found != _multPositionMap.end() ? found->second : image;
}

AnimationEventEmitter* BrunkeelBonusDisplay::FireEvents() const { return EventsOf(FireAnimator); }

const Engine::Sprite* BrunkeelBonusDisplay::GetMultiplierSpriteFor(int value) const {
  // A forced step can leave a value below 2: it shows no picture rather than the sprite before the first.
  const int index = value - 2;
  if (index < 0 || index >= static_cast<int>(MultipliersSprites.size())) return nullptr;
  return &MultipliersSprites[static_cast<size_t>(index)];
}

void BrunkeelBonusDisplay::SetMultToSprite(int index, const Engine::Sprite* sprite) {
  Engine::Image* image = ImageAt(index);
  if (image == nullptr) return;
  if (sprite != nullptr && *sprite) {
    image->sprite = *sprite;
    // Opacity is restored here because FadeMultiplierOut leaves a used image transparent.
    image->color.a = 1;
    image->gameObject()->SetActive(true);
  } else {
    image->color.a = 0;
    image->gameObject()->SetActive(false);
  }
}

void BrunkeelBonusDisplay::HideAllMultipliers() {
  for (const Engine::Ref<Engine::Image>& image : Multipliers) SetShown(image, false);
}

bool BrunkeelBonusDisplay::IsAnimatingMultipliers() const {
  // Asks the tweens themselves. The flag _isAnimatingMultipliers covers more: it stays set until
  // the slot map has been shifted too.
  return std::any_of(_multiplierTweens.begin(), _multiplierTweens.end(),
                     [](const Engine::TweenHandle& tween) { return tween.IsActive(); });
}

void BrunkeelBonusDisplay::SetInitialMultipliers(int num, const std::array<int, 5>& values, Action completion) {
  _spritesToSet.clear();
  // Image 0 holds the current hand's multiplier, which starts at 1. Granted value k therefore goes
  // to image k + 1: for three values 2, 3 and 5, images 1 to 3 take them and any later ones hold
  // 1.
  _currentlyDisplayingMults[0] = 1;
  const int images = static_cast<int>(Multipliers.size());
  for (int k = 0; k < images; ++k) {
    if (Engine::Image* image = ImageAt(k)) {
      Engine::GameObject* object = image->gameObject();
      // Images go back to their first places and sizes, because an earlier round may have ended
      // with the queue shifted. The map below is reset with them.
      object->transform.localScale = k == 0 ? _activeMultScale : _nextMultScale;
      object->transform.localPosition = _multPositions[static_cast<size_t>(k)];
      object->SetActive(false);
    }
    _multPositionMap[k] = k;
    // Image k + 1 must exist in the value array, so the last step only places its image.
    if (k + 1 >= kImages) continue;
    if (k < num && k < static_cast<int>(values.size())) {
      _spritesToSet[k + 1] = GetMultiplierSpriteFor(values[static_cast<size_t>(k)]);
      _currentlyDisplayingMults[static_cast<size_t>(k + 1)] = values[static_cast<size_t>(k)];
    } else {
      _currentlyDisplayingMults[static_cast<size_t>(k + 1)] = 1;
    }
  }
  // Targets equal to the displayed values mean that nothing is left to count up.
  _targetMultipliers = _currentlyDisplayingMults;
  if (BrunkeelAudioManager* audio = Audio()) audio->InitialTrigger();
  StartRoutine(AnimateMultipliersFire(num, false, std::move(completion)));
}

Engine::Routine BrunkeelBonusDisplay::AnimateMultipliersFire(int numMultipliers, bool reTrigger, Action completion) {
  SetShown(FireAnimatorRoot.Get(), true);
  // Emptying the list after use makes a second call harmless, which matters when StopFireAnimation
  // triggers the event by hand.
  const auto showMults = [this] {
    for (const auto& [index, sprite] : _spritesToSet) SetMultToSprite(index, sprite);
    _spritesToSet.clear();
  };
  // The fire and the banner are hidden before the completion runs, so the caller continues on a
  // settled screen.
  const auto complete = [this, completion] {
    SetShown(FireAnimatorRoot.Get(), false);
    SetShown(ReTriggerImage, false);
    if (completion) completion();
  };
  SetShown(ReTriggerImage, reTrigger);
  const int level = FireLevelFor(numMultipliers);
  if (reTrigger) StartRoutine(AnimateReTrigger(level));
  AnimationEventEmitter* events = FireEvents();
  // An inactive animator would not send its events. The emitter comes from the animator itself, so
  // a non-null one means FireAnimator can be used here.
  if (events == nullptr || !FireAnimator->gameObject()->activeInHierarchy()) {
    // Nothing to wait for: the values show and the grant completes at once.
    showMults();
    complete();
    co_return;
  }
  // Both handlers are in place before the trigger starts the animation that fires them.
  events->OnOnce("ShowMults", showMults);
  events->OnOnce("Complete", complete);
  FireAnimator->SetTrigger(Engine::Str("Lvl", level));
  co_await Engine::NextFrame();
}

Engine::Routine BrunkeelBonusDisplay::AnimateReTrigger(int level) {
  Engine::Image* banner = ReTriggerImage.Get();
  if (banner == nullptr) co_return;
  // Half of the time goes to fading in and half to fading out.
  const float segment = static_cast<float>(ReTriggerAnimLength / 2);
  if (const auto at = _reTriggerPositions.find(level); at != _reTriggerPositions.end() && at->second) {
    banner->gameObject()->transform.localPosition = at->second->transform.localPosition;
  }
  banner->color.a = 0;
  _reTriggerTween = Engine::Tweens::Fade(banner, 1, segment);
  co_await _reTriggerTween.WaitForCompletion();
  // The banner is looked up again after the wait, as it may be gone by then. This fade is not
  // awaited; the fire's completion hides the banner.
  if (ReTriggerImage) _reTriggerTween = Engine::Tweens::Fade(ReTriggerImage.Get(), 0, segment);
}

void BrunkeelBonusDisplay::ReTrigger(int num, const std::array<int, 5>& values, Action completion) {
  StartRoutine(WaitForMultsThenRetrigger(num, values, std::move(completion)));
}

// The values are taken by copy, because the routine waits and may still need them after the
// caller's array has gone.
Engine::Routine BrunkeelBonusDisplay::WaitForMultsThenRetrigger(int num, std::array<int, 5> values, Action completion) {
  // During a move the slot map is out of date, and the targets below depend on it.
  co_await Engine::Until([this] { return !_isAnimatingMultipliers; });
  _spritesToSet.clear();
  const int images = static_cast<int>(Multipliers.size());
  for (int k = 0; k < images && k < kImages; ++k) {
    const int slot = SlotOf(k);
    const size_t at = static_cast<size_t>(k);
    // Values are given by slot, while the state is kept by image. After one move image 1 stands in
    // slot 0 and keeps its multiplier, and image 2 in slot 1 takes values[0]. The array has five
    // entries, so a slot must not exceed 5.
    const int target = slot == 0 ? _currentlyDisplayingMults[at] : values[static_cast<size_t>(slot - 1)];
    _targetMultipliers[at] = target;
    // An empty image gets its full value at once when the fire shows it. One that already has a
    // multiplier is left for UpgradeMultipliers to count up.
    if (slot >= 1 && _currentlyDisplayingMults[at] <= 1 && target > 1) {
      _spritesToSet[k] = GetMultiplierSpriteFor(target);
      _currentlyDisplayingMults[at] = target;
    }
  }
  if (BrunkeelAudioManager* audio = Audio()) audio->ReTrigger();
  // Set before the fire starts, since its completion launches the count-up, which runs only while
  // this is true.
  _shouldKeepUpgradingMultipliers = true;
  // Named first: a capturing lambda must not be a temporary inside a co_await expression.
  Action then = [this, completion] {
    // The caller hears of the grant first; the count-up then continues on its own.
    if (completion) completion();
    StartRoutine(UpgradeMultipliers());
  };
  co_await AnimateMultipliersFire(num, true, then);
}

Engine::Routine BrunkeelBonusDisplay::UpgradeMultipliers() {
  const int images = std::min(static_cast<int>(Multipliers.size()), kImages);
  for (int k = 0; k < images; ++k) {
    const size_t at = static_cast<size_t>(k);
    // Picks up images that have a target but no displayed multiplier yet, so that they start at
    // their value and do not count from 1.
    if (_targetMultipliers[at] > 1 && _currentlyDisplayingMults[at] <= 1) {
      _currentlyDisplayingMults[at] = _targetMultipliers[at];
      SetMultToSprite(k, GetMultiplierSpriteFor(_targetMultipliers[at]));
    }
  }
  int sound = 0;
  while (_shouldKeepUpgradingMultipliers) {
    co_await Engine::Seconds(MultiplierCountUpTime);
    // Tested again because StopFireAnimation can clear the flag during the wait.
    if (!_shouldKeepUpgradingMultipliers) break;
    bool moved = false;
    for (int k = 0; k < images; ++k) {
      const size_t at = static_cast<size_t>(k);
      // Images climb together, one step a tick. With one going from 3 to 6 and another from 4 to
      // 5, they show 4 and 5, then 5 and 5, then 6 and 5; the next tick moves nothing and ends the
      // loop.
      if (_currentlyDisplayingMults[at] >= _targetMultipliers[at]) continue;
      _currentlyDisplayingMults[at] = _currentlyDisplayingMults[at] < 2 ? 2 : _currentlyDisplayingMults[at] + 1;
      SetMultToSprite(k, GetMultiplierSpriteFor(_currentlyDisplayingMults[at]));
      moved = true;
    }
    if (!moved) break;
    // One sound serves the whole tick, and its number rises with each tick and not with the
    // multiplier.
    if (BrunkeelAudioManager* audio = Audio()) audio->PlayCountUpSound(sound);
    ++sound;
  }
  // However the loop ended, each image finishes on its target, so a count that was cut short still
  // shows the right values. Targets of 1 hide the picture.
  for (int k = 0; k < images; ++k) {
    const size_t at = static_cast<size_t>(k);
    const int target = _targetMultipliers[at];
    _currentlyDisplayingMults[at] = target;
    SetMultToSprite(k, target > 1 ? GetMultiplierSpriteFor(target) : nullptr);
  }
}

Engine::Routine BrunkeelBonusDisplay::MoveMultipliersDown() {
  // Moves run one after another: a second one started early would aim at slots that are about to
  // change.
  co_await Engine::Until([this] { return !_isAnimatingMultipliers; });
  _isAnimatingMultipliers = true;
  if (BrunkeelAudioManager* audio = Audio()) audio->MultFalling();
  const int images = static_cast<int>(Multipliers.size());
  for (int k = 0; k < images; ++k) {
    Engine::Image* image = ImageAt(k);
    const int slot = SlotOf(k);
    if (image == nullptr) continue;
    if (slot >= 1) {
      Engine::GameObject* object = image->gameObject();
      _multiplierTweens[static_cast<size_t>(k)] =
          Engine::Tweens::LocalMove(object, _multPositions[static_cast<size_t>(slot - 1)], MultiplierAnimateTime);
      // The image entering slot 0 becomes the active multiplier and grows to that size as it
      // arrives.
      if (slot == 1) Engine::Tweens::Scale(object, _activeMultScale, MultiplierAnimateTime);
    } else {
      if (k < kImages) {
        // The multiplier in slot 0 is used up. Its values return to 1 so that a later retrigger
        // treats the image as empty.
        _currentlyDisplayingMults[static_cast<size_t>(k)] = 1;
        _targetMultipliers[static_cast<size_t>(k)] = 1;
      }
      StartRoutine(FadeMultiplierOut(k));
    }
  }
  co_await Engine::NextFrame();
  co_await Engine::Until([this] { return !IsAnimatingMultipliers(); });
  // The map shifts only after the images have arrived. With six images slot 3 becomes 2 and slot 0
  // becomes 5, so the spent image joins the back of the queue. The lower bound of 1 guards the
  // modulo against an empty list.
  for (auto& [image, slot] : _multPositionMap) slot = (slot - 1 + images) % std::max(images, 1);
  _isAnimatingMultipliers = false;
}

Engine::Routine BrunkeelBonusDisplay::FadeMultiplierOut(int index) {
  Engine::Image* image = ImageAt(index);
  if (image == nullptr) co_return;
  Engine::GameObject* object = image->gameObject();
  // Stored with the other queue tweens, so the wait in MoveMultipliersDown covers the image that
  // leaves as well.
  _multiplierTweens[static_cast<size_t>(index)] = Engine::Tweens::Scale(object, 0.0f, MultiplierAnimateTime);
  const Engine::TweenHandle fade = Engine::Tweens::Fade(image, 0, MultiplierAnimateTime);
  co_await _multiplierTweens[static_cast<size_t>(index)].WaitForCompletion();
  co_await fade.WaitForCompletion();
  if (Engine::Image* still = ImageAt(index)) {
    still->gameObject()->SetActive(false);
    still->gameObject()->transform.localScale = _nextMultScale;
    // The hidden image jumps to the last slot, matching the place the shifted map gives it, and
    // can be filled there by a retrigger.
    if (!_multPositions.empty()) still->gameObject()->transform.localPosition = _multPositions.back();
  }
}

void BrunkeelBonusDisplay::StopFireAnimation() {
  if (FireAnimator && FireAnimator->gameObject()->activeInHierarchy()) FireAnimator->SetTrigger("Stop");
  _reTriggerTween.Complete();
  SetShown(ReTriggerImage, false);
  // Must be false before Complete is triggered below: that event can start UpgradeMultipliers,
  // which then skips its ticks and goes straight to the targets.
  _shouldKeepUpgradingMultipliers = false;
  if (AnimationEventEmitter* events = FireEvents()) {
    // The pending handlers are run by hand in their normal order, values first and completion
    // second, so that stopping the fire early still delivers the grant to the caller.
    events->Trigger("ShowMults");
    events->Trigger("Complete");
  }
}

}  // namespace Poker::Brunkeel
