/*
 * Builds the scene of the four-card egg table by filling in a design record and handing it to the
 * shared several-card builder. EggDesign names the component kinds and the hooks (Prompt,
 * Selector, Finish, the small cell), and Design adds this game's title, pay table and help, then
 * keeps the result for Build. The hooks work on objects the shared builder has made, finding some
 * of them by their path under the canvas, so the names used here must match the ones given there.
 * They also cast components to the egg kinds without a check, which ties them to the kinds
 * EggDesign sets.
 */
#include "keno/games/yendrickwubblet/YendrickWubbletKenoScene.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Str.h"
#include "engine/io/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteCatalog.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "keno/games/table/KenoStage.h"
#include "keno/games/table/KenoTable.h"
#include "keno/games/wubblet/WubbletKeno.h"
#include "keno/games/wubblet/WubbletKenoScene.h"
#include "keno/games/yendrick/YendrickKenoCardManager.h"
#include "keno/games/yendrick/YendrickKenoGame.h"
#include "keno/games/yendrick/YendrickKenoGameStateManager.h"
#include "keno/games/yendrick/YendrickKenoScene.h"
#include "keno/games/yendrickwubblet/YendrickWubbletKeno.h"
#include "keno/games/yendrickwubblet/YendrickWubbletKenoViews.h"

// Index: designer values; the view toggle's pictures; the selector, small cells and rows; the finish; the scene.

