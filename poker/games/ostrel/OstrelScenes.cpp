/*
 * Describes the cabinet as one CabinetDesign value and passes it to the shared builder, which
 * makes the scene from it. The design holds plain values such as paytables, speeds and colours,
 * and factories under kinds that add the cabinet's own components to the objects they are given.
 * The chooser's tabs are made in OstrelChooser and reused by the design, so both offer the same
 * game types. RegisterScenes binds the build function to the scene's address, so it has to run
 * before that address is loaded.
 */
#include "poker/games/ostrel/OstrelScenes.h"

#include "engine/io/Addressables.h"
#include "poker/games/ostrel/SH_Betting.h"
#include "poker/games/ostrel/SH_Cabinet.h"
#include "poker/games/ostrel/SH_GameSeePays.h"
#include "shell/menu/GameVariants.h"

namespace Poker::Ostrel {

namespace {

using Engine::Color;
using Engine::GameObject;

// ---- designer values: a classic single-hand cabinet, blue glass, yellow pays, red marked column
constexpr Color kPaysYellow = Color(1, 1, 0, 1);

}  // namespace

Common::Core::UI::GameMenuDesign OstrelChooser() {
  using T = GameType;
  return {.game = Common::Core::Game::Ostrel,
          .tabs = Common::Core::UI::GameVariants::Tabs({1}, {T::Jacks, T::Bonus, T::DoubleBonus, T::DoubleDoubleBonus,
                                                             T::TripleDoubleBonus, T::Deuces}),
          .accent = kPaysYellow};
}

Table::CabinetDesign OstrelDesign() {
  Table::CabinetDesign design;
  design.game = Common::Core::Game::Ostrel;
  design.title = "OSTREL  JACKS OR BETTER";
  design.paytables = {GameFamily::F0SF0, GameFamily::F0SF1};  // 9/6 and 9/5 Jacks or Better
  // Equals SH_GameSeePays::kStakes; a higher maximum would allow bets that have no pay column.
  design.maximumBetPerHand = 5;
  design.speedSeconds[0] = 0.3f;
  design.speedSeconds[1] = 0.15f;
  design.speedSeconds[2] = 0.08f;
  design.screen = Color::FromBytes(8, 16, 92);
  design.backdrop = Color::FromBytes(2, 4, 30);
  design.paysGlass = Color::FromBytes(18, 30, 140);
  design.paysText = kPaysYellow;
  design.marker = Color::FromBytes(200, 20, 20);
  design.held = Color::FromBytes(255, 230, 60);
  design.chooserTabs = OstrelChooser().tabs;
  design.kinds.bets = [](GameObject& game) -> BettingSystem* {
    auto* bets = game.AddComponent<SH_SplitBetBettingSystem>();
    // With no bonus coins, a press at the full bet costs 0 x hands = 0 extra and wraps the cycle.
    bets->BonusBetPerHand = 0;
    return bets;
  };
  design.kinds.panel = Table::Adds<SH_SplitBettingSystemInterfaceBehaviour>();
  design.kinds.dealer = Table::Adds<SH_DealingSystem>();
  design.kinds.screen = Table::Adds<SH_PlayScreenInterfaceBehaviour>();
  design.kinds.handView = Table::Adds<SH_SplitHandInterfaceBehaviour>();
  design.kinds.seePays = [](GameObject& glass) -> SeePaysTable* {
    auto* pays = glass.AddComponent<SH_GameSeePays>();
    // Blinking returns a row to this colour, so it has to match paysText.
    pays->rowTextColor = kPaysYellow;
    return pays;
  };
  return design;
}

void BuildOstrelRoot(Engine::Scene& scene) { Table::BuildCabinetTable(scene, OstrelDesign()); }

void RegisterScenes() { Engine::Addressables::RegisterScene(kOstrelRoot, BuildOstrelRoot); }

}  // namespace Poker::Ostrel
