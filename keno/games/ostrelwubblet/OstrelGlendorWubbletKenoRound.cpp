/*
 * Runs a keno round in which eggs are laid before the main draw, together with the screen show
 * around it. The intercept holds the change to Draw and starts DrawDinoEgg, which repeats itself
 * through Invoke and then releases the held state. Finished draws are recorded and passed on to
 * CollectWinnings, and the roll-up ends with repeating banners. spawnedEggs and eggSteps_ hold the
 * egg state of one round and must be cleared together before the next. The draw animation follows
 * the game states: the volcano runs during draws, and in Pick an idle cycle alternates banners
 * with animations.
 */
#include "keno/games/ostrelwubblet/OstrelGlendorWubbletKenoRound.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/io/Prefs.h"
#include "foundation/ui/AnimationEvents.h"
#include "keno/core/KenoGameStateManager.h"
#include "keno/display/KenoBoard.h"
#include "keno/games/ostrelwubblet/OstrelGlendorWubbletKenoBoards.h"

// Index: the game (payouts and banners, the end of a draw, the eggs); the intercept; the machine; the volcano and
// the idle cycle; the sounds.

namespace Keno::Ostrel_Wubblet {

using Common::Core::Animation::OnAnimationCompleteListener;

namespace {

constexpr float kEggStepAfterSpeed = 0.1f;
constexpr float kBannerSeconds = 3;
// Replaces idleWaitTime's starting value of 1 once a banner or an animation has had its turn.
constexpr float kIdlePause = 2;
constexpr float kScreechDelay = 1;

void SetManagerState(GameState state) {
  if (KenoGameStateManager* manager = KenoGameStateManager::Instance()) manager->SetState(state);
}

OstrelGlendorWubbletKenoBoard* Main() { return OstrelGlendorWubbletKenoBoard::GetInstance(); }

// Without a game this answers false, so callers treat that case as the main phase.
bool InAdditionalDraws() {
  const Ostrel_Classic::OstrelGlendorKenoGame* game = Ostrel_Classic::OstrelGlendorKenoGame::GetInstance();
  return game != nullptr && game->IsPerformingAdditionalDraws();
}

// An object without an Animator is passed over, so an idle banner need not have one to go through
// the same code as the animated items.
void SetPlaying(Engine::GameObject* object, bool playing) {
  if (object == nullptr) return;
  if (auto* animator = object->GetComponent<Engine::Animator>()) animator->SetBool("doPlay", playing);
}

}  // namespace

// Null when there is no game or the current one is of another type.
OstrelGlendorWubbletKenoGame* OstrelGlendorWubbletKenoGame::GetInstance() {
  return dynamic_cast<OstrelGlendorWubbletKenoGame*>(KenoGame::Instance());
}

// ---------------------------------------------------------------- the game: payouts and banners

void OstrelGlendorWubbletKenoGame::OnRollupComplete() {
  // Winnings() is read before the family's step, so the stored amount does not depend on anything
  // that step changes.
  Engine::Prefs::SetInt(std::string(kLastPaidKey), Winnings());
  OstrelGlendorKenoGame::OnRollupComplete();
  ShowRoundComplete(true);
}

// Slave boards of another type are skipped. Inactive ones get the call too: neither the bet nor
// the multiplier is tested here, so that decision is left to each board's own ShowRoundComplete.
void OstrelGlendorWubbletKenoGame::ShowRoundComplete(bool animate) {
  OstrelGlendorWubbletKenoBoard* board = Main();
  if (board == nullptr) return;
  board->ShowRoundComplete(animate);
  for (const auto& slave : board->slaveBoards) {
    if (auto* themed = dynamic_cast<OstrelGlendorWubbletKenoSlaveBoard*>(slave.Get())) themed->ShowRoundComplete(animate);
  }
}

void OstrelGlendorWubbletKenoGame::ClearLastGame() {
  OstrelGlendorKenoGame::ClearLastGame();
  spawnedEggs.clear();
  // Has to go back to 0 along with the eggs. Left at 3, the next round's first step would count as
  // the fourth, fail the step limit and release the draw after one egg per board.
  eggSteps_ = 0;
}

// ---------------------------------------------------------------- the game: the end of a draw

void OstrelGlendorWubbletKenoGame::DrawAnimationsComplete() {
  if (!IsPerformingAdditionalDraws()) {
    RecordMainDraw();
    if (OstrelGlendorWubbletKenoBoard* board = Main()) board->ShowRoundComplete(false);
    // The banner is shown once before the sparkle and again after it, and only then does the state
    // move on. The callback looks the board up again instead of keeping a pointer that may be
    // stale by then.
    SparkleMainBoard([] {
      if (OstrelGlendorWubbletKenoBoard* board = Main()) board->ShowRoundComplete(false);
      SetManagerState(GameState::CollectWinnings);
    });
  } else {
    // Recorded before the state changes, so whatever reacts to CollectWinnings finds this draw's
    // result in place.
    RecordSlaveDraw();
    SetManagerState(GameState::CollectWinnings);
  }
  OnDrawComplete.Raise();
}

void OstrelGlendorWubbletKenoGame::CommenceAdditionalAnims(Callback callbackValue) {
  // One link in the chain through the slave boards: show the banner of the slave that AdvanceSlave
  // returns, sparkle it, then let NextAdditionalDraw go on with the same callback. The Ref is
  // tested when the sparkle ends, and if the game is gone the chain stops there.
  Ostrel_Classic::OstrelGlendorKenoSlaveBoard* slave = AdvanceSlave();
  if (auto* themed = dynamic_cast<OstrelGlendorWubbletKenoSlaveBoard*>(slave)) themed->ShowRoundComplete(false);
  const Engine::Ref<OstrelGlendorWubbletKenoGame> self(this);
  RunSlaveSparkle(slave, [self, callbackValue] {
    if (self) self->NextAdditionalDraw(callbackValue);
  });
}

// ---------------------------------------------------------------- the game: the eggs

int OstrelGlendorWubbletKenoGame::RequestRandomUnpickedIndex(int boardIndex) {
  // The main board's spots are searched for a slave board too; only the list of laid eggs differs
  // by boardIndex. With 80 spots, 10 of them marked and 1 egg laid, 69 candidates remain.
  const KenoBoard* board = KenoBoard::instance();
  if (board == nullptr) return -1;
  // operator[] creates an empty list for a board not seen yet, so the first request of a round
  // needs no setup.
  const std::vector<int>& laid = spawnedEggs[boardIndex];
  // The slave boards carry the main board's marks.
  std::vector<int> candidates;
  for (int i = 0; i < static_cast<int>(board->values.size()); ++i) {
    const auto& spot = board->values[static_cast<size_t>(i)];
    if (!spot || spot->isPicked || std::find(laid.begin(), laid.end(), i) != laid.end()) continue;
    candidates.push_back(i);
  }
  if (candidates.empty()) return -1;
  return candidates[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(candidates.size())))];
}

