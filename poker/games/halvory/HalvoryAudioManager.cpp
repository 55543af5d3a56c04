#include "poker/games/halvory/HalvoryAudioManager.h"

#include <algorithm>
#include <string>

#include "engine/core/InstanceSlot.h"
#include "poker/core/cards/GameType.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/GameStateManagerBehaviour.h"

namespace Games::Poker::Halvory {

namespace {
using R = ::Poker::HandResultType;

void Play(const Engine::AudioClip HalvoryAudioManager::*clip) {
  if (HalvoryAudioManager* audio = HalvoryAudioManager::HalvoryInstance()) {
    if (audio->*clip) audio->PlayClip(audio->*clip);
  }
}
}  // namespace

HalvoryAudioManager* HalvoryAudioManager::HalvoryInstance() { return Engine::InstanceSlot<HalvoryAudioManager>::Get(); }

void HalvoryAudioManager::Awake() {
  AudioManagerBehaviour::Awake();
  Engine::InstanceSlot<HalvoryAudioManager>::Set(this);
}

void HalvoryAudioManager::OnDestroy() {
  Engine::InstanceSlot<HalvoryAudioManager>::Release(this);
  AudioManagerBehaviour::OnDestroy();
}

void HalvoryAudioManager::PlayMultiplySpin() { Play(&HalvoryAudioManager::MultiplySpinClip); }
void HalvoryAudioManager::PlayMultiplyHit() { Play(&HalvoryAudioManager::MultiplySpinHitClip); }
void HalvoryAudioManager::PlayMultiplyMoveClip() { Play(&HalvoryAudioManager::MultiplyMoveClip); }
void HalvoryAudioManager::PlayMultiplyXHitClip() { Play(&HalvoryAudioManager::MultiplyXHitClip); }
void HalvoryAudioManager::PlayDealing() { Play(&HalvoryAudioManager::DealingClip); }
void HalvoryAudioManager::PlayTurboDeal() { Play(&HalvoryAudioManager::TurboDealClip); }

void HalvoryAudioManager::PlayBetPerHand(int bet) {
  HalvoryAudioManager* audio = HalvoryInstance();
  if (audio == nullptr || audio->BetPerHandClips.empty() || bet < 1) return;
  const size_t entry = static_cast<size_t>(std::min<int>(bet, static_cast<int>(audio->BetPerHandClips.size())) - 1);
  audio->PlayClip(audio->BetPerHandClips[entry]);
}

void HalvoryAudioManager::PlaySelectHands(int hands) {
  Play(hands == 1 ? &HalvoryAudioManager::HandsOneClip : &HalvoryAudioManager::HandsOtherClip);
}

int HalvoryAudioManager::CategoryEntry(R result, bool deuces) {
  if (deuces) {
    switch (result) {
      case R::RoyalFlush_NoWild: return 0;
      case R::FourW: return 1;
      case R::RoyalFlush_Wild: return 2;
      case R::FiveK: return 3;
      case R::StraightFlush: return 4;
      case R::FourOfAKind: return 5;
      case R::FullHouse: return 6;
      case R::Flush: return 7;
      case R::Straight: return 8;
      case R::ThreeOfAKind: return 9;
      default: return -1;
    }
  }
  switch (result) {
    case R::RoyalFlush: return 0;
    case R::StraightFlush: return 1;
    case R::FourW:
    case R::FourOfAKind_AceKicker: return 2;
    case R::FourOfAKind_234Kicker: return 3;
    case R::FourOfAKind_Aces: return 4;
    case R::FourOfAKind_234: return 5;
    case R::FourTwoPlusAce:
    case R::FourOfAKind_5ThruK: return 6;
    case R::FourOfAKind: return 7;
    case R::FullHouse: return 8;
    case R::Flush: return 9;
    case R::Straight: return 10;
    case R::FiveOfAKind_Aces:
    case R::ThreeOfAKind: return 11;
    case R::TwoPair: return 12;
    case R::JacksOrBetter: return 13;
    default: return -1;
  }
}

void HalvoryAudioManager::PlayWinSoundFromResult(R result) {
  HalvoryAudioManager* audio = HalvoryInstance();
  if (audio == nullptr) return;
  bool deuces = false;
  if (::Poker::Paytable* paytable = ::Poker::GameStateManagerBehaviour::GetActivePaytable()) {
    deuces = paytable->GetGameType(::Poker::Paytable::PaytableType::Standard) == ::Poker::GameType::Deuces;
  }
  const int entry = CategoryEntry(result, deuces);
  if (entry < 0 || entry >= static_cast<int>(audio->CategorySound.size())) return;
  const Engine::AudioClip& clip = audio->CategorySound[static_cast<size_t>(entry)];
  if (clip) audio->PlayClip(clip);
}

void HalvoryAudioManager::LoadClips() {
  using Engine::AudioClip;
  MultiplySpinClip = AudioClip::Named("multiply_spin");
  MultiplySpinHitClip = AudioClip::Named("multiply_hit");
  for (int i = 1; i <= 6; ++i) BetPerHandClips.push_back(AudioClip::Named("bet_" + std::to_string(i)));
  HandsOneClip = AudioClip::Named("hands_one");
  HandsOtherClip = AudioClip::Named("hands_other");
  MultiplyMoveClip = AudioClip::Named("multiply_move");
  MultiplyXHitClip = AudioClip::Named("multiply_x_hit");
  DealingClip = AudioClip::Named("card_deal");
  TurboDealClip = AudioClip::Named("turbo_deal");
  for (int i = 0; i < 14; ++i) CategorySound.push_back(AudioClip::Named("hand_win_" + std::to_string(i % 9 + 1)));
}

}  // namespace Games::Poker::Halvory
