/*
 * Turns a winning category into a clip and plays it on the scene's sound manager.
 * PlayWinSoundFromResult takes the game type from the active paytable's standard rows, ClipFor
 * finds the category's position in that type's list, and the position picks the entry of clips.
 * The static players go through Instance, so they do nothing in a scene whose sound manager is of
 * another class.
 */
#include "poker/games/pimsell/PimsellAudioManagerBehaviour.h"

#include <algorithm>
#include <vector>

#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/GameStateManagerBehaviour.h"

namespace Poker::Pimsell {

namespace {
using R = HandResultType;

// Each game type's categories, clip1 first.
const std::vector<R>* TableOf(GameType type) {
  // The order is the clip numbering: inserting or moving a category shifts the clip of every one
  // after it.
  static const std::vector<R> kDoubleBonus = {
      R::RoyalFlush, R::StraightFlush, R::FourOfAKind_Aces, R::FourOfAKind_234, R::FourOfAKind_5ThruK, R::FullHouse,
      R::Flush,      R::Straight,      R::ThreeOfAKind,     R::TwoPair,         R::JacksOrBetter,      R::Pair5ThruT};
  static const std::vector<R> kDoubleDouble = {
      R::RoyalFlush,       R::StraightFlush,   R::FourOfAKind_AceKicker, R::FourOfAKind_234Kicker, R::FourOfAKind_Aces,
      R::FourOfAKind_234,  R::FourOfAKind_5ThruK, R::FullHouse,          R::Flush,                 R::Straight,
      R::ThreeOfAKind,     R::TwoPair,         R::JacksOrBetter,         R::Pair5ThruT};
  static const std::vector<R> kDeuces = {R::RoyalFlush_NoWild, R::FourW,  R::RoyalFlush_Wild, R::FiveK,
                                         R::StraightFlush,     R::FourOfAKind, R::FullHouse,  R::Flush,
                                         R::Straight,          R::ThreeOfAKind, R::TwoPair,   R::QB};
  switch (type) {
    case GameType::DoubleBonus: return &kDoubleBonus;
    case GameType::DoubleDoubleBonus:
    case GameType::TripleDoubleBonus: return &kDoubleDouble;
    case GameType::Deuces: return &kDeuces;
    // Other game types have no list, so their wins stay silent.
    default: return nullptr;
  }
}
}  // namespace

PimsellAudioManagerBehaviour* PimsellAudioManagerBehaviour::Instance() {
  return dynamic_cast<PimsellAudioManagerBehaviour*>(AudioManagerBehaviour::Instance());
}

// The number is the list position plus one: a full house is entry 5 of the Double Bonus list, so
// clip 6, but entry 7 of the Double Double list, so clip 8.
std::optional<int> PimsellAudioManagerBehaviour::ClipFor(GameType type, HandResultType result) {
  const std::vector<R>* table = TableOf(type);
  if (table == nullptr) return std::nullopt;
  const auto found = std::find(table->begin(), table->end(), result);
  if (found == table->end()) return std::nullopt;
  return static_cast<int>(found - table->begin()) + 1;
}

void PimsellAudioManagerBehaviour::PlayWinSoundFromResult(HandResultType result) {
  PimsellAudioManagerBehaviour* audio = Instance();
  const Paytable* paytable = GameStateManagerBehaviour::GetActivePaytable();
  if (audio == nullptr || paytable == nullptr) return;
  const std::optional<int> clip = ClipFor(paytable->GetGameType(Paytable::PaytableType::Standard), result);
  // Clip numbers start at 1 and the array at 0. The longest list has 14 categories, as many as
  // kClips, so the index stays in range; a longer list would need a larger array.
  if (clip) audio->OneShot(audio->clips[static_cast<size_t>(*clip - 1)]);
}

void PimsellAudioManagerBehaviour::PlayLooseSound() {
  if (PimsellAudioManagerBehaviour* audio = Instance()) audio->OneShot(audio->looseClip);
}

void PimsellAudioManagerBehaviour::PlayFastDealSound() {
  if (PimsellAudioManagerBehaviour* audio = Instance()) audio->OneShot(audio->fastDealClip);
}

}  // namespace Poker::Pimsell