// One step of the laying. It either schedules the next step or lets the held Draw go on; each path
// must end in one of the two, or the game would stay stuck before the draw. That is why a missing
// main board still runs through the count below.
void OstrelGlendorWubbletKenoGame::DrawDinoEgg() {
  OstrelGlendorWubbletKenoBoard* board = Main();
  int playing = 0;
  if (board != nullptr) {
    const int main = RequestRandomUnpickedIndex(0);
    if (main >= 0) {
      if (auto* spot = dynamic_cast<OstrelGlendorWubbletKenoBoardValue*>(board->values[static_cast<size_t>(main)].Get())) spot->ActivateEgg(true);
      // The list serves twice: it keeps the next request off this spot, and its size goes into the
      // total below.
      spawnedEggs[0].push_back(main);
    }
    for (const auto& plain : board->slaveBoards) {
      auto* slave = dynamic_cast<OstrelGlendorWubbletKenoSlaveBoard*>(plain.Get());
      if (slave == nullptr || !slave->isActive) continue;
      // Counted before a spot is requested, so a board with no free spot still adds its three eggs
      // to the wanted number.
      ++playing;
      spawnedEggs.try_emplace(slave->boardIndex);
      const int s = RequestRandomUnpickedIndex(slave->boardIndex);
      if (s < 0) continue;
      // ValueFor takes the spot's number, which starts at 1, while s is an index from 0: index 0
      // is spot 1.
      if (auto* spot = dynamic_cast<OstrelGlendorWubbletKenoSlaveBoardValue*>(slave->ValueFor(s + 1))) spot->ActivateEgg(true);
      spawnedEggs[slave->boardIndex].push_back(s);
    }
  }
  ++eggSteps_;
  size_t total = 0;
  for (const auto& [index, eggs] : spawnedEggs) total += eggs.size();
  // Three eggs for each playing slave plus three for the main board. With two slaves that is 3 * 2
  // + 3 = 9, and the steps bring the total to 3, 6 and 9.
  const size_t wanted = static_cast<size_t>(kEggsPerBoard * playing + kEggsPerBoard);
  // Three steps at most: a board short of free spots could never make up the count.
  if (total < wanted && eggSteps_ < kEggsPerBoard) {
    const Engine::Ref<OstrelGlendorWubbletKenoGame> self(this);
    Invoke("DrawDinoEgg", [self] {
      if (self) self->DrawDinoEgg();
    }, KenoGameStateManager::GetGameSpeed() + kEggStepAfterSpeed);
    return;
  }
  // Releases the state that Intercept held back; without an intercept the manager is told
  // directly.
  if (KenoGameStateIntercept* intercept = KenoGameStateIntercept::Instance()) {
    intercept->ContinueGameState();
  } else if (KenoGameStateManager* manager = KenoGameStateManager::Instance()) {
    manager->ContinueGameState();
  }
}

