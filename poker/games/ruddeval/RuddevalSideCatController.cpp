#include "poker/games/ruddeval/RuddevalSideCatController.h"

#include <utility>

#include "engine/core/InstanceSlot.h"

namespace Poker::Ruddeval {

namespace {
using R = HandResultType;
using Engine::Color;

// In the order the table is filled.
const std::pair<R, Color> kColours[] = {
    {R::RoyalFlush, Color::FromBytes(255, 0, 0)},
    {R::RoyalFlush_Wild, Color::FromBytes(252, 136, 60)},
    {R::RoyalFlush_NoWild, Color::FromBytes(48, 204, 170)},
    {R::FiveK, Color::FromBytes(196, 196, 196)},
    {R::FiveOfAKind_6ThruK, Color::FromBytes(196, 196, 196)},
    {R::FiveOfAKind_Aces, Color::FromBytes(252, 152, 152)},
    {R::FiveOfAKind_3Thru5, Color::FromBytes(0, 255, 255)},
    {R::FourOfAKind_234Kicker, Color::FromBytes(48, 204, 170)},
    {R::FourW, Color::FromBytes(153, 0, 187)},
    {R::FourTwoPlusAce, Color::FromBytes(0, 240, 0)},
    {R::FourOfAKind_AceKicker, Color::FromBytes(153, 0, 187)},
    {R::FourOfAKind_Aces, Color::FromBytes(252, 152, 152)},
    {R::FourOfAKind_234, Color::FromBytes(196, 196, 196)},
    {R::FourOfAKind_JQK, Color::FromBytes(0, 255, 255)},
    {R::FourOfAKind, Color::FromBytes(255, 153, 153)},
    {R::FourOfAKind_5ThruK, Color::FromBytes(255, 153, 153)},
    {R::FourOfAKind_2ThruT, Color::FromBytes(255, 153, 153)},
    {R::StraightFlush, Color::FromBytes(204, 0, 153)},
    {R::FullHouse, Color::FromBytes(0, 0, 255)},
    {R::Flush, Color::FromBytes(0, 168, 0)},
    {R::Straight, Color::FromBytes(255, 0, 255)},
    {R::ThreeOfAKind, Color::FromBytes(255, 204, 40)},
    {R::TwoPair, Color::FromBytes(64, 170, 255)},
    {R::JacksOrBetter, Color::FromBytes(168, 120, 255)},
    {R::KingsOrBetter, Color::FromBytes(168, 120, 255)},
    {R::FourOfAKind_Natural, Color::FromBytes(252, 250, 60)},
    {R::FiveK_1Deuce, Color::FromBytes(28, 140, 196)},
};
}  // namespace

RuddevalSideCatController* RuddevalSideCatController::Instance() {
  return Engine::InstanceSlot<RuddevalSideCatController>::Get();
}

float RuddevalSideCatController::ScaleFor(int rows) { return rows <= 9 ? 0.85f : rows <= 11 ? 0.75f : 0.65f; }

Color RuddevalSideCatController::WinColourOf(HandResultType result) {
  if (const RuddevalSideCatController* controller = Instance()) return controller->GetWinColour(result);
  for (const auto& [category, colour] : kColours) {
    if (category == result) return colour;
  }
  return kDefaultColour;
}

void RuddevalSideCatController::SetSideCatColours() {
  bgColourDictionary.clear();
  for (const auto& [category, colour] : kColours) bgColourDictionary.emplace(category, colour);
}

Color RuddevalSideCatController::GetWinColour(HandResultType result) const {
  auto it = bgColourDictionary.find(result);
  return it == bgColourDictionary.end() ? kDefaultColour : it->second;
}

void RuddevalSideCatController::BuildSideCats(const GameTypeConfiguration& config) {
  scale = ScaleFor(static_cast<int>(config.leftSideCatConfig.size() + config.rightSideCatConfig.size()));
  SideCatController::BuildSideCats(config);
}

void RuddevalSideCatController::Awake() {
  Engine::InstanceSlot<RuddevalSideCatController>::Set(this);
  SetSideCatColours();
}

void RuddevalSideCatController::OnDestroy() { Engine::InstanceSlot<RuddevalSideCatController>::Release(this); }

}  // namespace Poker::Ruddeval
