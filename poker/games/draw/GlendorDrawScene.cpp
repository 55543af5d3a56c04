// Glendor Draw Poker: three hands of Jacks or Better.
#include "poker/games/draw/DrawPokerScenes.h"
#include "poker/games/table/PokerTable.h"
#include "shell/menu/GameVariants.h"

namespace Poker::Draw {

// The game id here and in BuildGlendorRoot has to be the same one, since both describe one
// catalogue entry.
Common::Core::UI::GameMenuDesign GlendorChooser() {
  using T = GameType;
  return {.game = Common::Core::Game::QVGlendorDraw,
          .tabs = Common::Core::UI::GameVariants::Tabs({3, 5, 10}, {T::Jacks, T::Bonus, T::DoubleBonus, T::DoubleDoubleBonus,
                                                                  T::TripleDoubleBonus, T::Deuces})};
}

void BuildGlendorRoot(Engine::Scene& scene) {
  Table::TableDesign design;
  design.game = Common::Core::Game::QVGlendorDraw;
  design.title = "GLENDOR DRAW POKER";
  // Matches the leading 3 in GlendorChooser's counts; change both together, or a first visit would
  // show the tab of another hand count.
  design.hands = 3;
  design.paytables = {GameFamily::F0SF0, GameFamily::F0SF1, GameFamily::F0SF3};  // 9/6, 9/5, 8/5
  design.felt = Engine::Color::white();
  design.accent = Engine::Color::FromBytes(255, 215, 90);
  // Reuses the chooser's tabs, so a game type added there reaches the table too.
  design.chooserTabs = GlendorChooser().tabs;
  Table::BuildPokerTable(scene, design);
}

}  // namespace Poker::Draw
