// Quistel Draw Poker: five hands of Jacks or Better.
#include "poker/games/draw/DrawPokerScenes.h"
#include "poker/games/table/PokerTable.h"
#include "shell/menu/GameVariants.h"

namespace Poker::Draw {

// Counts run 5, 3, 10 rather than ascending, because the first tab is the one shown before the
// player has chosen.
Common::Core::UI::GameMenuDesign QuistelChooser() {
  using T = GameType;
  return {.game = Common::Core::Game::QVQuistelDraw,
          .tabs = Common::Core::UI::GameVariants::Tabs({5, 3, 10}, {T::Jacks, T::Bonus, T::DoubleBonus, T::DoubleDoubleBonus,
                                                                  T::TripleDoubleBonus, T::Deuces})};
}

void BuildQuistelRoot(Engine::Scene& scene) {
  Table::TableDesign design;
  design.game = Common::Core::Game::QVQuistelDraw;
  design.title = "QUISTEL DRAW POKER";
  // Has to agree with the first count in QuistelChooser.
  design.hands = 5;
  design.paytables = {GameFamily::F0SF0, GameFamily::F0SF1, GameFamily::F0SF3};
  design.felt = Engine::Color::FromBytes(225, 240, 235);
  design.accent = Engine::Color::FromBytes(120, 230, 255);
  // Only the tabs are taken from the chooser's design; the game id is set separately above and
  // must name the same game.
  design.chooserTabs = QuistelChooser().tabs;
  Table::BuildPokerTable(scene, design);
}

}  // namespace Poker::Draw