// ---------------------------------------------------------------- the intercept and the machine

void OstrelGlendorWubbletKenoGameStateIntercept::Intercept(GameState state) {
  OstrelGlendorWubbletKenoGame* game = OstrelGlendorWubbletKenoGame::GetInstance();
  // Only the main draw is held. Returning without ContinueGameState is what holds it, and
  // DrawDinoEgg then owes that call. The slave boards' draws pass straight through, since their
  // eggs were laid together with the main board's.
  if (state == GameState::Draw && game != nullptr && !game->IsPerformingAdditionalDraws()) {
    game->DrawDinoEgg();
    return;
  }
  ContinueGameState();
}

std::string OstrelGlendorWubbletKenoGameStateManager::CreditsKey() const { return std::string(kCreditsKey); }

// ---------------------------------------------------------------- the volcano and the idle cycle

OstrelGlendorWubbletKenoDrawAnimation* OstrelGlendorWubbletKenoDrawAnimation::GetInstance() {
  return dynamic_cast<OstrelGlendorWubbletKenoDrawAnimation*>(KenoDrawAnimation::Instance());
}

void OstrelGlendorWubbletKenoDrawAnimation::BeginAnimation() {
  if (IsDrawing()) return;
  // The balls of the draw before go first (the family's rule).
  ClearChosenInstances();
  isDrawing_ = true;
  // When skipping, neither the eruption nor its sound starts, and volcanoAudioSource is not set
  // here.
  if (!IsSkippingAnimations() && drawAnimator) {
    drawAnimator->SetBool("doPlay", true);
    volcanoAudioSource = Engine::Ref<Engine::AudioSource>(OstrelGlendorWubbletKenoAudio::PlayVolcanoErupt());
  }
  const KenoGame* game = KenoGame::Instance();
  // One empty slot per ball, made before the drawing routine starts. The clamp matters because a
  // negative count cast to size_t would ask for an enormous vector.
  chosenInstances_.assign(static_cast<size_t>(std::max(0, game != nullptr ? game->numDrawnNumbers : 0)), {});
  StartRoutine(DrawChosenLoop());
  OnBeginDrawAnimation.Raise();
}

