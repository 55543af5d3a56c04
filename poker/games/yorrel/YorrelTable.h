#pragma once
// YorrelTable: builds the scene of a reel-grid game (one grid or several side by side) on the shared poker table:
// the round engine with the reel games' classes, each grid's three rows, its five reels under them, its nine pay
// lines drawn over them (a card frame and a line marker per column), the bet markers at both edges (left: the bet
// per line, right: the line's number), a pay box and the win message under the grid, the dealt-hand label and
// "Game Pays" above it, and the Stop and lit Deal buttons on the Deal spot. Every reel game fills a
// ReelTableDesign: the values of its own grid and, through kinds and finish, its own classes and additions.
//
// Object paths (g the grid, c the column, l the line): "Table/Reels/Grid<g>/Reel<c>" (its "Slot<n>" children and
// its card images "CardImage"), "Table/Lines/Grid<g>/Line<l>/Frame<c>" and ".../Mark<c>",
// "Table/Hands/Hand<3g>/DiamondLeft<l>", ".../DiamondRight<l>", ".../PayBox<l>", ".../WinMessage",
// ".../DealLabel", "Table/Bar/Stop", "Table/Bar/DealLit", "Table/CenterMessage", "Table/GamePays".
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Scene.h"
#include "poker/games/table/TableDesign.h"

namespace Poker {
class LineAudioManager;
class LineGame;
}

namespace Poker::Yorrel {

class YorrelCardHighlightBehaviour;
class YorrelHandInterfaceBehaviour;
class YorrelPayBox;
class YorrelPlayScreenInterface;
class YorrelReelController;
class YorrelReelSpindleController;

// The built grids as a reel game finds them, after the table and its grids are up.
struct ReelTableParts {
  Table::TableParts table;
  YorrelPlayScreenInterface* screen = nullptr;
  std::vector<YorrelReelSpindleController*> spindles;   // per grid
  std::vector<YorrelHandInterfaceBehaviour*> centers;   // per grid: its middle row's view
  std::vector<YorrelCardHighlightBehaviour*> highlights;
};

// A reel game's own classes for the grid's parts; an empty one keeps Yorrel's.
struct ReelKinds {
  Table::Kind<YorrelReelSpindleController> spindle;
  Table::Kind<YorrelReelController> reel;
  std::function<YorrelHandInterfaceBehaviour*(Engine::GameObject&, int hand)> rowView;
  Table::Kind<YorrelPayBox> payBox;
  Table::Kind<LineGame> lineGame;  // the middle row of each grid (its MaximumLines is set to the design's lines)
  Table::Kind<Hand> outerRow;      // the two outer rows of each grid (DummyHand when empty)
  Table::Kind<LineAudioManager> audio;  // the reel sounds are given to it as to the plain one
};

struct ReelTableDesign {
  // The round engine's parts and the table around the grids. Its kinds left empty become the reel games' classes
  // (line bets, the reel dealer, play and pick screens, line sounds); its hands are 3 x grids.
  Table::TableDesign table;
  int grids = 1;
  int lines = 9;
  std::vector<Engine::Color> lineColors;  // one per line
  // The rows of line l, column 0 to 4 ('A' above, 'M' middle, 'B' below), as the middle row's line game takes
  // them; empty: the nine lines of LineGame.
  std::function<std::string_view(int line)> lineShape;
  // The bet markers: at the rows where each line enters and leaves the grid, with the line numbers on the right
  // (the single grid), or in one column at the left in line order (many lines).
  bool markersAtLineEnds = true;
  // Where each row stands (hand i of 3 x grids); empty: the grids side by side in the hands' area.
  std::function<Table::HandPlace(int hand, int hands)> place;
  bool linePayBoxes = true;
  bool messageEveryGrid = true;  // the win message under every grid (else under grid 0 only)  // a pay box for each line under the grid (the three-grid game has its own)
  bool threeGridMode = false;  // the dealer's isNesbro and the row views' nesbro
  float rowGap = 10;                      // between the rows of a grid, canvas pixels
  float dealDuration = 2.0f, drawDuration = 2.4f, dealCardSpeed = 0.55f, drawCardSpeed = 0.25f;
  float delayBetweenReels = 0.4f;
  float showWinLinesTime = 2.0f, delayBetweenResults = 2.0f;
  const char* centerMessage = "HOLD COLUMNS, THEN DRAW";
  Engine::Color reelBack = Engine::Color::FromBytes(12, 16, 28);
  ReelKinds kinds;
  std::function<void(const ReelTableParts&)> finish;  // the game's additions, run once the grids are built
};

void BuildReelTable(Engine::Scene& scene, const ReelTableDesign& design);

}  // namespace Poker::Yorrel
