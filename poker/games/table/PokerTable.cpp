#include "poker/games/table/PokerTable.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/CardSpriteName.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "poker/core/bets/BasicBetHandBettingSystemInterfaceBehaviour.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/dealing/DummyHand.h"
#include "poker/core/dealing/Hand.h"
#include "poker/core/lines/LineGame.h"
#include "poker/core/paytables/PaytableValues.h"
#include "poker/core/views/CoreButtonState.h"
#include "poker/core/views/DealingSystemInterfaceBehaviour.h"
#include "poker/core/views/PlayScreenInterfaceBehaviour.h"
#include "poker/core/views/SeePaysWindow.h"
#include "poker/core/views/StandardHandInterfaces.h"
#include "poker/games/table/BetButtonRow.h"
#include "poker/games/table/PaysPanel.h"
#include "poker/games/table/HeldTagPlace.h"
#include "poker/games/table/TableBuild.h"
#include "poker/games/table/TrainerPanel.h"

namespace Poker::Table {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::UI::Anchor;
using Engine::UI::At;

// ---- the look of the table (canvas pixels of 1280 x 720, y up, origin at the centre)
constexpr Color kCream = Color::FromBytes(244, 238, 222);
constexpr Color kBar = Color(0, 0, 0, 0.45f);
constexpr Color kBannerColor = Color(0.05f, 0.08f, 0.16f, 0.88f);
constexpr Color kHeldColor = Color::FromBytes(255, 215, 90);
constexpr Color kHeldText = Color::FromBytes(70, 40, 0);
constexpr float kTopBar = 56;
constexpr float kBottomBar = 100;
constexpr float kPaysWidth = 440;
constexpr float kPaysLeft = 16;
// The hands' area right of the pays panel.
constexpr float kAreaLeft = kPaysLeft + kPaysWidth + 16 - 640;  // canvas x of its left edge
constexpr float kAreaRight = 640 - 16;
constexpr float kAreaCentre = (kAreaLeft + kAreaRight) / 2;
// Hand 0: large cards at the bottom of the area.
constexpr float kMainCardHeight = 168;
constexpr float kMainCardY = -360 + kBottomBar + 50 + kMainCardHeight / 2;
// The copies fill the rest of the area above hand 0.
constexpr float kCopiesBottom = kMainCardY + kMainCardHeight / 2 + 44;
constexpr float kCopiesTop = 360 - kTopBar - 10;
constexpr float kCardAspect = 150.0f / 210.0f;
constexpr float kCardGap = 1.08f;  // card step over card width
// A line table: the gap between a group's rows and the column of its lines' bets left of the middle row.
constexpr float kLineRowGap = 22;
constexpr float kLineBetsWidth = 34;
// The least type a player reads on a 1024 x 768 screen (the canvas drawn at 0.8: capitals of 8.75 px), and the
// copies' banner and chip that hold it.
constexpr float kLeastCopyBanner = 22, kLeastChip = 20;
constexpr float kCopyHeldStrip = 6;

// Hand 0 at the bottom; the copies in a grid above it, hand 1 at the bottom left of the grid.
HandPlace PlaceOf(int hand, int hands) {
  if (hand == 0) return {kAreaCentre, kMainCardY, kMainCardHeight};
  const int copies = hands - 1;
  const int columns = copies <= 2 ? 1 : copies <= 4 ? 2 : 3;
  const int rows = (copies + columns - 1) / columns;
  const float cellWidth = (kAreaRight - kAreaLeft) / static_cast<float>(columns);
  const float cellHeight = (kCopiesTop - kCopiesBottom) / static_cast<float>(rows);
  const float byHeight = cellHeight - 16;
  const float byWidth = (cellWidth - 48) / (4 * kCardGap + 1) / kCardAspect;
  const int index = hand - 1;
  const int column = index % columns;
  const int row = index / columns;
  return {kAreaLeft + cellWidth * (static_cast<float>(column) + 0.5f),
          kCopiesBottom + cellHeight * (static_cast<float>(row) + 0.5f), std::min(byHeight, byWidth)};
}

// A line table: the groups side by side, each group's three rows one over the other (the row above, the middle
// row the player holds on, the row below).
HandPlace LinePlaceOf(int hand, int hands) {
  const int groups = std::max(1, hands / 3);
  const int group = hand / 3;
  const float cellWidth = (kAreaRight - kAreaLeft) / static_cast<float>(groups);
  const float top = kCopiesTop, bottom = -360 + kBottomBar + 20;
  const float byHeight = (top - bottom) / 3 - kLineRowGap;
  const float byWidth = (cellWidth - 48 - kLineBetsWidth) / (4 * kCardGap + 1) / kCardAspect;
  const float height = std::min(byHeight, byWidth);
  static constexpr float kRowOffset[3] = {0, 1, -1};  // middle, above, below
  const float x = kAreaLeft + cellWidth * (static_cast<float>(group) + 0.5f) + kLineBetsWidth / 2;
  return {x, (top + bottom) / 2 + kRowOffset[hand % 3] * (height + kLineRowGap), height};
}

Engine::UI::TextStyle Style(int size, Color color = Color::white(), Engine::FontStyle style = Engine::FontStyle::Bold,
                        Engine::TextAnchor align = Engine::TextAnchor::MiddleCenter) {
  return {.size = size, .color = color, .align = align, .style = style, .shadow = true};
}

// ---- the hands -------------------------------------------------------------------------------------------------

// A line table's hand models: the kind's, or the middle row's line game and the two dummy rows that share its pack.
Hand* LineHand(GameObject& object, int index, const TableDesign& design) {
  if (design.kinds.hand) return design.kinds.hand(object, index);
  if (index % 3 != 0) return object.AddComponent<DummyHand>();
  return object.AddComponent<LineGame>();
}

// The middle row's view of a line group: the dummy rows' views follow it, and a column of the lines' bets stands
// at its left (line 0 at the top).
void LineGroupParts(GameObject* hands, GameObject& middle, LineHandInterfaceBehaviour& view, int index, float height,
                    float step) {
  auto* line = middle.GetComponent<LineGame>();
  for (int row = 1; row <= 2; ++row) {
    GameObject* dummy = hands->Find("Hand" + std::to_string(index + row));
    if (dummy == nullptr) continue;
    if (auto* rowView = dummy->GetComponent<HandInterfaceBehaviour>()) view.DummyHands.emplace_back(rowView);
    if (line != nullptr) (row == 1 ? line->HandAbove : line->HandBelow) = dummy->GetComponent<Hand>();
  }
  const int lines = line != nullptr ? line->MaximumLines : 9;
  const float rowHeight = 3 * height / static_cast<float>(lines);
  for (int l = 0; l < lines; ++l) {
    const float y = 1.5f * height - rowHeight * (static_cast<float>(l) + 0.5f);
    Engine::Text* bet = Engine::UI::NewText(&middle, "LineBet" + std::to_string(l), "0",
                                            At(-2.5f * step - kLineBetsWidth / 2 - 6, y, kLineBetsWidth, rowHeight),
                                            Style(std::max(kLeastType, static_cast<int>(rowHeight * 0.5f)), kCream));
    bet->raycastTarget = false;
    bet->verticalOverflow = Engine::VerticalWrapMode::Overflow;  // a line's advance may pass a packed line's row
    view.BetLabels.emplace_back(bet);
  }
}

// A hand and its view under `hands` at `place`: its cards, its held marks and, on the standard views, its result
// banner and (with `chipBet`, the widest bet it shows) its bet chip. `main` is the hand held on (hand 0, a line
// group's middle row).
Hand* BuildHandObject(GameObject* hands, const std::string& name, int index, const HandPlace& place,
                      const TableDesign& design, bool lines, bool main, std::optional<int> chipBet) {
  const float scale = place.scale > 0 ? place.scale : 1;
  const float height = place.cardHeight / scale;
  const float width = height * kCardAspect;
  const float step = width * (design.cardGap > 0 ? design.cardGap : kCardGap);
  Engine::RectTransform* rect = Engine::UI::NewRect(hands, name, At(place.x, place.y, 5 * step, height));
  GameObject* object = rect->gameObject();
  if (place.originX != 0.5f) {
    // The rect keeps its place on screen; only the point its children count from moves.
    rect->pivot.x = place.originX;
    rect->SetAnchoredPosition({place.x + (place.originX - 0.5f) * 5 * step * scale, place.y});
  }
  if (scale != 1) object->transform.localScale = {scale, scale, 1};
  Hand* hand = lines ? LineHand(*object, index, design)
                     : design.kinds.hand ? design.kinds.hand(*object, index) : object->AddComponent<Hand>();
  hand->HandIndex = index;
  HandInterfaceBehaviour* view = design.kinds.handView ? design.kinds.handView(*object, index)
                                 : !lines              ? object->AddComponent<StandardNoSplitHandInterfaceBehaviour>()
                                 : main                ? object->AddComponent<LineHandInterfaceBehaviour>()
                                                       : object->AddComponent<HandInterfaceBehaviour>();
  if (auto* coloured = dynamic_cast<ColoredBGNoBetHandInterfaceBehaviour*>(view)) {
    // The result colour fills the hand's back, a little larger than its five cards.
    Engine::Image* back = Engine::UI::NewImage(object, "Result", "ui_round",
                                               At(0, 0, 5 * step + height * 0.12f, height * 1.12f));
    back->raycastTarget = false;
    coloured->ResultSprite = back;
  }

  for (int slot = 0; slot < 5; ++slot) {
    const float x = (static_cast<float>(slot) - 2) * step;
    Engine::Button* card = Engine::UI::NewButton(object, "Card" + std::to_string(slot), "card_back", "", At(x, 0, width, height));
    view->cardButtons.emplace_back(card);
  }
  auto* standard = dynamic_cast<StandardNoSplitHandInterfaceBehaviour*>(view);
  auto* split = dynamic_cast<StandardSplitHandInterfaceBehaviour*>(view);
  // Only a middle row leads its group: a variant may give the outer rows a line view of their own.
  auto* group = dynamic_cast<LineHandInterfaceBehaviour*>(view);
  if (group != nullptr && (!lines || main)) LineGroupParts(hands, *object, *group, index, height, step);
  // The middle row of a line group has the row above right over it: its marks lie over the cards' top edge, as
  // they do on a table that keeps the band above hand 0 for a message of its own.
  const bool marksAbove = main && !lines && !design.mainHeldOverCards;
  // A hand drawn at a scale (a many-hand grid's small hands) counts its sizes in its own units: the least type
  // and the plates that hold it are counted on the screen, so in the hand's units they grow as it shrinks.
  const float unit = 1 / scale;
  const int leastType = static_cast<int>(std::ceil(static_cast<float>(kLeastType) * unit));
  const float heldSize = std::max(22.0f, static_cast<float>(leastType) / 0.8f);  // hand 0's tag
  // Cards too small for a mark show their hold by staying face up; the rows of a line group are never held.
  const bool marks = lines ? main : (main || height >= 40);
  for (int slot = 0; marks && slot < 5; ++slot) {
    const float x = (static_cast<float>(slot) - 2) * step;
    // Hand 0's mark is a HELD tag above the card (or over its top edge on a middle row). A copy's card is too
    // small for the word at a size a player reads: its mark is a gold strip just above the card, in the gap
    // between the rows, so the card's corner index stays in view.
    const bool tag = main;
    const float y = !tag        ? height / 2 + (kCopyHeldStrip / 2 + 1) * unit
                    : marksAbove ? height / 2 + (heldSize + 8) / 2 + 3
                                 : height / 2 - heldSize * 0.6f;
    // The tag holds its word: on a small card it may reach into the gap beside it.
    const float tagWidth = std::min(step * 0.98f, std::max(std::min(width * 0.9f, 100.0f), heldSize * 0.8f * 3.4f));
    const Engine::UI::Place place = !tag         ? At(x, y, width * 0.7f, kCopyHeldStrip * unit)
                                    : marksAbove ? At(x, y, tagWidth, heldSize + 8)
                                                 : HeldTagOverTopEdge(x, width, step * 0.49f, y, tagWidth, heldSize + 8);
    Engine::Image* held = Engine::UI::NewImage(object, "Held" + std::to_string(slot), "ui_pill", place, kHeldColor);
    held->raycastTarget = false;
    if (tag) {
      // Dark ink on the gold tag needs no shadow: a shadow doubled the word.
      Engine::UI::TextStyle label = Style(std::max(leastType, static_cast<int>(heldSize * 0.8f)), kHeldText);
      label.shadow = false;
      Engine::UI::NewText(held->gameObject(), "Label", "HELD", Engine::UI::Fill(), label)->raycastTarget = false;
    }
    view->heldIndicators.emplace_back(held->gameObject());
  }

  if (standard == nullptr && split == nullptr) return hand;
  // The result banner: below hand 0, over the lower part of a copy.
  // A copy's banner keeps room for 15-point type (the least a 1024 x 768 screen reads).
  const float bannerHeight = std::max(kLeastCopyBanner * unit, main ? 40.0f : height * 0.3f);
  const float bannerY = main                   ? -height / 2 - bannerHeight / 2 - 6
                        : design.copyBannerBelow ? -height / 2 - bannerHeight / 2 - 2
                                                 : -height / 2 + bannerHeight / 2 + 2;
  Engine::Button* banner = Engine::UI::NewButton(object, "Banner", "ui_pill", "",
                                                 At(0, bannerY, main ? 5 * step * 0.8f : 5 * step, bannerHeight));
  banner->image()->color = kBannerColor;
  banner->image()->raycastTarget = false;
  banner->colors.disabledColor = kBannerColor;
  const int nameSize = std::max(leastType, static_cast<int>(bannerHeight * 0.55f));  // small copies stay readable
  // The hand's name and its win shrink on their lines on a small hand rather than lose their ends, never under
  // the least type. A copy's name is condensed and may reach under its win's box (the win is right-aligned and
  // short on a copy), and a small copy keeps small margins.
  const float handWidth = 5 * step;
  const float margin = main ? 12 * std::min(unit, 1.5f) : std::min(12.0f, handWidth * 0.04f);
  Engine::UI::TextStyle nameStyle = Style(nameSize, design.accent, Engine::FontStyle::Bold, Engine::TextAnchor::MiddleLeft);
  if (!main) nameStyle.font = "DejaVuSansCondensed";
  view->handIndicatorLabel = Engine::UI::ShrinkToOneLine(
      Engine::UI::NewText(banner->gameObject(), "Name", "", Engine::UI::Fill(margin, 0, main ? handWidth * 0.3f : handWidth * 0.12f + margin, 0), nameStyle),
      leastType);
  view->winIndicatorLabel = Engine::UI::ShrinkToOneLine(
      Engine::UI::NewText(banner->gameObject(), "Win", "", Engine::UI::Fill(handWidth * 0.6f, 0, margin, 0),
                          Style(nameSize, Color::white(), Engine::FontStyle::Bold, Engine::TextAnchor::MiddleRight)),
      leastType);
  view->handIndicatorObject = banner;

  if (!chipBet) return hand;
  // The bet on this hand, in a chip at its left, its right edge a fifth of its height from the first card. The
  // chip is as wide as the widest bet the hand takes (its bonus coins too) needs, growing to both sides of its
  // place: a square chip of a copy held "10" wider than itself.
  const float chip = std::max(kLeastChip * unit, main ? 44.0f : height * 0.3f);
  const Engine::UI::TextStyle chipText = Style(std::max(leastType, static_cast<int>(chip * 0.45f)));
  Engine::Image* betChip = Engine::UI::NewImage(object, "BetChip", "ui_button_red", At(0, 0, chip, chip));
  betChip->raycastTarget = false;
  Engine::Text* chipLabel = Engine::UI::NewText(betChip->gameObject(), "Bet", "", Engine::UI::Fill(), chipText);
  chipLabel->text = std::to_string(*chipBet);
  const float chipWidth = std::max(chip, chipLabel->preferredWidth() + 6 * unit);
  chipLabel->text.clear();
  Engine::RectTransform& chipRect = Engine::RectTransform::On(*betChip->gameObject());
  chipRect.sizeDelta.x = chipWidth;
  chipRect.SetAnchoredPosition({-2.5f * step - chip * 0.7f, 0});
  if (standard != nullptr) {
    standard->betIndicator = betChip;
    standard->betIndicatorText = chipLabel;
    return hand;
  }
  // A split view's chip is gold while the hand bets the highest bet, silver (over the gold, which then hides)
  // while it bets less; one text shows the bet on either.
  Engine::Image* silver = Engine::UI::NewImage(betChip->gameObject(), "Silver", "ui_button_gray", Engine::UI::Fill());
  silver->raycastTarget = false;
  split->goldBetIndicator = betChip;
  split->silverBetIndicator = silver;
  chipLabel->gameObject()->SetAsLastSibling();  // over the silver
  split->textGoldBet = chipLabel;
  split->textSilverBet = chipLabel;
  return hand;
}

void BuildHand(GameObject* hands, int index, int count, const TableDesign& design, DealingSystem& dealer,
               const BettingSystem& bets) {
  const bool lines = dealer.LineBetting;
  const HandPlace place = design.place ? design.place(index, count) : lines ? LinePlaceOf(index, count) : PlaceOf(index, count);
  // On a line table every middle row is held on; its rows above and below only show what the draw brings.
  const bool main = lines ? index % 3 == 0 : index == 0;
  const bool chip = main ? design.mainBetChip : design.copyBetChips;
  const bool dressedAsMain = main && (lines || !design.mainDressedAsCopy);
  dealer.Hands.emplace_back(
      BuildHandObject(hands, "Hand" + std::to_string(index), index, place, design, lines, dressedAsMain,
                      chip ? std::optional<int>(bets.GetMaximumBetPerHand(true)) : std::nullopt));
}

// ---- the pays panel, top bar and bottom bar ----------------------------------------------------------------------

// The rows of the longest of the game's tables, or `least`: the chooser or the pays may bring in any of them.
size_t LongestTable(const TableDesign& design, int least) {
  size_t rowCount = static_cast<size_t>(std::max(least, 0));
  for (const GameFamily family : design.paytables)
    if (const PaytableRows rows = PaytableValues::GetPaytable(family)) rowCount = std::max(rowCount, rows->size());
  return rowCount;
}

// Returns the panel's height.
float BuildPays(GameObject* canvas, const TableDesign& design) {
  const size_t rowCount = LongestTable(design, design.paysPanelRows);
  // The panel keeps the height of nine rows (the frame's column starts under it); a longer table packs its rows.
  const float rowHeight = std::min(26.0f, 26.0f * 9 / static_cast<float>(std::max<size_t>(rowCount, 1)));
  const int rowFont = std::min(15, static_cast<int>(rowHeight) - 2);
  const float height = 60 + rowHeight * static_cast<float>(rowCount);
  Engine::Image* panel = Engine::UI::NewImage(canvas, "Pays", "ui_panel", At(Anchor::TopLeft, kPaysLeft, -kTopBar - 10,
                                                                             kPaysWidth, height));
  GameObject* p = panel->gameObject();
  auto* pays = p->AddComponent<PaysPanel>();
  pays->litColor = design.accent;
  pays->rowColor = kCream;
  pays->heading = Engine::UI::NewText(p, "Heading", "", At(Anchor::StretchTop, 0, -8, 0, 30), Style(20, design.accent));
  pays->rowsTop = -46;
  pays->rowsHeight = 26.0f * 9;
  // The names take what five columns of "2,000" at 15 points leave ("4 Aces W/Any 2,3,4" on one line).
  const float nameWidth = 156;
  const float columnWidth = (kPaysWidth - 24 - nameWidth) / PaysPanel::kColumns;
  for (int column = 0; column < PaysPanel::kColumns; ++column) {
    const float x = 12 + nameWidth + columnWidth * (static_cast<float>(column) + 0.5f);
    Engine::Image* light = Engine::UI::NewImage(p, "Lit" + std::to_string(column + 1), "ui_round",
                                                At(Anchor::TopLeft, x - columnWidth / 2, -40, columnWidth, height - 48),
                                                Color(1, 0.84f, 0.35f, 0.16f));
    light->raycastTarget = false;
    light->gameObject()->SetActive(false);
    pays->columnLights[static_cast<size_t>(column)] = light;
  }
  for (size_t row = 0; row < rowCount; ++row) {
    const float y = -46 - rowHeight * static_cast<float>(row);
    // A long name ("4 2S, 3S, 4S W/Ace,2,3,4") takes two lines of its row (the panel grows the row).
    pays->names.emplace_back(
        Engine::UI::NewText(p, "Name" + std::to_string(row), "", At(Anchor::TopLeft, 12, y, nameWidth, rowHeight),
                            Style(rowFont, kCream, Engine::FontStyle::Normal, Engine::TextAnchor::MiddleLeft)));
    std::array<Engine::Ref<Engine::Text>, PaysPanel::kColumns> cells;
    for (int column = 0; column < PaysPanel::kColumns; ++column) {
      cells[static_cast<size_t>(column)] =
          Engine::UI::NewText(p, "Pay" + std::to_string(row) + "_" + std::to_string(column + 1), "",
                              At(Anchor::TopLeft, 12 + nameWidth + columnWidth * static_cast<float>(column), y,
                                 columnWidth - 4, rowHeight),
                              Style(rowFont, kCream, Engine::FontStyle::Normal, Engine::TextAnchor::MiddleRight));
    }
    pays->pays.push_back(cells);
  }
  return height;
}

void TopBar(GameObject* canvas, const TableDesign& design, PlayScreenInterfaceBehaviour& screen) {
  Engine::Image* bar = Engine::UI::NewImage(canvas, "Top", "ui_white", At(Anchor::StretchTop, 0, 0, 0, kTopBar), kBar);
  GameObject* b = bar->gameObject();
  // The title keeps to the room left of the PICK button: a long name shrinks rather than runs under the buttons.
  Engine::Text* title = Engine::UI::NewText(b, "Title", std::string("<b>") + design.title + "</b>", At(Anchor::Left, 24, 0, 416, 50),
                                            Style(30, design.accent, Engine::FontStyle::Bold, Engine::TextAnchor::MiddleLeft));
  title->resizeTextForBestFit = true;
  title->resizeTextMaxSize = 30;
  title->resizeTextMinSize = 18;
  if (design.turboButton) {
    Engine::Button* turbo = Engine::UI::NewButton(b, "Turbo", "ui_button_gray", "TURBO", At(Anchor::Right, -180, 0, 150, 44), {},
                                                  Style(18, kCream, Engine::FontStyle::Bold));
    auto* state = turbo->gameObject()->AddComponent<CoreButtonState>();
    state->stateSprites = {"ui_button_gray", "ui_button_orange"};
    screen.buttonTurbo = state;
  }
  Engine::Button* speed = design.turboButton ? nullptr
                                             : Engine::UI::NewButton(b, "Speed", "ui_button_gray", "", At(Anchor::Right, -180, 0, 150, 44));
  for (int level = 0; speed != nullptr && level < std::clamp(design.speedLevels, 1, 4); ++level) {
    static constexpr const char* kSpeeds[] = {"SPEED  >", "SPEED  >>", "SPEED  >>>", "TURBO  >>>>"};
    screen.speedGraphics.emplace_back(
        Engine::UI::NewText(speed->gameObject(), "Level" + std::to_string(level), kSpeeds[level], Engine::UI::Fill(), Style(18))
            ->gameObject());
  }
  if (speed != nullptr) screen.buttonSpeed = speed;
  Engine::Button* volume = Engine::UI::NewButton(b, "Volume", "ui_button_gray", "", At(Anchor::Right, -16, 0, 150, 44));
  for (int level = 0; level < 4; ++level) {
    static constexpr const char* kVolumes[] = {"SOUND OFF", "SOUND LOW", "SOUND MID", "SOUND HIGH"};
    screen.volumeGraphics.emplace_back(
        Engine::UI::NewText(volume->gameObject(), "Level" + std::to_string(level), kVolumes[level], Engine::UI::Fill(),
                            Style(18))
            ->gameObject());
  }
  screen.buttonVolume = volume;
  // The pays for every coin, the bet column marked, in a window over the table.
  // The chooser of the game's variants (it pauses the round while it is open).
  screen.buttonMoreGames = Engine::UI::NewButton(b, "Games", "ui_button_gray", "GAMES", At(Anchor::Right, -508, 0, 130, 44),
                                                {}, Style(18, kCream, Engine::FontStyle::Bold));
  screen.buttonHelp = Engine::UI::NewButton(b, "Help", "ui_button_gray", "HELP", At(Anchor::Right, -652, 0, 84, 44), {},
                                           Style(18, kCream, Engine::FontStyle::Bold));
  screen.buttonPick = Engine::UI::NewButton(b, "Pick", "ui_button_teal", "PICK", At(Anchor::Right, -750, 0, 84, 44), {},
                                           Style(18, kCream, Engine::FontStyle::Bold));
  screen.buttonSeePays = Engine::UI::NewButton(b, "SeePays", "ui_button_gray", "SEE PAYS", At(Anchor::Right, -344, 0, 150, 44),
                                              {}, Style(18, kCream, Engine::FontStyle::Bold));
}

void BottomBar(GameObject* canvas, const TableDesign& design, PlayScreenInterfaceBehaviour& screen,
               BettingSystemInterfaceBehaviour& panel) {
  Engine::Image* bar = Engine::UI::NewImage(canvas, "Bar", "ui_white", At(Anchor::StretchBottom, 0, 0, 0, kBottomBar), kBar);
  GameObject* b = bar->gameObject();
  // Meters, left to right: credits, win, total bet.
  Engine::UI::NewText(b, "CreditsCaption", "CREDITS", At(Anchor::Left, 20, 22, 160, 30),
                      Style(18, kCream, Engine::FontStyle::Bold, Engine::TextAnchor::MiddleLeft));
  screen.textCredit = Engine::UI::NewText(b, "Credits", "", At(Anchor::Left, 20, -14, 160, 44),
                                          Style(32, design.accent, Engine::FontStyle::Bold, Engine::TextAnchor::MiddleLeft));
  Engine::Image* win = Engine::UI::NewImage(b, "WinMeter", "ui_round", At(Anchor::Left, 186, 0, 150, 80), Color(0, 0, 0, 0.35f));
  screen.winImage = win;
  // The play screen empties its win label at start, so the word WIN is a text of its own on the meter.
  Engine::UI::NewText(win->gameObject(), "WinCaption", "WIN", At(Anchor::Left, 10, 22, 130, 30),
                      Style(18, kCream, Engine::FontStyle::Bold, Engine::TextAnchor::MiddleLeft));
  screen.textWin = Engine::UI::NewText(win->gameObject(), "Win", "", At(Anchor::Left, 10, -14, 130, 44),
                                       Style(32, Color::white(), Engine::FontStyle::Bold, Engine::TextAnchor::MiddleLeft));
  // A bet with a bonus on it ("BET 15 + 5") shrinks on its line between the win meter and the bet buttons.
  screen.betLabel = Engine::UI::ShrinkToOneLine(
      Engine::UI::NewText(b, "Bet", "", At(Anchor::Left, 348, 0, 136, 50),
                          Style(26, Color::white(), Engine::FontStyle::Bold, Engine::TextAnchor::MiddleLeft)));
  // The bet panel's buttons, then Deal and Draw on one spot at the right.
  BuildBetButtonRow(b, panel, {.smallLabel = 18});
  if (auto* hands = dynamic_cast<BasicBetHandBettingSystemInterfaceBehaviour*>(&panel)) {
    hands->disableSelectHandsOnBetUp = false;  // players change the hands at any bet
  }
  const Engine::UI::TextStyle big{.size = 34, .style = Engine::FontStyle::Bold, .shadow = true};
  screen.buttonDeal = Engine::UI::NewButton(b, "Deal", "ui_button_green", "DEAL", At(Anchor::Right, -20, 0, 216, 80), {}, big);
  screen.buttonDraw = Engine::UI::NewButton(b, "Draw", "ui_button_orange", "DRAW", At(Anchor::Right, -20, 0, 216, 80), {}, big);
  screen.textGameOver = Engine::UI::NewText(canvas, "GameOver", "GAME OVER", At(Anchor::BottomLeft, kPaysLeft, kBottomBar + 10,
                                                                                 kPaysWidth, 56),
                                            Style(36, design.accent));
}

// The paged help of a table: how a round goes (with the bet panel's own buttons), how the hands are paid, the
// trainer's light.
Common::Core::UI::HelpDesign HelpPages(const TableDesign& design, const BettingSystemInterfaceBehaviour& panel,
                                       bool lines) {
  Common::Core::UI::HelpDesign help;
  help.accent = design.accent;
  const std::string bets = BetHelpText(panel.Controls(), design.hands);
  const std::string round =
      lines ? "Press DEAL: the middle row is dealt. Touch the cards you want to keep, then press DRAW: all three rows "
              "are filled around the held cards and every bet line across them is paid."
      : design.hands > 1
          ? "Press DEAL: the bottom hand is dealt and copied into every other hand. Touch the cards you want to keep, "
            "then press DRAW: every hand draws its own cards to the held ones."
          : "Press DEAL: five cards are dealt. Touch the cards you want to keep, then press DRAW.";
  const std::string pays =
      lines ? "Each bet line is paid on its own by the pays panel for the coins on that line; the lit column is your "
              "bet per line."
            : "Each hand is paid on its own by the pays panel for the coins it bet; the lit column is your bet.";
  help.pages = {
      {"HOW TO PLAY", bets + "\n\n" + round},
      {"HOW HANDS PAY",
       pays + "\n\nA royal flush pays its maximum-bet bonus only with five coins on the hand. Wins count up on the "
              "credit meter."},
      {"THE TRAINER",
       "In training play the light beside the cards rates your hold: green is the best hold, yellow close, red a "
       "costly one. A red hold is refused once so you can think again.", true}};
  if (!design.helpPages.empty()) help.pages = design.helpPages;
  // The variant's own pages follow how hands pay (before the trainer's).
  help.pages.insert(help.pages.begin() + std::min<std::ptrdiff_t>(2, static_cast<std::ptrdiff_t>(help.pages.size())),
                    design.featureHelpPages.begin(), design.featureHelpPages.end());
  help.inGameText = "Finish your hand: hold the cards you want to keep and press DRAW. The full help opens between hands.";
  return help;
}

}  // namespace