void OstrelGlendorWubbletKenoDrawAnimation::AnimationComplete() {
  if (drawAnimator) {
    drawAnimator->SetBool("doPlay", false);
    // The eruption is a loop and would go on sounding until stopped; the reference is dropped so
    // that a later draw cannot stop an old source.
    if (volcanoAudioSource) volcanoAudioSource->Stop();
    volcanoAudioSource = {};
  }
  OnCompleteDrawAnimation.Raise();
}

void OstrelGlendorWubbletKenoDrawAnimation::OnGameStateBegins(GameState state) {
  if (state == GameState::Pick && !InAdditionalDraws()) {
    StartIdleAnimations();
  } else {
    CeaseIdleAnimations();
  }
}

// Stops the old timer first so that two cycles never run side by side. On an inactive object no
// timer is started, and IdleTimerRunning then reports false.
void OstrelGlendorWubbletKenoDrawAnimation::RestartIdleTimer() {
  StopRoutine(idleTimerRoutine);
  idleRunning_ = gameObject()->activeInHierarchy();
  if (idleRunning_) idleTimerRoutine = StartRoutine(StartIdleTimer());
}

void OstrelGlendorWubbletKenoDrawAnimation::StartIdleAnimations() {
  // Each Pick opens with the first banner and the first animation. idleWaitTime is not touched, so
  // the short first pause is used only until it has been replaced.
  shouldShowIdleBanner = true;
  idleAnimationIndex = 0;
  idleBannerIndex = 0;
  RestartIdleTimer();
}

void OstrelGlendorWubbletKenoDrawAnimation::CeaseIdleAnimations() {
  // Goes through both lists instead of trusting activeIdleObject, so nothing is left visible when
  // the state changes in the middle of a banner or a crossing.
  for (const auto* items : {&idleAnimations, &idleBanners}) {
    for (const auto& item : *items) {
      if (!item) continue;
      SetPlaying(item.Get(), false);
      item->SetActive(false);
    }
  }
  StopRoutine(idleTimerRoutine);
  idleRunning_ = false;
}

void OstrelGlendorWubbletKenoDrawAnimation::OnIdleAnimationEnded(Engine::GameObject* item) {
  if (item != nullptr) {
    SetPlaying(item, false);
    item->SetActive(false);
  }
  // An animation's end restarts the cycle from here, whereas a banner restarts it inside the
  // routine. The state is tested again because Pick may have ended while the item was playing.
  if (KenoGameStateManager::GetState() == GameState::Pick && !InAdditionalDraws()) RestartIdleTimer();
}

Engine::Routine OstrelGlendorWubbletKenoDrawAnimation::StartIdleTimer() {
  co_await Engine::Seconds(idleWaitTime);
  if (shouldShowIdleBanner) {
    if (idleBanners.empty()) co_return;
    // Keeps the index valid if the list has become shorter since the last turn.
    idleBannerIndex %= static_cast<int>(idleBanners.size());
    const Engine::Ref<Engine::GameObject> banner = idleBanners[static_cast<size_t>(idleBannerIndex)];
    if (banner) banner->SetActive(true);
    activeIdleObject = banner;
    co_await Engine::Seconds(kBannerSeconds);
    // The banner's end: put away, and the timer started again from here (a routine never stops itself); the new
    // timer's pause is read now, before this step sets the later pauses.
    if (banner) {
      SetPlaying(banner.Get(), false);
      banner->SetActive(false);
    }
    if (KenoGameStateManager::GetState() == GameState::Pick && !InAdditionalDraws()) idleTimerRoutine = StartRoutine(StartIdleTimer());
    idleBannerIndex = (idleBannerIndex + 1) % static_cast<int>(idleBanners.size());
    idleWaitTime = kIdlePause;
    // Flipped after the new timer was started, which still works because that timer looks at the
    // flag only after its pause. The pauses run 1 s before the first banner, 1 s before the first
    // animation, then 2 s.
    shouldShowIdleBanner = !shouldShowIdleBanner;
    co_return;
  }
  if (idleAnimations.empty()) co_return;
  idleAnimationIndex %= static_cast<int>(idleAnimations.size());
  const Engine::Ref<Engine::GameObject> item = idleAnimations[static_cast<size_t>(idleAnimationIndex)];
  // Index, pause and flag are all moved on before the item plays, because the next timer is
  // started by OnIdleAnimationEnded and not by this routine.
  idleAnimationIndex = (idleAnimationIndex + 1) % static_cast<int>(idleAnimations.size());
  idleWaitTime = kIdlePause;
  shouldShowIdleBanner = !shouldShowIdleBanner;
  // An item without its animation is passed over, and the cycle rests until the next Pick.
  if (!item || item->GetComponent<Engine::Animator>() == nullptr) co_return;
  item->SetActive(true);
  activeIdleObject = item;
  SetPlaying(item.Get(), true);
  // The choice is made by the object's name, so renaming the creature in the scene would silence
  // its screech.
  if (item->name().find("Ptero") != std::string::npos) {
    co_await Engine::Seconds(kScreechDelay);
    OstrelGlendorWubbletKenoAudio::PlayPteroScreech();
  }
}

