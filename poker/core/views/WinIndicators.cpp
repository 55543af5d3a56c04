/*
 * Shows which pay category won, as a picture on a badge or as a tint. The badge registers itself
 * under its type on Awake and starts hidden; ShowWinIndicator then asks PictureFor for a sprite
 * and puts it on the image. The colour half needs no instance: GetColor fills a shared static
 * table on first use and reads it through EntryFor.
 */
#include "poker/core/views/WinIndicators.h"

#include "engine/core/InstanceSlot.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/cards/GameType.h"
#include "poker/core/paytables/Paytable.h"

namespace Poker {

// ================================================================ SingleHandWinIndicator

SingleHandWinIndicator* SingleHandWinIndicator::Instance() {
  return Engine::InstanceSlot<SingleHandWinIndicator>::Get();
}

void SingleHandWinIndicator::Awake() {
  Engine::InstanceSlot<SingleHandWinIndicator>::Set(this);
  HideWinIndicator();
}

void SingleHandWinIndicator::OnDestroy() { Engine::InstanceSlot<SingleHandWinIndicator>::Release(this); }

void SingleHandWinIndicator::HideWinIndicator() {
  // An unset badge reference is tolerated here and in ShowWinIndicator.
  if (Engine::Image* badge = image.Get()) badge->SetEnabled(false);
}

const Engine::Sprite* SingleHandWinIndicator::PictureFor(HandResultType result) const {
  using H = HandResultType;
  const Paytable* paytable = GameStateManagerBehaviour::GetActivePaytable();
  // Without an active paytable this is false, so both the natural and the wild royal fall back to
  // the deuces pictures.
  const bool joker =
      paytable != nullptr && paytable->GetGameType(Paytable::PaytableType::Standard) == GameType::JokerPoker;
  switch (result) {
    case H::RoyalFlush: return &royalFlush;
    case H::RoyalFlush_NoWild: return joker ? &rfNoJoker : &rfNoDeuces;
    case H::FourTwoPlusAce: return &fourTwoPlusAce;
    case H::RoyalFlush_Wild: return joker ? &rfJoker : &rfDeuces;
    case H::FiveOfAKind_Aces: return &fiveAces;
    case H::FiveOfAKind_3Thru5: return &fiveTwoThreeFoursFives;
    case H::FiveOfAKind_6ThruK: return &fiveSizeThurK;
    case H::FiveK: return &fiveKind;
    case H::StraightFlush: return &straightFlush;
    case H::FourOfAKind_AceKicker: return &fourKind_AcesKicker;
    case H::FourOfAKind_234Kicker: return &fourKind_2thru4Kicker;
    case H::FourOfAKind_Aces: return &fourKind_Aces;
    case H::FourOfAKind_234: return &fourKind_2thru4;
    case H::FourOfAKind_5ThruK: return &fourKind_5thruK;
    case H::FourOfAKind: return &fourKind;
    case H::FullHouse: return &fullHouse;
    case H::Flush: return &flush;
    case H::Straight: return &straight;
    case H::ThreeOfAKind: return &threeKind;
    case H::TwoPair: return &twoPair;
    case H::JacksOrBetter: return &jorb;
    case H::KingsOrBetter: return &korb;
    default: return nullptr;
  }
}

void SingleHandWinIndicator::ShowWinIndicator(HandResultType result) {
  const Engine::Sprite* picture = PictureFor(result);
  if (picture == nullptr) {
    // Nothing is an ordinary outcome and returns silently; any other category without a picture
    // field is logged.
    if (result != HandResultType::Nothing) Engine::Log::Error("Eval not found: ", ToString(result));
    return;
  }
  Engine::Image* badge = image.Get();
  // A field that exists but holds no sprite ends here without a log, and the badge keeps its
  // former picture and visibility.
  if (badge == nullptr || !*picture) return;
  badge->sprite = *picture;
  badge->SetEnabled(true);
  // Comes after the sprite is assigned, because the native size is taken from the picture
  // currently on the image.
  badge->SetNativeSize();
}

// ================================================================ IndicatorColor

std::array<Engine::Color, 16> IndicatorColor::colors{};
bool IndicatorColor::built = false;

namespace {
// Table and flag are reset together: with the flag left true, GetColor would skip the build and
// return default entries.
const bool registered = Engine::Statics::Register([] {
  IndicatorColor::colors = {};
  IndicatorColor::built = false;
});
}  // namespace

void IndicatorColor::BuildColors() {
  using C = Engine::Color;
  colors = {C::FromBytes(252, 0, 0, 255),     C::FromBytes(48, 200, 172, 255),  C::FromBytes(252, 136, 60, 255),
            C::FromBytes(152, 0, 188, 255),   C::FromBytes(196, 196, 196, 255), C::FromBytes(252, 48, 132, 255),
            C::FromBytes(0, 252, 252, 255),   C::FromBytes(0, 248, 0, 255),     C::FromBytes(204, 0, 152, 255),
            C::FromBytes(252, 152, 152, 255), C::FromBytes(0, 0, 252, 255),     C::FromBytes(0, 168, 0, 255),
            C::FromBytes(252, 0, 252, 255),   C::FromBytes(252, 204, 28, 255),  C::FromBytes(40, 172, 252, 255),
            C::FromBytes(168, 112, 252, 255)};
  built = true;
}

// Works on the enum's integer values, so renumbering HandResultType would shift the colours. For
// example 12 falls in the range 11 to 14 and takes entry 9, (252, 152, 152), while 38 matches
// nothing and gives -1.
int IndicatorColor::EntryFor(HandResultType result) {
  const int v = static_cast<int>(result);
  switch (v) {
    case 0: case 4: return 2;
    case 1: case 16: return 1;
    case 2: return 7;
    case 3: case 15: return 3;
    case 5: case 17: return 5;
    case 6: return 6;
    case 7: case 8: case 9: case 18: case 37: return 4;
    case 10: return 8;
    case 27: return 10;
    case 28: return 11;
    case 29: return 12;
    case 30: return 13;
    case 31: return 14;
    default: break;
  }
  if ((v >= 11 && v <= 14) || (v >= 19 && v <= 26)) return 9;
  if (v >= 32 && v <= 36) return 15;
  return -1;
}

Engine::Color IndicatorColor::GetColor(HandResultType result) {
  // Lets the colours be asked for before any IndicatorColor component has been enabled.
  if (!built) BuildColors();
  const int entry = EntryFor(result);
  // The sign is tested before the cast, since -1 as size_t would index far outside the table.
  return entry < 0 ? kWhite : colors[static_cast<size_t>(entry)];
}

}  // namespace Poker
