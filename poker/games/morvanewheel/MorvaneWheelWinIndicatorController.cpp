/*
 * Supplies the win list's colours and moves its right column. The header's overrides read the same
 * two sources, the colour table and RightColumnX, so open lines and later ones agree.
 */
#include "poker/games/morvanewheel/MorvaneWheelWinIndicatorController.h"

#include "engine/ui/RectTransform.h"

namespace Games::Poker::MorvaneWheel {

namespace {
using R = ::Poker::HandResultType;
}  // namespace

const std::map<R, std::string>& MorvaneWheelWinIndicatorController::WinColorMap() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const std::map<R, std::string> colours = {
      {R::JacksOrBetter, "#a878ff"},         {R::KingsOrBetter, "#a878ff"},
      {R::TwoPair, "#40aaff"},               {R::ThreeOfAKind, "#ffcc28"},
      {R::FourOfAKind, "#ff9999"},           {R::FourOfAKind_234, "#C4C4C4"},
      {R::FourOfAKind_234Kicker, "#30ccaa"}, {R::FourOfAKind_5ThruK, "#ff9999"},
      {R::FourOfAKind_Aces, "#FC9898"},      {R::FourOfAKind_AceKicker, "#9900bb"},
      {R::FourW, "#9900bb"},                 {R::FourTwoPlusAce, "#00f000"},
      {R::FiveK, "#00aa00"},                 {R::FiveOfAKind_Aces, "#C4C4C4"},
      {R::FiveOfAKind_3Thru5, "#00ffff"},    {R::FiveOfAKind_6ThruK, "#C4C4C4"},
      {R::Flush, "#00a800"},                 {R::FullHouse, "#0000ff"},
      {R::RoyalFlush_Wild, "#FC883C"},       {R::RoyalFlush_NoWild, "#30ccaa"},
      {R::RoyalFlush, "#ff0000"},            {R::Straight, "#ff00ff"},
      {R::StraightFlush, "#cc0099"},         {R::FiveK_1Deuce, "#1C8CC4"},
      {R::FourOfAKind_Natural, "#FCFA3C"},   {R::FiveOfAKind_Aces_1Deuce, "#1C8CC4"},
      {R::FiveOfAKind_3Thru5_1Deuce, "#1C8CC4"}, {R::FiveOfAKind_6ThruK_1Deuce, "#1C8CC4"},
  };
  return colours;
}

Engine::Color MorvaneWheelWinIndicatorController::GetWinColor(R result) {
  return ColourFrom(WinColorMap(), result, "(Halvory100_WinIndicator) No Color for: ");
}

void MorvaneWheelWinIndicatorController::SetRightColumnX(float x) {
  for (const auto& line : WinIndicators) {
    if (!line) continue;
    Engine::RectTransform& rect = Engine::RectTransform::On(*line->gameObject());
    const Engine::Vector2 at = rect.anchoredPosition();
    // The column is told by x alone: exactly 0 means left. A right column moved to 0 would
    // therefore be taken for the left one by the next call and stay there.
    if (at.x == 0.0f) continue;  // the left column's
    // The depth is saved and put back, so the move changes only x whatever the anchored position
    // does to z.
    const float z = line->gameObject()->transform.localPosition.z;
    rect.SetAnchoredPosition({x, at.y});
    line->gameObject()->transform.localPosition.z = z;
  }
  // Stored even when no line is open, since ColumnX places later lines from it.
  RightColumnX = x;
}

}  // namespace Games::Poker::MorvaneWheel