void OstrelGlendorWubbletKenoDrawAnimation::OnEnable() {
  stateBegins_ = KenoGameStateManager::OnGameStateBegins.Add([this](GameState state) { OnGameStateBegins(state); });
  idleEnded_.clear();
  for (const auto& item : idleAnimations) {
    auto* listener = item ? item->GetComponent<OnAnimationCompleteListener>() : nullptr;
    // An item without a listener gets an empty handle, which keeps idleEnded_ in step with
    // idleAnimations by index. Items added to the list later are not subscribed until the next
    // OnEnable.
    idleEnded_.push_back(listener != nullptr ? listener->OnAnimationComplete.Add([this](Engine::GameObject* ended) { OnIdleAnimationEnded(ended); })
                                             : Engine::EventHandle{});
  }
}

void OstrelGlendorWubbletKenoDrawAnimation::OnDisable() {
  // The handlers capture a bare this, so they must be removed before the object goes away. Handles
  // are matched to items by index, so the list must keep its order while the component is enabled.
  KenoGameStateManager::OnGameStateBegins.Remove(stateBegins_);
  for (size_t i = 0; i < idleAnimations.size() && i < idleEnded_.size(); ++i) {
    if (!idleAnimations[i]) continue;
    if (auto* listener = idleAnimations[i]->GetComponent<OnAnimationCompleteListener>()) listener->OnAnimationComplete.Remove(idleEnded_[i]);
  }
  idleEnded_.clear();
}

// ---------------------------------------------------------------- the sounds

OstrelGlendorWubbletKenoAudio* OstrelGlendorWubbletKenoAudio::GetInstance() {
  return dynamic_cast<OstrelGlendorWubbletKenoAudio*>(KenoAudio::Instance());
}

void OstrelGlendorWubbletKenoAudio::PlayEggSpawn() {
  if (auto* audio = GetInstance()) PlaySoundOnce(audio->eggSpawnClip);
}
void OstrelGlendorWubbletKenoAudio::PlayEggHatch() {
  if (auto* audio = GetInstance()) PlaySoundOnce(audio->eggHatchClip);
}
void OstrelGlendorWubbletKenoAudio::PlayPteroScreech() {
  if (auto* audio = GetInstance()) PlaySoundOnce(audio->pteroScreechClip);
}
// Null without this game's audio component; otherwise the looping source, which BeginAnimation
// keeps so that AnimationComplete can stop it.
Engine::AudioSource* OstrelGlendorWubbletKenoAudio::PlayVolcanoErupt() {
  OstrelGlendorWubbletKenoAudio* audio = GetInstance();
  return audio != nullptr ? PlaySoundLoop(audio->volcanoEruptClip) : nullptr;
}

}  // namespace Keno::Ostrel_Wubblet
