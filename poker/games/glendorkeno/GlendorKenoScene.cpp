// Glendor Keno Draw Poker's table: three hands of Jacks or Better on the split bet, the keno panel in the column at
// their left (small board, balls, counts, pay column, win box), the keno bet toggles over the bar, the keno screen
// over the table, the see-pays window's keno page and the forced balls on the pick board.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/io/Addressables.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "poker/core/views/CoreButtonState.h"
#include "poker/games/glendorkeno/GlendorKenoScenes.h"
#include "poker/core/dealing/PickBoardBuilder.h"
#include "poker/games/glendorkeno/KenoAudioManager.h"
#include "poker/games/glendorkeno/KenoBall.h"
#include "poker/games/glendorkeno/KenoBallController.h"
#include "poker/games/glendorkeno/KenoBoardBig.h"
#include "poker/games/glendorkeno/KenoBoardMini.h"
#include "poker/games/glendorkeno/KenoHighlightFlash.h"
#include "poker/games/glendorkeno/KenoMarkHit.h"
#include "poker/games/glendorkeno/KenoPanelInterface.h"
#include "poker/games/glendorkeno/KenoPayTable.h"
#include "poker/games/glendorkeno/KenoPayTableLine.h"
#include "poker/games/glendorkeno/KenoPickHandScreen.h"
#include "poker/games/glendorkeno/KenoPlayInterfaceBehaviour.h"
#include "poker/games/glendorkeno/KenoScreenInterface.h"
#include "poker/games/glendorkeno/KenoSeePaysTable.h"
#include "poker/games/glendorkeno/KenoSplitHandInterface.h"
#include "poker/games/glendorkeno/KenoWinIndicator.h"
#include "poker/games/glendorkeno/KenoConfig.h"
#include "poker/games/glendorkeno/KenoDealingSystem.h"
#include "poker/games/glendorkeno/KenoGameStateController.h"
#include "poker/games/glendorkeno/KenoHand.h"
#include "poker/games/glendorkeno/KenoManager.h"
#include "poker/games/glendorkeno/KenoPayTableSource.h"
#include "poker/games/glendorkeno/KenoSplitBetBettingSystem.h"
#include "poker/games/glendorkeno/KenoSplitBettingSystemInterface.h"
#include "poker/games/table/PokerTable.h"
#include "poker/games/table/TableDesign.h"

