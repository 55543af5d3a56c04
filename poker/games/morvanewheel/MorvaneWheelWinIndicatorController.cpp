#include "poker/games/morvanewheel/MorvaneWheelWinIndicatorController.h"

#include "engine/ui/RectTransform.h"

namespace Games::Poker::MorvaneWheel {

namespace {
using R = ::Poker::HandResultType;
using Games::Poker::Morvane::Morvane_DoubleWinIndicator;
}  // namespace

const std::map<R, std::string>& MorvaneWheelWinIndicatorController::WinColorMap() {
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

void MorvaneWheelWinIndicatorController::PlaceOpenedLine(Morvane_DoubleWinIndicator& line) {
  // The place within the line's page: the first half of a page down the left column, the rest down the right.
  const int perPage = LinesPerPage();
  const int half = perPage / 2;
  const int lines = static_cast<int>(WinIndicators.size());
  const int onPage = lines % perPage;
  const bool right = onPage >= half;
  const float z = line.gameObject()->transform.localPosition.z;
  Engine::RectTransform::On(*line.gameObject())
      .SetAnchoredPosition({right ? RightColumnX : 0.0f, StackedBelow(lines - onPage + (right ? half : 0), lines)});
  line.gameObject()->transform.localPosition.z = z;
}

void MorvaneWheelWinIndicatorController::SetRightColumnX(float x) {
  for (const auto& line : WinIndicators) {
    if (!line) continue;
    Engine::RectTransform& rect = Engine::RectTransform::On(*line->gameObject());
    const Engine::Vector2 at = rect.anchoredPosition();
    if (at.x == 0.0f) continue;  // the left column's
    const float z = line->gameObject()->transform.localPosition.z;
    rect.SetAnchoredPosition({x, at.y});
    line->gameObject()->transform.localPosition.z = z;
  }
  RightColumnX = x;
}

}  // namespace Games::Poker::MorvaneWheel
