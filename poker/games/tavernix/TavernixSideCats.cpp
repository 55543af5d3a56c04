/*
 * Colours and sizes the rows of pay categories in two side columns. The controller takes its win
 * colours in Awake and is reached through an instance slot, so a row can look up its own
 * background. BuildSideCats picks a scale from the number of categories, lets the base class make
 * the rows, then names them and fits them to the column's room. Without a controller, or for a
 * category missing from the colours, a row falls back to the default plate.
 */
#include "poker/games/tavernix/TavernixSideCats.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/InstanceSlot.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "poker/core/bets/BettingSystem.h"

namespace Poker::Tavernix {

using Engine::Color;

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
  bgColourDictionary = SharedSideCatWinColours();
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
  // Repaints from the category each row already holds, for use after bgColourDictionary changes.
  // Rows of another class are passed over.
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
  // Both columns count towards the one scale, and FitRows divides by it, so it must be set before
  // the rows are fitted.
  scale = ScaleFor(static_cast<int>(config.leftSideCatConfig.size() + config.rightSideCatConfig.size()));
  SideCatController::BuildSideCats(config);
  // Each row by its place, left column first, so every row has a path of its own.
  for (size_t i = 0; i < sideCats.size(); ++i) {
    if (SideCat* row = sideCats[i].Get()) row->gameObject()->SetName("Row" + std::to_string(i));
  }
  // The longer column decides the row height, so rows in both columns match: 7 on the left and 6
  // on the right are both fitted as 7.
  FitRows(std::max(config.leftSideCatConfig.size(), config.rightSideCatConfig.size()));
}

void TavernixSideCatController::FitRows(size_t rows) {
  // Both values are divisors below.
  if (rows == 0 || scale <= 0) return;
  // The rows fill the column's room in the column's own units; their words keep the least type on the screen.
  const float width = columnRoom.x / scale;
  // One gap is added to the room because n rows have n - 1 gaps between them. With 260 of room, a
  // gap of 4 and 7 rows, a row gets 264 / 7 - 4, about 33.7 on the screen; at scale 0.7 that is
  // about 48.2 in the column's units. Five rows would get 48.8 and are held to 44.
  const float height = std::min(44.0f, (columnRoom.y + rowGap) / static_cast<float>(rows) - rowGap) / scale;
  // Rounded up so that scaling back never falls below leastType: 15 at scale 0.7 becomes 22, which
  // shows as 15.4.
  const int type = static_cast<int>(std::ceil(static_cast<float>(leastType) / scale));
  for (const auto* column : {&leftColumn, &rightColumn}) {
    Engine::GameObject* c = column->Get();
    auto* grid = c != nullptr ? c->GetComponent<Engine::GridLayoutGroup>() : nullptr;
    if (grid == nullptr) continue;
    grid->cellSize = {width, height};
    grid->spacing = {0, rowGap / scale};
    Engine::RectTransform::On(*c).sizeDelta = {width, columnRoom.y / scale};
  }
  for (const Engine::Ref<SideCat>& ref : sideCats) {
    SideCat* row = ref.Get();
    if (row == nullptr) continue;
    Engine::RectTransform::On(*row->gameObject()).sizeDelta = {width, height};
    // A long name takes a second line, packed a little closer, rather than shrink.
    if (Engine::Text* name = row->evalLabel.Get()) {
      name->fontSize = type;
      name->resizeTextForBestFit = false;
      name->lineSpacing = 0.88f;
    }
    if (Engine::Text* pay = row->winLabel.Get()) {
      // A pay already set larger than the least type keeps its size, while the name above is set
      // to exactly that type.
      pay->fontSize = std::max(pay->fontSize, type);
      pay->resizeTextForBestFit = false;
      if (auto* rect = pay->gameObject()->GetComponent<Engine::RectTransform>()) rect->sizeDelta = {56 / scale, height};
    }
  }
}

}  // namespace Poker::Tavernix
