/*
 * Builds the many-card keno table by filling in a design (texts, component kinds, limits and
 * hooks) and handing it to the shared several-card builder. The hooks add what is particular to
 * this game: the numbered card discs and pick buttons, the overview rows, and the wiring between
 * card manager, cards, board and play bar. Finish depends on the selector having run, because it
 * looks up the selector's buttons by object name. The hooks cast without a check to the component
 * classes that MakeDesign chooses, so kinds and casts have to change together. Badge names come
 * from one prefix, and the manager's badge list has a fixed layout, which is why the card count is
 * checked before a variable-size table is built.
 */
#include "keno/games/obrellan/ObrellanKenoScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Str.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "keno/games/obrellan/ObrellanKenoBetNag.h"
#include "keno/games/obrellan/ObrellanKenoBettingSystem.h"
#include "keno/games/obrellan/ObrellanKenoBoard.h"
#include "keno/games/obrellan/ObrellanKenoBoardValue.h"
#include "keno/games/obrellan/ObrellanKenoCard.h"
#include "keno/games/obrellan/ObrellanKenoCardManager.h"
#include "keno/games/obrellan/ObrellanKenoCardValue.h"
#include "keno/games/obrellan/ObrellanKenoGameStateManager.h"
#include "keno/games/obrellan/ObrellanKenoPaytableBoard.h"
#include "keno/games/obrellan/ObrellanKenoPaytableBoardManager.h"
#include "keno/games/obrellan/ObrellanKenoPlayBar.h"
#include "keno/games/table/KenoStage.h"
#include "keno/games/table/KenoTable.h"
#include "keno/games/yendrick/YendrickKenoDrawAnimation.h"
#include "keno/games/yendrick/YendrickKenoGame.h"
#include "keno/games/yendrick/YendrickKenoGameInfo.h"

