// Yorrel Deluxe's table: the reel grid with twenty coloured lines, their bet markers in one column at the left
// (grey until bet), on a deep purple cabinet.
#include "engine/core/GameObject.h"
#include "engine/io/Addressables.h"
#include "poker/games/yorrel/YorrelHandInterfaceBehaviour.h"
#include "poker/games/yorreldeluxe/YorrelDeluxeHandInterfaceBehaviour.h"
#include "poker/games/yorreldeluxe/YorrelDeluxeLineGame.h"
#include "poker/games/yorreldeluxe/YorrelDeluxeScenes.h"

namespace Poker::YorrelDeluxe {

namespace {

using Engine::Color;

// ---- designer values: a colour a line, bright enough over white cards.
const std::vector<Color> kLineColors = {
    Color::FromBytes(255, 214, 64),  Color::FromBytes(255, 92, 92),   Color::FromBytes(92, 200, 255),
    Color::FromBytes(120, 235, 120), Color::FromBytes(255, 150, 40),  Color::FromBytes(220, 120, 255),
    Color::FromBytes(255, 120, 190), Color::FromBytes(80, 230, 210),  Color::FromBytes(130, 100, 255),
    Color::FromBytes(200, 230, 60),  Color::FromBytes(255, 170, 130), Color::FromBytes(60, 160, 255),
    Color::FromBytes(240, 90, 160),  Color::FromBytes(140, 210, 90),  Color::FromBytes(255, 200, 0),
    Color::FromBytes(180, 140, 255), Color::FromBytes(0, 200, 160),   Color::FromBytes(255, 110, 60),
    Color::FromBytes(150, 190, 255), Color::FromBytes(230, 160, 230)};

// The line count, the bet limit and the marker rule are written out here as plain words, so a
// change to kLines, kMaximumBetPerLine or the markers has to be made in this text too.
constexpr const char* kLinesPage =
    "Twenty pay lines run across the three rows, one card from each column: the nine lines of Yorrel and eleven "
    "more. SELECT LINES plays lines 1 to 20, BET PER LINE sets the credits on each line (up to 5); a line's "
    "marker at the left lights when it is played, and every line played is paid on its own.";
constexpr const char* kReelsPage =
    "DEAL spins the reels and deals the middle row. Touch a card to hold its whole column, then DRAW: the reels "
    "of the other columns spin again and fill all three rows. STOP ends a spin at once; TURBO skips the spins.";

}  // namespace

// Returns a fresh record on each call and keeps no state of its own. It reads kLineColors, a
// vector filled during program start-up, so it must not be called from another file's static
// initialiser, where that list could still be empty.
Yorrel::ReelTableDesign YorrelDeluxeDesign() {
  Yorrel::ReelTableDesign design;
  Table::TableDesign& table = design.table;
  table.game = Common::Core::Game::YorrelDeluxe;
  table.title = "YORREL DELUXE";
  table.maximumBetPerHand = kMaximumBetPerLine;
  table.paytables = {GameFamily::F0SF0, GameFamily::F0SF1, GameFamily::F0SF3};  // 9/6, 9/5, 8/5 Jacks or Better
  table.featureHelpPages = {{"PAY LINES", kLinesPage}, {"THE REELS", kReelsPage}};
  table.felt = Color::FromBytes(120, 80, 200);
  // Three things have to agree on twenty: kLines here, the list of colours, and
  // YorrelDeluxeLineGame::kLineCount behind the shapes. With kLines at 21, line index 20 would
  // have neither a colour nor a shape, since DeluxeLineShape returns an empty view from 20 on.
  design.lines = kLines;
  design.lineColors = kLineColors;
  // The view handed back points into string literals, so it stays valid however long the table
  // keeps it.
  design.lineShape = [](int line) { return YorrelDeluxeLineGame::DeluxeLineShape(line); };
  design.markersAtLineEnds = false;
  design.reelBack = Color::FromBytes(20, 10, 40);
  design.kinds.lineGame = Table::Adds<YorrelDeluxeLineGame>();
  // The integer argument is ignored, so each row gets the same kind of view, returned as the
  // single grid's type that the shared table works with.
  design.kinds.rowView = [](Engine::GameObject& object, int) -> Yorrel::YorrelHandInterfaceBehaviour* {
    return object.AddComponent<YorrelDeluxeHandInterfaceBehaviour>();
  };
  return design;
}

void BuildYorrelDeluxeRoot(Engine::Scene& scene) { Yorrel::BuildReelTable(scene, YorrelDeluxeDesign()); }

// Hands over the builder function itself; the design is not made until that function is called.
void RegisterScenes() { Engine::Addressables::RegisterScene(kYorrelDeluxeRoot, BuildYorrelDeluxeRoot); }

}  // namespace Poker::YorrelDeluxe
