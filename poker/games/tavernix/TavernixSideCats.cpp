#include "poker/games/tavernix/TavernixSideCats.h"

#include <string>

#include "engine/core/InstanceSlot.h"
#include "poker/core/bets/BettingSystem.h"

namespace Poker::Tavernix {

namespace {

using R = HandResultType;
using Engine::Color;

const std::unordered_map<HandResultType, Color>& WinColours() {
  static const std::unordered_map<HandResultType, Color> colours = {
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
  return colours;
}

}  // namespace

void TavernixSideCat::Initialise(HandResultType category) {
  SideCat::Initialise(category);
  SetBackgroundColour(category);
}

void TavernixSideCat::SetBackgroundColour(HandResultType category) {
  Engine::Image* background = sideCatBackground.Get();
  if (background == nullptr) return;
  const TavernixSideCatController* controller = TavernixSideCatController::Instance();
  const std::optional<Color> colour = controller != nullptr ? controller->GetWinColour(category) : std::nullopt;
  background->color = colour.value_or(TavernixSideCatController::kDefaultColour);
}

TavernixSideCatController* TavernixSideCatController::Instance() {
  return Engine::InstanceSlot<TavernixSideCatController>::Get();
}

void TavernixSideCatController::Awake() {
  Engine::InstanceSlot<TavernixSideCatController>::Set(this);
  bgColourDictionary = WinColours();
}

void TavernixSideCatController::OnDestroy() { Engine::InstanceSlot<TavernixSideCatController>::Release(this); }

float TavernixSideCatController::ScaleFor(int categories) {
  if (categories <= 9) return 0.9f;
  if (categories <= 11) return 0.8f;
  return 0.7f;
}

std::optional<Color> TavernixSideCatController::GetWinColour(HandResultType result) const {
  const auto found = bgColourDictionary.find(result);
  if (found == bgColourDictionary.end()) return std::nullopt;
  return found->second;
}

void TavernixSideCatController::SetSideCatColours() {
  for (const Engine::Ref<SideCat>& ref : sideCats) {
    if (auto* row = dynamic_cast<TavernixSideCat*>(ref.Get())) row->SetBackgroundColour(row->Eval);
  }
}

void TavernixSideCatController::UpdateSidecatsWithMultipliers(int multiplier) {
  // The rows show the bet's pays; a ladder's multiplier is shown on the hand, not here.
  (void)multiplier;
  if (BettingSystem* bets = BettingSystem::GetInstance()) (void)bets->GetCurrentBet(0);
}

void TavernixSideCatController::BuildSideCats(const GameTypeConfiguration& config) {
  scale = ScaleFor(static_cast<int>(config.leftSideCatConfig.size() + config.rightSideCatConfig.size()));
  SideCatController::BuildSideCats(config);
  // Each row by its place, left column first, so every row has a path of its own.
  for (size_t i = 0; i < sideCats.size(); ++i) {
    if (SideCat* row = sideCats[i].Get()) row->gameObject()->SetName("Row" + std::to_string(i));
  }
}

}  // namespace Poker::Tavernix
