/*
 * Sets up the four-card free-draws scene on top of the shared several-card table. Design fills one
 * record with the classes, texts and places, and Build hands it to the shared builder together
 * with two callbacks, Selector and Finish. Finish takes the built parts and adds what this game
 * needs beyond them: the bonus bar, the win label, the curtain and the scarab. Its casts are
 * unchecked, so the classes named in Design and those expected in Finish and Selector must be
 * changed together.
 */
#include "keno/games/yendrickisamire/YendrickIsamireKenoScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Str.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "keno/games/isamire/IsamireKenoScene.h"
#include "keno/games/isamire/IsamireKenoViews.h"
#include "keno/games/table/KenoStage.h"
#include "keno/games/table/KenoTable.h"
#include "keno/games/yendrick/YendrickKenoBetNag.h"
#include "keno/games/yendrick/YendrickKenoScene.h"
#include "keno/games/yendrickisamire/YendrickIsamireKeno.h"
#include "keno/games/yendrickisamire/YendrickIsamireKenoViews.h"
#include "keno/games/yendrickwubblet/YendrickWubbletKenoScene.h"
#include "keno/games/yendrickwubblet/YendrickWubbletKenoViews.h"

// Index: designer values; the selector; the board; the play bar and pay column; the help; the finish; the scene.

