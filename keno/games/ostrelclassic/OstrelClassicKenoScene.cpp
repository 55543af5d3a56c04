/*
 * Builds the game's four scenes from one shared set of values. The three table scenes differ only
 * in the board count they pass to Design, which picks the pay table and fills in the texts, the
 * bet limit and the scene list before Cabinet::BuildCabinetTable gets the result. The root scene
 * has no table of its own and hands Cabinet::BuildCabinetRoot just the values the strip needs.
 */
#include "keno/games/ostrelclassic/OstrelClassicKenoScene.h"

#include "engine/core/Scene.h"
#include "keno/core/KenoPaytable.h"

namespace Keno::Ostrel_Classic {

namespace {

constexpr const char* kTitle = "<b>CABINET</b> <color=#FFD75A>KENO</color>";
constexpr const char* kStripTitle = "CABINET KENO";

// The numbers in this text are typed by hand: the 5 credits of BET MAX have to match maxBet in
// Design.
constexpr const char* kRules =
    "Mark 2 to 10 spots on the big board, by hand or with QUICK PICK. Every small board that carries a bet copies "
    "your spots.\n\n"
    "BET ONE adds one credit at a time: first to the big board, then to each small board in turn, then one more "
    "to every board. BET MAX puts 5 credits on every board.\n\n"
    "Press START: the whole bet is taken once. The big board plays its 20 balls, then every small board with a "
    "bet plays 20 balls of its own from a full bag of 80.";

const std::vector<std::string>& HelpPages() {
  // Built at the first call and then shared. Neighbouring literals join into one string, so the
  // comma after the first page's last literal is what parts the two pages.
  static const std::vector<std::string> pages = {
      "Each board pays its own catch at its own bet, from the pays beside the boards (the pays shown are for the "
      "big board's bet). All the boards' wins are added up and paid together at the end of the round.\n\n"
      "A board's border lights up by its catch, and a big catch makes the board sparkle. After a win the paying "
      "lines blink, and boards that won with different catches light up in turn.",
      "SKIP shows every remaining ball at once, for all the boards of the round.\n\n"
      "Touch a small board to bring it to the front for a moment.\n\n"
      "MENU shows your credits and your last win, and switches between 3, 5 and 10 boards. Your credits are the "
      "same in all three games."};
  return pages;
}

}  // namespace

Cabinet::CabinetDesign OstrelClassicKenoScene::Design(int boards) {
  // The count is tested from the top down; testing 5 first would give 10 boards the five-board
  // table. A count of 7 would take the Quistel table while d.boards stayed 7.
  const KenoPaytable::Key key = boards >= 10  ? KenoPaytable::Key::OstrelClassic_Dravik
                                : boards >= 5 ? KenoPaytable::Key::OstrelClassic_Quistel
                                              : KenoPaytable::Key::OstrelClassic_Glendor;
  Cabinet::CabinetDesign d;
  d.table.game = Common::Core::Game::OstrelClassicKeno;
  d.table.paytableKey = key;
  d.table.title = kTitle;
  d.table.helpText = kRules;
  d.table.maxBet = 5;
  d.boards = boards;
  d.storageKey = "OstrelKClassic";
  d.stripTitle = kStripTitle;
  d.familyScenes = OstrelClassicKenoScene::FamilyScenes();
  d.helpPages = HelpPages();
  return d;
}

const std::vector<Cabinet::FamilyScene>& OstrelClassicKenoScene::FamilyScenes() {
  static const std::vector<Cabinet::FamilyScene> scenes = {{OstrelClassicKeno3HScene::kName, "3 BOARDS"},
                                                           {OstrelClassicKeno5HScene::kName, "5 BOARDS"},
                                                           {OstrelClassicKeno10HScene::kName, "10 BOARDS"}};
  return scenes;
}

void OstrelClassicKenoScene::Build(Engine::Scene& scene) {
  // The storage key, titles and scene list are the same as in Design, so the root and the tables
  // name the same storage and offer the same strip. Change them together.
  Cabinet::BuildCabinetRoot(scene, {.storageKey = "OstrelKClassic",
                                    .title = kTitle,
                                    .stripTitle = kStripTitle,
                                    .game = Common::Core::Game::OstrelClassicKeno,
                                    .familyScenes = OstrelClassicKenoScene::FamilyScenes()});
}

void OstrelClassicKeno3HScene::Build(Engine::Scene& scene) { Cabinet::BuildCabinetTable(scene, OstrelClassicKenoScene::Design(3)); }

void OstrelClassicKeno5HScene::Build(Engine::Scene& scene) { Cabinet::BuildCabinetTable(scene, OstrelClassicKenoScene::Design(5)); }

void OstrelClassicKeno10HScene::Build(Engine::Scene& scene) { Cabinet::BuildCabinetTable(scene, OstrelClassicKenoScene::Design(10)); }

}  // namespace Keno::Ostrel_Classic
