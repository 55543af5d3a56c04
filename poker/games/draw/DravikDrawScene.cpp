// Dravik Draw Poker: ten hands of Jacks or Better.
#include "poker/games/draw/DrawPokerScenes.h"
#include "poker/games/table/PokerTable.h"
#include "shell/menu/GameVariants.h"

namespace Poker::Draw {

// The hand counts are in tab order, and 10 leads because it is this table's own count. Three tabs
// of six game types offer 18 variants.
Common::Core::UI::GameMenuDesign DravikChooser() {
  using T = GameType;
  return {.game = Common::Core::Game::QVDravikDraw,
          .tabs = Common::Core::UI::GameVariants::Tabs({10, 3, 5}, {T::Jacks, T::Bonus, T::DoubleBonus, T::DoubleDoubleBonus,
                                                                  T::TripleDoubleBonus, T::Deuces})};
}

void BuildDravikRoot(Engine::Scene& scene) {
  Table::TableDesign design;
  design.game = Common::Core::Game::QVDravikDraw;
  design.title = "DRAVIK DRAW POKER";
  // Keep this equal to the first count in DravikChooser, or the chooser would open on another
  // table's tab.
  design.hands = 10;
  design.paytables = {GameFamily::F0SF0, GameFamily::F0SF1, GameFamily::F0SF3};
  design.felt = Engine::Color::FromBytes(240, 228, 215);
  design.accent = Engine::Color::FromBytes(255, 200, 120);
  // Taken from the chooser function so that table and menu cannot offer different variants.
  design.chooserTabs = DravikChooser().tabs;
  Table::BuildPokerTable(scene, design);
}

}  // namespace Poker::Draw