namespace Keno::YendrickIsamire::YendrickIsamireKenoScene {

using namespace Engine;
using Table::Add;
using Table::kCream;
using Table::kGold;
using Table::kInk;
using Table::Label;
using UI::Anchor;
using Yendrick::SeveralCardDesign;

namespace {

// ---------------------------------------------------------------- designer values

constexpr int kMaxBetPerCard = 10;
// Tint of the board panel in the free draws; the sprite is the same as in paid play.
constexpr Color kBonusBoard = Color::FromBytes(196, 150, 255);
constexpr Color kBonusBand = Color(0.16f, 0.06f, 0.3f, 0.92f);

// The credit limit in this text is typed by hand and has to follow kMaxBetPerCard.
constexpr const char* kHelpPage1 =
    "Play up to four keno cards on one draw. Choose a card with the CARD buttons, give it a bet with BET ONE or "
    "BET MAX (1 to 10 credits) and mark 2 to 10 numbers on it, by hand or with QUICK PICK. In the overview ERASE "
    "clears every card. START takes the sum of the card bets and draws 20 balls from 80.\n\n"
    "The scarab marks the last ball of every game.";

// The number of free draws and the double pay are plain words here, so a change to kFreeDraws or
// kFreeDrawMultiplier needs a change to this text as well.
constexpr const char* kHelpPage2 =
    "When the LAST BALL lands on a number a card marked, and that card pays, the tomb opens: 12 FREE DRAWS at "
    "DOUBLE PAY for that card (and every other card that did the same). Cards without the bonus sit the free draws "
    "out.\n\n"
    "The first win and all free-draw wins are added to your credits together when the free draws are over; the "
    "board then shows the game that opened the tomb. MORE PAYS on the pays page shows the doubled pays.";

// ---------------------------------------------------------------- the selector

void Selector(GameObject& panel, Yendrick::YendrickKenoCardManager& base, const SeveralCardDesign& d) {
  // The cast holds because Design names this manager class. The click handler keeps a Ref and
  // tests it, since it runs long after this function has returned.
  const Ref<YendrickIsamireKenoCardManager> manager(static_cast<YendrickIsamireKenoCardManager*>(&base));
  YendrickWubblet::YendrickWubbletKenoScene::AddViewToggle(panel, base, d, [manager] {
    if (manager) manager->CallSwitchBoard();
  });
}

// ---------------------------------------------------------------- the board

void Board(GameObject& canvas, YendrickIsamireKenoBoard& board) {
  GameObject* panel = board.gameObject();
  // Both looks share one sprite and differ only in colour, white for paid play and violet for the
  // bonus.
  board.defaultBackground = {"ui_panel", Color::white()};
  board.defaultBackgroundBonus = {"ui_panel", kBonusBoard};
  board.scarabTemplate = Isamire::IsamireKenoScene::ScarabTemplate();
  Image* background = UI::NewImage(panel, "Background", "ui_panel", UI::Fill(), Color::white());
  // The picture fills the whole panel, so it must not catch clicks meant for the numbers.
  background->raycastTarget = false;
  // First among its siblings, it is drawn behind everything else on the panel.
  background->gameObject()->SetAsFirstSibling();
  board.background = background;
  // The prompt and its banner fade out together during the free draws, over whichever view is up.
  GameObject* promptArea = UI::NewRect(panel, "PromptArea", UI::Fill())->gameObject();
  // The shared table has already made the banner and the prompt. They are moved under one parent
  // so that a single CanvasGroup fades both; the paths must match the names the table gave them.
  canvas.Find("Board/Banner")->SetParent(promptArea);
  canvas.Find("Board/Prompt")->SetParent(promptArea);
  board.betNagGroup = promptArea->AddComponent<CanvasGroup>();
  // The area covers the whole panel and would otherwise keep clicks from the board below it.
  board.betNagGroup->blocksRaycasts = false;
}

// ---------------------------------------------------------------- the play bar and pay column

void PlayBarAndColumn(GameObject& canvas, YendrickIsamireKenoPlayBar& playBar, YendrickIsamireKenoPaytableBoard& column) {
  // Lets the ordinary bar be faded as a whole, as the counterpart of the bonus group below.
  playBar.defaultGroup = canvas.Find("PlayBar")->AddComponent<CanvasGroup>();
  GameObject* bonusBar = UI::NewRect(&canvas, "BonusBar", Table::OnStage(UI::At(Anchor::StretchBottom, 0, 0, 0, 128)))->gameObject();
  UI::NewImage(bonusBar, "Band", "ui_white", Table::Band(128), kBonusBand)->raycastTarget = false;
  auto* group = bonusBar->AddComponent<CanvasGroup>();
  // The bonus bar starts hidden. Zero alpha alone would leave it catching clicks over the ordinary
  // bar, so input is switched off as well.
  group->alpha = 0;
  group->interactable = false;
  group->blocksRaycasts = false;
  playBar.bonusGroup = group;
  // Makes one box with a fixed caption above a changing figure, and hands the figure's label back
  // through value so that the play bar can write to it.
  const auto counter = [bonusBar](const char* name, const char* caption, float x, Ref<Text>& value) {
    GameObject* box = UI::NewImage(bonusBar, name, "ui_round", UI::At(Anchor::Left, x, 0, 300, 96), Color(0, 0, 0, 0.45f))->gameObject();
    Label(box, "Caption", caption, UI::At(Anchor::Top, 0, -6, 280, 28), 18, kGold);
    value = Label(box, "Value", "0", UI::At(Anchor::Bottom, 0, 6, 280, 56), 40, Color::white());
  };
  // Boxes are 300 wide with gaps of 20, so the left edges run 40, 360 and 680.
  counter("Played", "FREE DRAWS PLAYED", 40, playBar.bonusCompletedLabel);
  counter("Left", "FREE DRAWS LEFT", 360, playBar.bonusRemainingLabel);
  counter("BonusWin", "BONUS WIN", 680, playBar.bonusWinLabelLower);
  // Fixed text that has to agree with kFreeDrawMultiplier.
  Label(bonusBar, "Note", "ALL PAYS x2", UI::At(Anchor::Right, -40, 0, 230, 60), 30, kGold);

  // Outside both views of the pay panel, so it reads on a card and in the overview alike.
  column.bonusWinLabel = Label(canvas.Find("PayColumn"), "BonusWin", "", UI::At(Anchor::Bottom, 0, 50, 212, 30), 22, kGold);
  // Hidden until a bonus has been played; the game shows it through ShowBonusLabel after the
  // closing curtain, and the next paid draw hides it.
  column.bonusWinLabel->gameObject()->SetActive(false);
}

// ---------------------------------------------------------------- the help

void MorePays(GameObject& canvas, YendrickIsamireKenoGameInfo& info) {
  GameObject* panel = canvas.Find("GameInfo/Container/Panel");
  Button* button = Table::BarButton(panel, "MorePays", "ui_button_blue", "FREE DRAW PAYS",
                                    UI::At(Anchor::BottomRight, -24, 18, 180, 52), 17);
  info.morePaysButton = button;
  // The image is kept beside the button so that its face can change between the two sprites below.
  info.morePaysImage = button->image();
  info.morePaysSprites = {"ui_button_blue", "ui_button_gold"};
}

// ---------------------------------------------------------------- the finish

void Finish(const Yendrick::SeveralCardParts& parts) {
  GameObject& canvas = *parts.table.canvas;
  auto* cards = static_cast<YendrickIsamireKenoCardManager*>(parts.cards);
  // The manager passes these names on at each SwitchBoard, the first time in its Start, so they
  // have to be set before that.
  cards->overviewSpriteQuad = YendrickWubblet::YendrickWubbletKenoScene::kViewQuad;
  cards->overviewSpriteSingle = YendrickWubblet::YendrickWubbletKenoScene::kViewSingle;
  // Has to be in place before the game's Start, which copies it into bonusRoundsRemaining.
  static_cast<YendrickIsamireKenoGame*>(parts.table.game)->numberBonusRounds = kFreeDraws;
  Board(canvas, *static_cast<YendrickIsamireKenoBoard*>(parts.table.board));
  PlayBarAndColumn(canvas, *static_cast<YendrickIsamireKenoPlayBar*>(parts.table.playBar),
                   *static_cast<YendrickIsamireKenoPaytableBoard*>(parts.table.payColumn));
  MorePays(canvas, *static_cast<YendrickIsamireKenoGameInfo*>(parts.table.gameInfo));
  GameObject* help = canvas.Find("GameInfo/Container/Panel/HelpPage");
  const char* words[] = {"< PREV", "NEXT >"};
  // Page 0 finds the object Page1 and writes < PREV on it, page 1 finds Page2 and writes NEXT >. A
  // button that is not there is skipped.
  for (int page = 0; page < 2; ++page) {
    if (GameObject* button = help->Find(Str("Page", page + 1))) {
      if (Text* label = UI::LabelOf(*button->GetComponent<Button>())) label->text = words[page];
    }
  }
  // This game's own curtain class is added, so that the win it shows is read from this game's
  // bonusWinnings.
  Isamire::IsamireKenoScene::AddCurtain(canvas, *parts.table.rules->AddComponent<YendrickIsamireKenoBonusAnimation>());
  Isamire::IsamireKenoScene::SetSounds(*static_cast<Isamire::IsamireKenoAudio*>(parts.table.audio));
}


}  // namespace

const SeveralCardDesign& Design() {
  // Built once, on the first call, and kept for the life of the program, so the returned reference
  // stays valid.
  static const SeveralCardDesign design = [] {
    SeveralCardDesign d;
    Table::KenoTableDesign& t = d.table;
    t.game = Common::Core::Game::YendrickIsamireKeno;
    t.paytableKey = KenoPaytable::Key::YendrickIsamire;
    t.title = "<b>4 CARD</b> <color=#FFD75A>FREE DRAWS</color>";
    t.helpText = kHelpPage1;
    t.maxBet = kMaxBetPerCard;
    t.kinds.manager = Add<YendrickIsamireKenoGameStateManager>();
    t.kinds.intercept = Add<YendrickIsamireGameStateIntercept>();
    t.kinds.game = Add<YendrickIsamireKenoGame>();
    // The egg theme's bets, so that erase-all in the overview is usable.
    t.kinds.betting = Add<YendrickWubblet::YendrickWubbletKenoBettingSystem>();
    t.kinds.board = Add<YendrickIsamireKenoBoard>();
    // This animation raises the OnDrawComplete event the game listens to; with another one a draw
    // would end without the game moving on.
    t.kinds.drawAnimation = Add<YendrickIsamireKenoDrawAnimation>();
    t.kinds.payColumn = Add<YendrickIsamireKenoPaytableBoard>();
    t.kinds.playBar = Add<YendrickIsamireKenoPlayBar>();
    t.kinds.audio = Add<Isamire::IsamireKenoAudio>();
    t.kinds.gameInfo = Add<YendrickIsamireKenoGameInfo>();
    t.kinds.betNag = Add<Yendrick::YendrickKenoBetNag>();
    t.prompt = Yendrick::YendrickKenoScene::FourCardPrompt;
    // The free-draw panel covers the bottom bar; the user strip goes over the draw panel's caption.
    t.places.userStrip = Table::kStripOverCaption;
    d.helpPage2 = kHelpPage2;
    d.cardCount = 4;
    d.badgePrefix = "yisa";
    // OnDrawComplete skips cards of other classes, so only cards of this class can trigger a
    // bonus.
    d.kinds.card = Add<YendrickIsamireKenoCard>();
    d.kinds.cardManager = Add<YendrickIsamireKenoCardManager>();
    d.kinds.overviewBoard = Add<YendrickIsamireKenoOverviewBoard>();
    d.kinds.payRows = Add<YendrickIsamireKenoPaytableBoardManager>();
    // The draw loop casts the last ball's cell to this class. With cells of another class the last
    // ball would be reported as null and no bonus could start.
    d.kinds.boardValue = Add<YendrickIsamireKenoBoardValue>();
    // Both callbacks are run by the shared builder, which passes them the parts it has made.
    d.selector = Selector;
    d.finish = Finish;
    return d;
  }();
  return design;
}

void Build(Scene& scene) { Yendrick::BuildSeveralCardTable(scene, Design()); }

}  // namespace Keno::YendrickIsamire::YendrickIsamireKenoScene
