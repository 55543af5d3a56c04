/*
 * Describes the last-ball bonus game as one table design and has the shared table builder make the
 * scene from it. The design names the component types for each role, and its finish hook, Extras,
 * adds what the classic layout lacks: feature labels, free balls and the bonus banner. Extras
 * finds the Draw and Board objects by name, so it has to run on a canvas that already holds them.
 */
#include "keno/games/triplescorvel/TripleScorvelKenoScene.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "keno/games/scorvel/ScorvelKenoScene.h"
#include "keno/games/triplescorvel/TripleScorvelKeno.h"

namespace Keno::TripleScorvel::TripleScorvelKenoScene {

using namespace Engine;
using UI::Anchor;
using Table::Add;
using Table::kGold;
using Table::kCream;
using Table::kInk;

namespace {


// The counts and the factor are written out here and in the labels of Extras, so a change to
// kFreeBalls or kBonusMultiplier needs these texts changed too: 20 drawn balls + 3 free ones make
// the 23.
constexpr const char* kHelpText =
    "Press BET ONE or BET MAX to choose a bet of 1 to 5 credits, then mark 2 to 10 numbers on the board, "
    "by hand or with QUICK PICK.\n\n"
    "Press START: 20 balls are drawn from 80. The 20th ball is the LAST BALL: it comes in as a bolt and lands "
    "last.\n\n"
    "When the last ball lands on one of your spots, the BONUS starts: 3 FREE BALLS are drawn at no cost, and the "
    "game pays 3 TIMES the pay for everything the 23 balls caught. The pays on the other page are for one credit "
    "without the bonus.";

void Extras(GameObject& canvas, GameObject& rules) {
  Scorvel::ScorvelKenoScene::AddFeature(canvas, rules, "LAST BALL ON A SPOT: BONUS", "BONUS: 3 FREE BALLS!",
                                        "LIGHTNING STRIKE!");
  auto* animation = canvas.Find("Draw")->GetComponent<TripleScorvelKenoDrawAnimation>();
  // Only colours are set here, no sprite names. With those empty, Fazzerin keeps each ball's
  // picture and shows a catch by turning it from cream to gold.
  animation->fazzerinDefaultColor = kCream;
  animation->fazzerinHitColor = kGold;
  // Fills the two lists that Fazzerin and ClearChosenInstances work on.
  Table::AddExtraBalls(canvas, "FreeBall", kFreeBalls, kCream, animation->fazzerinBalls,
                                           animation->fazzerinTexts);
  auto* bonus = rules.AddComponent<TripleScorvelKenoBonusAnimation>();
  Image* banner = UI::NewImage(canvas.Find("Board"), "BonusBanner", "ui_pill", UI::At(0, 0, 460, 90), kGold);
  // The banner lies over the board and must not take clicks meant for the cells.
  banner->raycastTarget = false;
  UI::NewText(banner->gameObject(), "Label", "BONUS! 3 FREE BALLS", UI::Fill(), {.size = 34, .color = kInk, .style = FontStyle::Bold});
  // Hidden until BonusAnimation switches it on.
  banner->gameObject()->SetActive(false);
  bonus->bonusBanner = banner->gameObject();
}

}  // namespace

void Build(Scene& scene) {
  // Built on the first call and reused by later ones, so nothing that belongs to a single scene
  // may be stored in it; the hook gets its objects through parts.
  static const Table::KenoTableDesign variant = [] {
    Table::KenoTableDesign v;
    v.title = "<b>LAST BALL</b> <color=#FFD75A>BONUS KENO</color>";
    v.game = Common::Core::Game::TripleScorvelKeno;
    v.paytableKey = KenoPaytable::Key::TripleScorvel;
    v.helpText = kHelpText;
    v.kinds.manager = Add<TripleScorvelKenoGameStateManager>();
    v.kinds.game = Add<TripleScorvelKenoGame>();
    v.kinds.board = Add<TripleScorvelKenoBoard>();
    v.kinds.boardValue = Scorvel::ScorvelKenoScene::Cells();
    v.kinds.payColumn = Scorvel::ScorvelKenoScene::PayColumn(true);
    v.kinds.gameInfo = Add<TripleScorvelKenoGameInfo>();
    v.kinds.drawAnimation = Add<TripleScorvelKenoDrawAnimation>();
    v.kinds.ball = Add<Scorvel::ScorvelKenoChosenValue>();
    v.kinds.playBar = Add<Scorvel::ScorvelKenoPlayBar>();
    v.kinds.audio = Add<Scorvel::ScorvelKenoAudio>();
    // The game's own notices take the draw panel's foot: the user strip goes over its caption.
    v.places.userStrip = Table::kStripOverCaption;
    v.finish = [](const Table::KenoTableParts& parts) { Extras(*parts.canvas, *parts.rules); };
    return v;
  }();
  Table::BuildKenoTable(scene, variant);
}

}  // namespace Keno::TripleScorvel::TripleScorvelKenoScene
