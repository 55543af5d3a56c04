// Delvoni Bonus Poker's table: five rows of five cards (hand 0 at the bottom, held on) right of the pays panel,
// each row's result box at its right; over the rows the five column result boxes, under them the column bet
// indicators; the row and column win meters, the falling multiplier badge and the info bubble at the right.
//
// Index: designer values, the vertical pays and multipliers, the templates, the rows and columns, the meters and
// badge, the pay window, the help panel, the kinds and the design.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/io/Addressables.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "foundation/pool/ObjectPool.h"
#include "poker/core/cards/PokerFamilies.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/paytables/PaytableValues.h"
#include "poker/core/views/CoreButtonState.h"
#include "poker/games/delvoni/DelvoniAudioManager.h"
#include "poker/games/delvoni/DelvoniBettingSystem.h"
#include "poker/games/delvoni/DelvoniDealingSystem.h"
#include "poker/games/delvoni/DelvoniEvalManager.h"
#include "poker/games/delvoni/DelvoniGameStateController.h"
#include "poker/games/delvoni/DelvoniHand.h"
#include "poker/games/delvoni/DelvoniHandInterface.h"
#include "poker/games/delvoni/DelvoniHandResult.h"
#include "poker/games/delvoni/DelvoniHandResultManager.h"
#include "poker/games/delvoni/DelvoniHelpUpdate.h"
#include "poker/games/delvoni/DelvoniMultiplierAnimation.h"
#include "poker/games/delvoni/DelvoniMultiplierFlash.h"
#include "poker/games/delvoni/DelvoniPickScreen.h"
#include "poker/games/delvoni/DelvoniPlayInterface.h"
#include "poker/games/delvoni/DelvoniScenes.h"
#include "poker/games/delvoni/DelvoniSeePays.h"
#include "poker/games/table/PaysPanel.h"
#include "poker/games/table/PokerTable.h"
#include "poker/games/table/TableBuild.h"
#include "poker/games/table/TableDesign.h"

