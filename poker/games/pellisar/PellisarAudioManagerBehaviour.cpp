/*
 * Plays the game's sounds through static calls that find the scene's manager at the moment of the
 * call, so callers hold no pointer to it. Indexed sounds go through PlayFrom, which checks the
 * range, while single clips are played directly. Win sounds take two steps: the result and the
 * kind of game give a clip number, and that number picks the clip.
 */
#include "poker/games/pellisar/PellisarAudioManagerBehaviour.h"

#include "poker/core/cards/GameType.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/GameStateManagerBehaviour.h"

namespace Poker::Pellisar {

namespace {
using R = HandResultType;

// The result -> clip table: {result, clip in a deuces game, clip in every other game}, 0 for none.
struct WinClip {
  R result;
  int deuces, other;
};
// A full house, for example, plays clip 7 in a deuces game and clip 9 in others. Numbers are
// 1-based and have to stay within 1 to 14, the size of clips, because the play step does not check
// the upper end.
constexpr WinClip kWinClips[] = {
    {R::RoyalFlush, 0, 1},          {R::RoyalFlush_NoWild, 1, 0},     {R::FourW, 2, 0},
    {R::RoyalFlush_Wild, 3, 0},     {R::FiveK, 4, 0},                 {R::StraightFlush, 5, 2},
    {R::FourOfAKind_AceKicker, 0, 3}, {R::FourOfAKind_234Kicker, 0, 4}, {R::FourOfAKind_Aces, 0, 5},
    {R::FourOfAKind_234, 0, 6},     {R::FourOfAKind_5ThruK, 0, 7},    {R::FourOfAKind, 6, 8},
    {R::FullHouse, 7, 9},           {R::Flush, 8, 10},                {R::Straight, 9, 11},
    {R::ThreeOfAKind, 10, 12},      {R::TwoPair, 0, 13},              {R::JacksOrBetter, 0, 14},
};
}  // namespace

PellisarAudioManagerBehaviour* PellisarAudioManagerBehaviour::Get() {
  // The cast yields null both when there is no manager and when it is of another kind, so one null
  // test covers both.
  return dynamic_cast<PellisarAudioManagerBehaviour*>(AudioManagerBehaviour::Instance());
}

void PellisarAudioManagerBehaviour::PlayFrom(const std::vector<Engine::AudioClip>& table, int i) {
  PellisarAudioManagerBehaviour* manager = Get();
  if (manager == nullptr || i < 0 || i >= static_cast<int>(table.size())) return;
  manager->Play(table[static_cast<size_t>(i)]);
}

void PellisarAudioManagerBehaviour::PlayMultiplierIncrease(int i) {
  // The manager is tested here as well as in PlayFrom, because the table itself is a member of it.
  if (auto* m = Get()) PlayFrom(m->MultiplierIncrease, i);
}
void PellisarAudioManagerBehaviour::PlayMultiplierAppearSound(int i) {
  if (auto* m = Get()) PlayFrom(m->AppearSounds, i);
}
void PellisarAudioManagerBehaviour::PlayLowBetSound(int i) {
  if (auto* m = Get()) PlayFrom(m->LowBetSounds, i);
}
void PellisarAudioManagerBehaviour::PlayHighBetSound(int i) {
  if (auto* m = Get()) PlayFrom(m->HighBetSounds, i);
}
void PellisarAudioManagerBehaviour::PlayMultiplierMovesSound() {
  if (auto* m = Get()) m->Play(m->MultiplierMoveSound);
}
void PellisarAudioManagerBehaviour::PlayMultiplierLandsSound() {
  if (auto* m = Get()) m->Play(m->MultiplierLandSound);
}
void PellisarAudioManagerBehaviour::PlayLooseSound() {
  if (auto* m = Get()) m->Play(m->looseClip);
}
void PellisarAudioManagerBehaviour::PlayDrawMaxSpeedSound() {
  if (auto* m = Get()) m->Play(m->drawMaxSpeedSound);
}

int PellisarAudioManagerBehaviour::WinClipNumber(HandResultType result, bool deuces) {
  for (const WinClip& entry : kWinClips) {
    if (entry.result == result) return deuces ? entry.deuces : entry.other;
  }
  // A result without an entry is silent, just like an entry of 0.
  return 0;
}

void PellisarAudioManagerBehaviour::PlayWinSoundFromResult(HandResultType result) {
  PellisarAudioManagerBehaviour* manager = Get();
  Paytable* paytable = GameStateManagerBehaviour::GetActivePaytable();
  if (manager == nullptr || paytable == nullptr) return;
  const bool deuces = paytable->GetGameType(Paytable::PaytableType::Standard) == GameType::Deuces;
  const int clip = WinClipNumber(result, deuces);
  // Shifts the 1-based number to an array index: clip 9 is clips[8], and 0 is stopped before it
  // could become -1.
  if (clip > 0) manager->Play(manager->clips[static_cast<size_t>(clip - 1)]);
}

}  // namespace Poker::Pellisar
