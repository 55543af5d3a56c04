// The scenes of the reel grid games: Yorrel (the spin cards, nine coloured lines on blue) and Kaldry (the plain
// faces on a darker cabinet), one grid at up to 5 credits a line.
#include "engine/io/Addressables.h"
#include "poker/games/yorrel/YorrelScenes.h"

namespace Poker::Yorrel {

namespace {

using Engine::Color;

// ---- designer values
// One colour a line, as the cabinets paint them: the three straight lines first, then the shapes.
const std::vector<Color> kLineColors = {
    Color::FromBytes(255, 214, 64),  Color::FromBytes(255, 92, 92),   Color::FromBytes(92, 200, 255),
    Color::FromBytes(120, 235, 120), Color::FromBytes(255, 150, 40),  Color::FromBytes(220, 120, 255),
    Color::FromBytes(255, 120, 190), Color::FromBytes(80, 230, 210),  Color::FromBytes(130, 100, 255)};

constexpr const char* kLinesPage =
    "Nine pay lines run across the three rows, one card from each column: the middle, upper and lower rows, "
    "the two V shapes, the two steps and the two zigzags. SELECT LINES plays lines 1 to 9, BET PER LINE sets "
    "the credits on each line (up to 5), and every line played is paid on its own by the pays panel.";
constexpr const char* kReelsPage =
    "DEAL spins the reels and deals the middle row. Touch a card to hold its whole column, then DRAW: the "
    "reels of the other columns spin again and fill all three rows. STOP ends a spin at once; TURBO skips the "
    "spins altogether and is kept for next time.";

ReelTableDesign Common(Common::Core::Game game, const char* title) {
  ReelTableDesign design;
  Table::TableDesign& table = design.table;
  table.game = game;
  table.title = title;
  table.maximumBetPerHand = kMaximumBetPerLine;
  table.paytables = {GameFamily::F0SF0, GameFamily::F0SF1, GameFamily::F0SF3};  // 9/6, 9/5, 8/5 Jacks or Better
  table.featureHelpPages = {{"PAY LINES", kLinesPage}, {"THE REELS", kReelsPage}};
  design.lineColors = kLineColors;
  return design;
}

}  // namespace

ReelTableDesign YorrelDesign() {
  ReelTableDesign design = Common(Common::Core::Game::Yorrel, "YORREL");
  design.table.felt = Color::FromBytes(90, 130, 220);
  design.table.accent = Color::FromBytes(255, 215, 90);
  return design;
}

ReelTableDesign KaldryDesign() {
  ReelTableDesign design = Common(Common::Core::Game::Kaldry, "KALDRY POKER");
  design.table.felt = Color::FromBytes(150, 60, 60);
  design.table.accent = Color::FromBytes(255, 226, 150);
  design.reelBack = Color::FromBytes(30, 10, 10);
  return design;
}

void BuildYorrelRoot(Engine::Scene& scene) { BuildReelTable(scene, YorrelDesign()); }
void BuildKaldryRoot(Engine::Scene& scene) { BuildReelTable(scene, KaldryDesign()); }

void RegisterScenes() {
  Engine::Addressables::RegisterScene(kYorrelRoot, BuildYorrelRoot);
  Engine::Addressables::RegisterScene(kKaldryRoot, BuildKaldryRoot);
}

}  // namespace Poker::Yorrel
