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
using Classic::KenoClassicScene::Add;
using Classic::KenoClassicScene::kGold;
using Classic::KenoClassicScene::kCream;
using Classic::KenoClassicScene::kInk;

namespace {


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
  animation->fazzerinDefaultColor = kCream;
  animation->fazzerinHitColor = kGold;
  Classic::KenoClassicScene::AddExtraBalls(canvas, "FreeBall", kFreeBalls, kCream, animation->fazzerinBalls,
                                           animation->fazzerinTexts);
  auto* bonus = rules.AddComponent<TripleScorvelKenoBonusAnimation>();
  Image* banner = UI::NewImage(canvas.Find("Board"), "BonusBanner", "ui_pill", UI::At(0, 0, 460, 90), kGold);
  banner->raycastTarget = false;
  UI::NewText(banner->gameObject(), "Label", "BONUS! 3 FREE BALLS", UI::Fill(), {.size = 34, .color = kInk, .style = FontStyle::Bold});
  banner->gameObject()->SetActive(false);
  bonus->bonusBanner = banner->gameObject();
}

}  // namespace

void Build(Scene& scene) {
  static const Classic::KenoClassicScene::Variant variant = [] {
    Classic::KenoClassicScene::Variant v;
    v.title = "<b>LAST BALL</b> <color=#FFD75A>BONUS KENO</color>";
    v.gameValue = Common::Core::Game::TripleScorvelKeno;
    v.paytableKey = KenoPaytable::Key::TripleScorvel;
    v.helpText = kHelpText;
    v.manager = Add<TripleScorvelKenoGameStateManager>();
    v.game = Add<TripleScorvelKenoGame>();
    v.board = Add<TripleScorvelKenoBoard>();
    v.boardValue = Scorvel::ScorvelKenoScene::Cells();
    v.payColumn = Scorvel::ScorvelKenoScene::PayColumn(true);
    v.gameInfo = Add<TripleScorvelKenoGameInfo>();
    v.drawAnimation = Add<TripleScorvelKenoDrawAnimation>();
    v.ball = Add<Scorvel::ScorvelKenoChosenValue>();
    v.playBar = Add<Scorvel::ScorvelKenoPlayBar>();
    v.audio = Add<Scorvel::ScorvelKenoAudio>();
    v.extras = Extras;
    return v;
  }();
  Classic::KenoClassicScene::BuildVariant(scene, variant);
}

}  // namespace Keno::TripleScorvel::TripleScorvelKenoScene
