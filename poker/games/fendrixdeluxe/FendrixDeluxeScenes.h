#pragma once
// Fendrix Deluxe Poker: three hands of Jacks or Better, each with its own bet of up to 5, and one bonus bet of 1
// for the game once every hand is at 5. With the bonus bet on, a dealt three of a kind, full house or four of a
// kind wins a spin of the bonus wheel after the round; its segment awards a bonus round of 3 to 100 hands from
// one set of held cards, paid by how many hands make the segment's pay categories.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "poker/games/fendrixdeluxe/FendrixDeluxeBonusEval.h"
#include "poker/games/table/TableDesign.h"
#include "shell/menu/GameMenuBuilder.h"

namespace Poker::FendrixDeluxe {

inline constexpr const char* kFendrixDeluxeRoot = "FendrixDeluxe_ROOT";

// One pay category of a segment's bonus round, as the pay table shows it.
struct BonusPayCatRow {
  BonusEval kind;
  int lower, higher;  // the tally range (higher at or below lower: lower or more)
  int win;            // credits
  std::string name;   // what the row reads ("0 FULL HOUSES")
};
// A segment's bonus round: its hands, the wheel's label and the award's caption, and its categories in display
// order (kinds together, the zero-tally category first, the one that wins a tie later).
struct BonusGroupDesign {
  int hands;
  std::string wheelLabel;
  std::string award;
  std::vector<BonusPayCatRow> rows;
};
const std::array<BonusGroupDesign, 11>& BonusGroups();

// The chooser's variants: three hands of Jacks or Better or of Deuces Wild (where the Twos decide a dealt four or
// three of a kind, and the bonus hands play them plain).
Common::Core::UI::GameMenuDesign FendrixDeluxeChooser();
Table::TableDesign FendrixDeluxeTableDesign();
void BuildFendrixDeluxeRoot(Engine::Scene& scene);
// Registers "FendrixDeluxe_ROOT" (the catalogue record's root scene) as an addressable scene.
void RegisterScenes();

// The bonus round's objects over the table (FendrixDeluxeBonusRound.cpp): the pay table of every segment, the
// five hand panels, the counters and the bonus bar; answers the round's object (shown only during a round).
Engine::GameObject* BuildBonusRound(Engine::GameObject* canvas, Engine::Color accent);

}  // namespace Poker::FendrixDeluxe
