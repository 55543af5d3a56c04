// Dravik Draw Poker: ten hands of Jacks or Better.
#include "poker/games/draw/DrawPokerScenes.h"
#include "poker/games/table/PokerTable.h"

namespace Poker::Draw {

void BuildDravikRoot(Engine::Scene& scene) {
  Table::TableDesign design;
  design.game = Common::Core::Game::QVDravikDraw;
  design.title = "DRAVIK DRAW POKER";
  design.hands = 10;
  design.paytables = {GameFamily::F0SF0, GameFamily::F0SF1, GameFamily::F0SF3};
  design.felt = Engine::Color::FromBytes(240, 228, 215);
  design.accent = Engine::Color::FromBytes(255, 200, 120);
  Table::BuildPokerTable(scene, design);
}

}  // namespace Poker::Draw
