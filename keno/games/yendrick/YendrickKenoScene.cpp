/*
 * Describes the four-card table as data: the class for each role, the texts and the limits,
 * gathered in one design that Build hands to the shared several-card builder. The design also
 * carries FourCardPrompt, which fills in the prompt texts when it is called with the table's
 * prompt object.
 */
#include "keno/games/yendrick/YendrickKenoScene.h"

#include "keno/games/yendrick/YendrickKenoBetNag.h"
#include "keno/games/yendrick/YendrickKenoBettingSystem.h"
#include "keno/games/yendrick/YendrickKenoBoard.h"
#include "keno/games/yendrick/YendrickKenoDrawAnimation.h"
#include "keno/games/yendrick/YendrickKenoGame.h"
#include "keno/games/yendrick/YendrickKenoGameInfo.h"
#include "keno/games/yendrick/YendrickKenoGameStateManager.h"
#include "keno/games/yendrick/YendrickKenoPaytableBoard.h"
#include "keno/games/yendrick/YendrickKenoPlayBar.h"

namespace Keno::Yendrick::YendrickKenoScene {

using Table::Add;

namespace {

// A card's bet runs to 10 credits; four cards at the maximum stake 40 a round.
constexpr int kMaxBetPerCard = 10;

// The figures here are plain text: changing kMaxBetPerCard or the card count in Design does not
// change them, so the help must be edited along with the limits.
constexpr const char* kHelpPage1 =
    "Play up to four keno cards on one draw. Choose a card with the CARD buttons, give it a bet with BET ONE or "
    "BET MAX (1 to 10 credits) and mark 2 to 10 numbers on it, by hand or with QUICK PICK.\n\n"
    "In ALL CARDS, BET ONE raises the cards one credit at a time, the lowest bet first, and BET MAX puts every "
    "card at 10. START takes the sum of the card bets and draws 20 balls from 80.";

// The second page also spells out four cards and 20 balls by hand, and has to follow any change to
// those.
constexpr const char* kHelpPage2 =
    "Every card counts its own catches from the same 20 balls and is paid by its own bet: the pays on the other "
    "page are for one card. The round pays the sum of the cards.\n\n"
    "ALL CARDS shows every card's marks on one board (a number marked on several cards shows the gold badge); "
    "CHANGE VIEW shows the four cards side by side. START plays the same cards and bets again; the first bet "
    "after a round starts a new set of bets.";


}  // namespace

const SeveralCardDesign& Design() {
  // Filled by the lambda on the first call only; later calls return the same object, so the
  // reference stays valid and callers may keep it.
  static const SeveralCardDesign design = [] {
    SeveralCardDesign d;
    // A reference into d, not a copy, so the assignments below land in the design that is
    // returned.
    Table::KenoTableDesign& t = d.table;
    t.game = Common::Core::Game::YendrickKeno;
    t.paytableKey = KenoPaytable::Key::Yendrick;
    t.title = "<b>4 CARD</b> <color=#FFD75A>KENO</color>";
    t.helpText = kHelpPage1;
    t.maxBet = kMaxBetPerCard;
    // Each entry names the class that fills one role. The classes depend on one another: the play
    // bar, for example, reaches the betting system and pay column through casts to the Yendrick
    // types and gets null if another class is used.
    t.kinds.manager = Add<YendrickKenoGameStateManager>();
    t.kinds.game = Add<YendrickKenoGame>();
    t.kinds.betting = Add<YendrickKenoBettingSystem>();
    t.kinds.board = Add<YendrickKenoBoard>();
    t.kinds.drawAnimation = Add<YendrickKenoDrawAnimation>();
    t.kinds.payColumn = Add<YendrickKenoPaytableBoard>();
    t.kinds.playBar = Add<YendrickKenoPlayBar>();
    t.kinds.gameInfo = Add<YendrickKenoGameInfo>();
    t.kinds.betNag = Add<YendrickKenoBetNag>();
    // Stores the function itself; the texts are written only when it is called with a prompt
    // object.
    t.prompt = FourCardPrompt;
    d.helpPage2 = kHelpPage2;
    d.cardCount = 4;
    return d;
  }();
  return design;
}

void Build(Engine::Scene& scene) { BuildSeveralCardTable(scene, Design()); }

void FourCardPrompt(Classic::KenoBetNag& base) {
  // This cast is not checked at run time. It holds because Design names YendrickKenoBetNag as the
  // betNag kind, so the two must change together.
  auto& nag = static_cast<YendrickKenoBetNag&>(base);
  nag.preBetText = "CHOOSE A CARD AND PLACE YOUR BET";
  nag.preBetTextRD = "PRESS START OR CHANGE YOUR BETS";
  // The 2 and 10 in these prompts are fixed text, like those in the help, and do not follow the
  // game's limits.
  nag.betText = "MARK 2 TO 10 SPOTS ON THIS CARD";
  nag.appendBetText = false;
  nag.betTextRD = "MARK YOUR SPOTS OR PRESS START";
  nag.appendBetTextRD = false;
  nag.betTextBoard = "CHOOSE A CARD AND MARK ITS SPOTS";
  nag.betTextBoardRD = "PRESS START OR CHOOSE A CARD";
  nag.appendBetTextBoardRD = false;
  nag.pickText = "PRESS START OR BET ANOTHER CARD";
  nag.appendPickText = false;
  nag.pickMinSpotsReachedText = "MARK AT LEAST 2 SPOTS ON THIS CARD";
  nag.pickMaxSpotsReachedText = "10 SPOTS MARKED - PRESS START";
  nag.gameText = "GOOD LUCK!";
  // The {0} is a placeholder left in the text for the amount; nothing in this function fills it.
  nag.insufficientCreditsText = "NOT ENOUGH CREDITS FOR BETS OF {0}";
  // Starts with a space because it is worded to follow another text.
  nag.appendText = " (UP TO {0})";
}

}  // namespace Keno::Yendrick::YendrickKenoScene