namespace Keno::YendrickWubblet::YendrickWubbletKenoScene {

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

// A card's bet runs to 10 credits, as on the plain four-card game.
constexpr int kMaxBetPerCard = 10;
constexpr Color kShell = Color::FromBytes(250, 242, 214);
constexpr Color kEggRow = Color::FromBytes(255, 248, 226);
constexpr Color kToggle = Color::FromBytes(40, 92, 200);

// Both help pages are plain text: the bet range, egg count and multipliers in them do not follow
// kMaxBetPerCard, kEggsPerCard, kTwoEggMultiplier or kThreeEggMultiplier, so a change to one of
// those needs a change here too.
constexpr const char* kHelpPage1 =
    "Play up to four keno cards on one draw. Choose a card with the CARD buttons, give it a bet with BET ONE or "
    "BET MAX (1 to 10 credits) and mark 2 to 10 numbers on it, by hand or with QUICK PICK. In the overview BET "
    "ONE raises the cards one credit at a time and ERASE clears every card.\n\n"
    "START lays three DINO EGGS on every card with a bet, on numbers that card did not mark, then takes the sum "
    "of the card bets and draws 20 balls from 80.";

constexpr const char* kHelpPage2 =
    "A ball that lands on one of a card's eggs hatches it. A card that pays with TWO hatched eggs pays 4 TIMES, "
    "with all THREE 8 TIMES; eggs on a card that pays nothing win nothing.\n\n"
    "The overview rows list each card's eggs, red once hatched. CHANGE VIEW switches between the big board of "
    "all cards' marks and the four small boards.";

// ---------------------------------------------------------------- the view toggle's pictures

// A button face with one board (one white grid) or four (two by two), so the toggle shows what it opens.
void PaintViewPicture(const char* name, int boardsPerSide) {
  constexpr int kWidth = 240, kHeight = 56, kIcon = 40;
  Texture2D picture(kWidth, kHeight, kToggle);
  const int left = 10, top = (kHeight - kIcon) / 2, gap = 4;
  // The gaps come off the 40-pixel icon before it is divided. One board per side gives 40 pixels;
  // two give (40 - 4) / 2 = 18, starting at x 10 and 32 and at y 8 and 30. The last row filled is
  // 47 of 56, which leaves 8 free above and below.
  const int board = (kIcon - gap * (boardsPerSide - 1)) / boardsPerSide;
  for (int by = 0; by < boardsPerSide; ++by) {
    for (int bx = 0; bx < boardsPerSide; ++bx) {
      const int x0 = left + bx * (board + gap), y0 = top + by * (board + gap);
      for (int y = y0; y < y0 + board; ++y) {
        for (int x = x0; x < x0 + board; ++x) picture.SetPixel(x, y, Color::white());
      }
    }
  }
  // A rim, so the face reads as a button.
  for (int x = 0; x < kWidth; ++x) {
    // Two pixels thick: t = 0 and 1 paint rows 0 and 1, and on the far side rows 55 and 54.
    for (int t = 0; t < 2; ++t) {
      picture.SetPixel(x, t, kGold);
      picture.SetPixel(x, kHeight - 1 - t, kGold);
    }
  }
  for (int y = 0; y < kHeight; ++y) {
    for (int t = 0; t < 2; ++t) {
      picture.SetPixel(t, y, kGold);
      picture.SetPixel(kWidth - 1 - t, y, kGold);
    }
  }
  // The texture is moved into the catalogue's shared copy, so nothing may draw on `picture` after
  // this. The name is what buttons and sprite fields use to ask for it.
  SpriteCatalog::RegisterPicture(name, std::make_shared<const Texture2D>(std::move(picture)));
}

// ---------------------------------------------------------------- the selector, small cells and rows

// The four card buttons, then the view toggle (the manager's fifth selector button).
void Selector(GameObject& panel, Yendrick::YendrickKenoCardManager& base, const SeveralCardDesign& d) {
  // The cast holds because EggDesign sets this manager kind; a design that replaces the kind but
  // keeps this selector needs a class derived from it. The callback keeps a Ref and tests it at
  // each press.
  const Ref<YendrickWubbletKenoCardManager> manager(static_cast<YendrickWubbletKenoCardManager*>(&base));
  AddViewToggle(panel, base, d, [manager] {
    if (manager) manager->CallSwitchBoard();
  });
}

// The family's small cell is built first and the egg added to it as a hidden child. RefreshBoard
// finds that child by the name "Egg" and switches it on. It takes no raycasts, so it does not
// catch presses meant for what lies under it.
Prefab EggSmallCell() {
  return Prefab{"SmallCell", [](GameObject& root) {
                  Yendrick::SmallCell().build(root);
                  Image* egg = UI::NewImage(&root, "Egg", "ui_circle", UI::At(0, 0, 15, 19), kShell);
                  egg->raycastTarget = false;
                  egg->gameObject()->SetActive(false);
                }};
}

// The family's rows, each with its three egg numbers along its foot.
void AddEggRows(Yendrick::YendrickKenoPaytableBoardManager& rows) {
  // Each row's three groups move up 11 to make room for a strip 23 high at the bottom. The shift
  // is added to the current position and the strip is newly made, so this must run once per table:
  // a second run would move the groups again and add another strip.
  for (const auto& row : rows.cardRows) {
    if (!row) continue;
    for (const char* group : {"GRP_Card", "GRP_Hits", "GRP_Payout"}) {
      if (GameObject* g = row->Find(group)) {
        RectTransform& rect = RectTransform::On(*g);
        rect.SetAnchoredPosition(rect.anchoredPosition() + Vector2{0, 11});
      }
    }
    GameObject* eggs = UI::NewRect(row.Get(), "GRP_Eggs", UI::At(Anchor::Bottom, 22, 1, 150, 23))->gameObject();
    // The pills start at 0, 50 and 100 and are 46 wide, so the last ends at 146 inside the 150
    // strip. RefreshEggs takes them by child index, not by name, so they must be created in laying
    // order and stay the strip's first children. All begin hidden.
    for (int k = 0; k < kEggsPerCard; ++k) {
      Image* egg = UI::NewImage(eggs, Str("Egg", k + 1), "ui_pill", UI::At(Anchor::Left, 50.0f * k, 0, 46, 23), kEggRow);
      egg->raycastTarget = false;
      // A hatched egg's number is red on the pale pill, which reads only at a size a 4:3 screen (the stage drawn
      // at 0.8) still shows at 14 pixels: 18.
      UI::NewText(egg->gameObject(), "TXT_Value", "", UI::Fill(), {.size = 18, .color = Color(0, 0, 1, 1), .style = FontStyle::Bold});
      egg->gameObject()->SetActive(false);
    }
  }
}

// ---------------------------------------------------------------- the finish

void Finish(const Yendrick::SeveralCardParts& parts) {
  // The casts in this function rely on the kinds set in EggDesign. A scene that replaces the card
  // manager, pay column, draw animation, play bar, prompt or audio and still uses this finish must
  // put a class derived from the egg one in its place.
  GameObject& canvas = *parts.table.canvas;
  auto* cards = static_cast<YendrickWubbletKenoCardManager*>(parts.cards);
  cards->eggTemplate = Wubblet::WubbletKenoScene::EggTemplate();
  cards->overviewSpriteQuad = kViewQuad;
  cards->overviewSpriteSingle = kViewSingle;
  AddEggRows(*parts.payRows);

  // The caption shares the column's head with its heading, which moves left to make room.
  auto* column = static_cast<YendrickWubbletKenoPaytableBoard*>(parts.table.payColumn);
  GameObject* pays = canvas.Find("PayColumn/CardPays");
  if (GameObject* heading = pays->Find("Heading")) {
    UI::At(Anchor::TopLeft, 10, -10, 116, 32).ApplyTo(RectTransform::On(*heading));
    heading->GetComponent<Text>()->fontSize = 18;
    heading->GetComponent<Text>()->alignment = TextAnchor::MiddleLeft;
  }
  column->activeMultiplierHeader = UI::NewText(pays, "MultiplierHeader", "", UI::At(Anchor::TopRight, -8, -10, 100, 32),
                                               {.size = 22, .color = kGold, .align = TextAnchor::MiddleRight,
                                                .style = FontStyle::Bold, .shadow = true});
  // Hidden until ShowMultiplierHeader fills it in for a card whose eggs multiply its pay.
  column->activeMultiplierHeader->gameObject()->SetActive(false);

  // The order of the animators in this list matters: PlayAnimationSound recognises the bones
  // decoration by its index, kBonesDecoration.
  auto* animation = static_cast<YendrickWubbletKenoDrawAnimation*>(parts.table.drawAnimation);
  Wubblet::WubbletKenoScene::AddThemedCrossings(canvas.Find("Board"), animation->wubbletAnimators);

  // The play bar is given both the flier and the prompt, because it takes the prompt's banner away
  // when a flight starts and brings it back when the flight ends.
  auto* playBar = static_cast<YendrickWubbletKenoPlayBar*>(parts.table.playBar);
  playBar->pterodactyl = Wubblet::WubbletKenoScene::PterodactylCrossing(canvas.Find("PlayBar"));
  auto* nag = static_cast<YendrickWubbletKenoBetNag*>(parts.table.betNag);
  playBar->betNag = nag;
  // The banner's two pictures are coloured buttons, so the banner itself is left untinted.
  canvas.Find("Board/Banner")->GetComponent<Image>()->color = Color::white();
  if (Text* words = canvas.Find("Board/Banner/Label")->GetComponent<Text>()) words->text = "2 EGGS PAY x4 - 3 EGGS PAY x8";
  // AltFlash starts with picture index 1, so the gold one comes first. With an empty name here the
  // banner would keep the picture it had.
  nag->betMaxImage = "ui_button_gold";
  nag->betOneImage = "ui_button_orange";

  // The help's page buttons step back and on.
  GameObject* help = canvas.Find("GameInfo/Container/Panel/HelpPage");
  const char* words[] = {"< PREV", "NEXT >"};
  // The captions follow the roles YendrickWubbletKenoGameInfo gives its page buttons: the first
  // steps back, the second on.
  for (int page = 0; page < 2; ++page) {
    if (GameObject* button = help->Find(Str("Page", page + 1))) {
      if (Text* label = UI::LabelOf(*button->GetComponent<Button>())) label->text = words[page];
    }
  }
  Wubblet::WubbletKenoScene::SetSounds(*static_cast<Wubblet::WubbletKenoAudio*>(parts.table.audio));
}

// The four-card prompt, but the overview's prompt after a round points at the eggs.
void Prompt(Classic::KenoBetNag& base) {
  // The shared prompt is set up first, so that the one text changed below is not overwritten by
  // it.
  Yendrick::YendrickKenoScene::FourCardPrompt(base);
  static_cast<Yendrick::YendrickKenoBetNag&>(base).betTextBoardRD = "PRESS START TO LAY THE EGGS";
}

}  // namespace