namespace Poker::Delvoni {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::UI::Anchor;
using Engine::UI::At;
using H = HandResultType;
using X = DelvoniExtendedVerticalHandTypes;

// ---- designer values (canvas pixels of 1280 x 720, y up, origin at the centre) ----------------------------------
constexpr Color kGold = Color::FromBytes(255, 215, 90);
constexpr Color kFelt = Color::FromBytes(30, 110, 120);
constexpr Color kCream = Color::FromBytes(244, 238, 222);
constexpr Color kPanel = Color(0.03f, 0.06f, 0.12f, 0.85f);
constexpr float kCardHeight = 76, kCardAspect = 150.0f / 210.0f;
constexpr float kCardWidth = kCardHeight * kCardAspect;
// The columns stand apart so that each column's result box fits above it.
constexpr float kColumnStep = 84;
constexpr float kRowsX = 166;                   // the rows' centre
constexpr float kRowStep = 88;                  // between two rows' centres
constexpr float kHand0Y = -150;                 // the bottom row
constexpr float kRowBoxWidth = 150, kRowBoxHeight = 44;
// A column's box is as narrow as its column: its name takes two condensed lines at the least readable type.
constexpr float kColumnBoxWidth = 80, kColumnBoxHeight = 56, kColumnBoxGap = 4;
using Table::kLeastType;
constexpr float kRightColumnX = 572;            // the meters and the badge's rest, right of the rows' boxes
constexpr float kMeterWidth = 100, kMeterHeight = 64;
// The right column from the (i) down: the logo, the rows' meter and the columns' meter. The two meters stand
// apart, so that the hub frame's menu button (canvas -130 to -166 at the right edge) lies between them.
constexpr float kLogoY = -22, kLogoHeight = 64;
constexpr float kRowMeterY = -94, kColumnMeterY = -202;
constexpr float kBuiltStep = kColumnStep;  // the rows are laid out at the columns' step
constexpr float kRowScale = 1;

float RowY(int hand) { return kHand0Y + kRowStep * static_cast<float>(hand); }
float ColumnX(int column) { return (static_cast<float>(column) - 2) * kBuiltStep; }  // in a row's own units

Engine::UI::TextStyle Style(int size, Color color = Color::white(), Engine::TextAnchor align = Engine::TextAnchor::MiddleCenter,
                            Engine::FontStyle style = Engine::FontStyle::Bold) {
  return {.size = size, .color = color, .align = align, .style = style, .shadow = true};
}

// ---- the vertical pays and multipliers ---------------------------------------------------------------------------

// A column pays its category as a five-coin hand of the paytable would (the vertical bet is five coins a column),
// so the table's own ladder, bonus fours included, carries over. Columns add what five packs make possible: five
// of a kind and suited fours, worth several times the best four, and the extended results of the deuces games.
std::vector<DelvoniVerticalWin> VerticalWinsOf(GameFamily family) {
  const GameType type = PokerFamilies::GetGameType(family);
  const bool deuces = DelvoniHand::IsDeucesGame(type);
  std::vector<DelvoniVerticalWin> wins;
  int bestFour = 0, plainFour = -1;
  std::vector<DelvoniVerticalWin> rows;
  if (PaytableRows list = PaytableValues::GetPaytable(family)) {
    for (const PaytableValue& row : *list) {
      const int pay = row.maxBonus > 0 ? row.maxBonus : row.betFactor * kVerticalBetPerHand;
      rows.push_back({row.eval, false, X::Nothing, pay});
      const bool four = row.eval == H::FourOfAKind || row.eval == H::FourOfAKind_Aces || row.eval == H::FourOfAKind_234 ||
                        row.eval == H::FourOfAKind_5ThruK;
      if (four) bestFour = std::max(bestFour, pay);
      if (row.eval == H::FourOfAKind || row.eval == H::FourOfAKind_5ThruK) plainFour = std::max(plainFour, pay);
    }
  }
  if (deuces) {
    wins.push_back({H::FiveK, true, X::Nothing, 1000});
    wins.push_back({H::FourOfAKind, true, X::Nothing, 250});
    wins.push_back({H::Nothing, false, X::FiveDeuces, 8000});
    wins.push_back({H::Nothing, false, X::FourDeuces, 1000});
    wins.push_back({H::TwoPair, false, X::Nothing, 5});
  } else {
    wins.push_back({H::FiveK, true, X::Nothing, 8000});
    wins.push_back({H::FiveK, false, X::Nothing, 2000});
    wins.push_back({H::FourOfAKind, true, X::Nothing, std::max(4 * bestFour, 500)});
  }
  wins.insert(wins.end(), rows.begin(), rows.end());
  // A table whose fours are all ranked still pays an unsuited plain four when a ranked entry pays nothing.
  if (!deuces && std::none_of(rows.begin(), rows.end(), [](const DelvoniVerticalWin& w) { return w.Hand == H::FourOfAKind; })) {
    wins.push_back({H::FourOfAKind, false, X::Nothing, plainFour > 0 ? plainFour : 125});
  }
  if (!deuces) wins.push_back({H::Nothing, false, X::SixesOrBetter, 5});
  return wins;
}

// By discarded cards: the more cards the player throws, the more columns play, and the fewer, the higher the
// multiplier on those that do. An open column pays about 3.7-3.9 credits before the multiplier on every paytable,
// and each held count from one to four averages 5.75-5.8 columns' worth (x1.45 on four columns, x1.93 on three,
// x2.90 on two, x5.75 on one), so the columns return about 85-90% of the vertical bet whatever the player holds
// and the rows' best hold stays the best. (Rising with the discards, as x1.35 to x2.25 did, paid a player 105-115% for
// throwing his pairs to open more columns.) Holding nothing draws no multiplier: five columns' worth.
const std::vector<DelvoniMultiplier> kMultiplierRows = {
    {1, 3, 0, 24}, {1, 5, 25, 64}, {1, 8, 65, 89}, {1, 10, 90, 99},
    {2, 2, 0, 39}, {2, 3, 40, 74}, {2, 4, 75, 94}, {2, 5, 95, 99},
    {3, 1, 0, 34}, {3, 2, 35, 74}, {3, 3, 75, 96}, {3, 4, 97, 99},
    {4, 1, 0, 59}, {4, 2, 60, 94}, {4, 3, 95, 99},
};
constexpr int kHighestMultiplier = 10;

// The paytables offered: one of each game type the columns are scored for, best return first. Deuces Wild is not
// full pay: the rows alone, without the vertical bet, would return 100.76% on it.
const std::vector<GameFamily> kPaytables = {GameFamily::F0SF0, GameFamily::F1SF0, GameFamily::F3SF0,
                                            GameFamily::F4SF0, GameFamily::F9SF1, GameFamily::F10SF0};

// ---- templates ---------------------------------------------------------------------------------------------------

// A frame around a row or a column: the row's bet and win lines, the column's bet and win lines.
Engine::Prefab Frame(std::string name, float width, float height, Color color) {
  return {name, [width, height, color](GameObject& root) {
            Engine::RectTransform& rect = Engine::RectTransform::On(root);
            rect.sizeDelta = {width, height};
            Engine::Image* image = root.AddComponent<Engine::Image>();
            image->SetSprite("ui_frame");
            image->color = color;
            image->raycastTarget = false;
          }};
}

// A result box: the category above, the win below, on a tinted pill. A narrow box (`twoLines`) takes its name on
// up to two condensed lines at its size; a wide one keeps it on one line.
Engine::Prefab ResultBox(std::string name, float width, float height, int nameSize, int winSize, bool twoLines = false) {
  return {name, [width, height, nameSize, winSize, twoLines](GameObject& root) {
            Engine::RectTransform::On(root).sizeDelta = {width, height};
            Engine::Image* back = root.AddComponent<Engine::Image>();
            back->SetSprite("ui_pill");
            back->raycastTarget = false;
            auto* result = root.AddComponent<DelvoniHandResult>();
            result->box = back;
            Engine::Image* plate = Engine::UI::NewImage(&root, "Plate", "ui_pill", Engine::UI::Fill(3), kPanel);
            plate->raycastTarget = false;
            const float winShare = twoLines ? 0.34f : 0.5f;
            Engine::Text* label = Engine::UI::NewText(&root, "Name", "", Engine::UI::Fill(4, height * winShare, 4, 2), Style(nameSize, kGold));
            if (twoLines) {
              // "Sixes or Better" on two lines of the column's narrow box, whole and at its size.
              label->font = "DejaVuSansCondensed";
              label->lineSpacing = 0.82f;
              label->verticalOverflow = Engine::VerticalWrapMode::Overflow;
            } else {
              Engine::UI::ShrinkToOneLine(label, nameSize);
            }
            label->raycastTarget = false;
            Engine::Text* win = Engine::UI::NewText(&root, "Win", "", Engine::UI::Fill(4, 2, 4, height * (1 - winShare) - 2),
                                                    Style(winSize, Color::white()));
            win->raycastTarget = false;
            result->HandLabel = label;
            result->WinLabel = win;
          }};
}

// A multiplier badge: "WIN" over "x<m>" over "VERTICAL", each part its own object. The parts stand where the fall
// brings them (the number at (6, 0), the word under it at (6, -46.8)); a falling badge starts them higher, so
// they settle into place as it lands.
Engine::Prefab Badge(int multiplier, bool falling) {
  return {"Multiplier" + std::to_string(multiplier), [multiplier, falling](GameObject& root) {
            Engine::RectTransform::On(root).sizeDelta = {112, 140};
            Engine::Image* back = root.AddComponent<Engine::Image>();
            back->SetSprite("ui_round");
            back->color = Color::FromBytes(150, 20, 30, 235);
            back->raycastTarget = false;
            Engine::Text* win = Engine::UI::NewText(&root, "WinWord", "WIN", At(0, 46, 100, 26), Style(18));
            // "x10", the highest, takes the box's whole width: it shrinks rather than wraps.
            Engine::Text* number = Engine::UI::ShrinkToOneLine(Engine::UI::NewText(
                &root, "Number", "x" + std::to_string(multiplier), At(6, falling ? 18 : 0, 100, 60), Style(48, kGold)));
            Engine::Text* vertical = Engine::UI::NewText(&root, "Vertical", "VERTICAL", At(6, falling ? -20 : -46.8f, 104, 24),
                                                         Style(15));
            for (Engine::Text* text : {number, vertical, win}) text->raycastTarget = false;
            root.AddComponent<DelvoniMultiplierFlash>();
            if (!falling) return;
            auto* animation = root.AddComponent<DelvoniMultiplierAnimation>();
            animation->multiplier = number->gameObject();
            animation->verticalWord = vertical->gameObject();
            animation->winWord = win->gameObject();
          }};
}

std::vector<Engine::Prefab> Badges(bool falling) {
  std::vector<Engine::Prefab> badges(kHighestMultiplier + 1);
  for (int m = 2; m <= kHighestMultiplier; ++m) badges[static_cast<size_t>(m)] = Badge(m, falling);
  return badges;
}

void BuildResultManager(GameObject* holder, DelvoniHandResultManager& manager) {
  (void)holder;
  const float rowWidth = 4 * kBuiltStep + kCardWidth + 14, rowHeight = kCardHeight + 12;
  const float columnWidth = kCardWidth + 14, columnHeight = 4 * kRowStep / kRowScale + kCardHeight + 14;
  const Engine::Prefab rowWin = Frame("RowWin", rowWidth, rowHeight, DelvoniHandInterface::kRowBlue);
  const Engine::Prefab columnWin = Frame("ColumnWin", columnWidth, columnHeight, DelvoniHandInterface::kColumnGold);
  const Engine::Prefab rowBox = ResultBox("RowResult", kRowBoxWidth / kRowScale, kRowBoxHeight / kRowScale, 15, 17);
  manager.handResultMapping = {{H::Nothing, X::Nothing, rowBox, columnWin, rowWin}};
  for (int bet = 1; bet <= kMaximumBet; ++bet) {
    // The row's frame brightens with its bet.
    const float alpha = 0.2f + 0.12f * static_cast<float>(bet);
    manager.horizontalBetLine.push_back(Frame("RowBet" + std::to_string(bet), rowWidth, rowHeight, Color(1, 1, 1, alpha)));
  }
  manager.verticalBetLine = Frame("ColumnBet", columnWidth - 6, columnHeight - 6, Color(1, 0.9f, 0.6f, 0.45f));
  manager.verticalHandIndicator = ResultBox("ColumnResult", kColumnBoxWidth / kRowScale, kColumnBoxHeight / kRowScale, kLeastType,
                                                 kLeastType, true);
}

// ---- the rows and columns ----------------------------------------------------------------------------------------

Table::HandPlace PlaceOf(int hand, int hands) {
  (void)hands;
  return {kRowsX, RowY(hand), kCardHeight};
}

GameObject* Placeholder(GameObject* parent, const std::string& name, float x, float y, float scale = 1) {
  GameObject* object = Engine::UI::NewRect(parent, name, At(x, y, 10, 10))->gameObject();
  object->transform.localScale = {scale, scale, 1};
  return object;
}

// Every row: its line's place, its result box's place right of it (the table's banner, which the view takes as
// the place), and the bet chip's text as its bet label.
void DressRow(DelvoniHandInterface& view, DelvoniHandResultManager& manager) {
  GameObject* row = view.gameObject();
  view.resultManager = &manager;
  view.HorizontalLine = Placeholder(row, "RowLine", 0, 0);
  if (Engine::Button* banner = view.handIndicatorObject.Get()) {
    const float x = (2 * kBuiltStep + kCardWidth / 2) + (12 + kRowBoxWidth / 2) / kRowScale;
    Engine::RectTransform::On(*banner->gameObject()).SetAnchoredPosition({x, 0});
  }
  view.HorizontalBetLabel = view.textGoldBet;
}

// Hand 0 owns the columns: the places of their lines (through the five rows), result boxes (over the top row)
// and badges (under the columns), and a bet indicator with its label under each column. Its held marks lie over
// its cards' top edge (right of the corner index), since the row above leaves no room over them.
void DressColumns(DelvoniHandInterface& view) {
  GameObject* row = view.gameObject();
  const float rowsUp = 4 * kRowStep / kRowScale;  // from hand 0 to the top row, in the row's units
  const float boxY = rowsUp + (kCardHeight / 2 + kColumnBoxGap + kColumnBoxHeight / 2) / kRowScale;
  for (int c = 0; c < DelvoniHandInterface::kColumns; ++c) {
    const float x = ColumnX(c);
    view.VerticalLine.emplace_back(Placeholder(row, "ColumnLine" + std::to_string(c), x, rowsUp / 2));
    view.VerticalHandWin.emplace_back(Placeholder(row, "ColumnBox" + std::to_string(c), x, boxY));
    // A column's badge stands over its bet indicator, under the column: over the box it would hide the name.
    view.multiplyDisplay.emplace_back(Placeholder(row, "ColumnBadge" + std::to_string(c), x,
                                                  -kCardHeight / 2 - 20 / kRowScale, 0.34f / kRowScale));
    Engine::Image* indicator = Engine::UI::NewImage(row, "ColumnBet" + std::to_string(c), view.lowBetSprite,
                                                    At(x, -kCardHeight / 2 - 18 / kRowScale, 34 / kRowScale, 22 / kRowScale));
    indicator->raycastTarget = false;
    Engine::Text* label = Engine::UI::NewText(indicator->gameObject(), "Bet", "", Engine::UI::Fill(), Style(kLeastType));
    label->raycastTarget = false;
    view.VerticalBetIndicator.emplace_back(indicator);
    view.VerticalBetLabel.emplace_back(label);
  }
  view.multiplySprite = Badges(false);
  for (const Engine::Ref<GameObject>& held : view.heldIndicators) {
    if (GameObject* mark = held.Get()) {
      Engine::RectTransform& rect = Engine::RectTransform::On(*mark);
      rect.SetAnchoredPosition({rect.anchoredPosition().x, kCardHeight / 2 - rect.sizeDelta.y * 0.4f});
      if (GameObject* label = mark->Find("Label")) {
        // The narrow cards hold it, condensed, right of the corner index.
        if (auto* text = label->GetComponent<Engine::Text>()) {
          text->fontSize = kLeastType;
          text->font = "DejaVuSansCondensed";
        }
      }
    }
  }
}

// ---- the meters, the badge and the bubble -------------------------------------------------------------------------

// A meter: its caption and value on a dark plate, in a frame that the play screen greys while the meter is off.
Engine::Text* Meter(GameObject* parent, const std::string& name, const char* caption, float y, Engine::Ref<GameObject>& glow,
                    Engine::Image** meterImage) {
  Engine::Image* meter = Engine::UI::NewImage(parent, name, "ui_round", At(kRightColumnX, y, kMeterWidth, kMeterHeight), kPanel);
  meter->raycastTarget = false;
  Engine::Image* frame = Engine::UI::NewImage(meter->gameObject(), "Frame", "ui_frame", Engine::UI::Fill(), kCream);
  frame->raycastTarget = false;
  if (meterImage != nullptr) *meterImage = frame;
  Engine::Image* light = Engine::UI::NewImage(meter->gameObject(), "Glow", "ui_glow", Engine::UI::Fill(-8), kGold);
  light->raycastTarget = false;
  light->gameObject()->SetActive(false);
  glow = light->gameObject();
  Engine::UI::NewText(meter->gameObject(), "Caption", caption, At(Anchor::Top, 0, -4, kMeterWidth, 20), Style(kLeastType, kCream))
      ->raycastTarget = false;
  Engine::Text* value = Engine::UI::NewText(meter->gameObject(), "Value", "", At(0, -10, kMeterWidth - 8, 34), Style(24, kGold));
  value->raycastTarget = false;
  return value;
}

void BuildMeters(const Table::TableParts& parts, DelvoniPlayInterface& screen) {
  GameObject* side = Engine::UI::NewRect(parts.canvas, "Delvoni", Engine::UI::Fill())->gameObject();
  Engine::Image* columnMeter = nullptr;
  screen.HorizontalWinLabel = Meter(side, "RowMeter", "ROWS", kRowMeterY, screen.HorizontalWinGlow, nullptr);
  screen.VerticalWinLabel = Meter(side, "ColumnMeter", "COLUMNS", kColumnMeterY, screen.VerticalWinGlow, &columnMeter);
  screen.VerticalWin = columnMeter;
  // The logos: the prompt to bet max while the vertical bet is off, the feature's name while it is on.
  // Three lines at the least readable type: the pill is as narrow as the meters, right of the rows' boxes.
  Engine::Image* off = Engine::UI::NewImage(side, "BetMaxToActivate", "ui_pill", At(kRightColumnX, kLogoY, kMeterWidth + 4, kLogoHeight),
                                            Color::FromBytes(70, 70, 80, 230));
  Engine::UI::NewText(off->gameObject(), "Text", "BET MAX\nFOR\nCOLUMNS", Engine::UI::Fill(4), Style(kLeastType, kCream))->raycastTarget = false;
  off->raycastTarget = false;
  Engine::Image* on = Engine::UI::NewImage(side, "DelvoniActive", "ui_pill", At(kRightColumnX, kLogoY, kMeterWidth + 4, kLogoHeight),
                                           Color::FromBytes(180, 30, 40, 240));
  Engine::UI::NewText(on->gameObject(), "Text", "COLUMNS\nACTIVE", Engine::UI::Fill(4), Style(kLeastType + 1, kGold))->raycastTarget = false;
  on->raycastTarget = false;
  screen.BetMaxToActiveLogo = off->gameObject();
  screen.DelvoniActiveLogo = on->gameObject();
  // The badge falls from above the top bar onto its rest at the right of the top rows.
  screen.multiplySprites = Badges(true);
  screen.displayPosition = {kRightColumnX, 140};
  screen.spawnPosition = {kRightColumnX, 430};
  // The bubble sits over the rows' right side; a tap closes it, the (i) under the meters opens it again.
  // It opens where the row results will stand, which are empty until the first draw.
  GameObject* bubbleSpot = Engine::UI::NewRect(side, "BubbleSpot", At(395, 138, 10, 10))->gameObject();
  Engine::Button* bubble = Engine::UI::NewButton(bubbleSpot, "Bubble", "ui_panel_light", "", At(0, 0, 250, 170));
  bubble->image()->color = Color::FromBytes(255, 245, 215, 250);
  Engine::UI::NewText(bubble->gameObject(), "Text",
                      "BET MAX to score the five columns as poker hands too. Hold fewer cards: more columns play and the "
                      "column multiplier can reach x5.",
                      Engine::UI::Fill(12), Style(15, Color::FromBytes(60, 30, 10), Engine::TextAnchor::MiddleLeft,
                                                   Engine::FontStyle::Normal))
      ->raycastTarget = false;
  screen.bonusInfoButton = bubble;
  screen.touchForInfoButton = Engine::UI::NewButton(side, "Info", "ui_button_blue", "i", At(kRightColumnX, 30, 40, 40), {},
                                                    Style(22));
}

// ---- the pay window ------------------------------------------------------------------------------------------------

constexpr float kSeePaysNameWidth = 250, kSeePaysExtra = 330;

void DressSeePays(const Table::TableParts& parts) {
  auto* pays = dynamic_cast<DelvoniSeePays*>(parts.seePays);
  GameObject* panel = pays != nullptr ? pays->gameObject()->Find("Window/Panel") : nullptr;
  if (panel == nullptr) return;
  const Engine::RectTransform& rect = Engine::RectTransform::On(*panel);
  const float width = rect.sizeDelta.x, height = rect.sizeDelta.y;
  const float left = width / 2 - 24 - kSeePaysExtra + 12, top = height / 2 - 110 + 34;
  Engine::Image* mark = Engine::UI::NewImage(panel, "MarkVertical", "ui_round",
                                             At(left + kSeePaysExtra / 2 - 6, top - 190, kSeePaysExtra - 8, 400),
                                             Color::FromBytes(200, 20, 20, 200));
  mark->raycastTarget = false;
  mark->gameObject()->SetActive(false);
  pays->verticalRedColumn = mark->gameObject();
  Engine::UI::NewText(panel, "VerticalHeading", "COLUMN PAYS (+ 5)", At(left + kSeePaysExtra / 2 - 6, top, kSeePaysExtra, 30),
                      Style(18, kGold));
  Engine::Text* names = Engine::UI::NewText(panel, "VerticalName", "", At(left + 110, top - 200, 220, 370),
                                            Style(15, kCream, Engine::TextAnchor::UpperLeft, Engine::FontStyle::Normal));
  Engine::Text* values = Engine::UI::NewText(panel, "VerticalValue", "", At(left + 265, top - 200, 80, 370),
                                             Style(15, kCream, Engine::TextAnchor::UpperRight, Engine::FontStyle::Normal));
  names->raycastTarget = values->raycastTarget = false;
  pays->verticalName = names;
  pays->verticalValue = values;
}

// ---- the help panel ------------------------------------------------------------------------------------------------

constexpr const char* kColumnsPage =
    "With BET MAX (5 coins on every row and 5 more a row for the columns) the five columns are scored too: slot "
    "by slot, the cards of the five rows form a poker hand paid from the column pays, held columns excepted.";
constexpr const char* kMultiplierPage =
    "Press DRAW with the columns bet and a multiplier is drawn for every column win of the round. The fewer cards "
    "you hold, the more columns play and the higher it runs:";

void BuildHelpPanel(GameObject* canvas) {
  GameObject* help = canvas->Find("Help");
  if (help == nullptr) return;
  GameObject* page = nullptr;
  for (const auto& child : help->children()) {
    GameObject* title = child->Find("Title");
    auto* text = title != nullptr ? title->GetComponent<Engine::Text>() : nullptr;
    if (text != nullptr && text->text == "THE COLUMN MULTIPLIER") page = child.get();
  }
  if (page == nullptr) return;
  auto* update = page->AddComponent<DelvoniHelpUpdate>();
  Engine::UI::NewText(page, "HeldHeading", "CARDS HELD", At(-110, 20, 220, 30), Style(20, kGold));
  Engine::UI::NewText(page, "AverageHeading", "AVERAGE MULTIPLIER", At(140, 20, 260, 30), Style(20, kGold));
  for (int line = 0; line < DelvoniHelpUpdate::kLines; ++line) {
    const float y = -16 - 34 * static_cast<float>(line);
    update->numberOfHeldCards.emplace_back(
        Engine::UI::NewText(page, "Held" + std::to_string(line), "", At(-110, y, 220, 30), Style(22, kCream)));
    update->averageMultiplier.emplace_back(
        Engine::UI::NewText(page, "Average" + std::to_string(line), "", At(140, y, 260, 30), Style(22, kCream)));
  }
}

// ---- sounds --------------------------------------------------------------------------------------------------------

Engine::AudioClip Clip(const std::string& name, float length, float tone) {
  if (!Engine::AudioClip::Find(name)) Engine::AudioClip::Register(name, length, tone);
  return Engine::AudioClip::Named(name);
}

void DressAudio(DelvoniAudioManager& audio) {
  for (int i = 0; i < 10; ++i) {
    audio.BetSounds.push_back(Clip("delvoni_bet_" + std::to_string(DelvoniAudioManager::kBetSoundTotals[i]), 0.12f,
                                   420.0f + 40.0f * static_cast<float>(i)));
  }
  audio.noWinSound = Clip("delvoni_no_win", 0.25f, 180);
  audio.AnyWinSound = Clip("delvoni_win", 0.4f, 660);
  audio.SixesOrBetterWinSound = Clip("delvoni_sixes", 0.4f, 620);
  audio.FourDeucesWinSound = Clip("delvoni_four_deuces", 0.9f, 880);
  audio.FiveDeucesWinSound = Clip("delvoni_five_deuces", 1.2f, 990);
  audio.MultiplierSound = Clip("delvoni_multiplier", 0.6f, 740);
  audio.MultiplierFiveSound = Clip("delvoni_multiplier_five", 1.0f, 1040);
  // The big categories of every game type have their own fanfares; the rest share the win sound.
  const std::vector<DelvoniAudioMap> natural = {{H::RoyalFlush, Clip("delvoni_royal", 1.6f, 1175)},
                                                {H::StraightFlush, Clip("delvoni_straight_flush", 1.0f, 1046)},
                                                {H::FourOfAKind, Clip("delvoni_four", 0.8f, 932)},
                                                {H::FullHouse, Clip("delvoni_full_house", 0.6f, 830)}};
  std::vector<DelvoniAudioMap> bonus = natural;
  for (H four : {H::FourOfAKind_Aces, H::FourOfAKind_234, H::FourOfAKind_5ThruK}) bonus.push_back({four, Clip("delvoni_four", 0.8f, 932)});
  const std::vector<DelvoniAudioMap> deuces = {{H::RoyalFlush_NoWild, Clip("delvoni_royal", 1.6f, 1175)},
                                               {H::FourW, Clip("delvoni_four_deuces", 0.9f, 880)},
                                               {H::RoyalFlush_Wild, Clip("delvoni_straight_flush", 1.0f, 1046)},
                                               {H::FiveK, Clip("delvoni_four", 0.8f, 932)}};
  audio.AudioMapJacksOrBetter = natural;
  audio.AudioMapBonusPokerDeluxe = natural;
  audio.AudioMapBonusPoker = bonus;
  audio.AudioMapDoubleBonus = bonus;
  audio.AudioMapDoubleDoubleBonus = bonus;
  audio.AudioMapTripleDoubleBonus = bonus;
  audio.AudioMapDeuces = deuces;
  std::vector<DelvoniAudioMap> deucesBonus = deuces;
  deucesBonus.push_back({H::FourTwoPlusAce, Clip("delvoni_five_deuces", 1.2f, 990)});
  audio.AudioMapDeucesWildBonus = deucesBonus;
}

// ---- the table's additions -----------------------------------------------------------------------------------------

// The deuces tables' longest name ("Royal Flush No Deuces") is wider than the pays panel's name column: the names
// are set condensed, so it keeps to one line (a name still too wide takes a second line of its row).
void FitPaysNames(GameObject* canvas) {
  GameObject* panel = canvas->Find("Pays");
  auto* pays = panel != nullptr ? panel->GetComponent<Table::PaysPanel>() : nullptr;
  if (pays == nullptr) return;
  for (const Engine::Ref<Engine::Text>& name : pays->names)
    if (Engine::Text* text = name.Get()) text->font = "DejaVuSansCondensed";
}

void Finish(const Table::TableParts& parts) {
  GameObject* holder = parts.canvas->CreateChild("DelvoniGame");
  holder->AddComponent<Common::Public::ObjectPool::ObjectPoolManager>();
  auto* manager = holder->AddComponent<DelvoniHandResultManager>();
  BuildResultManager(holder, *manager);
  for (const Engine::Ref<Hand>& row : parts.dealer->Hands) {
    Hand* hand = row.Get();
    auto* view = hand != nullptr ? dynamic_cast<DelvoniHandInterface*>(hand->GetInterface()) : nullptr;
    if (view == nullptr) continue;
    DressRow(*view, *manager);
    if (hand->HandIndex == 0) DressColumns(*view);
  }
  Table::DressPaytables<Paytable>(parts.canvas, [](GameObject& object, Paytable& paytable) {
    paytable.heading = PokerFamilies::GetFormattedFamilyName(PokerFamilies::GetGameType(paytable.family), true);
    auto* vertical = object.AddComponent<DelvoniVerticalPayTable>();
    vertical->verticalWins = VerticalWinsFor(paytable.family);
    vertical->multiplierTable = MultiplierRows();
    vertical->averageMultiplier = DelvoniVerticalPayTable::AverageTexts(vertical->multiplierTable);
  });
  FitPaysNames(parts.canvas);
  if (auto* screen = dynamic_cast<DelvoniPlayInterface*>(parts.screen)) BuildMeters(parts, *screen);
  DressSeePays(parts);
  BuildHelpPanel(parts.canvas);
  // The pick board's deal/draw switch: lit (draw mode) the picks go down the first column of the draw.
  auto* pick = parts.game != nullptr ? parts.game->GetComponent<DelvoniPickScreen>() : nullptr;
  GameObject* board = pick != nullptr ? pick->pickScreenPanel.Get() : nullptr;
  if (board != nullptr) {
    Engine::Button* mode = Engine::UI::NewButton(board, "PickMode", "ui_button_gray", "DRAW PICK",
                                                 At(Anchor::Top, 520, -30, 180, 48), {}, Style(18, kCream));
    auto* state = mode->gameObject()->AddComponent<CoreButtonState>();
    state->stateSprites = {"ui_button_gray", "ui_button_orange"};
    pick->dealDrawButton = state;
    mode->gameObject()->SetActive(false);
  }
}

void UseDelvoniKinds(Table::TableDesign& design) {
  Table::TableKinds& kinds = design.kinds;
  kinds.controller = Table::Adds<DelvoniGameStateController>();
  kinds.evaluator = Table::Adds<DelvoniEvalManager>();
  kinds.bets = [](GameObject& game) -> BettingSystem* {
    auto* bets = game.AddComponent<DelvoniBettingSystem>();
    bets->MaximumBetPerHand = kMaximumBet;
    bets->BonusBetPerHand = kVerticalBetPerHand;
    bets->BonusBetCanBeAppliedSeparately = false;
    // The rows are paid (and the pay window's column chosen) by the coin bet alone; the vertical bet pays the columns.
    bets->IgnoreBonusInPayTables = true;
    return bets;
  };
  kinds.dealer = Table::Adds<DelvoniDealingSystem>();
  kinds.hand = Table::Adds<DelvoniHand>();
  kinds.handView = Table::Adds<DelvoniHandInterface>();
  kinds.screen = Table::Adds<DelvoniPlayInterface>();
  kinds.pickScreen = Table::Adds<DelvoniPickScreen>();
  kinds.seePays = Table::Adds<DelvoniSeePays>();
  kinds.audio = [](GameObject& game) -> Common::Core::Audio::AudioManagerBehaviour* {
    auto* audio = game.AddComponent<DelvoniAudioManager>();
    if (!audio->Source) audio->Source = game.AddComponent<Engine::AudioSource>();
    if (!audio->Source2) audio->Source2 = game.AddComponent<Engine::AudioSource>();
    DressAudio(*audio);
    return audio;
  };
}

}  // namespace

