/*
 * Keeps win colours by category and picks the row scale for the side columns. Awake registers the
 * controller and copies the shared colour table into its dictionary, which instance lookups then
 * read; the static lookup reads the shared table itself while no controller is registered.
 */
#include "poker/games/ruddeval/RuddevalSideCatController.h"

#include "engine/core/InstanceSlot.h"

namespace Poker::Ruddeval {

using Engine::Color;

RuddevalSideCatController* RuddevalSideCatController::Instance() {
  return Engine::InstanceSlot<RuddevalSideCatController>::Get();
}

// 9 rows give 0.85, 10 and 11 give 0.75, and 12 or more give 0.65.
float RuddevalSideCatController::ScaleFor(int rows) { return rows <= 9 ? 0.85f : rows <= 11 ? 0.75f : 0.65f; }

Color RuddevalSideCatController::WinColourOf(HandResultType result) {
  if (const RuddevalSideCatController* controller = Instance()) return controller->GetWinColour(result);
  const auto& colours = SharedSideCatWinColours();
  const auto found = colours.find(result);
  return found == colours.end() ? kDefaultColour : found->second;
}

void RuddevalSideCatController::SetSideCatColours() {
  bgColourDictionary.clear();
  for (const auto& [category, colour] : SharedSideCatWinColours()) bgColourDictionary.emplace(category, colour);
}

Color RuddevalSideCatController::GetWinColour(HandResultType result) const {
  auto it = bgColourDictionary.find(result);
  return it == bgColourDictionary.end() ? kDefaultColour : it->second;
}

// The scale is set before the base class builds the columns, so it already fits the combined row
// count.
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