void AddViewToggle(GameObject& panel, Yendrick::YendrickKenoCardManager& cards, const SeveralCardDesign& d,
                   std::function<void()> onToggle) {
  // Both pictures are registered before the button below asks for kViewQuad by name. The card
  // buttons are made before the toggle because AddCardButtons returns the height at which it is
  // placed.
  PaintViewPicture(kViewQuad, 2);
  PaintViewPicture(kViewSingle, 1);
  const float y = Yendrick::AddCardButtons(panel, cards, d);
  Button* toggle = UI::NewButton(&panel, "ChangeView", kViewQuad, "", UI::At(Anchor::Top, 0, y, 240, 56));
  Label(toggle->gameObject(), "Label", "CHANGE VIEW", UI::At(Anchor::Right, -14, 0, 170, 40), 20, Color::white());
  toggle->onClick.AddListener(std::move(onToggle));
  // Appended last, so that the card buttons keep their indices in cardButtons and the toggle comes
  // after them.
  cards.cardButtons.emplace_back(toggle);
}

// Returns a new record at each call, so a caller can change its copy without touching another
// game's design. `t` refers into `d`, and what is written through it is part of the result.
SeveralCardDesign EggDesign() {
  SeveralCardDesign d;
  Table::KenoTableDesign& t = d.table;
  t.maxBet = kMaxBetPerCard;
  t.kinds.manager = Add<Yendrick::YendrickKenoGameStateManager>();
  t.kinds.intercept = Add<YendrickWubbletKenoGameStateIntercept>();
  t.kinds.game = Add<Yendrick::YendrickKenoGame>();
  t.kinds.betting = Add<YendrickWubbletKenoBettingSystem>();
  t.kinds.board = Add<YendrickWubbletKenoBoard>();
  t.kinds.drawAnimation = Add<YendrickWubbletKenoDrawAnimation>();
  t.kinds.payColumn = Add<YendrickWubbletKenoPaytableBoard>();
  t.kinds.playBar = Add<YendrickWubbletKenoPlayBar>();
  t.kinds.audio = Add<Wubblet::WubbletKenoAudio>();
  t.kinds.gameInfo = Add<YendrickWubbletKenoGameInfo>();
  t.kinds.betNag = Add<YendrickWubbletKenoBetNag>();
  t.prompt = Prompt;
  d.cardCount = 4;
  d.badgePrefix = "ywub";
  // The card, value and manager kinds belong together with the views: these fetch the cards
  // through YendrickWubbletKenoCardManager and pass over a card that is not a
  // YendrickWubbletKenoCard, so a replacement has to derive from it.
  d.kinds.card = Add<YendrickWubbletKenoCard>();
  d.kinds.cardValue = Add<YendrickWubbletKenoCardValue>();
  d.kinds.cardManager = Add<YendrickWubbletKenoCardManager>();
  d.kinds.overviewBoard = Add<YendrickWubbletKenoOverviewBoard>();
  d.kinds.payRows = Add<YendrickWubbletKenoPaytableBoardManager>();
  d.smallCell = EggSmallCell();
  d.selector = Selector;
  d.finish = Finish;
  return d;
}

// Filled in on the first call and kept for the rest of the program, so the reference stays valid
// for whoever holds it.
const SeveralCardDesign& Design() {
  static const SeveralCardDesign design = [] {
    SeveralCardDesign d = EggDesign();
    d.table.game = Common::Core::Game::YendrickWubbletKeno;
    d.table.paytableKey = KenoPaytable::Key::YendrickWubblet;
    d.table.title = "<b>4 CARD</b> <color=#FFD75A>DINO EGG KENO</color>";
    d.table.helpText = kHelpPage1;
    d.helpPage2 = kHelpPage2;
    return d;
  }();
  return design;
}

void Build(Scene& scene) { Yendrick::BuildSeveralCardTable(scene, Design()); }

}  // namespace Keno::YendrickWubblet::YendrickWubbletKenoScene
