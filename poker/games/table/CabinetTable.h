#pragma once
// CabinetTable: builds the scene of a single-hand cabinet game from its design, with the same kinds and finish hook
// as PokerTable: the round engine's parts, the permanent pays glass across the top (the see-pays kind's table on
// it, never opened as a window), one large hand, the top strip (title, GAMES, HELP, speed, sound) and the button
// deck (the meters, the bet panel's own buttons and Deal/Draw). The hand stands at the centre; inside the hub's
// tablet frame it moves right, clear of the frame's column under the pays (FramedTableLayout).
//
// Object paths a player (and a test) finds: "Cabinet/Hand/Card<slot>" (tap to hold), ".../Held<slot>",
// "Cabinet/Hand/Banner/Name", "Cabinet/Pays" (the pays table: "Name"/"Pay<s>" templates, "Marker<s>" columns),
// the bet buttons (BetButtonRow.h: "Cabinet/Bar/BetOne", "Cabinet/Bar/BetMax", ...), "Cabinet/Bar/Deal",
// "Cabinet/Bar/Draw", "Cabinet/Bar/Credits", "Cabinet/Bar/Bet", "Cabinet/Bar/Win", "Cabinet/Top/Games",
// "Cabinet/Top/Help", "Cabinet/Top/Speed", "Cabinet/Top/Volume".
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Scene.h"
#include "poker/games/table/TableDesign.h"

namespace Poker::Table {

struct CabinetDesign {
  Common::Core::Game game = Common::Core::Game::Null;
  std::string title;                      // in the top strip
  std::vector<GameFamily> paytables;      // selectable; the highest return is the default
  std::string paysHeading = "JACKS OR BETTER";
  int maximumBetPerHand = 5;
  float speedSeconds[3] = {0.3f, 0.15f, 0.08f};
  Engine::Color screen = Engine::Color::FromBytes(8, 16, 92);       // the cabinet's glass behind everything
  Engine::Color backdrop = Engine::Color::FromBytes(2, 4, 30);      // round the glass on a wider screen
  Engine::Color paysGlass = Engine::Color::FromBytes(18, 30, 140);
  Engine::Color paysText = Engine::Color(1, 1, 0, 1);               // the pays, the title, the meters
  Engine::Color marker = Engine::Color::FromBytes(200, 20, 20);     // the column of the bet
  Engine::Color held = Engine::Color::FromBytes(255, 230, 60);
  Engine::Color caption = Engine::Color::FromBytes(255, 80, 80);    // the meters' captions
  Engine::Color gameOver = Engine::Color::FromBytes(255, 60, 60);
  Engine::Color buttonText = Engine::Color::FromBytes(40, 20, 0);   // on the yellow push buttons
  // The chooser's tabs; empty: one tab of one hand with the first paytable's game type.
  std::vector<Common::Core::UI::GameMenuDesign::Tab> chooserTabs;
  // The help pages; empty: a cabinet's pages, the bet page naming the bet panel's buttons.
  std::vector<Common::Core::UI::HelpDesign::Page> helpPages;
  // Pages of the variant's feature, put after the second page (how the hand pays) of whichever pages the help has.
  std::vector<Common::Core::UI::HelpDesign::Page> featureHelpPages;
  TableKinds kinds;  // plain parts: SingleHandBettingSystem, StandardSplitHandInterfaceBehaviour, ...
  std::function<void(const TableParts&)> finish;
};

void BuildCabinetTable(Engine::Scene& scene, const CabinetDesign& design);

}  // namespace Poker::Table