namespace Keno::Obrellan::ObrellanKenoScene {

using namespace Engine;
using Table::Add;
using Table::kCream;
using Table::kGold;
using Table::kInk;
using Table::Label;
using UI::Anchor;
using Yendrick::SeveralCardDesign;

namespace {

// A card's bet runs to 5 credits; twenty cards at the maximum stake 100 a round.
constexpr int kMaxBetPerCard = 5;
// Short, so every badge name is held in place: a ball changes badges without allocating.
constexpr const char* kPrefix = "obr";
constexpr Color kHeader = Color::FromBytes(170, 184, 214);

// The figures in both help pages are written out by hand: a change to kMaxBetPerCard, to the card
// count or to the mark limits does not reach this text and has to be made here as well.
constexpr const char* kHelpPage1 =
    "Play up to twenty keno cards on one draw. BET ALL raises every card by one credit and BET MAX puts every "
    "card at 5; BET ONE raises the cards one at a time, the lowest bet first, or the card shown.\n\n"
    "QUICK PICK ALL marks every card that has a bet and ERASE ALL clears every card; choose a card with its "
    "number to mark it by hand (2 to 10 numbers), or use CARD QUICK PICK and CARD ERASE on it.";

constexpr const char* kHelpPage2 =
    "START takes the sum of the card bets and draws 20 balls from 80. Every card with a bet counts its own "
    "catches and is paid by its own bet; the round pays the sum of the cards.\n\n"
    "The board shows every card's marks in its colour (gold: marked on several cards) and rings the catches. "
    "While the balls fall the card numbers light for the cards that caught the last ball; after the round the "
    "winning cards flash in turn on the board and in the list.";

// The texts come in pairs, plain and RD, and each pair must be kept in step. The cast holds only
// while the design's betNag kind is a YendrickKenoBetNag. The 2 and 10 spots are literals here, as
// in the help text.
void Prompt(Classic::KenoBetNag& base) {
  auto& nag = static_cast<Yendrick::YendrickKenoBetNag&>(base);
  nag.preBetText = "PRESS BET ALL OR CHOOSE A CARD";
  nag.preBetTextRD = "PRESS START OR CHANGE YOUR BETS";
  nag.betText = "MARK 2 TO 10 SPOTS ON THIS CARD";
  nag.betTextRD = "MARK YOUR SPOTS OR PRESS START";
  nag.betTextBoard = "QUICK PICK ALL OR CHOOSE A CARD";
  nag.betTextBoardRD = "PRESS START OR CHANGE YOUR BETS";
  nag.pickText = "PRESS START OR CHOOSE A CARD";
  nag.pickMinSpotsReachedText = "MARK AT LEAST 2 SPOTS ON THIS CARD";
  nag.pickMaxSpotsReachedText = "10 SPOTS MARKED - PRESS START";
  nag.gameText = "GOOD LUCK!";
  nag.insufficientCreditsText = "NOT ENOUGH CREDITS FOR BETS OF {0}";
}

// Twenty numbered discs in the cards' colours, then the view and all-card buttons.
void Selector(GameObject& panel, Yendrick::YendrickKenoCardManager& base, const SeveralCardDesign& d) {
  auto& cards = static_cast<ObrellanKenoCardManager&>(base);
  const Ref<ObrellanKenoCardManager> manager(&cards);
  constexpr int kPerRow = 5;
  for (int i = 0; i < d.cardCount; ++i) {
    // Columns run from -128 to 128, so the five discs stand evenly about the panel's middle. Card
    // 8 has i = 7: column 2, row 1, which puts it at x = 0, y = -132. Discs are 52 wide in steps
    // of 64 by 60, leaving 12 between columns and 8 between rows.
    const float x = -128 + 64.0f * static_cast<float>(i % kPerRow), y = -72 - 60.0f * static_cast<float>(i / kPerRow);
    Button* button = UI::NewButton(&panel, Str("Card", i + 1), Yendrick::MarkBadge(kPrefix, i), "", UI::At(Anchor::Top, x, y, 52, 52));
    button->colors.disabledColor = Color(0.55f, 0.55f, 0.6f, 0.75f);
    Label(button->gameObject(), "Label", std::to_string(i + 1), UI::Fill(), 20, kInk);
    // Both captures are copies: i because the loop variable is gone by the time of a click, and
    // the manager as a Ref, tested before the call, instead of the local reference.
    button->onClick.AddListener([manager, i] {
      if (manager) manager->SwitchCard(i);
    });
    // Appended in card order, so the button at index i belongs to card i; the name and the printed
    // number are one higher.
    cards.cardButtons.emplace_back(button);
  }
  // The division rounds up, so a part-filled last row still gets its height. Twenty cards make 4
  // rows and rowA = -314, with the card buttons at -372; seven cards make 2 rows and rowA = -194.
  const float rowA = -72 - 60.0f * static_cast<float>((d.cardCount + kPerRow - 1) / kPerRow) - 2;
  Table::BarButton(&panel, "Overview", "ui_button_blue", "ALL CARDS", UI::At(Anchor::Top, -112, rowA, 104, 50), 15)
      ->onClick.AddListener([manager] {
        if (manager) manager->SwitchBoard(1);
      });
  // These four buttons get no listener here. Finish finds them by the names given in these calls
  // and hands them to the play bar, and it uses the result of each lookup untested, so a name
  // changed here must be changed there too.
  Table::BarButton(&panel, "MainQuickPick", "ui_button_teal", "QUICK PICK ALL", UI::At(Anchor::Top, 0, rowA, 112, 50), 15);
  Table::BarButton(&panel, "MainErase", "ui_button_red", "ERASE ALL", UI::At(Anchor::Top, 116, rowA, 104, 50), 15);
  Table::BarButton(&panel, "CardQuickPick", "ui_button_teal", "CARD QUICK PICK", UI::At(Anchor::Top, -82, rowA - 58, 156, 50), 15);
  Table::BarButton(&panel, "CardErase", "ui_button_red", "CARD ERASE", UI::At(Anchor::Top, 82, rowA - 58, 156, 50), 15);
}

// One row per card: its colour and number, bet, marks, catches and pay.
void OverviewRows(GameObject& view, Yendrick::YendrickKenoPaytableBoardManager& rows, const SeveralCardDesign& d) {
  Label(&view, "Heading", "ALL CARDS", UI::At(Anchor::Top, 0, -6, 210, 26), 20, kGold);
  // Each column starts one unit after the one before it ends (CARD 0 to 52, BET 53 to 87, and so
  // on up to 216), so widening one means moving those to its right.
  const struct {
    const char* text;
    float x, width;
  } columns[] = {{"CARD", 0, 52}, {"BET", 53, 34}, {"MARK", 88, 52}, {"HIT", 141, 30}, {"PAY", 172, 44}};
  // Headings and figures at the smallest size read on a 4:3 screen (the stage is drawn at 0.8 there), the
  // columns (x: a column's left edge in its row) as wide as their headings need, the headings condensed to stand
  // apart.
  constexpr int kSmallestRead = 15;
  for (const auto& c : columns) {
    // A heading is placed by its column's middle, while the figures below are placed by the
    // column's left edge: for BET that is 70 here and 53 in the rows.
    Label(&view, Str("Header", c.text), c.text, Yendrick::OverviewHeading(c.x + c.width / 2, -34, c.width, 20),
          kSmallestRead, kHeader)
        ->font = "DejaVuSansCondensed";
  }
  // Runs parallel to columns: index k names the text that stands under heading k, so both lists
  // and the loop's limit of 5 change together.
  const char* names[] = {"TXT_Card", "TXT_Bet", "TXT_Marked", "TXT_Hit", "TXT_Pay"};
  for (int i = 0; i < d.cardCount; ++i) {
    // Rows are 20 high in steps of 21, which leaves one unit between them; the twentieth starts at
    // -455.
    GameObject* row = UI::NewRect(&view, Str("Row", i + 1), UI::At(Anchor::Top, 0, -56 - 21.0f * i, Yendrick::kOverviewRowWidth, 20))->gameObject();
    Image* swatch = UI::NewImage(row, "Swatch", "ui_circle", UI::At(Anchor::Left, 4, 0, 12, 12), d.cardColors[static_cast<size_t>(i)]);
    swatch->raycastTarget = false;
    for (size_t k = 0; k < 5; ++k) {
      // The card number is final, while the other four figures start at 0 as placeholders. The
      // number is also set 10 further right than its column, because the swatch takes the row's
      // left end.
      const std::string text = k == 0 ? std::to_string(i + 1) : "0";
      Label(row, names[k], text, UI::At(Anchor::Left, columns[k].x + (k == 0 ? 10 : 0), 0, columns[k].width, 20), kSmallestRead,
            Color::white());
    }
    rows.cardRows.emplace_back(row);
  }
}

// Runs as the design's finish hook. It needs the cards, board, selector and play bar already
// built, since it reads and looks up all of them.
void Finish(const Yendrick::SeveralCardParts& parts) {
  GameObject& canvas = *parts.table.canvas;
  auto* cards = static_cast<ObrellanKenoCardManager*>(parts.cards);
  const int count = cards->CardCount();
  // Marks 0..19, the shared mark, catches 21..40, the shared catch.
  cards->cardBadges.clear();
  // Both loops fill all the places whatever the card count, so the offsets stay fixed: card index
  // c has its mark at c and its catch at 21 + c. With 4 cards, place 5 repeats badge 1 and the
  // shared mark still lands at 20. Shortening the loops to the count would shift everything behind
  // them.
  for (int i = 0; i < kMaxCards; ++i) cards->cardBadges.push_back(Yendrick::MarkBadge(kPrefix, i % count));
  cards->cardBadges.push_back(Yendrick::SharedMark(kPrefix));
  for (int i = 0; i < kMaxCards; ++i) cards->cardBadges.push_back(Yendrick::CatchBadge(kPrefix, i % count));
  cards->cardBadges.push_back(Yendrick::SharedCatch(kPrefix));
  for (int i = 0; i < count; ++i) {
    for (const auto& value : cards->CardAt(i)->cardValues) {
      auto* v = static_cast<ObrellanKenoCardValue*>(value.Get());
      // The catch badge differs from card to card, while the drawn badge is one picture for all
      // cards and for the board below.
      v->hitBadge = Yendrick::CatchBadge(kPrefix, i);
      v->drawnBadge = Yendrick::DrawnBadge(kPrefix);
    }
  }
  for (const auto& cell : parts.table.board->values) {
    static_cast<ObrellanKenoBoardValue*>(cell.Get())->drawnSprite = Yendrick::DrawnBadge(kPrefix);
  }
  // The identifier over the pay panel, the highlight round the board, the blocker over everything. The identifier
  // keeps inside the panel's rounded corner and above the column headings (at 30 from 8 in, it lay on the rim).
  GameObject* pay = canvas.Find("PayColumn");
  Image* identifier = UI::NewImage(pay, "Identifier", Yendrick::SharedMark(kPrefix), UI::At(Anchor::TopLeft, 8, -10, 24, 24));
  identifier->raycastTarget = false;
  cards->cardIdentifier = identifier->gameObject();
  // The same picture the identifier was created with, so it starts out showing the sign for all
  // cards.
  cards->cardIdentifierAll = Yendrick::SharedMark(kPrefix);
  // The negative inset takes the frame 5 past the board's edges. It ignores raycasts so that
  // clicks still reach the spots inside it, and it stays hidden until the manager's cardHighlight
  // is switched on.
  Image* highlight = UI::NewImage(canvas.Find("Board"), "Highlight", "ui_frame", UI::Fill(-5), kGold);
  highlight->raycastTarget = false;
  highlight->gameObject()->SetActive(false);
  cards->cardHighlight = highlight->gameObject();
  Image* blocker = UI::NewImage(&canvas, "ClickBlocker", "ui_white", UI::Fill(), Color(0, 0, 0, 0.12f));
  // Unlike the pictures above, the blocker's image keeps its raycast setting, and the group
  // decides whether it stops clicks. It starts invisible and open, so showing it takes both alpha
  // and blocksRaycasts: with alpha alone it would be seen but let clicks through.
  auto* fade = blocker->gameObject()->AddComponent<CanvasGroup>();
  fade->alpha = 0;
  fade->blocksRaycasts = false;
  cards->clickBlocker = fade;
  // The bar: its erase slot is BET ALL; the card and all-card pick buttons sit under the card selector.
  auto* bar = static_cast<ObrellanKenoPlayBar*>(parts.table.playBar);
  // Only the words change; the button stays in the bar's eraseButton slot, so its presses still
  // arrive as erase presses.
  if (Text* label = UI::LabelOf(*bar->eraseButton.Get())) label->text = "BET ALL";
  GameObject* draw = canvas.Find("Draw");
  bar->cardQuickPickButton = draw->Find("CardQuickPick")->GetComponent<Button>();
  bar->cardEraseButton = draw->Find("CardErase")->GetComponent<Button>();
  bar->mainQuickPickButton = draw->Find("MainQuickPick")->GetComponent<Button>();
  bar->mainEraseButton = draw->Find("MainErase")->GetComponent<Button>();
  bar->quickPickMainNormal = "ui_button_teal";
  bar->quickPickMainDisabled = "ui_button_gray";
  bar->quickPickCardNormal = "ui_button_purple";
  bar->quickPickCardDisabled = "ui_button_gray";
}

// Returns a separate design on each call, so another card count leaves the one kept by Design()
// untouched. The count drives the discs, rows and badges, but the title and help texts say twenty
// whatever it is.
SeveralCardDesign MakeDesign(int cards) {
  SeveralCardDesign d;
  Table::KenoTableDesign& t = d.table;
  t.game = Common::Core::Game::ObrellanKeno;
  t.paytableKey = KenoPaytable::Key::Obrellan;
  t.title = "<b>20 CARD</b> <color=#FFD75A>KENO</color>";
  t.helpText = kHelpPage1;
  t.maxBet = kMaxBetPerCard;
  t.kinds.manager = Add<ObrellanKenoGameStateManager>();
  t.kinds.game = Add<Yendrick::YendrickKenoGame>();
  t.kinds.betting = Add<ObrellanKenoBettingSystem>();
  t.kinds.board = Add<ObrellanKenoBoard>();
  t.kinds.drawAnimation = Add<Yendrick::YendrickKenoDrawAnimation>();
  t.kinds.payColumn = Add<ObrellanKenoPaytableBoard>();
  t.kinds.playBar = Add<ObrellanKenoPlayBar>();
  t.kinds.gameInfo = Add<Yendrick::YendrickKenoGameInfo>();
  t.kinds.betNag = Add<ObrellanKenoBetNag>();
  t.prompt = Prompt;
  // The selector fills the draw panel: the user strip goes over its caption.
  t.places.userStrip = Table::kStripOverCaption;
  d.helpPage2 = kHelpPage2;
  d.cardCount = cards;
  // Must be the prefix that Selector and Finish build their badge names from, or the design and
  // its hooks would speak of different pictures.
  d.badgePrefix = kPrefix;
  d.badgesUnderNumbers = true;
  d.kinds.card = Add<ObrellanKenoCard>();
  d.kinds.cardValue = Add<ObrellanKenoCardValue>();
  d.kinds.cardManager = Add<ObrellanKenoCardManager>();
  d.kinds.payRows = Add<ObrellanKenoPaytableBoardManager>();
  d.kinds.boardValue = Add<ObrellanKenoBoardValue>();
  d.selector = Selector;
  d.overviewRows = OverviewRows;
  d.finish = Finish;
  return d;
}

}  // namespace

const SeveralCardDesign& Design() {
  // Made once, on the first call, and kept to the program's end, so the returned reference stays
  // valid.
  static const SeveralCardDesign design = MakeDesign(kCards);
  return design;
}

void Build(Scene& scene) { Yendrick::BuildSeveralCardTable(scene, Design()); }

void BuildWithCards(Scene& scene, int cards) {
  // Exactly 20 cards still pass. A twenty-first would have index 20, which is the shared mark's
  // place in cardBadges, so its marks could not be told from shared ones.
  if (cards > kMaxCards) {
    Log::Error("ObrellanKenoScene: ", cards, " cards refused; the badge layout has room for ", kMaxCards);
    // The refused scene still gets a camera, but no table. Nothing is returned to the caller, so
    // the log line is the only report.
    UI::NewCamera(scene);
    return;
  }
  // This design is a temporary that ends with the call, unlike the one Design() keeps, so nothing
  // in the finished scene may hold a reference into it.
  Yendrick::BuildSeveralCardTable(scene, MakeDesign(cards));
}

}  // namespace Keno::Obrellan::ObrellanKenoScene