Engine::Rect HandsArea(bool paysPanel) {
  const float left = paysPanel ? kAreaLeft : -640 + 16;
  const float bottom = -360 + kBottomBar + 10;
  return Engine::Rect::MinMax(left, bottom, kAreaRight, kCopiesTop);
}

HandPlace DefaultHandPlace(int hand, int hands) { return PlaceOf(hand, hands); }

std::function<HandPlace(int hand, int hands)> SmallerCopiesPlace(float copyCardHeight, float copyShift) {
  return [copyCardHeight, copyShift](int hand, int hands) {
    HandPlace place = DefaultHandPlace(hand, hands);
    if (hand > 0) {
      place.cardHeight = copyCardHeight;
      place.x += copyShift;
    }
    return place;
  };
}

void PlaceLikeGameOver(const TableParts& parts, GameObject& object) {
  Engine::Text* gameOver = parts.screen != nullptr ? parts.screen->textGameOver.Get() : nullptr;
  if (gameOver == nullptr) return;
  const Engine::RectTransform& place = Engine::RectTransform::On(*gameOver->gameObject());
  Engine::RectTransform& rect = Engine::RectTransform::On(object);
  rect.anchorMin = place.anchorMin;
  rect.anchorMax = place.anchorMax;
  rect.pivot = place.pivot;
  rect.sizeDelta = place.sizeDelta;
  rect.SetAnchoredPosition(place.anchoredPosition());
}

