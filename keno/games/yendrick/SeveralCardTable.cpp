/*
 * Builds a keno table for several cards by filling the layout hooks of the general table builder
 * and then running it. The entry function at the end works on its own copy of the design, paints
 * the badge pictures and hands over hooks for the pay panel, the board panel, the draw panel and
 * the finish. The board hook creates the card manager, which the draw and finish hooks later look
 * up by object path, so the board has to be laid out before them. Pieces refer to badges by name,
 * and a card's zero-based index ties together its colour, badge, button and row.
 */
#include "keno/games/yendrick/SeveralCardTable.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "engine/core/Scene.h"
#include "engine/core/Str.h"
#include "engine/io/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteCatalog.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "keno/display/KenoBoardValue.h"
#include "keno/games/table/KenoStage.h"
#include "keno/games/table/KenoTable.h"
#include "keno/games/yendrick/YendrickKenoBettingSystem.h"
#include "keno/games/yendrick/YendrickKenoBoard.h"
#include "keno/games/yendrick/YendrickKenoCard.h"
#include "keno/games/yendrick/YendrickKenoCardManager.h"
#include "keno/games/yendrick/YendrickKenoCardValue.h"
#include "keno/games/yendrick/YendrickKenoGameInfo.h"
#include "keno/games/yendrick/YendrickKenoOverviewBoard.h"
#include "keno/games/yendrick/YendrickKenoPaytableBoard.h"
#include "keno/games/yendrick/YendrickKenoPaytableBoardManager.h"

// Index: designer values; badge pictures; the pay panel; the board panel (cards, big board, small boards); the
// card selector; the help's second page; the scene.

