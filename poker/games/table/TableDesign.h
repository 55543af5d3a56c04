#pragma once
// TableDesign: the designer values of one poker table: the game's name, its hand count, its paytables, the look of
// its table and the variant's own classes for the engine's parts (TableKinds). Each game's scene builder fills one;
// PokerTable builds the scene (CabinetTable.h builds the single-hand cabinet from the same kinds).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "foundation/catalogue/Game.h"
#include "poker/core/cards/GameFamily.h"
#include "shell/help/HelpScreenBuilder.h"
#include "shell/menu/GameMenuBuilder.h"

namespace Engine {
class GameObject;
}
namespace Common::Core::Audio {
class AudioManagerBehaviour;
}
namespace Common::Core::UI {
class GameMenu;
class HelpScreen;
}  // namespace Common::Core::UI

namespace Poker {
class BettingSystem;
class BettingSystemInterfaceBehaviour;
class DealingSystem;
class DealingSystemInterfaceBehaviour;
class EvalManagerBehaviour;
class GameStateController;
class GameStateManagerBehaviour;
class Hand;
class HandInterfaceBehaviour;
class Paytable;
class PickScreenInterfaceBehaviour;
class PlayScreenInterfaceBehaviour;
class SeePaysTable;
}  // namespace Poker

namespace Poker::Table {

// The least type on the canvas that a 1024 x 768 screen still reads where it draws a 1280-wide table at 0.8: every
// text a player must read is laid at this size or larger, and best fit never takes it lower.
inline constexpr int kLeastType = 15;

// The built table as a variant finds it after the plain table is up: the canvas, the round engine's object and
// its parts, so the variant adds its own objects (feature displays, listeners) over the table.
struct TableParts {
  Engine::GameObject* canvas = nullptr;
  Engine::GameObject* game = nullptr;
  BettingSystem* bets = nullptr;
  DealingSystem* dealer = nullptr;
  DealingSystemInterfaceBehaviour* dealingView = nullptr;
  PlayScreenInterfaceBehaviour* screen = nullptr;
  BettingSystemInterfaceBehaviour* panel = nullptr;
  SeePaysTable* seePays = nullptr;
};

// A variant's class for one part: it adds its component to the object it is given and answers it.
template <class Part>
using Kind = std::function<Part*(Engine::GameObject&)>;

// The kind that only adds the variant's class C (it fits a hand's kinds too, which are also told the hand).
template <class C>
auto Adds() {
  return [](Engine::GameObject& object, auto...) { return object.AddComponent<C>(); };
}

// A variant's own classes for the round engine's parts. An empty one keeps the plain part:
//   bets         any BettingSystem; plain: BasicBetHandBettingSystem (hands times bet per hand).
//   panel        the bet panel; plain: the engine's panel of the model's kind (hands: Select Hands, Bet Per Hand,
//                Bet Max; split: Bet One, Bet All Hands, Bet Max; lines: Select Lines, Select Hands, Bet Per Line,
//                Bet Max; any other kind: the no-split panel). The bottom bar and the help show its Controls().
//   hand         the model of hand i; plain: Hand, or on a line table (a Lines_Hands_Bet model) a LineGame for
//                the middle row of each group of three (i divisible by 3) and DummyHands above and below it.
//   handView     the view of hand i; a StandardNoSplit view gets the result banner and a bet chip, a StandardSplit
//                view the banner and a gold chip with a silver one over it; any other view gets neither (a
//                ColoredBGNoBet view its result background behind the cards instead).
//   paytable     the Paytable component of each offered family.
//   seePays      the see-pays table on the window the builder lays out (the cabinet's permanent pays glass).
//   help, chooser  the help screen's and the game chooser's own classes.
struct TableKinds {
  Kind<GameStateManagerBehaviour> manager;
  Kind<GameStateController> controller;
  Kind<EvalManagerBehaviour> evaluator;
  Kind<BettingSystem> bets;
  Kind<BettingSystemInterfaceBehaviour> panel;
  Kind<DealingSystem> dealer;
  Kind<DealingSystemInterfaceBehaviour> dealingView;
  Kind<Common::Core::Audio::AudioManagerBehaviour> audio;
  Kind<PlayScreenInterfaceBehaviour> screen;
  Kind<PickScreenInterfaceBehaviour> pickScreen;
  std::function<Hand*(Engine::GameObject&, int hand)> hand;
  std::function<HandInterfaceBehaviour*(Engine::GameObject&, int hand)> handView;
  Kind<Paytable> paytable;
  Kind<SeePaysTable> seePays;
  Kind<Common::Core::UI::HelpScreen> help;
  Kind<Common::Core::UI::GameMenu> chooser;
};

// Where a hand stands: its centre and the height of its cards, in canvas pixels (1280 x 720, y up, origin at the
// centre). A hand may have units of its own: it is laid out with cards of cardHeight / scale and shown at `scale`,
// so what a variant puts at fixed local places in every hand follows each hand's size; its own origin (where those
// places count from) lies at originX across its width, 0.5 being its centre.
struct HandPlace {
  float x, y, cardHeight;
  float scale = 1;
  float originX = 0.5f;
};

struct TableDesign {
  Common::Core::Game game = Common::Core::Game::Null;  // the catalogue game the scene plays
  const char* title = "";   // shown in the top bar
  int hands = 3;            // hand 0 is dealt; the others copy it (on a line table: groups of three rows)
  std::vector<GameFamily> paytables;  // selectable, in display order; the highest return is the default
  int maximumBetPerHand = 5;
  Engine::Color felt = Engine::Color::white();  // tint of the baize
  Engine::Color accent = Engine::Color::FromBytes(255, 215, 90);  // titles, wins, the lit pay column
  float speedSeconds[3] = {0.3f, 0.1f, 0.05f};  // seconds per card at speeds 1, 2, 3
  // Speed button levels: the three times per card, and a fourth (turbo, no wait) for the screens that offer it.
  int speedLevels = 3;
  bool turboButton = false; // a TURBO on/off button (two speeds) in place of the speed button
  bool copyBetChips = true; // the bet chip beside each copy
  bool mainBetChip = true;  // the bet chip beside hand 0 (a hand view that shows no bet leaves both out)
  bool miniCopies = false;  // the copies show mini cards (big rank and suit) instead of full faces
  bool copyBannerBelow = false;  // a copy's result banner under its cards instead of over their lower part
  bool mainDressedAsCopy = false;  // hand 0's held marks and banner as a copy's (a column of equal hands)
  bool mainHeldOverCards = false;  // hand 0's HELD tags over its cards' top edge, the band above the hand left free
  float cardGap = 1.08f;    // a hand's card step over its card width (a wider step leaves room between columns)
  bool paysPanel = true;    // the pays panel at the left (the many-hand tables give the whole width to hands)
  int paysPanelRows = 0;    // its rows; 0: the first paytable's standard rows (a variant's own rows may be more)
  bool scrollingSeePays = false;  // the see-pays window's four scrolling coin columns and a bonus column
  // Where each hand stands; empty: hand 0 large at the bottom right of the pays panel, the copies in a grid above
  // (on a line table the three rows of each group one over the other).
  std::function<HandPlace(int hand, int hands)> place;
  std::string paysHeading = "JACKS OR BETTER";  // before the return in the pays panel's heading
  // The see-pays window: the most category rows it holds (more than 10 make it taller) and the room at its right
  // for a variant's own columns, which its finish fills.
  int seePaysRows = 10;
  float seePaysExtraWidth = 0;
  float seePaysNameWidth = 330;  // the width of its name rows
  // The chooser's tabs; empty: one tab of this table's hands with its own game type.
  std::vector<Common::Core::UI::GameMenuDesign::Tab> chooserTabs;
  // The help pages; empty: the pages of a draw table, their bet page naming the bet panel's buttons.
  std::vector<Common::Core::UI::HelpDesign::Page> helpPages;
  // Pages of the variant's feature, put after the second page (how hands pay) of whichever pages the help has.
  std::vector<Common::Core::UI::HelpDesign::Page> featureHelpPages;
  // The see-pays window's coin columns, and the heading of a column of the variant's own right of them (none
  // when null): its mark "SeePays/Window/Panel/MarkExtra" and its cell template ".../PayExtra", for the variant's
  // see-pays table to take over in finish.
  int seePaysCoins = 5;
  const char* seePaysExtraColumn = nullptr;
  TableKinds kinds;                   // a variant's classes for the engine's parts
  std::function<void(const TableParts&)> finish;  // a variant's additions, run once the table is built
};

}  // namespace Poker::Table
