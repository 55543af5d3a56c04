// Glendor Draw Poker: three hands of Jacks or Better.
#include "poker/games/draw/DrawPokerScenes.h"
#include "poker/games/table/PokerTable.h"

namespace Poker::Draw {

void BuildGlendorRoot(Engine::Scene& scene) {
  Table::TableDesign design;
  design.game = Common::Core::Game::QVGlendorDraw;
  design.title = "GLENDOR DRAW POKER";
  design.hands = 3;
  design.paytables = {GameFamily::F0SF0, GameFamily::F0SF1, GameFamily::F0SF3};  // 9/6, 9/5, 8/5
  design.felt = Engine::Color::white();
  design.accent = Engine::Color::FromBytes(255, 215, 90);
  Table::BuildPokerTable(scene, design);
}

}  // namespace Poker::Draw