std::vector<DelvoniVerticalWin> VerticalWinsFor(GameFamily family) { return VerticalWinsOf(family); }

const std::vector<DelvoniMultiplier>& MultiplierRows() { return kMultiplierRows; }

Table::TableDesign DelvoniTableDesign() {
  Table::TableDesign design;
  design.game = Common::Core::Game::Delvoni;
  design.title = "DELVONI BONUS POKER";
  design.hands = kRows;
  design.mainHeldOverCards = true;  // the row above leaves no room over hand 0: its tags lie right of each corner index
  design.maximumBetPerHand = kMaximumBet;
  design.paytables = kPaytables;
  design.felt = kFelt;
  design.accent = kGold;
  design.place = PlaceOf;
  design.cardGap = kColumnStep / kCardWidth;
  design.paysHeading = "DELVONI";
  for (GameFamily family : kPaytables) {
    if (PaytableRows rows = PaytableValues::GetPaytable(family)) {
      design.paysPanelRows = std::max(design.paysPanelRows, static_cast<int>(rows->size()));
    }
  }
  design.seePaysRows = 11;
  design.seePaysNameWidth = kSeePaysNameWidth;
  design.seePaysExtraWidth = kSeePaysExtra;
  design.featureHelpPages = {{"THE COLUMNS", kColumnsPage}, {"THE COLUMN MULTIPLIER", kMultiplierPage}};
  UseDelvoniKinds(design);
  design.finish = Finish;
  return design;
}

void BuildDelvoniRoot(Engine::Scene& scene) { Table::BuildPokerTable(scene, DelvoniTableDesign()); }

void RegisterScenes() { Engine::Addressables::RegisterScene(kDelvoniRoot, BuildDelvoniRoot); }

}  // namespace Poker::Delvoni
