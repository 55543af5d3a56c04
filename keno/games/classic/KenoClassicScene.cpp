/*
 * Fills in the title and help text of the classic game and hands them to the shared table builder.
 * Both builds start from one design object; fields not set here keep the defaults of
 * KenoTableDesign.
 */
#include "keno/games/classic/KenoClassicScene.h"

#include "keno/games/table/KenoTable.h"

namespace Keno::Classic::KenoClassicScene {

namespace {

constexpr const char* kClassicHelpText =
    "Press BET ONE or BET MAX to choose a bet of 1 to 5 credits, then mark 2 to 10 numbers on the board, "
    "by hand or with QUICK PICK.\n\n"
    "Press START: 20 balls are drawn from 80. Every drawn number lights on the board, and a drawn number that "
    "you marked is a catch.\n\n"
    "Your win is the pay for the number of spots you marked and the number you caught, times your bet: see the "
    "pays on the other page. Your marks stay on the board for the next game; START plays them again at the same "
    "bet.";

}  // namespace

const Table::KenoTableDesign& Design() {
  // Built on the first call and shared after that, so the returned reference stays valid while the
  // program runs.
  static const Table::KenoTableDesign classic = [] {
    Table::KenoTableDesign d;
    d.title = "<b>CLASSIC</b> <color=#FFD75A>KENO</color>";
    d.helpText = kClassicHelpText;
    return d;
  }();
  return classic;
}

void Build(Engine::Scene& scene) { Table::BuildKenoTable(scene, Design()); }

void BuildWithoutFrame(Engine::Scene& scene) {
  // A copy, so that dropping the frame here leaves the shared design intact for Build.
  Table::KenoTableDesign d = Design();
  d.frame = Table::FrameForm::None;
  Table::BuildKenoTable(scene, d);
}

}  // namespace Keno::Classic::KenoClassicScene