Hand* BuildExtraHand(GameObject* parent, const std::string& name, const HandPlace& place, const TableDesign& design) {
  Hand* hand = BuildHandObject(parent, name, -1, place, design, false, false, std::nullopt);
  hand->HandIndex = -1;
  return hand;
}

void BuildPokerTable(Engine::Scene& scene, const TableDesign& given) {
  // A variant scene plays its variant's hands and paytables on the game's table.
  const Common::Core::UI::GameMenuDesign chooser =
      ChooserOf(given.game, scene.name(), given.hands, given.paytables, given.chooserTabs, given.accent);
  TableDesign design = given;
  PlayedValues played = PlayedInScene(scene, chooser, {given.hands, given.paytables, given.paysHeading});
  design.hands = played.hands;
  design.paytables = std::move(played.paytables);
  design.paysHeading = std::move(played.heading);
  if (RefusedWithoutPaytables(scene, design.paytables)) return;
  GameObject* canvas = NewTableCanvas(scene, "Table", Color::FromBytes(8, 30, 18));
  Engine::UI::NewImage(canvas, "Felt", "ui_felt", Engine::UI::Fill(), design.felt);
  TableParts parts = BuildRoundEngine(canvas, design.kinds, {.maximumBetPerHand = design.maximumBetPerHand,
                                                              .speedSeconds = design.speedSeconds});
  parts.dealingView->BuildFaceTemplates(canvas, 150, 210, design.miniCopies);
  const float paysHeight = design.paysPanel ? BuildPays(canvas, design) : 0;
  BuildPaytables(canvas, design.game, design.hands, design.paytables, design.paysHeading, design.kinds);
  GameObject* hands = Engine::UI::NewRect(canvas, "Hands", Engine::UI::Fill())->gameObject();
  // The copies first, so hand 0's marks and banner draw over nothing of theirs.
  for (int i = design.hands - 1; i >= 0; --i) BuildHand(hands, i, design.hands, design, *parts.dealer, *parts.bets);
  std::reverse(parts.dealer->Hands.begin(), parts.dealer->Hands.end());
  GameObject* screenObject = canvas->CreateChild("PlayScreen");
  parts.screen = design.kinds.screen ? design.kinds.screen(*screenObject)
                                     : screenObject->AddComponent<PlayScreenInterfaceBehaviour>();
  parts.screen->UseSpritesForNumbers = false;
  parts.panel = BuildBetPanel(*screenObject, design.kinds, *parts.bets);
  TopBar(canvas, design, *parts.screen);
  BottomBar(canvas, design, *parts.screen, *parts.panel);
  parts.seePays = Poker::BuildSeePaysWindow(canvas, {.accent = design.accent,
                                                     .coins = design.seePaysCoins,
                                                     .scrolling = design.scrollingSeePays,
                                                     // Every row of the longest table has its own line:
                                                     // past the window's rows they ran over its buttons.
                                                     .rows = static_cast<int>(LongestTable(design, design.seePaysRows)),
                                                     .extraColumn = design.seePaysExtraColumn,
                                                     .extraWidth = design.seePaysExtraWidth,
                                                     .nameWidth = design.seePaysNameWidth,
                                                     .kind = design.kinds.seePays});
  if (design.paysPanel) BuildTrainerPanel(canvas, parts.game, kTopBar + 10 + paysHeight + 8, design.accent);
  BuildTableTail(scene, canvas,
                 {.game = design.game,
                  .hands = design.hands,
                  .paytables = design.paytables,
                  .chooserTabs = design.chooserTabs,
                  .help = HelpPages(design, *parts.panel, parts.dealer->LineBetting),
                  .accent = design.accent},
                 design.kinds);
  if (design.finish) design.finish(parts);
}

}  // namespace Poker::Table
