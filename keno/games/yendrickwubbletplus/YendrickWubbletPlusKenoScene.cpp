/*
 * Describes and builds the table of the egg game with extra balls by altering the plain egg game's
 * design. Design() copies that design, puts in this game's component kinds, texts and paytable,
 * and sets Finish as the last building step. Build() passes the result to the shared several-card
 * builder. Finish then adds the three balls, the banner and the yell, and relies on the kinds
 * chosen in Design() for its casts.
 */
#include "keno/games/yendrickwubbletplus/YendrickWubbletPlusKenoScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Str.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "keno/games/table/KenoStage.h"
#include "keno/games/table/KenoTable.h"
#include "keno/games/wubbletplus/WubbletPlusKeno.h"
#include "keno/games/wubbletplus/WubbletPlusKenoScene.h"
#include "keno/games/yendrickwubblet/YendrickWubbletKenoScene.h"
#include "keno/games/yendrickwubbletplus/YendrickWubbletPlusKeno.h"

namespace Keno::YendrickWubbletPlus::YendrickWubbletPlusKenoScene {

using namespace Engine;
using Table::Add;
using Table::kCream;
using Table::kGold;
using Table::kInk;
using Table::Label;
using UI::Anchor;
using Yendrick::SeveralCardDesign;

namespace {

constexpr float kBallSize = 60;

constexpr const char* kHelpPage1 =
    "Play up to four keno cards on one draw. Choose a card with the CARD buttons, give it a bet with BET ONE or "
    "BET MAX (1 to 10 credits) and mark 2 to 10 numbers on it, by hand or with QUICK PICK. In the overview ERASE "
    "clears every card.\n\n"
    "START lays three DINO EGGS on every card with a bet, on numbers that card did not mark, then draws 20 balls. "
    "A ball on an egg hatches it: a card that pays with TWO hatched eggs pays 4 TIMES, with THREE 8 TIMES.";

// The ball count is written out in this text, so a change to kExtraBalls has to be made here too.
constexpr const char* kHelpPage2 =
    "BONUS: when a card pays and has two or three hatched eggs, 3 MORE BALLS are drawn for that card (and every "
    "other card that does). They can catch more spots and hatch the last egg; the cards pay once, after them.\n\n"
    "The overview rows list each card's eggs, red once hatched. CHANGE VIEW switches between the big board of all "
    "cards' marks and the four small boards.";

void Finish(const Yendrick::SeveralCardParts& parts) {
  // Design() replaces the egg design's finish step with this one, so the egg step is run from
  // here. It has to come from EggDesign(): the finish of Design() is this very function and would
  // call itself without end.
  YendrickWubblet::YendrickWubbletKenoScene::EggDesign().finish(parts);
  GameObject& canvas = *parts.table.canvas;
  GameObject* draw = canvas.Find("Draw");
  // The unchecked cast holds because Design() registers this class as the draw animation kind;
  // change one with the other.
  auto* animation = static_cast<YendrickWubbletPlusKenoDrawAnimation*>(parts.table.drawAnimation);
  // The three extra balls under the card selector.
  Label(draw, "BonusCaption", "BONUS BALLS", UI::At(Anchor::Top, 0, -318, 300, 26), 18, kGold);
  for (int i = 0; i < kExtraBalls; ++i) {
    // The x positions are -80, 0 and 80, which leaves 20 between balls 60 wide. The row is centred
    // for three balls; a fourth would land at 160.
    Image* ball = UI::NewImage(draw, Str("BonusBall", i), "ui_circle", UI::At(Anchor::Top, -80.0f + 80.0f * i, -350, kBallSize, kBallSize), kCream);
    ball->raycastTarget = false;
    // Ball and text are added in the same turn, so one index means the same ball in both lists, as
    // the reveal expects.
    animation->fazzerinBalls.emplace_back(ball->gameObject());
    animation->fazzerinTexts.emplace_back(Label(ball->gameObject(), "Number", "?", UI::Fill(), 26, kInk));
  }
  animation->fazzerinDefaultSprite = "ui_circle";
  animation->fazzerinDefaultColor = kCream;
  // Both faces use the same picture, so the tint alone, gold against cream, shows a hit.
  animation->fazzerinHitSprite = "ui_circle";
  animation->fazzerinHitColor = kGold;
  auto* bonus = parts.table.rules->AddComponent<YendrickWubbletPlusKenoBonusAnimation>();
  bonus->bonusAnimator = WubbletPlus::WubbletPlusKenoScene::BonusBanner(*canvas.Find("Board"));
  static_cast<WubbletPlus::WubbletPlusKenoAudio*>(parts.table.audio)->yellBonus = Table::Sound("wubblet_plus_yell", 1.2f, 880);
}

}  // namespace

const SeveralCardDesign& Design() {
  // Built on the first call and kept; later calls return the same object.
  static const SeveralCardDesign design = [] {
    SeveralCardDesign d = YendrickWubblet::YendrickWubbletKenoScene::EggDesign();
    // A reference into d, so what is set through t lands in the returned design.
    Table::KenoTableDesign& t = d.table;
    t.game = Common::Core::Game::YendrickWubbletPlusKeno;
    t.paytableKey = KenoPaytable::Key::YendrickWubbletPlus;
    t.title = "<b>4 CARD</b> <color=#FFD75A>EGG KENO PLUS</color>";
    t.helpText = kHelpPage1;
    t.kinds.manager = Add<YendrickWubbletPlusKenoGameStateManager>();
    t.kinds.game = Add<YendrickWubbletPlusKenoGame>();
    t.kinds.drawAnimation = Add<YendrickWubbletPlusKenoDrawAnimation>();
    t.kinds.audio = Add<WubbletPlus::WubbletPlusKenoAudio>();
    t.kinds.betNag = Add<YendrickWubbletPlusKenoBetNag>();
    d.helpPage2 = kHelpPage2;
    d.kinds.card = Add<YendrickWubbletPlusKenoCard>();
    d.kinds.cardManager = Add<YendrickWubbletPlusKenoCardManager>();
    d.finish = Finish;
    return d;
  }();
  return design;
}

void Build(Scene& scene) { Yendrick::BuildSeveralCardTable(scene, Design()); }

}  // namespace Keno::YendrickWubbletPlus::YendrickWubbletPlusKenoScene
