#include "keno/games/chappow/ChappowKenoScene.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/core/Str.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "keno/core/KenoBettingSystem.h"
#include "keno/core/KenoPaytable.h"
#include "keno/core/KenoPaytableValues.h"
#include "keno/games/chappow/ChappowKenoBoards.h"
#include "keno/games/chappow/ChappowKenoPays.h"
#include "keno/games/chappow/ChappowKenoRound.h"
#include "keno/games/ostrelclassic/OstrelGlendorKenoBets.h"
#include "keno/games/table/KenoStage.h"
#include "keno/games/table/KenoTable.h"
#include "keno/ui/KenoPlayBar.h"

// Index: designer values; pictures; the multiplier badges; the flights; the scene.

namespace Keno::Chappow {

using namespace Engine;
using UI::Anchor;
using Ostrel_Classic::Cabinet::CabinetDesign;
using Ostrel_Classic::Cabinet::CabinetParts;
using Table::Add;
using Table::kCream;
using Table::kGold;
namespace Cabinet = Ostrel_Classic::Cabinet;

namespace {

// ---------------------------------------------------------------- designer values

constexpr const char* kTitle = "<b>EIGHT BOARD</b> <color=#FFD75A>MULTIPLIER KENO</color>";
constexpr const char* kStripTitle = "EIGHT BOARD KENO";
constexpr const char* kStorageKey = "ChappowKeno";
constexpr int kMaxBet = 10;      // per board; the bet moves in steps of 2
constexpr int kInitialBet = 0;   // no bet until BET ONE
constexpr int kPoolBalls = 56;   // a ball leaves every 0.05 s and flies up to 2.375 s: about 48 in the air
constexpr float kBallSize = 24;
constexpr float kMusicSeconds = 8;  // the draw's music, played once while the balls fly
constexpr size_t kSoundSources = 8;  // a busy draw sounds about five landings at once
// The big board's pays strip under its dashboard row: two lines, the catch and its pay over the next paying catch
// and its pay; its columns' right edges (the catches', the pays') from its left.
constexpr float kMainStripY = -8, kMainStripWidth = 280, kMainStripLine = 19, kMainCatchRight = 110, kMainPaysLeft = 150;
constexpr float kMainStripHeight = 2 * kMainStripLine + 4;
// An open small board's button row, before it is enlarged: under the board (over its foot it hid the next catch's
// pay), wider than the board so CLEAR holds its type, which the board's enlarging brings to the least read.
constexpr float kDashboardHeight = 18, kDashboardButton = 46;
constexpr int kDashboardFont = 11;  // 15.6 open
constexpr float kMainDashboardY = -82, kMainDashboardWidth = 300, kMainDashboardHeight = 30;  // under its strip
constexpr float kWinPlaySeconds = 0.9f;  // one play of a board's win overlay (it plays three times)
constexpr Color kBonusBall = Color::FromBytes(255, 214, 64);
constexpr Color kWinPlate = Color(1, 0.84f, 0.2f, 0.28f);  // under a board's pays while it pays
constexpr Color kStripCaption = Color(0.75f, 0.8f, 0.95f, 1);
// A small board's lines: HITS and WIN (its bet is the big board's, on every board), then its next paying catch.
constexpr int kSmallBoardOwnLines = 2;
// The pays screen: nine columns (2 to 10 spots), each a gold catch at its left and its pay at its right, at 16.
// A column's pay and the next column's catch stand kPaysInset apart on either side of a rule between the columns,
// twice the room between a catch and its own pay ("10" and "35000" keep 12), so "115" and "2" never read as
// "115 2". The rules run down the header and as many rows as the longest column lists.
constexpr float kPaysColumn = 116, kPaysRow = 30, kPaysMargin = 20, kPaysInset = 13, kPaysCatchWidth = 24;
constexpr int kPaysType = 16;
constexpr Color kPaysRule = Color::FromBytes(70, 96, 156);
constexpr std::array<Color, kBoardCount> kBallColors = {
    Color::FromBytes(232, 64, 64),  Color::FromBytes(64, 150, 240), Color::FromBytes(80, 200, 110),
    Color::FromBytes(240, 150, 40), Color::FromBytes(170, 90, 230), Color::FromBytes(40, 200, 200),
    Color::FromBytes(240, 90, 170), Color::FromBytes(200, 200, 200)};

constexpr const char* kRules =
    "Mark 2 to 10 spots on EACH of the eight boards: the big board, and every small board once you touch it. "
    "QUICK PICK marks 10 spots on every board.\n\n"
    "BET ONE adds 2 credits to every board (from 10 it starts again at 2); BET MAX puts 10 on every board. The "
    "whole bet is taken when you press START.\n\n"
    "Every board plays 20 balls of its own, all eight draws at once. Gold BONUS balls raise a board's multiplier: "
    "2X, 3X, 4X, up to 5X. Each board's win is multiplied by its own multiplier, and all eight wins are added.";

const std::vector<std::string>& HelpPages() {
  static const std::vector<std::string> pages = {
      "The pays beside the boards are for every 2 credits of a board's bet: at a bet of 10 a board pays five times "
      "as much.\n\nA board's multiplier shows on its corner: X until its first bonus ball lands."};
  return pages;
}

// ---------------------------------------------------------------- pictures

std::string BallSprite(int board) { return Str("chappow_ball", board); }
std::string BonusSprite(int board) { return Str("chappow_bonus", board); }

void RegisterPictures() {
  using Ostrel_Classic::Cabinet::RegisterRounded;
  for (int b = 0; b < kBoardCount; ++b) {
    RegisterRounded(BallSprite(b), 32, 32, 16, kBallColors[static_cast<size_t>(b)], Color::white(), 3);
    RegisterRounded(BonusSprite(b), 32, 32, 16, kBonusBall, kBallColors[static_cast<size_t>(b)], 5);
  }
  RegisterRounded("chappow_badge", 60, 30, 14, Color::FromBytes(20, 20, 40), kGold, 2);
}

// ---------------------------------------------------------------- the multiplier badges

// "X" in the main board's dashboard row, between its catch and its win, or over a small board's top-right corner.
// In the row it keeps to the room between the catch's digits and WIN (wider, it rode over the W): a "5X" still
// fits it.
Text* Badge(GameObject* board, float size, bool main) {
  const UI::Place place = main ? UI::At(Anchor::Bottom, 34, 4, size * 1.4f, size) : UI::At(Anchor::TopRight, 2, 10, size * 2, size);
  Image* back = UI::NewImage(board, "IMG_Multiplier", "chappow_badge", place, Color::white());
  back->raycastTarget = false;
  Image* glow = UI::NewImage(back->gameObject(), "IMG_Highlight", "ui_round", UI::Fill(-3), Color(1, 0.85f, 0.2f, 0.8f));
  glow->raycastTarget = false;
  glow->gameObject()->SetActive(false);
  Text* text = UI::NewText(back->gameObject(), "TXT_Multiplier", "X", UI::Fill(1), {.size = static_cast<int>(size * 0.7f), .color = Color::white(), .style = FontStyle::Bold});
  text->raycastTarget = false;
  return text;
}

// ---------------------------------------------------------------- the win overlays

// Idle until shown; then the glow pulses, one play after another, each ending on the event the overlay counts.
std::shared_ptr<const AnimatorController> WinController() {
  static const auto controller = [] {
    auto c = std::make_shared<AnimatorController>();
    c->AddParameter(ChappowKenoWinAnimation::kPlayFlag, AnimatorParameterType::Bool);
    c->AddState("Idle", 1, true);
    c->AddState("Win", kWinPlaySeconds, true)
        .Event(kWinPlaySeconds, ChappowKenoWinAnimation::kCompleteEvent)
        .sample = [](GameObject& overlay, float t) {
      if (auto* image = overlay.GetComponent<Image>()) image->color.a = 0.25f + 0.75f * std::fabs(std::sin(3.14159f * std::min(1.0f, t)));
    };
    c->defaultState = "Idle";
    c->AddTransition("Idle", "Win").When(ChappowKenoWinAnimation::kPlayFlag, AnimatorConditionMode::If);
    c->AddTransition("Win", "Idle").When(ChappowKenoWinAnimation::kPlayFlag, AnimatorConditionMode::IfNot);
    return c;
  }();
  return controller;
}

void WinOverlay(GameObject* overlay) {
  if (overlay == nullptr) return;
  // The cabinet's overlay hides after one play; this one counts its plays itself.
  if (auto* once = overlay->GetComponent<Ostrel_Classic::OstrelGlendorKenoBoardAnimator>()) once->SetEnabled(false);
  Animator* animator = overlay->GetComponent<Animator>();
  if (animator == nullptr) animator = overlay->AddComponent<Animator>();
  animator->controller = WinController();
  animator->Rebind();
  overlay->AddComponent<ChappowKenoWinAnimation>();
}

// ---------------------------------------------------------------- the pays strips

// A strip's line: its caption (named NAME "Label") at the left of `caption`, and its figure, white and at the right of
// `figure`, which the board's pays fill in; both in `style`, neither clipped under its line.
Ref<Text> CaptionAndFigure(GameObject* strip, const char* name, const char* text, const UI::Place& caption,
                           const UI::Place& figure, const UI::TextStyle& style) {
  Text* head = UI::NewText(strip, Str(name, "Label"), text, caption, style);
  Text* value = UI::NewText(strip, name, "", figure, style);
  value->color = Color::white();
  value->alignment = TextAnchor::MiddleRight;
  for (Text* each : {head, value}) {
    each->raycastTarget = false;
    each->verticalOverflow = VerticalWrapMode::Overflow;
  }
  return Ref<Text>(value);
}

// The big board: "CATCH n  PAYS p" over "NEXT c  PAYS q", the pays in the board's win yellow, over a plate lit
// while the board pays. In one line of four cells a pay had 21 pixels and shrank far under the least type read
// ("PAYS 35000" at 6); in two each pay has the strip's right half.
ChappowKenoBoardPays* MainStrip(GameObject* parent, UI::Place place) {
  GameObject* strip = UI::NewRect(parent, "BoardPays", place)->gameObject();
  Image* win = UI::NewImage(strip, "IMG_WinBg", "ui_round", UI::Fill(), kWinPlate);
  win->raycastTarget = false;
  auto* pays = strip->AddComponent<ChappowKenoBoardPays>();
  pays->currentWinBgs.emplace_back(win->gameObject());
  const float width = place.size.x, line = kMainStripLine, top = (place.size.y - 2 * line) / 2;
  const auto pair = [&](int row, bool pay, const char* text, const char* name) {
    const float left = pay ? kMainPaysLeft : 8, right = pay ? width - 8 : kMainCatchRight, y = -(top + line * static_cast<float>(row));
    const UI::TextStyle style{.size = Cabinet::kSmallestRead, .color = kStripCaption, .align = TextAnchor::MiddleLeft, .style = FontStyle::Bold};
    return CaptionAndFigure(strip, name, text, UI::At(Anchor::TopLeft, left, y, right - left, line),
                            UI::At(Anchor::TopLeft, left, y, right - left, line), style);
  };
  pays->currentHits = pair(0, false, "CATCH", "TXT_CurrentHits");
  pays->currentPays = pair(0, true, "PAYS", "TXT_CurrentPays");
  pays->nextHits = pair(1, false, "NEXT", "TXT_NextHits");
  pays->nextPays = pair(1, true, "PAYS", "TXT_NextPays");
  return pays;
}

// A small board shows its catch and win in its own lines (HITS, WIN) already: under them its strip holds the next
// paying catch, "NEXT c" over "PAYS q", each line as the board's own, caption at the left and figure at the right.
// In one line at the least type read, "NEXT 9 PAYS 175000" is half again the board's width. All four lines are set
// condensed: in plain bold "PAYS 175000" and "WIN 175,000" run from edge to edge. The plate lit while the board
// pays lies under all four, from the spots down.
constexpr const char* kSmallBoardFont = "DejaVuSansCondensed";

ChappowKenoBoardPays* SmallStrip(ChappowKenoSlaveBoard& slave) {
  GameObject* board = slave.gameObject();
  GameObject* dashboard = board->Find("GRP_Dashboard");
  if (dashboard == nullptr) return nullptr;
  for (Text* text : dashboard->GetComponentsInChildren<Text>()) text->font = kSmallBoardFont;
  const Rect room = RectTransform::On(*board).rect();
  const RectTransform& lines = RectTransform::On(*dashboard);
  const float top = -lines.anchoredPosition().y;  // the dashboard's top, under the spots
  GameObject* strip = UI::NewRect(board, "BoardPays", UI::At(Anchor::TopLeft, 0, -top, room.width, room.height - top))->gameObject();
  // Drawn before the board's lines, so the plate is under them.
  strip->SetSiblingIndex(dashboard->GetSiblingIndex());
  Image* win = UI::NewImage(strip, "IMG_WinBg", "ui_round", UI::Fill(1), kWinPlate);
  win->raycastTarget = false;
  auto* pays = strip->AddComponent<ChappowKenoBoardPays>();
  pays->currentWinBgs.emplace_back(win->gameObject());
  // The board's own lines' columns: the dashboard's left, its caption's inset and its figures' right edge.
  const float left = lines.anchoredPosition().x, width = lines.rect().width, under = lines.rect().height;
  const auto line = [&](int at, const char* text, const char* name) {
    const float y = -(under + Cabinet::kSlaveLine * static_cast<float>(at));
    const UI::TextStyle style{.size = Cabinet::kSmallestRead, .color = kCream, .align = TextAnchor::MiddleLeft, .style = FontStyle::Bold, .font = kSmallBoardFont};
    return CaptionAndFigure(strip, name, text, UI::At(Anchor::TopLeft, left + 4, y, width * 0.5f, Cabinet::kSlaveLine),
                            UI::At(Anchor::TopLeft, left + width * 0.3f, y, width * 0.7f - 4, Cabinet::kSlaveLine), style);
  };
  pays->nextHits = line(0, "NEXT", "TXT_NextHits");
  pays->nextPays = line(1, "PAYS", "TXT_NextPays");
  return pays;
}

// A board's dashboard: CLEAR, AUTO and EXIT for that board alone, in `panel` (its fade group), shown while the
// board is open.
ChappowKenoDashboard* Dashboard(GameObject* board, GameObject* panel, float width, float height, int font) {
  auto* dashboard = board->AddComponent<ChappowKenoDashboard>();
  dashboard->panel = Ref<GameObject>(panel);
  dashboard->canvasGroup = Ref<CanvasGroup>(panel->AddComponent<CanvasGroup>());
  const float button = width / 3;
  const auto add = [&](int at, const char* name, const char* sprite, const char* label) {
    Button* pressed = Table::BarButton(panel, name, sprite, "", UI::At(Anchor::Left, button * static_cast<float>(at) + 1, 0, button - 2, height), font);
    // The bar's label keeps a margin too wide for a button this small: the caption fills it instead.
    Text* caption = UI::NewText(pressed->gameObject(), "Caption", label, UI::Fill(), {.size = font, .color = Color::white(), .style = FontStyle::Bold});
    caption->alignment = TextAnchor::MiddleCenter;
    caption->raycastTarget = false;
    return Ref<Button>(pressed);
  };
  dashboard->clearButton = add(0, "Clear", "ui_button_red", "CLEAR");
  dashboard->autopickButton = add(1, "Autopick", "ui_button_teal", "AUTO");
  dashboard->exitButton = add(2, "Exit", "ui_button_purple", "EXIT");
  return dashboard;
}

// Over a board's spots: the touch that opens it. Clear, and put aside while the board is open.
Button* ExpandButton(GameObject* board, const UI::Place& place) {
  Image* cover = UI::NewImage(board, "Expand", "ui_white", place, Color(1, 1, 1, 0));
  Button* button = cover->gameObject()->AddComponent<Button>();
  button->transition = Selectable::Transition::None;
  return button;
}

void Dashboards(const CabinetParts& parts, ChappowKenoMainBoard& board) {
  board.boardButtons.assign(kBoardCount, {});
  // The big board: its cover over the 80 spots, its buttons under its pays strip. It is open at its own size.
  if (GameObject* grid = parts.mainBlock->Find("IMG_Background")) {
    const Rect spots = RectTransform::On(*grid).rect();
    Button* expand = ExpandButton(parts.mainBlock, UI::At(Anchor::Top, 0, 0, spots.width, spots.height));
    GameObject* panel = UI::NewRect(parts.mainBlock, "Dashboard", UI::At(Anchor::Bottom, 0, kMainDashboardY, kMainDashboardWidth, kMainDashboardHeight))->gameObject();
    ChappowKenoDashboard* dashboard = Dashboard(parts.mainBlock, panel, kMainDashboardWidth, kMainDashboardHeight, 16);
    dashboard->expandButton = Ref<Button>(expand);
    board.myDashboard = Ref<ChappowKenoDashboard>(dashboard);
    board.boardButtons[0] = Ref<Button>(expand);
  }
  // A small board: its cover over the whole board, its buttons under its foot; it is enlarged while open.
  for (Ostrel_Classic::OstrelGlendorKenoSlaveBoard* base : parts.slaves) {
    auto* slave = dynamic_cast<ChappowKenoSlaveBoard*>(base);
    if (slave == nullptr || slave->boardIndex < 1 || slave->boardIndex >= kBoardCount) continue;
    const float width = RectTransform::On(*slave->gameObject()).rect().width;
    Button* expand = ExpandButton(slave->gameObject(), UI::Fill());
    const float row = std::max(width, 3 * kDashboardButton);
    GameObject* panel = UI::NewRect(slave->gameObject(), "Dashboard", UI::At(Anchor::Bottom, 0, -kDashboardHeight - 1, row, kDashboardHeight))->gameObject();
    ChappowKenoDashboard* dashboard = Dashboard(slave->gameObject(), panel, row, kDashboardHeight, kDashboardFont);
    dashboard->expandButton = Ref<Button>(expand);
    dashboard->boardTransform = Ref<GameObject>(slave->gameObject());
    slave->myDashboard = Ref<ChappowKenoDashboard>(dashboard);
    board.boardButtons[static_cast<size_t>(slave->boardIndex)] = Ref<Button>(expand);
  }
}

void Strips(const CabinetParts& parts, ChappowKenoMainBoard& board) {
  const UI::Place under = UI::At(Anchor::Bottom, 0, kMainStripY - kMainStripHeight, kMainStripWidth, kMainStripHeight);
  board.boardPaysInfo = Ref<ChappowKenoBoardPays>(MainStrip(parts.mainBlock, under));
  for (Ostrel_Classic::OstrelGlendorKenoSlaveBoard* base : parts.slaves) {
    if (auto* slave = dynamic_cast<ChappowKenoSlaveBoard*>(base)) slave->boardPaysInfo = Ref<ChappowKenoBoardPays>(SmallStrip(*slave));
  }
}

// ---------------------------------------------------------------- the flights

GameObject* Point(GameObject* parent, const char* name, const UI::Place& place) { return UI::NewRect(parent, name, place)->gameObject(); }

void Flights(const CabinetParts& parts, ChappowKenoDrawAnimation& animation, ChappowKenoMainBoard& board) {
  GameObject* canvas = parts.table.canvas;
  GameObject* layer = UI::NewSortingCanvas(canvas, "Flights", 30);
  Table::Stage().ApplyTo(RectTransform::On(*layer));
  animation.pathRightStart = Ref<GameObject>(Point(canvas->Find("Draw"), "PathRightStart", UI::At(Anchor::Top, 0, -70, 10, 10)));
  animation.pathLeftStart = Ref<GameObject>(Point(canvas->Find("Draw"), "PathLeftStart", UI::At(Anchor::Bottom, 0, 70, 10, 10)));
  std::array<ChappowKenoDrawAnimation::Path*, kBoardCount> paths = {&animation.pathRightD, &animation.pathRightC, &animation.pathRightB, &animation.pathRightA,
                                                                    &animation.pathLeftD,  &animation.pathLeftC,  &animation.pathLeftB,  &animation.pathLeftA};
  std::array<ChappowKenoDrawAnimation::Path*, kBoardCount> bonus = {&animation.pathRightDBonus, &animation.pathRightCBonus, &animation.pathRightBBonus, &animation.pathRightABonus,
                                                                    &animation.pathLeftDBonus,  &animation.pathLeftCBonus,  &animation.pathLeftBBonus,  &animation.pathLeftABonus};
  for (int b = 0; b < kBoardCount; ++b) {
    GameObject* target = b == 0 ? parts.mainBlock : board.GetSlaveAtIndex(b - 1) != nullptr ? board.GetSlaveAtIndex(b - 1)->gameObject() : nullptr;
    if (target == nullptr) continue;
    // Over the top of the boards, then down onto the board's middle; the bonus ball drops onto its badge.
    GameObject* high = Point(layer, Str("Path", b, "High").c_str(), UI::At(Anchor::TopLeft, 320 + 86.f * static_cast<float>(b), -104, 10, 10));
    GameObject* middle = Point(target, "PathTarget", UI::At(0, 0, 10, 10));
    GameObject* corner = Point(target, "PathBonusTarget", UI::At(Anchor::TopRight, -20, -6, 10, 10));
    *paths[static_cast<size_t>(b)] = {Ref<GameObject>(high), Ref<GameObject>(middle)};
    *bonus[static_cast<size_t>(b)] = {Ref<GameObject>(high), Ref<GameObject>(corner)};
  }
  for (int i = 0; i < kPoolBalls; ++i) {
    Image* ball = UI::NewImage(layer, Str("Ball", i), BallSprite(0), UI::At(Anchor::TopLeft, 0, 0, kBallSize, kBallSize), Color::white());
    ball->raycastTarget = false;
    ball->gameObject()->SetActive(false);
    animation.ballPool.emplace_back(ball->gameObject());
  }
}

// ---------------------------------------------------------------- the pays screen

// The most rows a column lists: its catches from the first paying one up.
int LongestPaysColumn() {
  const KenoPaytable* table = KenoPaytableValues::GetPaytable(KenoPaytable::Key::Chappow);
  size_t longest = 0;
  for (int picks = 2; table != nullptr && picks <= 10; ++picks) {
    const std::vector<int>& row = table->GetWinsForPick(picks);
    const auto first = std::find_if(row.begin(), row.end(), [](int pay) { return pay > 0; });
    longest = std::max(longest, static_cast<size_t>(row.end() - first));
  }
  return static_cast<int>(longest);
}

void SeePays(GameObject* canvas) {
  GameObject* layer = UI::NewSortingCanvas(canvas, "SeePays", 40);
  Table::Stage().ApplyTo(RectTransform::On(*layer));
  layer->SetActive(false);
  GameObject* panel = UI::NewImage(layer, "Panel", "ui_white", Table::WholeWindow(), Color(0, 0, 0, 0.7f))->gameObject();
  panel->SetActive(false);
  GameObject* box = UI::NewImage(panel, "Box", "ui_round", UI::At(0, 10, 9 * kPaysColumn + 2 * kPaysMargin, 500), Color::FromBytes(16, 34, 84))->gameObject();
  UI::NewText(box, "Title", "PAYS FOR ONE BOARD", UI::At(Anchor::Top, 0, -10, 600, 40), {.size = 28, .color = kGold, .style = FontStyle::Bold});
  constexpr float kTop = -58, kHeader = 30;
  const float ruleHeight = kHeader + kPaysRow * static_cast<float>(LongestPaysColumn());
  for (int rule = 1; rule < 9; ++rule) {
    UI::NewImage(box, Str("Rule", rule), "ui_white", UI::At(Anchor::TopLeft, kPaysMargin + kPaysColumn * static_cast<float>(rule) - 1, kTop, 2, ruleHeight),
                 kPaysRule)->raycastTarget = false;
  }
  std::vector<Ref<ChappowKenoPaysTable>> columns;
  for (int picks = 2; picks <= 10; ++picks) {
    const float x = kPaysMargin + kPaysColumn * static_cast<float>(picks - 2), inner = kPaysColumn - 2 * kPaysInset;
    GameObject* column = UI::NewRect(box, Str("Pays", picks), UI::At(Anchor::TopLeft, x, kTop, kPaysColumn, kHeader + 10 * kPaysRow))->gameObject();
    UI::NewText(column, "Header", Str(picks, " SPOTS"), UI::At(Anchor::Top, 0, 0, inner, 26), {.size = kPaysType, .color = kGold, .style = FontStyle::Bold});
    auto* table = column->AddComponent<ChappowKenoPaysTable>();
    table->picks = picks;
    for (int row = 0; row < 10; ++row) {
      const float y = -kHeader - kPaysRow * static_cast<float>(row);
      table->hitTexts.emplace_back(UI::NewText(column, Str("Hit", row), "", UI::At(Anchor::TopLeft, kPaysInset, y, kPaysCatchWidth, kPaysRow),
                                               {.size = kPaysType, .color = kGold, .align = TextAnchor::MiddleLeft, .style = FontStyle::Bold}));
      table->paysTexts.emplace_back(UI::NewText(column, Str("Pay", row), "",
                                                UI::At(Anchor::TopLeft, kPaysInset + kPaysCatchWidth, y, inner - kPaysCatchWidth, kPaysRow),
                                                {.size = kPaysType, .color = Color::white(), .align = TextAnchor::MiddleRight, .style = FontStyle::Bold}));
    }
    columns.emplace_back(table);
  }
  auto* screen = layer->AddComponent<ChappowKenoSeePays>();
  screen->panel = Ref<GameObject>(panel);
  screen->paysPanels = columns;
  screen->betDownButton = Ref<Button>(Table::BarButton(box, "BetDown", "ui_button_blue", "-", UI::At(Anchor::Bottom, -150, 20, 70, 56), 30));
  screen->betText = Ref<Text>(UI::NewText(box, "Bet", "BET 10", UI::At(Anchor::Bottom, -40, 20, 140, 56), {.size = 26, .color = Color::white(), .style = FontStyle::Bold}));
  screen->betUpButton = Ref<Button>(Table::BarButton(box, "BetUp", "ui_button_blue", "+", UI::At(Anchor::Bottom, 70, 20, 70, 56), 30));
  screen->closeButton = Ref<Button>(Table::BarButton(box, "Close", "ui_button_red", "CLOSE", UI::At(Anchor::Bottom, 250, 20, 160, 56), 24));
  layer->SetActive(true);
}

// The pays panel's notes, and its way to the pays screen.
void PaysNotes(GameObject* canvas) {
  GameObject* pays = canvas->Find("PayColumn");
  if (pays == nullptr) return;
  if (GameObject* note = pays->Find("Note")) note->GetComponent<Text>()->text = "EVERY BOARD PLAYS ITS OWN 20 BALLS, AND ITS WIN IS MULTIPLIED BY ITS OWN MULTIPLIER.";
  if (GameObject* lit = pays->Find("Lit")) lit->SetActive(false);
  Table::BarButton(pays, "SeePays", "ui_button_purple", "SEE PAYS", UI::At(Anchor::Bottom, 0, 30, 180, 50), 20)->onClick.AddListener([] {
    if (KenoPlayBar* playBar = KenoPlayBar::Instance()) playBar->GameInfoButtonPressed();
  });
}

void Finish(const CabinetParts& parts) {
  RegisterPictures();
  auto* board = dynamic_cast<ChappowKenoMainBoard*>(parts.board);
  auto* animation = dynamic_cast<ChappowKenoDrawAnimation*>(parts.table.drawAnimation);
  if (board == nullptr || animation == nullptr) return;
  parts.table.game->gameObject()->AddComponent<ChappowKenoVornic>();
  parts.table.betting->initialBet = kInitialBet;
  parts.table.betting->maxBet = kMaxBet;
  for (int b = 0; b < kBoardCount; ++b) {
    board->ballSprites.push_back(BallSprite(b));
    board->bonusBallSprites.push_back(BonusSprite(b));
  }
  board->multiplierText = Ref<Text>(Badge(parts.mainBlock, 26, true));
  board->multiplierHighlight = Ref<GameObject>(parts.mainBlock->Find("IMG_Multiplier/IMG_Highlight"));
  for (Ostrel_Classic::OstrelGlendorKenoSlaveBoard* base : parts.slaves) {
    auto* slave = dynamic_cast<ChappowKenoSlaveBoard*>(base);
    if (slave == nullptr) continue;
    // A small board's badge as big as its "5X" needs at the smallest size read (15 at 0.7 of the badge's height).
    slave->multiplierText = Ref<Text>(Badge(slave->gameObject(), 22, false));
    slave->multiplierHighlight = Ref<GameObject>(slave->gameObject()->Find("IMG_Multiplier/IMG_Highlight"));
    // Every spot of a further board can be touched once the board is open (its cover then stands aside).
    for (const auto& value : slave->Values) {
      if (!value) continue;
      const int number = value->number;
      value->gameObject()->AddComponent<Button>()->onClick.AddListener([slave, number] { slave->OnSpotPressed(number); });
    }
    slave->SetSpotsTouchable(false);
  }
  // The bar's rotating prompt takes the prompt line from the cabinet's three messages.
  if (parts.betNag != nullptr) parts.betNag->SetEnabled(false);
  if (auto* playBar = dynamic_cast<ChappowKenoPlayBar*>(parts.table.playBar)) {
    if (GameObject* prompt = parts.table.canvas->Find("Board/Prompt")) playBar->betNagText = Ref<Text>(prompt->GetComponent<Text>());
  }
  if (auto* audio = dynamic_cast<ChappowKenoAudio*>(parts.table.audio)) {
    GameObject* sounds = audio->gameObject();
    audio->musicSource = Ref<AudioSource>(UI::NewRect(sounds, "Music", UI::Fill())->gameObject()->AddComponent<AudioSource>());
    audio->multiSource = Ref<AudioSource>(UI::NewRect(sounds, "Multi", UI::Fill())->gameObject()->AddComponent<AudioSource>());
    audio->musicLoop = Table::Sound("chappow_draw_music", kMusicSeconds, 330);
    audio->multiClip = Table::Sound("chappow_multiplier", 0.35f, 880);
    audio->soundSources = kSoundSources;
  }
  WinOverlay(board->winOverlay.Get());
  for (Ostrel_Classic::OstrelGlendorKenoSlaveBoard* slave : parts.slaves) {
    if (slave != nullptr) WinOverlay(slave->winOverlay.Get());
  }
  Strips(parts, *board);
  Dashboards(parts, *board);
  Flights(parts, *animation, *board);
  PaysNotes(parts.table.canvas);
  SeePays(parts.table.canvas);
}

}  // namespace

CabinetDesign ChappowKenoScene::Design() {
  CabinetDesign d;
  d.table.game = Common::Core::Game::OstrelClassicKeno;
  d.table.paytableKey = KenoPaytable::Key::Chappow;
  d.table.title = kTitle;
  d.table.helpText = kRules;
  d.table.maxBet = kMaxBet;
  d.table.kinds.manager = Add<ChappowKenoGameStateManager>();
  d.table.kinds.game = Add<ChappowKenoGame>();
  d.table.kinds.betting = Add<ChappowKenoBetSystem>();
  d.table.kinds.board = Add<ChappowKenoMainBoard>();
  d.table.kinds.drawAnimation = Add<ChappowKenoDrawAnimation>();
  d.table.kinds.audio = Add<ChappowKenoAudio>();
  d.table.kinds.playBar = Add<ChappowKenoPlayBar>();
  d.table.kinds.payColumn = Add<ChappowKenoBoardPaysColumn>();
  d.kinds.slaveBoard = Add<ChappowKenoSlaveBoard>();
  d.boards = kBoardCount;
  d.slaveBet = false;
  d.slaveOwnLines = kSmallBoardOwnLines;
  d.storageKey = kStorageKey;
  d.stripTitle = kStripTitle;
  d.familyScenes = {{kName, "8 BOARDS"}};
  d.helpPages = HelpPages();
  d.nagMessageCredits = "BET ONE PUTS 2 CREDITS ON EVERY BOARD";
  d.nagMessagePick = "{0} 2 TO 10 SPOTS ON EVERY BOARD";
  d.nagMessageBet = "TOUCH A BOARD TO CHANGE ITS SPOTS";
  d.finish = Finish;
  return d;
}

void ChappowKenoScene::Build(Scene& scene) {
  Ostrel_Classic::Cabinet::BuildCabinetTable(scene, Design());
}

}  // namespace Keno::Chappow
