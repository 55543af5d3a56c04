/*
 * Looks up a pay category's colour in one fixed table of hex strings, which the win list and the
 * small hands' result backgrounds share.
 */
#include "poker/games/halvory100/Halvory100WinIndicatorController.h"

namespace Games::Poker::MorvaneHalvory {

namespace {
using R = ::Poker::HandResultType;
}  // namespace

const std::map<R, std::string>& Halvory100WinIndicatorController::WinColorMap() {
  // Built on the first call and kept, so callers can hold the reference. Colours are not unique:
  // JacksOrBetter and KingsOrBetter share one, so a colour does not identify its category.
  static const std::map<R, std::string> colours = {
      {R::JacksOrBetter, "#fc9999"},        {R::KingsOrBetter, "#fc9999"},      {R::TwoPair, "#cf0099"},
      {R::ThreeOfAKind, "#42ef42"},         {R::FourOfAKind, "#9a00bd"},        {R::FourOfAKind_234, "#00ad00"},
      {R::FourOfAKind_234Kicker, "#9c00bd"}, {R::FourOfAKind_5ThruK, "#9c00bd"}, {R::FourOfAKind_Aces, "#0000ff"},
      {R::FourOfAKind_AceKicker, "#9a00bd"}, {R::Straight, "#00ffff"},        {R::StraightFlush, "#ff8a3d"},
      {R::FourW, "#cf0099"},                {R::FourTwoPlusAce, "#cf0099"},     {R::FiveK, "#00aa00"},
      {R::FiveOfAKind_Aces, "#00aa00"},     {R::FiveOfAKind_3Thru5, "#00ffff"}, {R::FiveOfAKind_6ThruK, "#c6c6c6"},
      {R::Flush, "#ff3186"},                {R::FullHouse, "#c6c6c6"},          {R::RoyalFlush_Wild, "#fada63"},
      {R::RoyalFlush_NoWild, "#3bc6f9"},    {R::RoyalFlush, "#ffc600"},
  };
  return colours;
}

// A category new to the paytables needs its own entry in the map, or it falls back to white.
Engine::Color Halvory100WinIndicatorController::GetWinColor(R result) {
  return ColourFrom(WinColorMap(), result, "(Halvory100_WinIndicator) No Color for: ");
}

}  // namespace Games::Poker::MorvaneHalvory
