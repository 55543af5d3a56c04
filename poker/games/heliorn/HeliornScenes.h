#pragma once
// Heliorn Poker: three hands of split-bet draw poker at up to 10 a hand. The upper 5 of the 10 buy the fifth-card
// feature: a feature round deals hand 0 four cards and the fifth card the family's byte map names for them, the
// best of three such hands by expected value; the fifth card can then be stepped through the pack on every hand
// until the draw. The chooser offers the game types the feature's rate text covers.
//
// Object paths: "Table/Heliorn" (the indicator: "Heliorn/Stage0" .. "Stage2", the step buttons
// "Heliorn/Stage2/Prev" and ".../Next"), "Table/Hands/Hand<i>/HeliornNotice" (hand 0's animated banner
// "HeliornNotice/Animated", the copies' "HeliornNotice/Static" and its frame ".../Static/Frame").
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "poker/core/cards/GameType.h"
#include "poker/games/table/TableDesign.h"
#include "shell/menu/GameMenuBuilder.h"

namespace Poker::Heliorn {

inline constexpr const char* kHeliornRoot = "Heliorn_ROOT";
inline constexpr int kHands = 3;
inline constexpr int kMaximumBet = 10;
inline constexpr float kFeatureClipSeconds = 1.6f;  // hand 0's feature animation

// The map of a family's fifth cards, by address (bundle "heliornmaps").
std::string ByteMapAddress(GameFamily family);
// The trigger numbers of a game type: a draw from [0, maximum) below trigger starts a feature round, at the rate
// the help states.
struct TriggerNumbers {
  int trigger = 0, maximum = 10000;
};
TriggerNumbers TriggerNumbersOf(GameType type);

Common::Core::UI::GameMenuDesign HeliornChooser();
Table::TableDesign HeliornTableDesign(GameType type);
void BuildHeliornRoot(Engine::Scene& scene);
// Registers "Heliorn_ROOT" (the catalogue record's root scene).
void RegisterScenes();

}  // namespace Poker::Heliorn
