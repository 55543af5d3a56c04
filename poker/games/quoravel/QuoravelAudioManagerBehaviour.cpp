/*
 * Picks the game's clips and plays them through the sound manager's audio sources. The static play
 * methods look up the current manager at each call and play nothing when it is absent or of
 * another class. The static flags and lastMultiplier hold back repeated or falling sounds within a
 * round. GameStateChanges clears them when waiting for a deal begins, and it is wired only between
 * OnEnable and OnDisable.
 */
#include "poker/games/quoravel/QuoravelAudioManagerBehaviour.h"

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/dealing/Hand.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/round/WaitingForDealGameState.h"

namespace Poker::Quoravel {

namespace {
using P = Common::Core::PublicMessengerMessageType;
using Manager = GameStateManagerBehaviour;

constexpr int kTurbo25Work = 9;    // hands x held cards above this: the long clip
constexpr int kTurbo15Hands = 5;   // more hands than this: the middle one

const Engine::AudioClip* ClipAt(const std::vector<Engine::AudioClip>& clips, int index) {
  // The range is tested before the element is read, and an empty clip counts as missing. The
  // pointer returned leads into the vector, so it must not be kept across a change to that vector.
  if (index < 0 || index >= static_cast<int>(clips.size()) || !clips[static_cast<size_t>(index)]) return nullptr;
  return &clips[static_cast<size_t>(index)];
}

void PlayOn(const Engine::Ref<Engine::AudioSource>& source, const Engine::AudioClip& clip) {
  if (Engine::AudioSource* s = source.Get(); s != nullptr && clip) s->PlayOneShot(clip);
}

int HeldOnHandZero() {
  DealingSystem* dealer = DealingSystem::GetInstance();
  Hand* hand = dealer != nullptr ? dealer->GetHand(0) : nullptr;
  if (hand == nullptr) return 0;
  int held = 0;
  for (int slot = 0; slot < 5; ++slot) {
    const std::optional<Card>& card = hand->GetCard(slot);
    // An empty slot counts as not held, so a hand that is not fully dealt gives a smaller number
    // and no error.
    held += card && card->IsHeld() ? 1 : 0;
  }
  return held;
}

bool Reset() {
  QuoravelAudioManagerBehaviour::lastMultiplier = 0;
  QuoravelAudioManagerBehaviour::dealCardPlayed = false;
  QuoravelAudioManagerBehaviour::drawCardPlayed = false;
  QuoravelAudioManagerBehaviour::winCardPlayed = false;
  return true;
}
// Exists for its initialiser, which hands Reset to Engine::Statics at program start. The state is
// static and so outlives any single manager object.
const bool kRegistered = Engine::Statics::Register([] { Reset(); });

}  // namespace

int QuoravelAudioManagerBehaviour::lastMultiplier = 0;
bool QuoravelAudioManagerBehaviour::dealCardPlayed = false;
bool QuoravelAudioManagerBehaviour::drawCardPlayed = false;
bool QuoravelAudioManagerBehaviour::winCardPlayed = false;

QuoravelAudioManagerBehaviour* QuoravelAudioManagerBehaviour::QuoravelInstance() {
  // The cast gives null both when there is no manager and when the scene's manager is of another
  // class, so callers need a single null test.
  return dynamic_cast<QuoravelAudioManagerBehaviour*>(AudioManagerBehaviour::Instance());
}

void QuoravelAudioManagerBehaviour::OnEnable() {
  AudioManagerBehaviour::OnEnable();
  WirePublic<P::GameStateBegins>(true, {this, &QuoravelAudioManagerBehaviour::GameStateChanges});
}

void QuoravelAudioManagerBehaviour::OnDisable() {
  // Undoes the wiring of OnEnable with the same handler, in reverse order, so no message reaches a
  // disabled manager through it.
  WirePublic<P::GameStateBegins>(false, {this, &QuoravelAudioManagerBehaviour::GameStateChanges});
  AudioManagerBehaviour::OnDisable();
}

void QuoravelAudioManagerBehaviour::GameStateChanges(GameState* state) {
  if (dynamic_cast<WaitingForDealGameState*>(state) != nullptr) Reset();
}

void QuoravelAudioManagerBehaviour::PlayBoxMove() {
  if (auto* audio = QuoravelInstance()) PlayOn(audio->Source, audio->BoxMove);
}

void QuoravelAudioManagerBehaviour::PlayAnyWinClip() {
  if (auto* audio = QuoravelInstance(); audio != nullptr && audio->anyWinClip) audio->PlayClip(audio->anyWinClip, 0.5f);
}

void QuoravelAudioManagerBehaviour::PlayMultiplier(int multiplier) {
  auto* audio = QuoravelInstance();
  // An equal value sounds again; only a lower one is dropped. After 5, a request for 3 is silent,
  // while 5 or 8 plays. lastMultiplier moves up even when the value has no clip.
  if (audio == nullptr || multiplier < lastMultiplier) return;
  if (const Engine::AudioClip* clip = ClipAt(audio->multipliers, multiplier)) PlayOn(audio->Source2, *clip);
  lastMultiplier = multiplier;
}

void QuoravelAudioManagerBehaviour::PlayMultiplierMain(int multiplier) {
  Engine::Log::Warning("Play Multiplier Sound ", multiplier);
  auto* audio = QuoravelInstance();
  if (audio == nullptr) return;
  // Unlike PlayMultiplier, this plays on Source and makes no comparison, so it can also lower
  // lastMultiplier: after 8, a call with 2 lets PlayMultiplier sound a 3 again.
  if (const Engine::AudioClip* clip = ClipAt(audio->multipliers, multiplier)) PlayOn(audio->Source, *clip);
  lastMultiplier = multiplier;
}

void QuoravelAudioManagerBehaviour::PlayLineClip(int hand) {
  auto* audio = QuoravelInstance();
  if (const Engine::AudioClip* clip = audio != nullptr ? ClipAt(audio->lineClip, hand) : nullptr) {
    PlayOn(audio->Source, *clip);
  }
}

void QuoravelAudioManagerBehaviour::PlayBetClip(int bet) {
  auto* audio = QuoravelInstance();
  if (const Engine::AudioClip* clip = audio != nullptr ? ClipAt(audio->betClip, bet) : nullptr) {
    PlayOn(audio->Source, *clip);
  }
}

void QuoravelAudioManagerBehaviour::PlayHandCategory(HandResultType result, int hand) {
  (void)hand;
  auto* audio = QuoravelInstance();
  if (audio == nullptr) return;
  // At turbo speed one category clip stands for all hands, and there is none when all five cards
  // were held. At normal speed each winning hand may sound.
  if (Manager::IsTurboSpeed() && (winCardPlayed || HeldOnHandZero() == 5)) return;
  const Paytable* paytable = Manager::GetActivePaytable();
  if (paytable == nullptr) return;
  const GameType type = paytable->GetGameType(Paytable::PaytableType::Standard);
  for (const QuoravelHandWinAudio& entry : audio->handWinAudioList) {
    if (entry.gameType != type || entry.handResult != result || !entry.clip) continue;
    PlayOn(audio->Source, entry.clip);
    // Set only when an entry with a clip matches, so at turbo speed a category without a clip
    // leaves the round's one sound to a later hand.
    winCardPlayed = true;
  }
}

const Engine::AudioClip& QuoravelAudioManagerBehaviour::TurboDrawClip(const QuoravelAudioManagerBehaviour& audio,
                                                                      int hands, int held) {
  // The product is tested first. 10 hands with 1 held card make 10 and give evtTurbo25; 9 hands
  // with 1 held make 9, which is not above the limit, and give evtTurbo15; 5 hands with 1 held
  // give evtTurbo10. With no card held the product is 0, so the number of hands decides.
  if (hands * held > kTurbo25Work) return audio.evtTurbo25;
  if (hands > kTurbo15Hands) return audio.evtTurbo15;
  return audio.evtTurbo10;
}

void QuoravelAudioManagerBehaviour::PlayDealCardSoundOverride(int hand) {
  (void)hand;
  const GameStateType state = Manager::GetState();
  const bool turbo = Manager::IsTurboSpeed();
  // In any state other than Dealing and Drawing no card sound is played. Outside turbo speed every
  // call in these two states plays the ordinary card sound.
  if (state == GameStateType::Dealing) {
    if (turbo && dealCardPlayed) return;
    dealCardPlayed = true;
    PlayOn(Source, DealCardSound);
  } else if (state == GameStateType::Drawing) {
    if (!turbo) {
      PlayOn(Source, DealCardSound);
      return;
    }
    if (drawCardPlayed) return;
    drawCardPlayed = true;
    PlayOn(Source, TurboDrawClip(*this, Manager::GetHandsBet(), HeldOnHandZero()));
  }
}

}  // namespace Poker::Quoravel