namespace Keno::Yendrick {

using namespace Engine;
using Table::kCream;
using Table::kGold;
using Table::kInk;
using Table::Label;
using UI::Anchor;

namespace {

// Attaches a component through the game's own factory when the design gives one, and otherwise
// adds the family's class T. The factory must return the component it attached, because the
// callers fill in its fields straight away.
template <class T>
T* Make(const Table::Kind<T>& kind, GameObject& object) {
  return kind ? kind(object) : object.AddComponent<T>();
}

// ---------------------------------------------------------------- designer values

// The board grid of the classic card: ten by eight under the prompt.
constexpr int kColumns = 10;
// The step less the cell size leaves a gap of 4 both ways (60 - 56 and 54 - 50). The single cards
// and the big board share these numbers, so a number sits at the same spot in both views.
constexpr float kCellStepX = 60, kCellStepY = 54, kCellWidth = 56, kCellHeight = 50, kGridLeft = 16, kGridTop = -42;
// Smaller than the cell's 50 height, so a rim of the cell's own colour stays visible round a
// badge.
constexpr float kBadgeSize = 46;
constexpr Color kCellColor = Color::FromBytes(238, 242, 252);
// A drawn number on a card: the engine's hit red, as the big board shows it.
constexpr Color kDrawnColor = Color::FromBytes(245, 0, 2);
constexpr Color kHeader = Color::FromBytes(170, 184, 214);
constexpr Color kRowHighlight = Color(1.0f, 0.84f, 0.35f, 0.35f);
// The small boards: drawn numbers in gold on the first two cards' grids and in orange on the later ones.
const std::vector<Color> kSmallDrawn = {Color::FromBytes(255, 200, 40), Color::FromBytes(255, 130, 40)};
// One colour per card, told apart at a glance; the shared badge is gold with a white rim.
constexpr std::array<Color, 8> kPalette = {
    Color::FromBytes(64, 156, 255),  Color::FromBytes(80, 200, 120),  Color::FromBytes(190, 110, 240),
    Color::FromBytes(255, 140, 60),  Color::FromBytes(60, 200, 210),  Color::FromBytes(240, 90, 150),
    Color::FromBytes(170, 200, 60),  Color::FromBytes(140, 150, 255)};
constexpr Color kShared = Color::FromBytes(255, 205, 60);

// Top left corner of a number's cell, for numbers from 1 up; y runs downwards as negative values.
// Number 1 gives (16, -42). Number 25 is column 4, row 2, which gives x = 16 + 240 = 256 and y =
// -42 - 108 = -150.
Vector2 CellPosition(int number) {
  const int column = (number - 1) % kColumns, row = (number - 1) / kColumns;
  return {kGridLeft + kCellStepX * static_cast<float>(column), kGridTop - kCellStepY * static_cast<float>(row)};
}

// ---------------------------------------------------------------- badge pictures

constexpr int kBadgePixels = 64;

// A disc of `fill` (clear for none) inside a rim of `rim` `rimWidth` pixels wide, edges smoothed over a pixel.
void PaintBadge(const std::string& name, Color fill, Color rim, float rimWidth) {
  Texture2D picture(kBadgePixels, kBadgePixels);
  // Pixel centres run from 0 to 63, so the middle is 31.5. The radius of 31 keeps one pixel free
  // for the smoothed edge.
  const float centre = (kBadgePixels - 1) / 2.0f, radius = kBadgePixels / 2.0f - 1;
  for (int y = 0; y < kBadgePixels; ++y) {
    for (int x = 0; x < kBadgePixels; ++x) {
      const float d = std::hypot(static_cast<float>(x) - centre, static_cast<float>(y) - centre);
      // Share of the pixel that lies outside the disc: 0 up to a distance of 30.5, 1 from 31.5 on,
      // and a straight ramp between. Pixels wholly outside are skipped and never written.
      const float outside = std::clamp(d - radius + 0.5f, 0.0f, 1.0f);
      if (outside >= 1) continue;
      // The same one-pixel ramp at the rim's inner edge. With a rim of 9 the edge lies at 31 - 9 =
      // 22, so the colour changes from fill to rim between 21.5 and 22.5.
      const float inRim = std::clamp(d - (radius - rimWidth) + 0.5f, 0.0f, 1.0f);
      Color c = Color::Lerp(fill, rim, inRim);
      // Scales the alpha instead of replacing it, so a translucent rim or a clear fill keeps its
      // own transparency inside the disc.
      c.a *= 1 - outside;
      picture.SetPixel(x, y, c);
    }
  }
  // The picture is moved into shared, read-only storage, so it can't be painted on after this; the
  // name is how images get at it.
  SpriteCatalog::RegisterPicture(name, std::make_shared<const Texture2D>(std::move(picture)));
}

// ---------------------------------------------------------------- the pay panel

void CardPays(GameObject* view, Classic::KenoPaytableBoard& base) {
  // The cast is unchecked: the table design's pay column kind has to create a
  // YendrickKenoPaytableBoard, or the label fields below don't exist.
  auto& column = static_cast<YendrickKenoPaytableBoard&>(base);
  Label(view, "Heading", "CARD PAYS", UI::At(Anchor::Top, 0, -10, 210, 32), 24, kGold);
  Label(view, "MarkedCaption", "MARKED", UI::At(Anchor::TopLeft, 18, -46, 120, 26), 16, kCream, TextAnchor::MiddleLeft);
  column.pickedLabel = UI::NewText(view, "Marked", "0", UI::At(Anchor::TopRight, -18, -46, 70, 26),
                                   {.size = 20, .color = Color::white(), .align = TextAnchor::MiddleRight, .style = FontStyle::Bold});
  Label(view, "PlayedCaption", "CARDS BET", UI::At(Anchor::TopLeft, 18, -72, 130, 26), 16, kCream, TextAnchor::MiddleLeft);
  column.playedLabel = UI::NewText(view, "Played", "0", UI::At(Anchor::TopRight, -18, -72, 70, 26),
                                   {.size = 20, .color = Color::white(), .align = TextAnchor::MiddleRight, .style = FontStyle::Bold});
  Label(view, "HitHeader", "HIT", UI::At(Anchor::TopLeft, 18, -102, 80, 24), 15, kHeader, TextAnchor::MiddleLeft);
  Label(view, "WinHeader", "WIN", UI::At(Anchor::TopRight, -18, -102, 120, 24), 15, kHeader, TextAnchor::MiddleRight);
  // Ten lines, 30 apart and 28 high: the first starts at -130 and the last at -400. The hit and
  // win texts are added in the same order, so one index addresses both halves of a line.
  for (int row = 0; row < 10; ++row) {
    Image* band = UI::NewImage(view, Str("Row", row), "ui_round", UI::At(Anchor::Top, 0, -130 - 30.0f * row, 212, 28), kRowHighlight);
    band->raycastTarget = false;
    // Switches off the image component, not the object. The texts are children of the band and
    // would vanish with the object; this way just the highlight is hidden.
    band->SetEnabled(false);
    GameObject* r = band->gameObject();
    column.hitTexts.emplace_back(UI::NewText(r, "Hit", "", UI::At(Anchor::Left, 10, 0, 80, 28),
                                             {.size = 20, .color = kCream, .align = TextAnchor::MiddleLeft, .style = FontStyle::Bold}));
    column.winTexts.emplace_back(UI::NewText(r, "Win", "", UI::At(Anchor::Right, -10, 0, 120, 28),
                                             {.size = 20, .color = kCream, .align = TextAnchor::MiddleRight, .style = FontStyle::Bold}));
  }
  GameObject* hits = UI::NewRect(view, "HitsShown", UI::At(Anchor::Bottom, 0, 12, 212, 34))->gameObject();
  Label(hits, "Caption", "HITS", UI::At(Anchor::Left, 8, 0, 100, 32), 20, kGold, TextAnchor::MiddleLeft);
  column.hitLabel = UI::NewText(hits, "Hits", "", UI::At(Anchor::Right, -8, 0, 80, 32),
                                {.size = 26, .color = kGold, .align = TextAnchor::MiddleRight, .style = FontStyle::Bold});
  // Here the whole object goes inactive, so the caption and the number disappear together until
  // hitHeader is shown.
  hits->SetActive(false);
  column.hitHeader = hits;
}

// The family's overview rows: the card's colour and number, "bet/marks", catches and payout.
void OverviewRows(GameObject& view, YendrickKenoPaytableBoardManager& rows, const SeveralCardDesign& d) {
  Label(&view, "Heading", "ALL CARDS", UI::At(Anchor::Top, 0, -10, 210, 32), 24, kGold);
  // Each x is the centre of a column, counted from the row's left edge, and has to follow the
  // pieces built below. The tag starts at 8 and is 34 wide, so its centre is 25; GRP_Card gives 50
  // + 36 = 86, GRP_Hits 124 + 22 = 146 and GRP_Payout 168 + 23 = 191.
  const struct {
    const char* name;
    const char* text;
    float x, width;
  } headers[] = {{"CardHeader", "CARD", 25, 52}, {"BetHeader", "BET/\nSPOTS", 86, 72}, {"HitsHeader", "HITS", 146, 44},
                 {"WinHeader", "WIN", 191, 46}};
  // At the smallest size read on a 4:3 screen (the stage is drawn at 0.8 there): BET/SPOTS takes two lines to
  // stay over its column.
  for (const auto& h : headers) Label(&view, h.name, h.text, OverviewHeading(h.x, -40, h.width, 36), 15, kHeader);
  // Rows are 58 high at steps of 66, which leaves 8 between them; with four cards they start at
  // -76, -142, -208 and -274.
  for (int i = 0; i < d.cardCount; ++i) {
    GameObject* row = UI::NewImage(&view, Str("Row", i + 1), "ui_round", UI::At(Anchor::Top, 0, -76 - 66.0f * i, kOverviewRowWidth, 58),
                                   Color(0, 0, 0, 0.3f))->gameObject();
    // Indexing the colours by card is in range because BuildSeveralCardTable makes sure that there
    // are at least cardCount of them before any layout runs.
    Image* tag = UI::NewImage(row, "Tag", "ui_circle", UI::At(Anchor::Left, 8, 0, 34, 34), d.cardColors[static_cast<size_t>(i)]);
    tag->raycastTarget = false;
    Label(tag->gameObject(), "Number", std::to_string(i + 1), UI::Fill(), 18, kInk);
    // Makes a named group holding an empty text, "TXT_Info". Text and group are separate objects,
    // so a column can be hidden without clearing what it says.
    const auto group = [row](const char* name, float x, float width, Color color) {
      GameObject* g = UI::NewRect(row, name, UI::At(Anchor::Left, x, 0, width, 40))->gameObject();
      Label(g, "TXT_Info", "", UI::Fill(), 20, color);
      return g;
    };
    group("GRP_Card", 50, 72, Color::white());
    // Hits and payout start hidden while the bet group is left active, so a row that is switched
    // on at first shows just the card and its bet.
    group("GRP_Hits", 124, 44, kCream)->SetActive(false);
    group("GRP_Payout", 168, 46, kGold)->SetActive(false);
    // The row itself is hidden too. It still goes into cardRows, whose position i must stay card
    // i.
    row->SetActive(false);
    rows.cardRows.emplace_back(row);
  }
}

// Puts the overview's manager on the panel object itself, where the finish hook finds it again
// under "PayColumn", and then builds two views that fill the same area.
void PayPanel(GameObject& panel, Classic::KenoPaytableBoard& column, const SeveralCardDesign& d) {
  YendrickKenoPaytableBoardManager* rows = Make(d.kinds.payRows, panel);
  // The two views, in this order: the manager shows them by their fade groups' order.
  GameObject* card = UI::NewRect(&panel, "CardPays", UI::Fill())->gameObject();
  // The single card's pays start fully transparent, because both views cover the whole panel and
  // would otherwise be drawn over each other.
  card->AddComponent<CanvasGroup>()->alpha = 0;
  GameObject* overview = UI::NewRect(&panel, "Overview", UI::Fill())->gameObject();
  overview->AddComponent<CanvasGroup>();
  CardPays(card, column);
  // A game's hook replaces the rows alone. It gets the same view and manager as the family's
  // version and has to fill cardRows itself.
  if (d.overviewRows) {
    d.overviewRows(*overview, *rows, d);
  } else {
    OverviewRows(*overview, *rows, d);
  }
}

// ---------------------------------------------------------------- the board panel

GameObject* FadingContent(GameObject* parent, float alpha) {
  // Makes the "Content" child through which a board is faded as a whole. The object stays active
  // at alpha 0, so raycasts have to be turned off as well; otherwise an invisible card's buttons
  // would still catch clicks meant for the view that is up.
  GameObject* content = UI::NewRect(parent, "Content", UI::Fill())->gameObject();
  auto* fade = content->AddComponent<CanvasGroup>();
  fade->alpha = alpha;
  fade->blocksRaycasts = alpha > 0;
  return content;
}

// A number with its badge under it: "Badge" (with the number) shows when marked and "Label" when not, so a mark
// reads in its card's colour whichever of the two a card shows.
void Card(GameObject* cards, int index, const SeveralCardDesign& d, YendrickKenoCardManager& manager) {
  // Each card fills the same area, so the cards lie stacked on one another and start hidden
  // through their content's alpha. The object's name counts from 1 while cardIndex counts from 0:
  // "Card_3" has index 2.
  GameObject* object = UI::NewRect(cards, Str("Card_", index + 1), UI::Fill())->gameObject();
  YendrickKenoCard* card = Make(d.kinds.card, *object);
  card->cardIndex = index;
  GameObject* content = FadingContent(object, 0);
  for (int n = 1; n <= YendrickKenoCard::kNumbers; ++n) {
    const Vector2 at = CellPosition(n);
    // The button is made with an empty caption because the number is drawn by the two children
    // below, one with a badge and one without.
    Button* button = UI::NewButton(content, Str("Value", n), "ui_round", "", UI::At(Anchor::TopLeft, at.x, at.y, kCellWidth, kCellHeight));
    button->image()->color = kCellColor;
    // The colours must read as they are while the card is locked for the draw.
    button->colors.disabledColor = Color::white();
    GameObject* c = button->gameObject();
    Image* badge = UI::NewImage(c, "Badge", "", UI::At(0, 0, kBadgeSize, kBadgeSize));
    // Keeps the badge out of the pointer's way, so that a click on a marked number reaches the
    // button beneath.
    badge->raycastTarget = false;
    Label(badge->gameObject(), "Number", std::to_string(n), UI::Fill(), 22, kInk);
    badge->gameObject()->SetActive(false);
    Label(c, "Label", std::to_string(n), UI::Fill(), 24, kInk);
    YendrickKenoCardValue* value = Make(d.kinds.cardValue, *c);
    value->Value = n;
    // The badge is given by name, using the zero-based index. With the prefix "yendrick", "Card_3"
    // takes "yendrick_mark_2", one of the pictures RegisterBadges painted.
    value->defaultBadge = MarkBadge(d.badgePrefix, index);
    value->defaultColor = kCellColor;
    value->hitColor = kDrawnColor;
    // Added in number order, so number n is found at position n - 1.
    card->cardValues.emplace_back(value);
  }
  // Cards are appended as they are built, so the position in availableCards equals cardIndex.
  manager.availableCards.emplace_back(card);
}

// The engine board's cells: the number ("Text", first, as the engine cell reads it) and the badge.
void BigBoard(GameObject& panel, const SeveralCardDesign& d) {
  // Alpha 1 makes the big board the view that is visible at the start, while the cards and the
  // small boards begin at 0. The panel must already carry its KenoBoard component, which is filled
  // here.
  GameObject* content = FadingContent(&panel, 1);
  auto* board = panel.GetComponent<KenoBoard>();
  for (int n = 1; n <= YendrickKenoCard::kNumbers; ++n) {
    const Vector2 at = CellPosition(n);
    Image* cell = UI::NewImage(content, Str("Cell", n), "ui_round", UI::At(Anchor::TopLeft, at.x, at.y, kCellWidth, kCellHeight), kCellColor);
    GameObject* c = cell->gameObject();
    // Later siblings are drawn on top, so the place where "Text" is made decides the look. Made
    // before the badge, it is covered by it, and the badge then needs a number of its own; made
    // after, it stays readable over the badge. In both cases "Text" is the first text in the cell.
    if (!d.badgesUnderNumbers) Label(c, "Text", std::to_string(n), UI::Fill(), 24, kInk);
    Image* badge = UI::NewImage(c, "Badge", "", UI::At(0, 0, kBadgeSize, kBadgeSize));
    badge->raycastTarget = false;
    if (!d.badgesUnderNumbers) Label(badge->gameObject(), "Number", std::to_string(n), UI::Fill(), 22, kInk);
    badge->gameObject()->SetActive(false);
    if (d.badgesUnderNumbers) Label(c, "Text", std::to_string(n), UI::Fill(), 24, kInk);
    KenoBoardValue* value = Make(d.kinds.boardValue, *c);
    value->number = n;
    value->pickBadge = badge->gameObject();
    board->values.emplace_back(value);
  }
}

// Lays out one small grid per card and hands the board the cell prefab in overviewResource; the
// grids themselves are left without cells here.
void SmallBoards(GameObject& panel, const SeveralCardDesign& d, YendrickKenoCardManager& manager) {
  GameObject* object = UI::NewRect(&panel, "SmallBoards", UI::Fill())->gameObject();
  YendrickKenoOverviewBoard* small = Make(d.kinds.overviewBoard, *object);
  // A prefab without a build function counts as not given, and the family's cell is used.
  small->overviewResource = d.smallCell.build ? d.smallCell : SmallCell();
  small->miscColors = kSmallDrawn;
  GameObject* content = FadingContent(object, 0);
  for (int i = 0; i < d.cardCount; ++i) {
    // Four quarters of the panel: the column comes from i % 2 and the row from i / 2 % 2. Card
    // index 3 lands at (324, -258). Index 4 wraps round to (16, -42), the same quarter as index 0,
    // so with more than four cards the grids overlap in place.
    const float x = i % 2 == 0 ? 16 : 324, y = -42 - 216.0f * static_cast<float>(i / 2 % 2);
    GameObject* wrapper = UI::NewRect(content, Str("Card", i + 1), UI::At(Anchor::TopLeft, x, y, 292, 212))->gameObject();
    Label(wrapper, "Caption", Str("CARD ", i + 1), UI::At(Anchor::TopLeft, 0, 0, 120, 16), 12, d.cardColors[static_cast<size_t>(i)], TextAnchor::MiddleLeft);
    // Leaves the top 16 units of the wrapper to the caption.
    GameObject* grid = UI::NewRect(wrapper, "Grid", UI::Fill(0, 0, 0, 16))->gameObject();
    auto* layout = grid->AddComponent<GridLayoutGroup>();
    // Ten columns take 10 * 27 + 9 * 2.2 = 289.8 of the 292 width, and eight rows take 8 * 22 + 7
    // * 2.5 = 193.5 of the 196 left under the caption. A larger cell or gap would run out of the
    // wrapper.
    layout->cellSize = {27, 22};
    layout->spacing = {2.2f, 2.5f};
    layout->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    layout->constraintCount = kColumns;
    small->overviewCards.emplace_back(grid);
    // A pale wash of the card's colour, so each grid reads as its card's.
    small->overviewColors.push_back(Color::Lerp(kCellColor, d.cardColors[static_cast<size_t>(i)], 0.25f));
  }
  // Gives the manager the finished small boards; this is the one link from the manager to them
  // that the builder makes.
  manager.overviewBoard = small;
}

// Stacks the three board views in drawing order: big board, cards, small boards. The manager is
// set up with its colours and badges before the cards are built and added to it.
void BoardPanel(GameObject& panel, KenoBoard& board, const SeveralCardDesign& d) {
  BigBoard(panel, d);
  // The cards after the big board, so a shown card lies over it.
  GameObject* cards = UI::NewRect(&panel, "Cards", UI::Fill())->gameObject();
  YendrickKenoCardManager* manager = Make(d.kinds.cardManager, *cards);
  manager->cardParent = cards;
  manager->cardColors = d.cardColors;
  for (int i = 0; i < d.cardCount; ++i) manager->cardBadges.push_back(MarkBadge(d.badgePrefix, i));
  // The shared mark goes behind the cards' own badges, so its position is cardCount: with four
  // cards, indices 0 to 3 are the cards and 4 is the shared one.
  manager->cardBadges.push_back(SharedMark(d.badgePrefix));
  // Unchecked as well: the design's board kind has to create a YendrickKenoBoard.
  manager->gameBoard = static_cast<YendrickKenoBoard*>(&board);
  for (int i = 0; i < d.cardCount; ++i) Card(cards, i, d, *manager);
  SmallBoards(panel, d, *manager);
  // The prompt stays over whichever view is up.
  if (GameObject* prompt = panel.Find("Prompt")) prompt->SetAsLastSibling();
}

// ---------------------------------------------------------------- the card selector

void Selector(GameObject& panel, YendrickKenoCardManager& cards, const SeveralCardDesign& d) {
  // The view buttons depend on the height of the card buttons above them, so those are made first
  // and their return value places this row.
  const float y = AddCardButtons(panel, cards, d);
  // The click handlers outlive this call, so they hold a Ref by value and test it at each click
  // before using the manager.
  const Ref<YendrickKenoCardManager> manager(&cards);
  Table::BarButton(&panel, "Overview", "ui_button_blue", "ALL CARDS", UI::At(Anchor::Top, -82, y, 156, 56), 18)
      ->onClick.AddListener([manager] {
        if (manager) manager->SwitchBoard(1);
      });
  Table::BarButton(&panel, "ChangeView", "ui_button_purple", "CHANGE VIEW", UI::At(Anchor::Top, 82, y, 156, 56), 18)
      ->onClick.AddListener([manager] {
        if (manager) manager->SwitchBoard(0);
      });
}

// ---------------------------------------------------------------- the help's second page

void HelpPages(GameObject& canvas, const SeveralCardDesign& d) {
  auto* info = canvas.Find("GameInfo")->GetComponent<YendrickKenoGameInfo>();
  GameObject* help = canvas.Find("GameInfo/Container/Panel/HelpPage");
  // Without a YendrickKenoGameInfo or a help page object, the help is left as the table built it,
  // with no page buttons.
  if (info == nullptr || help == nullptr) return;
  GameObject* first = help->Find("Rules");
  // Both pages end 70 above the bottom edge, which keeps them clear of the page buttons: those
  // start at 6 and are 50 high, so they reach up to 56.
  UI::Fill(0, 70, 0, 0).ApplyTo(RectTransform::On(*first));
  Text* second = UI::NewText(help, "Rules2", d.helpPage2, UI::Fill(0, 70, 0, 0), {.size = 22, .color = kCream, .align = TextAnchor::UpperLeft});
  info->helpPages = {Ref<GameObject>(first), Ref<GameObject>(second->gameObject())};
  for (int page = 0; page < 2; ++page) {
    // The buttons are added in the same order as helpPages, so button and page share an index.
    info->pageButtons.emplace_back(Table::BarButton(help, Str("Page", page + 1), "ui_button_gray", Str("PAGE ", page + 1),
                                                    UI::At(Anchor::Bottom, page == 0 ? -90 : 90, 6, 150, 50), 20));
  }
}

}  // namespace

// ---------------------------------------------------------------- the selector's cards and the small cell

float AddCardButtons(GameObject& panel, YendrickKenoCardManager& cards, const SeveralCardDesign& d) {
  // Also usable by a game's own selector hook that wants the standard card buttons but different
  // ones below them.
  Label(&panel, "Caption", "CARDS", UI::At(Anchor::Top, 0, -8, 300, 30), 20, kGold);
  const Ref<YendrickKenoCardManager> manager(&cards);
  for (int i = 0; i < d.cardCount; ++i) {
    // Two columns, filled left to right, with rows 80 apart; i / 2 is an integer division. Index 3
    // gives x = 82 and y = -82 - 80 = -162.
    const float x = i % 2 == 0 ? -82 : 82, y = -82 - 80.0f * static_cast<float>(i / 2);
    Button* button = Table::BarButton(&panel, Str("Card", i + 1), "ui_button_gray", "", UI::At(Anchor::Top, x, y, 156, 70));
    Image* swatch = UI::NewImage(button->gameObject(), "Swatch", "ui_circle", UI::At(Anchor::Left, 14, 0, 34, 34), d.cardColors[static_cast<size_t>(i)]);
    swatch->raycastTarget = false;
    Label(button->gameObject(), "Label", Str("CARD ", i + 1), UI::At(Anchor::Right, -10, 0, 96, 40), 20, Color::white());
    // The index is captured by value, since the loop variable is gone when the click comes;
    // SwitchCard receives it counted from 0.
    button->onClick.AddListener([manager, i] {
      if (manager) manager->SwitchCard(i);
    });
    cards.cardButtons.emplace_back(button);
  }
  // Adding 1 before halving rounds up, so an odd last card still takes a full row. Three or four
  // cards both give -82 - 160 + 6 = -236, which is 4 below the last button's lower edge at -232.
  return -82 - 80.0f * static_cast<float>((d.cardCount + 1) / 2) + 6;
}

// The anchor is the middle of the panel's top edge and the rows are centred, so half a row's width
// turns a distance from the row's left edge into an offset from the middle: 25 becomes 25 - 108 =
// -83.
UI::Place OverviewHeading(float centre, float y, float width, float height) {
  return UI::At(Anchor::Top, centre - kOverviewRowWidth / 2, y, width, height);
}

// Returns a recipe that runs on each new cell's root object. Its 27 by 22 size matches the
// cellSize of the small boards' grid, and the label comes after the badge so that the number is
// drawn over it. The text is left empty because one prefab serves every number.
Prefab SmallCell() {
  return Prefab{"SmallCell", [](GameObject& root) {
                  UI::At(0, 0, 27, 22).ApplyTo(RectTransform::On(root));
                  auto* image = root.AddComponent<Image>();
                  image->SetSprite("ui_round");
                  image->raycastTarget = false;
                  Image* badge = UI::NewImage(&root, "Badge", "ui_circle", UI::At(0, 0, 20, 20), kInk);
                  badge->raycastTarget = false;
                  badge->gameObject()->SetActive(false);
                  Label(&root, "Label", "", UI::Fill(), 11, kInk);
                }};
}


// ---------------------------------------------------------------- badges

std::vector<Color> CardPalette(int cards) {
  std::vector<Color> colors;
  // The remainder starts the palette again after its eight entries: index 8 gets the colour of
  // index 0. A count of zero gives an empty list.
  for (int i = 0; i < cards; ++i) colors.push_back(kPalette[static_cast<size_t>(i) % kPalette.size()]);
  return colors;
}

std::string MarkBadge(const char* prefix, int card) { return Str(prefix, "_mark_", card); }

std::string CatchBadge(const char* prefix, int card) { return Str(prefix, "_catch_", card); }

// Paints two pictures per colour and three shared ones, so four colours make eleven. The number of
// colours decides how many card badges exist, so the list must cover each card.
void RegisterBadges(const char* prefix, const std::vector<Color>& colors) {
  const Color rim = Color(1, 1, 1, 0.9f);
  for (size_t i = 0; i < colors.size(); ++i) {
    // The mark's rim is the card's own colour moved 35 percent towards the ink, a thin dark edge
    // that sets it apart from the catch with its broad white one.
    PaintBadge(MarkBadge(prefix, static_cast<int>(i)), colors[i], Color::Lerp(colors[i], kInk, 0.35f), 3);
    // A catch: the card's colour inside a broad white rim.
    PaintBadge(CatchBadge(prefix, static_cast<int>(i)), colors[i], rim, 9);
  }
  PaintBadge(SharedMark(prefix), kShared, Color::white(), 5);
  // Shares the gold fill of the shared mark; the broad red rim is what tells a catch from a mark
  // here.
  PaintBadge(SharedCatch(prefix), kShared, Color::FromBytes(245, 0, 2), 9);
  // Drawn on no marked spot: a red ring round the number.
  PaintBadge(DrawnBadge(prefix), Color::clear(), Color::FromBytes(245, 0, 2), 7);
}

// ---------------------------------------------------------------- the scene

void BuildSeveralCardTable(Scene& scene, const SeveralCardDesign& design) {
  // The design comes in as const, so the colours and hooks are filled in on a copy, and the
  // caller's design can be used again.
  SeveralCardDesign d = design;
  // A list that is too short is replaced as a whole, not topped up: three colours for four cards
  // give four palette colours. A longer list is kept, and its extra colours get badges too.
  if (d.cardColors.size() < static_cast<size_t>(d.cardCount)) d.cardColors = CardPalette(d.cardCount);
  // Done before the table is built, so the badge names already have pictures when the layouts and
  // the game's hooks use them.
  RegisterBadges(d.badgePrefix, d.cardColors);
  // The four hooks below overwrite whatever the game put in the same fields of its table design. A
  // game makes its changes through selector, overviewRows and finish instead.
  Table::KenoTableDesign& t = d.table;
  // The layouts run while BuildKenoTable runs, with `d` alive.
  t.payColumnLayout = [&d](GameObject& panel, Classic::KenoPaytableBoard& column) { PayPanel(panel, column, d); };
  t.boardLayout = [&d](GameObject& panel, KenoBoard& board) { BoardPanel(panel, board, d); };
  t.drawLayout = [&d](GameObject& panel, KenoDrawAnimation&) {
    // Climbs to the panel's parent and finds the manager by path. This relies on the board layout
    // having run already, and on "Board" being a sibling of the draw panel.
    auto* cards = panel.parent()->Find("Board/Cards")->GetComponent<YendrickKenoCardManager>();
    if (d.selector) {
      d.selector(panel, *cards, d);
    } else {
      Selector(panel, *cards, d);
    }
  };
  t.finish = [&d](const Table::KenoTableParts& parts) {
    // A game with another betting class is allowed: the cast then gives null and the card count is
    // simply not passed on.
    if (auto* betting = dynamic_cast<YendrickKenoBettingSystem*>(parts.betting)) betting->cardCount = d.cardCount;
    // Room for "BET 2 10" beside the win meter.
    if (Text* bet = parts.playBar->betLabel.Get()) {
      bet->fontSize = 24;
      RectTransform::On(*bet->gameObject()).sizeDelta = {136, 50};
    }
    HelpPages(*parts.canvas, d);
    // The game's hook is optional and comes last, so it finds the betting system, the bet label
    // and the help pages already adjusted.
    if (!d.finish) return;
    // The manager and the pay rows are looked up again by path, as the layouts kept no pointers.
    // The struct holds a reference to the table's parts, so it is meant for use during the call
    // and not for keeping.
    d.finish({.table = parts,
              .cards = parts.canvas->Find("Board/Cards")->GetComponent<YendrickKenoCardManager>(),
              .payRows = parts.canvas->Find("PayColumn")->GetComponent<YendrickKenoPaytableBoardManager>()});
  };
  Table::BuildKenoTable(scene, t);
}

}  // namespace Keno::Yendrick
