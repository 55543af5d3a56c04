#pragma once
// OstrelCabinetTable: the cabinet multi-board keno table, written once for the cabinet game and its themes (and the
// eight-board game): the keno table (KenoTable.h) with the main board and its slave boards laid out in the board
// panel, the pays table (three-board line slots, or the ten-board lines and win table) in the pay column, a draw
// panel narrowed to a four-column ball rack, the play bar's menu and skip buttons, the help pages and the menu
// strip over it all. A game fills a CabinetDesign with its values, its classes (the keno table's kinds and the
// cabinet's own) and a finish hook, the way every keno game fills a KenoTableDesign; it never copies the builder.
//
// Kinds left empty take the cabinet game's classes (the Ostrel_Classic ones), so a theme names only the classes it
// replaces. The root scene of a family is the menu strip alone (BuildCabinetRoot).
//
// Scene paths the builder lays out, under "Canvas/Board": GRP_Boards/GRP_Main/GRP_Board (the main board: its spots
// "Spot<n>", GRP_Dashboard with TXT_Bet, TXT_Hits, TXT_Win, and the overlays IMG_Border, IMG_Sparkle, IMG_Shade)
// and GRP_Boards/GRP_Slaves/Slave<k> (each with its spots, GRP_Dashboard, IMG_Border, IMG_Sparkle, IMG_Shade (with
// GRP_Blocker/IMG_Masked) and TXT_BetReminder). The strip: "Strip/Panel" with CREDITS, LAST PAID and one button
// per scene of the family ("Scene<i>") and "Lobby"; the play bar's "PlayBar/Menu" and "PlayBar/Skip".
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vector.h"
#include "engine/ui/UIBuild.h"
#include "keno/games/ostrelclassic/OstrelGlendorKenoBoards.h"
#include "keno/games/table/KenoTableDesign.h"

namespace Engine {
class Scene;
}

namespace Keno::Ostrel_Classic {
class OstrelDravikKenoWintableBoard;
class OstrelGlendorKenoBetNag;
class OstrelMenuManagement;
}  // namespace Keno::Ostrel_Classic

namespace Keno::Ostrel_Classic::Cabinet {

// One scene of the family, as the strip offers it.
struct FamilyScene {
  const char* sceneName;
  const char* label;  // the strip's button
};

// The cabinet's own classes beyond the keno table's kinds.
struct CabinetKinds {
  Table::Kind<OstrelGlendorKenoBoardValue> spot;  // every main-board spot
  Table::Kind<OstrelGlendorKenoSlaveBoard> slaveBoard;
  Table::Kind<OstrelGlendorKenoSlaveBoardValue> slaveSpot;
  Table::Kind<OstrelDravikKenoWintableBoard> winTable;  // the ten-board layout's
  Table::Kind<OstrelGlendorKenoBetNag> betNag;
};

// The built cabinet as a game finds it in its finish hook.
struct CabinetParts {
  Table::KenoTableParts table;
  OstrelGlendorKenoBoard* board = nullptr;
  std::vector<OstrelGlendorKenoSlaveBoard*> slaves;
  Engine::GameObject* mainBlock = nullptr;  // GRP_Boards/GRP_Main/GRP_Board
  Engine::GameObject* slavesBlock = nullptr;  // GRP_Boards/GRP_Slaves
  OstrelDravikKenoWintableBoard* winTable = nullptr;
  OstrelGlendorKenoBetNag* betNag = nullptr;
  OstrelMenuManagement* strip = nullptr;
  Engine::GameObject* helpPages = nullptr;  // the help panel's page holder: a theme adds its pages here
};

struct CabinetDesign {
  // The keno table's values: game, pay table, title, rules (the first help page), bet limit, kinds, prompt places.
  Table::KenoTableDesign table;
  int boards = 3;  // 3, 5 or 10, the main board included
  // A slave board's lines under its spots: BET, HITS and WIN, or HITS and WIN alone (slaveBet false: every board
  // plays the one bet the main board shows), and slaveOwnLines more under them that the game fills itself (at
  // kSlaveLine each, the slave's bottom left). The slave boards' rows of spots flatten to keep their boards in
  // the panel.
  bool slaveBet = true;
  int slaveOwnLines = 0;
  CabinetKinds kinds;
  const char* storageKey = "OstrelKClassic";
  const char* stripTitle = "";
  std::vector<FamilyScene> familyScenes;
  // Further help pages after the rules.
  std::vector<std::string> helpPages;
  // The three prompt messages ({0}: the maximum total bet; {0}: MARK or CHANGE).
  const char* nagMessageCredits = "BET {0} CREDITS TO PLAY EVERY BOARD AT THE TOP";
  const char* nagMessagePick = "{0} 2 TO 10 SPOTS ON THE BIG BOARD";
  const char* nagMessageBet = "BET ONE ADDS A BOARD - EVERY BOARD COPIES YOUR SPOTS";
  // The spots' pictures (the main board's and the slave boards'), and the border colours by catch.
  SpotSprites spotSprites, slaveSpotSprites;
  std::vector<Engine::Color> borderColors;
  Engine::Color boardColor = Engine::Color::FromBytes(16, 34, 84);
  Engine::Color numberColor = Engine::Color::white();
  // The game's own pieces once the whole cabinet stands.
  std::function<void(const CabinetParts&)> finish;
};

// The cabinet's spot pictures and border colours (made once; a theme may keep them or bring its own).
SpotSprites ClassicSpotSprites();
std::vector<Engine::Color> ClassicBorderColors();
// A rounded rectangle of `fill` inside an edge of `edge`, registered as a picture under `name` (a spot's state).
void RegisterRounded(const std::string& name, int width, int height, int radius, Engine::Color fill, Engine::Color edge,
                     int thickness);
// For a theme whose badge is the mark: the spot's badge covers the spot, over its number, with the number in a
// text of its own ("PickBadge/Text").
void BadgeMarksSpot(Engine::GameObject& spot, int fontSize, Engine::Color numberColor);
// A pill with words, hidden, for a theme's banners.
Engine::GameObject* Banner(Engine::GameObject* parent, const char* name, const char* words, const Engine::UI::Place& place,
                           int fontSize, Engine::Color color);
// The room the boards have in the board panel, and the main board's block in it for a board count: its width and
// the height of its spots (its dashboard below them).
inline constexpr Engine::Vector2 kBoardRoom{726, 438};
// The least type a player reads on the stage at any screen size (the stage is drawn at 0.8 on a 4:3 screen, where
// capitals must stand 8.5 pixels, 1/90 of 768), and the height of one of a slave board's lines at that type.
inline constexpr int kSmallestRead = 15;
inline constexpr float kSlaveLine = 17;
Engine::Vector2 MainBoardSize(int boards);

void BuildCabinetTable(Engine::Scene& scene, const CabinetDesign& design);

// The family's root scene: the strip alone, shown, over the family's title.
struct CabinetRootDesign {
  const char* storageKey = "OstrelKClassic";
  const char* title = "";
  const char* stripTitle = "";
  Common::Core::Game game = Common::Core::Game::OstrelClassicKeno;
  std::vector<FamilyScene> familyScenes;
};
void BuildCabinetRoot(Engine::Scene& scene, const CabinetRootDesign& design);

}  // namespace Keno::Ostrel_Classic::Cabinet
