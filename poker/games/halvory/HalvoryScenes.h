#pragma once
// Halvory Poker, the free game: draw poker with a random pay multiplier bought by a multiplier coin per hand.
// Its root scene is registered by name and address.
//
// Object paths beside the draw table's: "Table/Halvory/Spot" (the multiplier spot; "Spot/X" the plain mark),
// "Table/Halvory/Centre" (the centre message), "Table/Halvory/Reveal" while a reveal runs and
// "Table/Halvory/Multiply<m>" for the multiplier shown on the spot.
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/UIBuild.h"
#include "poker/games/table/TableDesign.h"

namespace Games::Poker::Halvory {

class HalvoryEventListener;

inline constexpr const char* kHalvoryRoot = "Halvory_ROOT";

void BuildHalvoryRoot(Engine::Scene& scene);
// The chooser's variants: three, five and ten hands of Jacks or Better (the PAYS NOW column lists its pays).
Common::Core::UI::GameMenuDesign HalvoryChooser();

// The free game's table: its paytables, bet model, dealer, views, sounds, screens and the multiplier feature.
// The pay-multiplier variants start from it and change what they need.
::Poker::Table::TableDesign HalvoryTableDesign();

// Where the multiplier's plate (its "PAYS" caption and the spot) and the centre message stand on the table's
// canvas. Every table is launched in a frame whose header and option rows (or the trainer's panel) fill the left
// column under the top bar, so each table's builder places them out of it.
struct HalvoryFeaturePlaces {
  Engine::UI::Place plate;
  Engine::UI::Place caption;  // in the plate
  Engine::UI::Place spot;
  Engine::UI::Place centre;
  int centreSize = 19;
};

// The three-hand table's places: the narrow lane between the frame's column and the copies, from the top bar down.
HalvoryFeaturePlaces HalvoryBesideThePays();
// The five- and ten-hand tables' hand places: hand 0 where the draw table has it, the copies in a grid between the
// multiplier's plate and the PAYS NOW column.
::Poker::Table::HandPlace HalvoryManyHandPlace(int hand, int hands);
// Copy `hand` (1 .. hands - 1) of a many-hand table in a grid of `columns` between the plate's lane and the right
// column, from the top bar down to `bottom` (canvas pixels, y up, origin at the centre): the largest cards the
// cells allow.
::Poker::Table::HandPlace HalvoryCopyInGrid(int hand, int hands, int columns, float bottom);

struct HalvoryFeatureOptions {
  bool guides = true;  // the PAYS NOW column right of the copies
  std::function<HalvoryEventListener*(Engine::GameObject&)> listener;  // a variant's listener; empty: the plain one
};
// The multiplier's objects over a built table: colours, background states, the spot in the top bar, the reveal,
// the centre message, the pick panel and (as asked) the guides.
void AddHalvoryFeature(const ::Poker::Table::TableParts& parts, const HalvoryFeatureOptions& options,
                       const HalvoryFeaturePlaces& places);
// The reveal's template: a card-sized plate with the digit display, and the reveal controller of the kind given
// (the plain one when empty). A variant that reveals more values adds their frames to the digits afterwards.
class HalvoryBonusCardAnimationController;
class HalvoryDigitAnimation;
using RevealKind = std::function<HalvoryBonusCardAnimationController*(Engine::GameObject&)>;
HalvoryDigitAnimation* BuildHalvoryReveal(Engine::GameObject& root, const RevealKind& kind);
// The multiplier's look on the spot ("x<m>" in gold), a template for any multiplier.
Engine::Prefab HalvoryMultiplySprite(int m);
void RegisterScenes();

}  // namespace Games::Poker::Halvory
