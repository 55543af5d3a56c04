/*
 * Plays the sounds of a pay-line game through static calls that look up the scene's manager afresh
 * each time and fall silent when it is not a LineAudioManager. One-shot effects go out on Source,
 * while reel loops share LoopSource, so a new loop replaces the running one. Win sounds go from
 * pay category to table row to clip index, and a gap at any step means no sound.
 */
#include "poker/core/lines/LineAudioManager.h"

#include <array>

#include "foundation/PublicMessenger.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/paytables/Paytable.h"

namespace Poker {

namespace {

using H = HandResultType;

struct Row {
  H category;
  int deuces;  // -1: none
  int other;
};

// Searched from the top, so a category should appear once. Elements may repeat within a column:
// ThreeOfAKind and FiveOfAKind_Aces both play element 11 outside Deuces.
constexpr std::array<Row, 20> kCategoryRows = {{
    {H::RoyalFlush, -1, 0},
    {H::RoyalFlush_NoWild, 0, -1},
    {H::FourW, 1, 2},
    {H::RoyalFlush_Wild, 2, -1},
    {H::FiveK, 3, -1},
    {H::StraightFlush, 4, 1},
    {H::FourOfAKind_AceKicker, -1, 2},
    {H::FourOfAKind_234Kicker, -1, 3},
    {H::FourOfAKind_Aces, -1, 4},
    {H::FourOfAKind_234, -1, 5},
    {H::FourTwoPlusAce, -1, 6},
    {H::FourOfAKind_5ThruK, -1, 6},
    {H::FourOfAKind, 5, 7},
    {H::FullHouse, 6, 8},
    {H::Flush, 7, 9},
    {H::Straight, 8, 10},
    {H::ThreeOfAKind, 9, 11},
    {H::FiveOfAKind_Aces, -1, 11},
    {H::TwoPair, -1, 12},
    {H::JacksOrBetter, -1, 13},
}};

LineAudioManager* Manager() {
  return dynamic_cast<LineAudioManager*>(Common::Core::Audio::AudioManagerBehaviour::Instance());
}

// Numbers count from 1, so 3 plays clips[2]. The range test comes before the subtraction; zero, a
// negative number or one past the list plays nothing.
void Once(LineAudioManager& manager, const std::vector<Engine::AudioClip>& clips, int number) {
  if (number >= 1 && number <= static_cast<int>(clips.size()) && clips[static_cast<size_t>(number - 1)] &&
      manager.Source)
    manager.Source->PlayOneShot(clips[static_cast<size_t>(number - 1)]);
}

}  // namespace

LineAudioManager* LineAudioManager::Instance() { return Manager(); }

std::optional<int> LineAudioManager::CategoryElement(GameType gameType, HandResultType category) {
  for (const Row& row : kCategoryRows) {
    if (row.category != category) continue;
    // FourOfAKind gives 5 for Deuces and 7 for any other type, GameType::None included.
    const int element = gameType == GameType::Deuces ? row.deuces : row.other;
    if (element < 0) return std::nullopt;
    return element;
  }
  return std::nullopt;
}

float LineAudioManager::VolumeOf(int level) {
  return level >= 0 && level <= 3 ? AudioManagerBehaviour::VolumeOf(level) : 0.5f;
}

// Calls this class's VolumeOf, which hides the base's, so level 7 sets 0.5. The broadcast goes out
// even when neither source is set.
void LineAudioManager::SetActualVolume(int level) {
  const float volume = VolumeOf(level);
  if (Source) Source->SetVolume(volume);
  if (LoopSource) LoopSource->SetVolume(volume);
  BroadcastVolume(volume);
}

void LineAudioManager::PlaySelectLineSound(int lines) {
  if (LineAudioManager* manager = Manager()) Once(*manager, manager->SelectLineSound, lines);
}

void LineAudioManager::PlayBetPerLineSound(int bet) {
  if (LineAudioManager* manager = Manager()) Once(*manager, manager->BetPerLineSound, bet);
}

void LineAudioManager::PlayReelStopSound() {
  if (LineAudioManager* manager = Manager()) manager->OneShot(manager->ReelStopSound);
}

void LineAudioManager::PlayLoop(const Engine::AudioClip& clip) {
  // An empty clip returns before LoopSource is touched, so a loop already running carries on.
  if (!clip || !LoopSource) return;
  if (Source) LoopSource->SetVolume(Source->volume);
  LoopSource->clip = clip;
  LoopSource->Play();
}

void LineAudioManager::PlayDealSpinReelSound() {
  if (LineAudioManager* manager = Manager()) manager->PlayLoop(manager->DealSpinReelSound);
}

void LineAudioManager::PlayDrawSpinReelSound() {
  if (LineAudioManager* manager = Manager()) manager->PlayLoop(manager->DrawSpinReelSound);
}

void LineAudioManager::StopLoopingSound() {
  if (LineAudioManager* manager = Manager(); manager && manager->LoopSource) manager->LoopSource->Stop();
}

void LineAudioManager::PlayWinSoundFromResult(HandResultType category) {
  LineAudioManager* manager = Manager();
  if (!manager) return;
  const Paytable* paytable = GameStateManagerBehaviour::GetActivePaytable();
  // Without an active paytable the type is None, which reads the non-Deuces column.
  const GameType type = paytable ? paytable->GetGameType(Paytable::PaytableType::Standard) : GameType::None;
  if (const std::optional<int> element = CategoryElement(type, category)) {
    // The scene may fill fewer clips than the table names; the missing ones stay silent. The
    // element is never negative here, so the cast to size_t holds.
    if (*element < static_cast<int>(manager->CategorySound.size()))
      manager->OneShot(manager->CategorySound[static_cast<size_t>(*element)]);
  }
}

}  // namespace Poker