namespace Poker::GlendorKeno {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::UI::Anchor;
using Engine::UI::At;

// ---- designer values (canvas pixels of 1280 x 720, y up, origin at the centre)
constexpr Color kGold = Color::FromBytes(255, 215, 90);
constexpr Color kFelt = Color::FromBytes(30, 90, 120);
constexpr Color kCream = Color::FromBytes(244, 238, 222);
constexpr Color kPanelBack = Color(0.02f, 0.06f, 0.12f, 0.78f);
constexpr Color kSpotBack = Color::FromBytes(236, 232, 218);
constexpr Color kSpotText = Color::FromBytes(40, 40, 60);
constexpr Color kMarkColour = Color::FromBytes(255, 190, 40, 200);
// Light enough under a spot's dark number to read it at the small board's size.
constexpr Color kHitColour = Color::FromBytes(245, 100, 100, 235);
constexpr Color kDrawnColour = Color::FromBytes(110, 150, 235, 190);
constexpr Color kHighlightColour = Color::FromBytes(255, 215, 90, 150);
constexpr int kKenoMaxBet = 10;
constexpr int kPayLines = 7;           // the most lines a mark count has in the pay table
constexpr float kFlashInterval = 0.3f;  // a lit pay line blinks every 0.6 s
// The least type a 1024 x 768 screen reads (the canvas drawn at 0.8): the panel's headings, captions and notes.
using Table::kLeastType;
// The keno panel: where a table's pays panel stands, top left, over the frame's column (which begins 364 below
// the top), and wider than that column, as far as the hands leave room (the upper hands begin at 571), so that
// its small board's spots and its balls hold numbers of the least type. The keno bet toggles and GAME OVER in the
// band between the frame's footer and the bar, as wide as the frame's column.
constexpr float kPanelLeft = 16, kPanelTopGap = 66, kPanelWidth = 500, kPanelHeight = 292, kBandWidth = 440;
// The small board: spots wider than tall, a two-figure number of the least type across.
constexpr float kMiniSpotWidth = 25, kMiniSpotHeight = 20, kMiniStepX = 27, kMiniStepY = 21.6f;
constexpr float kMiniBoardWidth = 10 * kMiniStepX + 6, kMiniBoardHeight = 8 * kMiniStepY + 6;
// The row of the 20 balls drawn, across the panel.
constexpr float kBallStep = 24.4f, kBallSize = 23;
constexpr float kBandBottom = 104;  // from the canvas's bottom
// The keno screen's board.
// The keno screen: the board right of the frame's column, the pay column where the keno panel stands.
constexpr float kSpotWidth = 66, kSpotHeight = 44, kSpotStepX = 73, kSpotStepY = 50;
constexpr float kBoardX = 232, kBoardY = 60;

const char* const kKenoHelp =
    "With 5 credits on every hand, bet 5 or 10 on keno beside the poker: mark 2 to 10 of the 80 spots (touch the "
    "small board, or BET MAX opens the keno screen). Ten balls are drawn after the deal and ten after the draw. "
    "Hit enough of your spots and keno pays credits and multiplies every poker win of the round. SEE PAYS shows "
    "the keno pays.";

Engine::UI::TextStyle Style(int size, Color color = Color::white(), Engine::TextAnchor align = Engine::TextAnchor::MiddleCenter) {
  return {.size = size, .color = color, .align = align, .style = Engine::FontStyle::Bold, .shadow = true};
}

// The numbers on the spots and balls: dark on light, without a shadow.
Engine::UI::TextStyle Flat(int size, Color color) { return {.size = size, .color = color, .style = Engine::FontStyle::Bold}; }

Engine::Text* Label(GameObject* parent, const std::string& name, const std::string& text, const Engine::UI::Place& place,
                    const Engine::UI::TextStyle& style) {
  Engine::Text* label = Engine::UI::NewText(parent, name, text, place, style);
  label->raycastTarget = false;
  return label;
}

Engine::Image* Picture(GameObject* parent, const std::string& name, const char* sprite, const Engine::UI::Place& place, Color colour) {
  Engine::Image* image = Engine::UI::NewImage(parent, name, sprite, place, colour);
  image->raycastTarget = false;
  return image;
}

// An overlay template: a round of the colour over a spot, which lets the spot's number show through.
Engine::Prefab Overlay(const char* name, Color colour) {
  return {name, [colour](GameObject& root) {
            Engine::RectTransform::On(root);
            auto* image = root.AddComponent<Engine::Image>();
            image->SetSprite("ui_round");
            image->color = colour;
            image->raycastTarget = false;
          }};
}

Poker::CoreButtonState* KenoToggle(GameObject* parent, const char* name, const char* label, float x) {
  Engine::Button* button = Engine::UI::NewButton(parent, name, "ui_button_gray", label, At(Anchor::BottomLeft, x, 0, 96, 40),
                                                 {}, Style(20));
  auto* toggle = button->gameObject()->AddComponent<Poker::CoreButtonState>();
  toggle->stateSprites = {"ui_button_gray", "ui_button_orange"};
  return toggle;
}

// The keno bet toggles and their labels, just above the bar at the keno panel's foot: part of the bar, so they
// stay over the keno screen with the rest of the bet controls.
void BuildKenoBets(const Table::TableParts& parts) {
  auto* panel = dynamic_cast<KenoSplitBettingSystemInterface*>(parts.panel);
  GameObject* bar = parts.canvas->Find("Bar");
  if (panel == nullptr || bar == nullptr) return;
  GameObject* holder = Engine::UI::NewRect(bar, "KenoBets", At(Anchor::BottomLeft, kPanelLeft, kBandBottom, kBandWidth, 40))->gameObject();
  holder->GetComponent<Engine::RectTransform>()->pivot = {0, 0};
  panel->textKeno = Label(holder, "Keno", "KENO BET", At(Anchor::BottomLeft, 0, 0, 130, 40), Style(20, kGold));
  panel->buttonKenoBet5 = KenoToggle(holder, "Bet5", "5", 134);
  panel->textOr = Label(holder, "Or", "OR", At(Anchor::BottomLeft, 234, 0, 50, 40), Style(18, kCream));
  panel->buttonKenoBet10 = KenoToggle(holder, "Bet10", "10", 288);
  panel->textBetZero = Label(holder, "BetZero", "NO KENO BET", At(Anchor::BottomLeft, 0, 0, kBandWidth, 40), Style(18, kCream));
}

// ---- a pay column (the panel's and the keno screen's) ------------------------------------------------------------

struct ColumnLook {
  float width, lineHeight;
  int font;
};

KenoPayTable* BuildPayColumn(GameObject* parent, const char* name, const Engine::UI::Place& place, const ColumnLook& look,
                             KenoManager* manager, PAYTABLESTYPE type) {
  Engine::Image* back = Engine::UI::NewImage(parent, name, "ui_panel", place, Color(1, 1, 1, 0.9f));
  back->raycastTarget = false;
  GameObject* column = back->gameObject();
  auto* pays = column->AddComponent<KenoPayTable>();
  pays->kenoManager = manager;
  pays->payTableType = type;
  const float w = look.width - 16;
  const float xs[3] = {-w / 2 + w * 0.14f, w * 0.06f, w / 2 - w * 0.14f};
  // The heading, every line of the longest row and the bet line share the column's height: a row each, at most
  // the look's line height, so a short column packs its rows closer rather than laying the bet over the last lines.
  constexpr float kPad = 5;
  const float lineHeight = std::min(look.lineHeight, (place.size.y - 2 * kPad) / static_cast<float>(kPayLines + 2));
  const float top = -kPad;
  Label(column, "HitsHeading", "HIT", At(Anchor::Top, xs[0], top, w * 0.3f, lineHeight), Style(std::max(kLeastType, look.font - 2), kGold));
  Label(column, "PayHeading", "PAY", At(Anchor::Top, xs[1], top, w * 0.4f, lineHeight), Style(std::max(kLeastType, look.font - 2), kGold));
  Label(column, "MultHeading", "X", At(Anchor::Top, xs[2], top, w * 0.3f, lineHeight), Style(std::max(kLeastType, look.font - 2), kGold));
  const float betY = kPad;
  // The caption and the amount meet at the middle with a space between, read as "BET 10".
  const float gap = look.font * 0.6f;
  Label(column, "BetCaption", "BET", At(Anchor::Bottom, -w * 0.2f - gap / 2, betY, w * 0.4f, lineHeight),
        Style(std::max(kLeastType, look.font - 2), kGold, Engine::TextAnchor::MiddleRight));
  pays->textBet = Label(column, "Bet", "", At(Anchor::Bottom, w * 0.2f + gap / 2, betY, w * 0.4f, lineHeight),
                        Style(std::max(kLeastType, look.font - 1), Color::white(), Engine::TextAnchor::MiddleLeft));
  pays->highlight = Picture(column, "Highlight", "ui_white", At(Anchor::Top, 0, top, w, lineHeight), Color(0, 0, 0, 0.25f));
  pays->highlight->gameObject()->SetAsFirstSibling();
  for (int k = 0; k < kPayLines; ++k) {
    const float y = top - lineHeight * static_cast<float>(k + 1);
    GameObject* lineObject = Engine::UI::NewRect(column, "Line" + std::to_string(k), At(Anchor::Top, 0, y, w, lineHeight))->gameObject();
    auto* line = lineObject->AddComponent<KenoPayTableLine>();
    const float widths[3] = {w * 0.3f, w * 0.4f, w * 0.3f};
    Engine::Image* lights[3];
    for (int c = 0; c < 3; ++c) {
      lights[c] = Picture(lineObject, std::string("Flash") + "HPM"[c], "ui_round", At(xs[c], 0, widths[c], lineHeight - 2), kHighlightColour);
      lights[c]->gameObject()->AddComponent<KenoHighlightFlash>()->interval = kFlashInterval;
      lights[c]->gameObject()->SetActive(false);
    }
    line->hitHighlight = lights[0];
    line->payHighlight = lights[1];
    line->multiplierHighlight = lights[2];
    line->textHits = Label(lineObject, "Hits", "", At(xs[0], 0, widths[0], lineHeight), Style(look.font, Color::white()));
    line->textPay = Label(lineObject, "Pay", "", At(xs[1], 0, widths[1], lineHeight), Style(look.font, Color::white()));
    line->textMultiplier = Label(lineObject, "Mult", "", At(xs[2], 0, widths[2], lineHeight), Style(look.font, kGold));
    pays->payTableLine.emplace_back(line);
  }
  return pays;
}

// ---- the keno panel beside the hands -----------------------------------------------------------------------------

KenoBoardMini* BuildMiniBoard(GameObject* panel, KenoPanelInterface& panelInterface, float y) {
  Engine::Button* tap = Engine::UI::NewButton(panel, "Board", "ui_white", "", At(Anchor::TopLeft, 8, y, kMiniBoardWidth, kMiniBoardHeight));
  tap->image()->color = Color(0, 0, 0, 0.35f);
  GameObject* boardObject = tap->gameObject();
  // Three layers: the spots' faces, then the drawn, marked and hit pictures the board puts on them, then the
  // numbers, so that a number reads over whatever its spot shows.
  GameObject* cells = Engine::UI::NewRect(boardObject, "Cells", Engine::UI::Fill())->gameObject();
  auto* board = boardObject->AddComponent<KenoBoardMini>();
  board->markedObject = Overlay("Marked", kMarkColour);
  board->hitObject = Overlay("Hit", kHitColour);
  board->kenoPanelInterface = &panelInterface;
  std::vector<Engine::UI::Place> places;
  for (int n = 1; n <= 80; ++n) {
    const float x = 3 + kMiniStepX * static_cast<float>((n - 1) % 10) + kMiniStepX / 2;
    const float sy = -3 - kMiniStepY * static_cast<float>((n - 1) / 10) - kMiniStepY / 2;
    places.push_back(At(Anchor::TopLeft, x - kMiniSpotWidth / 2, sy + kMiniSpotHeight / 2, kMiniSpotWidth, kMiniSpotHeight));
    Picture(cells, "Cell", "ui_round", places.back(), kSpotBack);
    Picture(boardObject, "Spot" + std::to_string(n), "ui_round", places.back(), kDrawnColour);
  }
  GameObject* numbers = Engine::UI::NewRect(boardObject, "Numbers", Engine::UI::Fill())->gameObject();
  for (int n = 1; n <= 80; ++n)
    Label(numbers, "Number", std::to_string(n), places[static_cast<size_t>(n - 1)], Flat(kLeastType, kSpotText));
  Engine::Ref<KenoBoardMini> ref(board);
  tap->onClick.AddListener([ref] {
    if (KenoBoardMini* b = ref.Get()) b->BoardTapped();
  });
  return board;
}

void BuildKenoPanel(const Table::TableParts& parts, KenoManager* manager) {
  Engine::Image* back = Engine::UI::NewImage(parts.canvas, "KenoPanel", "ui_panel",
                                             At(Anchor::TopLeft, kPanelLeft, -kPanelTopGap, kPanelWidth, kPanelHeight), kPanelBack);
  back->raycastTarget = false;
  GameObject* panel = back->gameObject();
  panel->SetSiblingIndex(2);  // under the hands, over the felt
  auto* keno = panel->AddComponent<KenoPanelInterface>();
  Label(panel, "Title", "KENO", At(Anchor::TopLeft, 10, -4, 100, 24), Style(19, kGold, Engine::TextAnchor::MiddleLeft));

  // The counts at the top right.
  GameObject* countsObject = Engine::UI::NewRect(panel, "Counts", At(Anchor::TopRight, -8, -4, 250, 24))->gameObject();
  auto* counts = countsObject->AddComponent<KenoMarkHit>();
  counts->kenoPokerInterface = keno;
  counts->textMark = Label(countsObject, "Marked", "0", At(Anchor::Left, 96, 0, 30, 24), Style(16, Color::white(), Engine::TextAnchor::MiddleLeft));
  Label(counts->textMark->gameObject(), "Caption", "SPOTS", At(Anchor::Left, -76, 0, 72, 24), Style(kLeastType, kCream, Engine::TextAnchor::MiddleRight));
  counts->textHit = Label(countsObject, "Hits", "0", At(Anchor::Left, 210, 0, 30, 24), Style(16, Color::white(), Engine::TextAnchor::MiddleLeft));
  Label(counts->textHit->gameObject(), "Caption", "HITS", At(Anchor::Left, -76, 0, 72, 24), Style(kLeastType, kCream, Engine::TextAnchor::MiddleRight));
  keno->kenoMarkHit = counts;

  keno->kenoBoardMini = BuildMiniBoard(panel, *keno, -28);
  // The pays beside the board, to the panel's right edge.
  constexpr float payWidth = kPanelWidth - 8 - kMiniBoardWidth - 12;
  keno->kenoPayTable = BuildPayColumn(panel, "Pays", At(Anchor::TopRight, -6, -28, payWidth, kMiniBoardHeight), {payWidth, 19, kLeastType}, manager,
                                      PAYTABLESTYPE::PokerScreen);

  // The 20 balls in a row under the board.
  GameObject* ballsObject = Engine::UI::NewRect(panel, "Balls", At(Anchor::TopLeft, 6, -210, kPanelWidth - 12, 24))->gameObject();
  Picture(ballsObject, "Tray", "ui_pill", Engine::UI::Fill(), Color(0, 0, 0, 0.3f));
  auto* balls = ballsObject->AddComponent<KenoBallController>();
  balls->ballHit = "ui_button_red";
  balls->ballDrawn = "ui_round";
  for (int i = 0; i < 20; ++i) {
    const float x = kBallStep / 2 + kBallStep * static_cast<float>(i);
    Engine::Image* ballImage = Picture(ballsObject, "Ball" + std::to_string(i), "ui_round", At(Anchor::Left, x - kBallSize / 2, 0, kBallSize, kBallSize), Color::white());
    auto* ball = ballImage->gameObject()->AddComponent<KenoBall>();
    ball->kenoBallController = balls;
    // Outlined where it is white (a hit, KenoBall).
    ball->textBall = Label(ballImage->gameObject(), "Number", "", Engine::UI::Fill(), Style(kLeastType, Color::black()));
    balls->kenoBalls.emplace_back(ball);
  }
  keno->kenoBallController = balls;

  // The win box: poker + keno = total.
  GameObject* boxObject = Engine::UI::NewRect(panel, "WinBox", At(Anchor::TopLeft, 6, -236, kPanelWidth - 12, 34))->gameObject();
  auto* box = boxObject->AddComponent<KenoWinIndicator>();
  box->backgroundLong = Picture(boxObject, "Long", "ui_pill", Engine::UI::Fill(), Color(0.55f, 0.05f, 0.1f, 0.95f));
  box->backgroundShort = Picture(boxObject, "Short", "ui_pill", At(0, 0, 170, 34), Color(0.55f, 0.05f, 0.1f, 0.95f));
  constexpr float slotStep = (kPanelWidth - 12) / KenoWinIndicator::kSlots;
  for (int slot = 0; slot < KenoWinIndicator::kSlots; ++slot) {
    const float x = (static_cast<float>(slot) - 2) * slotStep;
    box->textWinType[static_cast<size_t>(slot)] = Label(boxObject, "Type" + std::to_string(slot), "", At(x, 8, slotStep - 2, 18), Style(kLeastType, kCream));
    box->textWinAmount[static_cast<size_t>(slot)] = Label(boxObject, "Amount" + std::to_string(slot), "", At(x, -8, slotStep - 2, 18), Style(15, kGold));
  }
  keno->kenoWinIndicator = box;

  keno->kenoPressToShow = Label(panel, "Touch", "TOUCH THE SMALL BOARD TO MARK SPOTS", At(Anchor::TopLeft, 6, -270, kPanelWidth - 12, 20),
                                Style(kLeastType, kCream));
  // Over the board while the poker bet is below the maximum.
  Engine::Image* prompt = Picture(panel, "BetMaxFirst", "ui_white", At(Anchor::TopLeft, 6, -28, kMiniBoardWidth + 4, kMiniBoardHeight), Color(0.02f, 0.05f, 0.1f, 0.9f));
  Label(prompt->gameObject(), "Text", "BET 5 ON EVERY\nHAND TO PLAY\nKENO", Engine::UI::Fill(8), Style(18, kGold));
  keno->initialDisplay = prompt->gameObject();
}

// ---- the keno screen over the table -------------------------------------------------------------------------------

void BuildKenoScreen(const Table::TableParts& parts, KenoManager* manager, KenoPlayInterfaceBehaviour* play) {
  GameObject* screenObject = Engine::UI::NewRect(parts.canvas, "KenoScreen", Engine::UI::Fill())->gameObject();
  auto* screen = screenObject->AddComponent<KenoScreenInterface>();
  screen->kenoManager = manager;
  screen->playInterface = play;
  // The backdrop takes the taps meant for the table under it; the top bar stays in reach.
  screen->background = Engine::UI::NewImage(screenObject, "Background", "ui_white", Engine::UI::Fill(0, 100, 0, 56), Color(0.03f, 0.05f, 0.12f, 1));
  screen->textBoardPrompt = Label(screenObject, "Prompt", "", At(kBoardX, 284, 760, 36), Style(24, kGold));

  GameObject* boardObject = Engine::UI::NewRect(screenObject, "Board", At(kBoardX, kBoardY, 10 * kSpotStepX, 8 * kSpotStepY))->gameObject();
  auto* board = boardObject->AddComponent<KenoBoardBig>();
  board->markedObject = Overlay("Marked", kMarkColour);
  board->hitObject = Overlay("Hit", kHitColour);
  board->drawnObject = Overlay("Drawn", kDrawnColour);
  for (int n = 1; n <= 80; ++n) {
    const float x = (static_cast<float>((n - 1) % 10) - 4.5f) * kSpotStepX;
    const float y = (3.5f - static_cast<float>((n - 1) / 10)) * kSpotStepY;
    Engine::Button* spot = Engine::UI::NewButton(boardObject, "Spot" + std::to_string(n), "ui_round", "", At(x, y, kSpotWidth, kSpotHeight));
    spot->image()->color = kSpotBack;
    Label(spot->gameObject(), "Number", std::to_string(n), Engine::UI::Fill(), Flat(22, kSpotText));
  }
  screen->kenoBoardBig = board;
  screen->kenoPayTable = BuildPayColumn(screenObject, "Pays", At(Anchor::TopLeft, kPanelLeft + 60, -kPanelTopGap, 320, 244), {320, 27, 18},
                                         manager, PAYTABLESTYPE::KenoScreen);
  Engine::Image* multiply = Picture(screenObject, "Multiply", "ui_pill", At(Anchor::TopLeft, kPanelLeft + 40, -kPanelTopGap - 250, 360, 40),
                                    Color(0.55f, 0.05f, 0.1f, 0.9f));
  Label(multiply->gameObject(), "Text", "KENO HITS MULTIPLY EVERY POKER WIN", Engine::UI::Fill(4), Style(15, kCream));
  screen->MultiplyText = multiply->gameObject();
  screen->buttonShowPoker = Engine::UI::NewButton(screenObject, "BackToPoker", "ui_button_green", "BACK TO POKER", At(kBoardX + 250, -190, 240, 48), {},
                                                  Style(20));
  if (play != nullptr) {
    play->buttonQuickPick = Engine::UI::NewButton(screenObject, "QuickPick", "ui_button_blue", "QUICK PICK", At(kBoardX - 250, -190, 200, 48), {},
                                                  Style(18));
    play->buttonErase = Engine::UI::NewButton(screenObject, "Erase", "ui_button_red", "ERASE", At(kBoardX, -190, 200, 48), {}, Style(18));
  }
}

// ---- the see-pays window's keno page ------------------------------------------------------------------------------

GameObject* KenoPaysGrid(GameObject* page, const char* name, int bet) {
  GameObject* grid = Engine::UI::NewRect(page, name, At(0, 10, 960, 330))->gameObject();
  for (int marks = KenoPayTableSource::kFewestMarks; marks <= KenoPayTableSource::kMostMarks; ++marks) {
    const float x = (static_cast<float>(marks - 2) - 4) * 106;
    Label(grid, "Marks" + std::to_string(marks), std::to_string(marks) + " SPOTS", At(x, 150, 104, 30), Style(17, kGold));
    int row = 0;
    for (const KenoPayTableSource::Line& line : KenoPayTableSource::Lines()) {
      if (line.bet != bet || line.marks != marks) continue;
      const std::string text = std::to_string(line.hits) + ":  " + std::to_string(line.pay) + (line.multiply > 1 ? "  x" + std::to_string(line.multiply) : "");
      Label(grid, "Line" + std::to_string(marks) + "_" + std::to_string(row), text, At(x, 114 - 34 * static_cast<float>(row), 104, 30),
            Style(15, Color::white()));
      ++row;
    }
  }
  Label(grid, "Key", "HITS:  KENO PAY  x POKER MULTIPLIER", At(0, -150, 700, 28), Style(16, kCream));
  return grid;
}

void BuildKenoSeePays(const Table::TableParts& parts) {
  auto* table = dynamic_cast<KenoSeePaysTable*>(parts.seePays);
  GameObject* window = table != nullptr ? table->window.Get() : nullptr;
  GameObject* pokerPage = window != nullptr ? window->Find("Panel") : nullptr;
  if (pokerPage == nullptr) return;
  table->buttonNext = Engine::UI::NewButton(pokerPage, "KenoPays", "ui_button_orange", "KENO PAYS", At(Anchor::TopRight, -24, -20, 150, 44), {},
                                            Style(17));
  GameObject* page = Engine::UI::NewImage(window, "KenoPage", "ui_panel", At(0, 0, 1000, 560))->gameObject();
  Label(page, "Title", "<b>KENO PAYS</b>", At(Anchor::Top, 0, -16, 400, 44), Style(32, kGold));
  table->imageKenoBet5 = KenoPaysGrid(page, "Pays5", 5);
  table->imageKenoBet10 = KenoPaysGrid(page, "Pays10", 10);
  const float y = -240;
  Label(page, "PokerCaption", "POKER", At(-420, y, 90, 44), Style(18, kCream));
  table->textPokerBet = Label(page, "PokerBet", "", At(-355, y, 50, 44), Style(22, Color::white()));
  Label(page, "Plus", "+ KENO", At(-285, y, 90, 44), Style(18, kCream));
  table->buttonKenoBetDown = Engine::UI::NewButton(page, "KenoBetDown", "ui_button_blue", "5", At(-200, y, 70, 44), {}, Style(20));
  table->textKenoBet = Label(page, "KenoBet", "", At(-130, y, 50, 44), Style(22, Color::white()));
  table->buttonKenoBetUp = Engine::UI::NewButton(page, "KenoBetUp", "ui_button_blue", "10", At(-60, y, 70, 44), {}, Style(20));
  Label(page, "Equals", "= TOTAL", At(20, y, 90, 44), Style(18, kCream));
  table->textTotalBet = Label(page, "TotalBet", "", At(90, y, 60, 44), Style(22, kGold));
  table->buttonPrevious = Engine::UI::NewButton(page, "PokerPays", "ui_button_orange", "POKER PAYS", At(260, y, 170, 50), {}, Style(18));
  Engine::Button* exit = Engine::UI::NewButton(page, "Exit", "ui_button_green", "EXIT", At(420, y, 120, 50), {}, Style(20));
  Engine::Ref<KenoSeePaysTable> ref(table);
  exit->onClick.AddListener([ref] {
    if (KenoSeePaysTable* t = ref.Get()) t->Return();
  });
  page->SetActive(false);
  table->pages = {pokerPage, page};
}

// ---- the forced balls on the pick board ----------------------------------------------------------------------------

void BuildBallPicker(const Table::TableParts& parts) {
  auto* pick = parts.game != nullptr ? parts.game->GetComponent<KenoPickHandScreen>() : nullptr;
  GameObject* board = pick != nullptr ? pick->pickScreenPanel.Get() : nullptr;
  GameObject* band = board != nullptr ? board->Find(PickBoardBuilder::kForcing) : nullptr;
  if (band == nullptr) return;
  pick->buttonLeftArrow = Engine::UI::NewButton(band, "BallDown", "ui_button_blue", "<", At(-540, 0, 60, 56), {}, Style(26));
  pick->textKenoBall = Label(band, "Ball", "1", At(-470, 0, 70, 56), Style(26, kGold));
  pick->buttonRightArrow = Engine::UI::NewButton(band, "BallUp", "ui_button_blue", ">", At(-400, 0, 60, 56), {}, Style(26));
  pick->buttonKenoBall = Engine::UI::NewButton(band, "PickBall", "ui_button_teal", "PICK BALL", At(-270, 0, 170, 56), {}, Style(20));
  pick->textPickedBalls = Label(band, "Picked", "", At(190, 0, 720, 56), Style(20, kCream, Engine::TextAnchor::MiddleLeft));
}

// GAME OVER in the band over the keno bet toggles, clear of the frame's footer.
void PlaceGameOver(const Table::TableParts& parts) {
  Engine::Text* gameOver = parts.screen != nullptr ? parts.screen->textGameOver.Get() : nullptr;
  if (gameOver == nullptr) return;
  Engine::RectTransform& rect = Engine::RectTransform::On(*gameOver->gameObject());
  rect.anchorMin = rect.anchorMax = {0, 0};
  rect.pivot = {0, 0};
  rect.sizeDelta = {kBandWidth, 38};
  rect.SetAnchoredPosition({kPanelLeft, kBandBottom + 42});
  gameOver->fontSize = 28;
}

void BuildKeno(const Table::TableParts& parts) {
  GameObject* keno = parts.canvas->CreateChild("Keno");
  auto* config = keno->AddComponent<KenoConfig>();
  config->xmlPayTable = KenoPayTableSource::kAddress;
  auto* manager = keno->AddComponent<KenoManager>();
  manager->kenoConfig = config;
  if (GameObject* game = parts.game) {
    if (auto* controller = game->GetComponent<KenoGameStateController>()) {
      controller->kenoManager = manager;
      manager->gameStateController = controller;
    }
  }
  auto* play = dynamic_cast<KenoPlayInterfaceBehaviour*>(parts.screen);
  PlaceGameOver(parts);
  if (play != nullptr) {
    play->sharedInterface = parts.canvas->Find("Bar");
    // "BET 15 + 10" in the bar's bet meter.
    if (Engine::Text* bet = play->betLabel.Get()) bet->fontSize = 18;
  }
  BuildKenoBets(parts);
  BuildKenoPanel(parts, manager);
  BuildKenoScreen(parts, manager, play);
  BuildKenoSeePays(parts);
  BuildBallPicker(parts);
}

void UseKenoKinds(Table::TableDesign& design) {
  Table::TableKinds& kinds = design.kinds;
  kinds.controller = Table::Adds<KenoGameStateController>();
  kinds.bets = [](GameObject& game) -> BettingSystem* {
    auto* bets = game.AddComponent<KenoSplitBetBettingSystem>();
    bets->MaximumBetPerHand = kMaximumBet;
    bets->KenoMaxBet = kKenoMaxBet;
    // A full bet starts again at one credit: there is no bonus bet to go on to.
    bets->BonusBetCanBeAppliedSeparately = false;
    // The hands show their pay with the keno multiplier.
    bets->bPermitPerHandMultipliers = true;
    return bets;
  };
  kinds.panel = Table::Adds<KenoSplitBettingSystemInterface>();
  kinds.dealer = Table::Adds<KenoDealingSystem>();
  kinds.hand = Table::Adds<KenoHand>();
  kinds.handView = Table::Adds<KenoSplitHandInterface>();
  kinds.screen = Table::Adds<KenoPlayInterfaceBehaviour>();
  kinds.pickScreen = Table::Adds<KenoPickHandScreen>();
  kinds.seePays = Table::Adds<KenoSeePaysTable>();
  kinds.audio = [](GameObject& game) -> Common::Core::Audio::AudioManagerBehaviour* {
    auto* audio = game.AddComponent<KenoAudioManager>();
    audio->KenoHitSound = Engine::AudioClip::Named("keno_hit");
    audio->KenoMissSound = Engine::AudioClip::Named("keno_miss");
    audio->KenoWinSound = Engine::AudioClip::Named("keno_win");
    return audio;
  };
}

}  // namespace

Table::TableDesign GlendorKenoTableDesign() {
  Table::TableDesign design;
  design.game = Common::Core::Game::GlendorKeno;
  design.title = "GLENDOR KENO POKER";
  design.hands = kHands;
  design.maximumBetPerHand = kMaximumBet;
  design.paytables = {GameFamily::F0SF0, GameFamily::F0SF1, GameFamily::F0SF3};  // 9/6, 9/5, 8/5 Jacks or Better
  design.felt = kFelt;
  design.accent = kGold;
  // The keno panel takes the pays panel's column; the poker pays are on SEE PAYS.
  design.paysPanel = false;
  design.featureHelpPages = {{"KENO", kKenoHelp}};
  UseKenoKinds(design);
  design.finish = BuildKeno;
  return design;
}

void BuildGlendorKenoRoot(Engine::Scene& scene) { Table::BuildPokerTable(scene, GlendorKenoTableDesign()); }

void RegisterScenes() { Engine::Addressables::RegisterScene(kGlendorKenoRoot, BuildGlendorKenoRoot); }

}  // namespace Poker::GlendorKeno
