/*
 * Maps hand results to numbered win clips and plays them, along with a lose clip and a fast-deal
 * clip, through the shared sound manager. The static play operations find that manager through one
 * checked cast and do nothing when the scene's manager is of another type. The win path picks a
 * column by the active game type, turns the category into a clip number and plays the clip at that
 * number less one.
 */
#include "poker/games/vornic/VornicAudioManagerBehaviour.h"

#include <array>
#include <string>

#include "poker/core/cards/GameType.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/GameStateManagerBehaviour.h"

namespace Poker::Vornic {

namespace {

using R = HandResultType;

// Clip n (1 .. 14) by row n - 1: the standard category, then the deuces one (Nothing: no row in that column).
constexpr std::array<std::array<R, 2>, 14> kClipRows = {{
    {R::RoyalFlush, R::RoyalFlush_NoWild},
    {R::StraightFlush, R::FourW},
    {R::FourOfAKind_AceKicker, R::RoyalFlush_Wild},
    {R::FourOfAKind_234Kicker, R::FiveK},
    {R::FourOfAKind_Aces, R::StraightFlush},
    {R::FourOfAKind_234, R::FourOfAKind},
    {R::FourOfAKind_5ThruK, R::FullHouse},
    {R::FourOfAKind, R::Flush},
    {R::FullHouse, R::Straight},
    {R::Flush, R::ThreeOfAKind},
    {R::Straight, R::Nothing},
    {R::ThreeOfAKind, R::Nothing},
    {R::TwoPair, R::Nothing},
    {R::JacksOrBetter, R::Nothing},
}};

// An unset clip tests false and is skipped here, so callers pass their clip unchecked.
void PlayOnce(const Engine::AudioClip& clip) {
  if (VornicAudioManagerBehaviour* audio = VornicAudioManagerBehaviour::VornicInstance()) {
    if (clip) audio->PlayClip(clip);
  }
}

}  // namespace

void VornicAudioManagerBehaviour::UseVornicClips() {
  const std::array<Engine::AudioClip*, 14> clips = {&clip1, &clip2,  &clip3,  &clip4,  &clip5,  &clip6,  &clip7,
                                                    &clip8, &clip9, &clip10, &clip11, &clip12, &clip13, &clip14};
  // Entry i takes the name numbered i + 1, so the pointers above must stay in the order clip1 to
  // clip14 for names and table rows to agree.
  for (size_t i = 0; i < clips.size(); ++i) *clips[i] = Engine::AudioClip::Named("vornic_win_" + std::to_string(i + 1));
  looseClip = Engine::AudioClip::Named("vornic_lose");
  fastDealClip = Engine::AudioClip::Named("vornic_fast_deal");
}

VornicAudioManagerBehaviour* VornicAudioManagerBehaviour::VornicInstance() {
  // The cast gives null both for a missing manager and for one of another class, so callers need a
  // single test.
  return dynamic_cast<VornicAudioManagerBehaviour*>(AudioManagerBehaviour::Instance());
}

int VornicAudioManagerBehaviour::ClipNumberFor(HandResultType result, bool deuces) {
  // Nothing also fills the empty deuces cells, so without this return a losing deuces hand would
  // match the Straight row and get clip 11.
  if (result == R::Nothing) return 0;
  for (size_t i = 0; i < kClipRows.size(); ++i) {
    // A category's number depends on the column: FullHouse is clip 9 in the standard one and clip
    // 7 in the deuces one.
    if (kClipRows[i][deuces ? 1 : 0] == result) return static_cast<int>(i) + 1;
  }
  return 0;
}

void VornicAudioManagerBehaviour::PlayWinSoundFromResult(HandResultType result) {
  VornicAudioManagerBehaviour* audio = VornicInstance();
  if (audio == nullptr) return;
  const Paytable* paytable = GameStateManagerBehaviour::GetActivePaytable();
  // Only the deuces game reads the deuces column; deuces wild bonus plays the standard one.
  const bool deuces = paytable != nullptr && paytable->GetGameType(Paytable::PaytableType::Standard) == GameType::Deuces;
  const std::array<const Engine::AudioClip*, 14> clips = {
      &audio->clip1, &audio->clip2,  &audio->clip3,  &audio->clip4,  &audio->clip5,  &audio->clip6,  &audio->clip7,
      &audio->clip8, &audio->clip9, &audio->clip10, &audio->clip11, &audio->clip12, &audio->clip13, &audio->clip14};
  const int number = ClipNumberFor(result, deuces);
  // Testing for 0 first keeps the subtraction from giving -1, which would become a huge index.
  if (number > 0) PlayOnce(*clips[static_cast<size_t>(number - 1)]);
}

void VornicAudioManagerBehaviour::PlayLooseSound() {
  if (VornicAudioManagerBehaviour* audio = VornicInstance()) PlayOnce(audio->looseClip);
}

void VornicAudioManagerBehaviour::PlayFastDealSound() {
  if (VornicAudioManagerBehaviour* audio = VornicInstance()) PlayOnce(audio->fastDealClip);
}

}  // namespace Poker::Vornic
