/*
 * Plays sounds in two ways: short effects go through the inherited OneShot, while trumpet,
 * cheering, all-held and knight sounds have sources of their own that can be stopped, or asked
 * whether they still play. Win sounds go from the active paytable's game type and the result to an
 * index, then to a clip. Cheering and queued trumpets run as routines that wait frame by frame.
 */
#include "poker/games/erivast/ErivastAudioManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/GameStateManagerBehaviour.h"

namespace Poker::Erivast {

namespace {
using R = HandResultType;
using Base = Common::Core::Audio::AudioManagerBehaviour;

// Ties a result to a position in the scene's categorySounds, so reordering the clips there means
// changing these indices too.
struct Entry {
  R result;
  int index;
};
// Deuces Wild names its wild fours and fives first; every other game type keeps the kicker fours.
constexpr Entry kDeucesClips[] = {{R::RoyalFlush_NoWild, 0}, {R::FourW, 1},         {R::RoyalFlush_Wild, 2},
                                  {R::FiveK, 3},             {R::StraightFlush, 4}, {R::FourOfAKind, 5},
                                  {R::FullHouse, 6},         {R::Flush, 7},         {R::Straight, 8},
                                  {R::ThreeOfAKind, 9}};
// Results may share a clip, as FiveOfAKind_Aces and ThreeOfAKind do at 11. The highest index is
// 13, so a full set for these games needs 14 clips.
constexpr Entry kOtherClips[] = {
    {R::RoyalFlush, 0},         {R::StraightFlush, 1},   {R::FourW, 2},         {R::FourOfAKind_AceKicker, 2},
    {R::FourOfAKind_234Kicker, 3}, {R::FourOfAKind_Aces, 4}, {R::FourOfAKind_234, 5}, {R::FourTwoPlusAce, 6},
    {R::FourOfAKind_5ThruK, 6}, {R::FourOfAKind, 7},     {R::FullHouse, 8},     {R::Flush, 9},
    {R::Straight, 10},          {R::FiveOfAKind_Aces, 11}, {R::ThreeOfAKind, 11}, {R::TwoPair, 12},
    {R::JacksOrBetter, 13}};

// Puts the clip on the source itself, so that isPlaying can later answer for it; the trumpet queue
// and IsAllHeldPlaying depend on that. A missing source or clip plays nothing.
void PlayOn(Engine::AudioSource* source, const Engine::AudioClip& clip) {
  if (source == nullptr || !clip) return;
  source->clip = clip;
  source->Play();
}
}  // namespace

ErivastAudioManager* ErivastAudioManager::GetInstance() { return dynamic_cast<ErivastAudioManager*>(Base::Instance()); }

int ErivastAudioManager::CategoryIndex(GameType type, HandResultType result) {
  if (type == GameType::Deuces) {
    for (const Entry& e : kDeucesClips) {
      if (e.result == result) return e.index;
    }
    return -1;
  }
  for (const Entry& e : kOtherClips) {
    if (e.result == result) return e.index;
  }
  return -1;
}

void ErivastAudioManager::SetActualVolume(int level) {
  Base::SetActualVolume(level);
  // These four sources belong to this class, so the new volume is handed to each of them here,
  // after the base call.
  for (Engine::AudioSource* source : {trumpetSource.Get(), cheeringSource.Get(), allHeldSource.Get(), knightSource.Get()}) {
    if (source != nullptr) source->SetVolume(currentVolume);
  }
}

// The step counts from 0; a step beyond the clips set in the scene is silent.
void ErivastAudioManager::BetUp(int step) {
  if (step < 0 || step >= static_cast<int>(betSounds.size())) return;
  OneShot(betSounds[static_cast<size_t>(step)]);
}

void ErivastAudioManager::PlayLooseSound() {
  if (ErivastAudioManager* self = GetInstance()) self->OneShot(self->looseSound);
}

Engine::Routine ErivastAudioManager::PlayCheeringSound(float duration) {
  if (Engine::AudioSource* source = cheeringSource.Get()) source->Play();
  // Counts down by frame time, so the crowd stops on the first frame at or past the duration. A
  // duration of 0 skips the loop and stops the source at once.
  float remaining = duration;
  while (remaining > 0) {
    remaining -= Engine::Time::deltaTime();
    co_await Engine::NextFrame();
  }
  if (Engine::AudioSource* source = cheeringSource.Get()) source->Stop();
}

void ErivastAudioManager::StartCheering(float duration) {
  // Ends the earlier countdown first. If 5 seconds of cheering were restarted after 3, the old
  // routine would otherwise silence the new crowd 2 seconds in.
  StopRoutine(cheering_);
  cheering_ = StartRoutine(PlayCheeringSound(duration));
}

void ErivastAudioManager::StopCheering() {
  StopRoutine(cheering_);
  // A stopped routine never reaches its own Stop, so the source is silenced here.
  if (Engine::AudioSource* source = cheeringSource.Get()) source->Stop();
}

void ErivastAudioManager::PlayRFCardsDealtSound(int count) {
  Engine::AudioSource* source = trumpetSource.Get();
  if (source != nullptr && source->isPlaying()) {
    StartRoutine(WaitAndPlayRFCardsDealtSound(count));
    return;
  }
  Engine::Log::Info("Playing Dealt Trumpet Sound: ", count);
  // Counts 2 to 5 map to clips 0 to 3, so three royal cards play trumpets[1]. Other counts play
  // nothing.
  if (count >= 2 && count <= 5) PlayOn(source, trumpets[static_cast<size_t>(count - 2)]);
}

Engine::Routine ErivastAudioManager::WaitAndPlayRFCardsDealtSound(int count) {
  Engine::Log::Info("Waiting to play RF Dealt sound: ", count);
  while (trumpetSource && trumpetSource->isPlaying()) co_await Engine::NextFrame();
  // Goes back through the busy check instead of playing directly: when two calls wait for the same
  // trumpet, the first to resume plays and the other waits again.
  PlayRFCardsDealtSound(count);
}

void ErivastAudioManager::PlayBonusHandsMoveSound() { OneShot(bonusHandsMove); }

void ErivastAudioManager::PlayKnightSync(const std::string& state) {
  if (knightSync.empty()) return;
  // The first clip is the fallback for a state that no clip is named after.
  const Engine::AudioClip* clip = &knightSync.front();
  for (const Engine::AudioClip& each : knightSync) {
    if (each.name == state) {
      clip = &each;
      break;
    }
  }
  Engine::Log::Info("Playing Clip: ", clip->name);
  PlayOn(knightSource.Get(), *clip);
}

void ErivastAudioManager::PlayWinSoundFromResult(HandResultType result) {
  Engine::Log::Info("Play Win Sound From Result ", ToString(result));
  ErivastAudioManager* self = GetInstance();
  Paytable* paytable = GameStateManagerBehaviour::GetActivePaytable();
  if (self == nullptr || paytable == nullptr) return;
  // The same result can have a different index by game type: a Flush is 7 in Deuces and 9
  // elsewhere. An index of -1, or one past the clips supplied, ends silently.
  const int index = CategoryIndex(paytable->GetGameType(Paytable::PaytableType::Standard), result);
  if (index < 0 || index >= static_cast<int>(self->categorySounds.size())) return;
  self->OneShot(self->categorySounds[static_cast<size_t>(index)]);
}

void ErivastAudioManager::PlayDealtWinAllHeld() { PlayOn(allHeldSource.Get(), dealtWinAllHeld); }

bool ErivastAudioManager::IsAllHeldPlaying() const { return allHeldSource && allHeldSource->isPlaying(); }

}  // namespace Poker::Erivast
