#include "keno/games/ostrelclassic/OstrelCabinetTable.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Scene.h"
#include "engine/core/Str.h"
#include "engine/io/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/SpriteCatalog.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "keno/games/ostrelclassic/OstrelGlendorKenoBets.h"
#include "keno/games/ostrelclassic/OstrelGlendorKenoPays.h"
#include "keno/games/ostrelclassic/OstrelGlendorKenoRound.h"
#include "keno/games/ostrelclassic/OstrelMenu.h"
#include "keno/games/table/KenoStage.h"
#include "keno/games/table/KenoTable.h"
#include "shell/standalone/StandaloneGameCreator.h"

// Index: designer values; pictures and clips; the boards (spots, the main board, the slave boards); the pays;
// the draw rack and the play bar; the help pages; the strip; the table; the root.

namespace Keno::Ostrel_Classic::Cabinet {

using namespace Engine;
using UI::Anchor;
using Table::Add;
using Table::kCream;
using Table::kGold;
using Table::kInk;
using Table::Label;

namespace {

// ---------------------------------------------------------------- designer values

// The three panels: a pay column a little wider than the single card's, the boards in the middle, and a narrow
// ball rack of four columns on the right.
constexpr Table::StageRect kPays{18, 80, 236, 490};
constexpr Table::StageRect kBoards{266, 80, 742, 490};
constexpr Table::StageRect kDraw{1020, 80, 242, 490};
// Inside the board panel: the room under the prompt line.
constexpr float kBoardsLeft = 8, kBoardsTop = 44, kBoardsBottom = 8, kBoardsWidth = kBoardRoom.x, kBoardsHeight = kBoardRoom.y;
constexpr float kMainDashboard = 34;
constexpr float kSlavesGap = 14, kSlaveSpacing = 10;
// A small board drawing grows into focus only as far as the room around it goes, so that it hides nothing of its
// neighbours (kSlaveSpacing away) nor the board panel's frame line (kBoardsLeft and kBoardsBottom away, less the
// line's own width): at the full focus scale a board ran 14 to 19 px over the next board's spots and the frame.
// Its gold outline, drawn outside its edge, and a pixel of air come off the room.
constexpr float kFrameLine = 3, kFocusOutline = 2, kFocusAir = 1;
float FocusScaleInRoom(float width, float height) {
  const float room = std::min(kSlaveSpacing, std::min(kBoardsLeft, kBoardsBottom) - kFrameLine) - kFocusOutline - kFocusAir;
  return std::min(OstrelGlendorKenoBoard::kFocusScale, 1 + 2 * room / std::max(width, height));
}
constexpr int kSlaveSorting = 2;  // the main board's sorting order 3, less one: a focused slave goes to 4
constexpr float kSparkleSeconds = 1.4f;
constexpr float kPulseSeconds = 0.8f;
constexpr float kBallScale = 0.78f, kBallStepX = 50, kBallStepY = 48, kBallTop = 100;
constexpr float kPromptFlashRate = 2.0f;

// The spots of each board count: the main board's cell step and number size, the slave boards' columns, cell
// step, number size and dashboard height. Sized so the main board and the slave boards fill the board panel.
struct Geometry {
  float mainStepX, mainStepY;
  int mainFont;
  int columns;
  float slaveStepX, slaveStepY;
  int slaveFont;
  float slaveDashboard;
};

// A slave board's dashboard stands its values one under the other, each caption at the left of its line and its
// value at the right: in one line, on a board a third of the main one's width, the captions and values were
// shrunk to a few pixels and ran together ("BET0"). Its lines are the smallest a player reads on the stage at any
// screen size (the stage is shrunk to 0.8 on a 4:3 screen).
constexpr int kSlaveDashboardFont = kSmallestRead;

int SlaveLines(const CabinetDesign& d) { return (d.slaveBet ? 3 : 2) + d.slaveOwnLines; }

Geometry GeometryFor(const CabinetDesign& d) {
  // Eight boards (seven slave boards) take the ten-board spots, in the same three columns; their rows of spots are
  // a little flatter so three boards and their dashboards fill the panel's height, and three columns its width.
  Geometry g = d.boards >= 8   ? Geometry{34, 30, 15, 3, 10.5f, 10, 6, 0}
               : d.boards >= 5 ? Geometry{38, 34, 17, 2, 14.5f, 14, 8, 0}
                               : Geometry{46, 40, 20, 1, 23, 19, 10, 0};
  g.slaveDashboard = kSlaveLine * static_cast<float>(SlaveLines(d));
  // Lines beyond three take their room from the rows of spots, as far as the panel's height needs.
  const int rows = (d.boards - 1 + g.columns - 1) / g.columns;
  const float board = (kBoardsHeight - kSlaveSpacing * static_cast<float>(rows - 1)) / static_cast<float>(rows);
  g.slaveStepY = std::min(g.slaveStepY, (board - g.slaveDashboard - 8) / 8);
  return g;
}

constexpr Color kNumberShadow = Color(0, 0, 0, 0.7f);
constexpr const char* kBorderSprite = "ostrel_border";
constexpr Color kShade = Color(0.02f, 0.03f, 0.08f, 0.62f);
// The main board is shaded for a moment while the winning boards are pointed out: it steps back, yet its numbers
// (and a caught spot's badge) must still read at 3:1 under it, which the slave boards' deeper shade did not allow.
constexpr Color kMainShade = Color(0.02f, 0.03f, 0.08f, 0.3f);
constexpr Color kCaption = Color::FromBytes(170, 184, 214);
// The pay column's eight line slots stand in two columns of catch and win. Between the columns a rule, and on its
// either side more room than between a catch and its own win (at least 15 for "10" and "50000"), so a left win and
// the right column's catch never read as one figure ("35000 6" once ran together as "350006").
constexpr float kPayMargin = 10, kPayColumnWidth = 98, kPayColumnGap = 20, kPayHitWidth = 26;
constexpr int kPayType = 17;
constexpr Color kPayRule = Color::FromBytes(84, 104, 150);

// ---------------------------------------------------------------- pictures and clips

}  // namespace

void RegisterRounded(const std::string& name, int w, int h, int radius, Color fill, Color edge, int thickness) {
  Texture2D picture(w, h);
  const auto inside = [w, h](int x, int y, int r, int inset) {
    const int left = inset, right = w - 1 - inset, top = inset, bottom = h - 1 - inset;
    if (x < left || x > right || y < top || y > bottom) return false;
    const int cx = std::clamp(x, left + r, right - r), cy = std::clamp(y, top + r, bottom - r);
    const int dx = x - cx, dy = y - cy;
    return dx * dx + dy * dy <= r * r;
  };
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (!inside(x, y, radius, 0)) continue;
      picture.SetPixel(x, y, inside(x, y, std::max(0, radius - thickness), thickness) ? fill : edge);
    }
  }
  SpriteCatalog::RegisterPicture(name, std::make_shared<const Texture2D>(std::move(picture)));
}

Vector2 MainBoardSize(int boards) {
  CabinetDesign d;
  d.boards = boards;
  const Geometry g = GeometryFor(d);
  return {10 * g.mainStepX + 12, 8 * g.mainStepY + 12};
}

namespace {

void RegisterPictures() {
  RegisterRounded("ostrel_spot", 64, 56, 12, Color::FromBytes(44, 74, 156), Color::FromBytes(22, 38, 92), 3);
  // A marked spot's orange is deep enough for its white number to read at the least type, on a 4:3 screen's
  // shrunk stage too (5.0:1; at 214, 104, 14 it read at 3.6:1, under the 4.5:1 a 12-pixel figure needs).
  RegisterRounded("ostrel_spot_picked", 64, 56, 12, Color::FromBytes(180, 84, 10), Color::FromBytes(130, 60, 8), 3);
  RegisterRounded("ostrel_spot_drawn", 64, 56, 12, Color::FromBytes(204, 34, 50), Color::FromBytes(112, 12, 22), 3);
  RegisterRounded("ostrel_spot_hit", 64, 56, 12, Color::FromBytes(252, 214, 70), Color::FromBytes(170, 120, 10), 3);
  RegisterRounded("ostrel_catch", 48, 48, 24, Color::FromBytes(255, 224, 84), Color::FromBytes(255, 250, 214), 4);
  // A ring with a clear middle: a board's lit border (tinted by its catch).
  RegisterRounded(kBorderSprite, 200, 160, 22, Color(1, 1, 1, 0), Color::white(), 7);
  // Drawn sliced: the ring keeps its width on a board of any size instead of growing over the outer spots.
  SpriteCatalog::Register(kBorderSprite, {200, 160}, {24, 24, 24, 24});
}

std::shared_ptr<const AnimatorController> SparkleController() {
  static const auto controller = [] {
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Sparkle", kSparkleSeconds).sample = [](GameObject& overlay, float t) {
      if (auto* image = overlay.GetComponent<Image>()) image->color.a = 0.2f + 0.8f * std::fabs(std::sin(3 * 3.14159f * std::min(1.0f, t)));
    };
    return c;
  }();
  return controller;
}

std::shared_ptr<const AnimatorController> PulseController() {
  static const auto controller = [] {
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Pulse", kPulseSeconds, true).sample = [](GameObject& badge, float t) {
      // The badge swells and settles back, never below its own size: a shrinking badge took its number under the
      // least type a player reads on the ten-board screen.
      const float scale = 1 + 0.08f * (1 - std::cos(2 * 3.14159f * t));
      badge.transform.localScale = {scale, scale, 1};
    };
    return c;
  }();
  return controller;
}

void SetClips(KenoAudio* audio) {
  auto* cabinet = dynamic_cast<OstrelGlendorKenoAudio*>(audio);
  if (cabinet == nullptr) return;
  cabinet->betOneClip = Table::Sound("ostrel_bet_one", 0.08f, 740);
  cabinet->betMaxClip = Table::Sound("ostrel_bet_max", 0.2f, 988);
  cabinet->boardWinClip = Table::Sound("ostrel_board_win", 1.4f, 1568);
  cabinet->boardWinClips.clear();
  cabinet->boardWinAltClips.clear();
  // Each catch a step higher, and higher again once the board has a win.
  for (int c = 1; c <= 10; ++c) {
    cabinet->boardWinClips.push_back(Table::Sound(Str("ostrel_catch_", c), 0.22f, 660.0f * std::pow(1.06f, static_cast<float>(c))));
    cabinet->boardWinAltClips.push_back(Table::Sound(Str("ostrel_catch_win_", c), 0.26f, 990.0f * std::pow(1.06f, static_cast<float>(c))));
  }
}

// ---------------------------------------------------------------- the boards

UI::Place TopLeft(float x, float y, float w, float h) { return UI::At(Anchor::TopLeft, x, y, w, h); }

// A rect at a top-left corner whose pivot is its centre, so that it scales about its middle.
UI::Place CentredAt(float x, float y, float w, float h) {
  UI::Place place = UI::At(Anchor::TopLeft, x + w / 2, y - h / 2, w, h);
  place.pivot = {0.5f, 0.5f};
  return place;
}

Image* Overlay(GameObject* parent, const char* name, std::string_view sprite, const UI::Place& place, Color color) {
  Image* image = UI::NewImage(parent, name, sprite, place, color);
  image->raycastTarget = false;
  image->gameObject()->SetActive(false);
  return image;
}

// A board's lit border, tinted by its catch.
GameObject* BorderOverlay(GameObject* parent, const UI::Place& place) {
  Image* image = Overlay(parent, "IMG_Border", kBorderSprite, place, Color::white());
  image->type = Image::Type::Sliced;
  return image->gameObject();
}

// Draws a board's lit border just under its spots: its rim runs over the corner spots' numbers.
void UnderSpots(GameObject* border, GameObject* firstSpot) {
  if (border != nullptr && firstSpot != nullptr) border->SetSiblingIndex(firstSpot->GetSiblingIndex());
}

// The sparkle overlay: its clip plays once when shown, with the board-win sound, and puts it away.
GameObject* Sparkle(GameObject* parent, const UI::Place& place) {
  Image* image = UI::NewImage(parent, "IMG_Sparkle", "ui_glow", place, kGold);
  image->raycastTarget = false;
  GameObject* overlay = image->gameObject();
  overlay->AddComponent<OstrelGlendorKenoBoardAnimator>();
  overlay->AddComponent<Animator>()->controller = SparkleController();
  overlay->SetActive(false);
  return overlay;
}

// A spot: its picture, the caught badge under its number, and the number. A slave board's spots go without their
// numbers, as on the cabinet's small cards: a few pixels tall, no player could read them, and the board's pattern
// of colours (marked, drawn, caught) is what it shows.
GameObject* Spot(GameObject* parent, int number, const UI::Place& place, const SpotSprites& sprites, int font, Color numberColor,
                 bool numbered = true) {
  Image* image = UI::NewImage(parent, Str("Spot", number), sprites.spriteDefault, place);
  GameObject* spot = image->gameObject();
  const float side = std::min(place.size.x, place.size.y) * 0.92f;
  Image* badge = UI::NewImage(spot, "PickBadge", "ostrel_catch", UI::At(0, 0, side, side));
  badge->raycastTarget = false;
  auto* pulse = badge->gameObject()->AddComponent<Animator>();
  pulse->controller = PulseController();
  pulse->SetEnabled(false);
  badge->gameObject()->SetActive(false);
  // A slave board's spots are too small for numbers: a text there would only be walked every frame, empty.
  if (!numbered) return spot;
  Text* text = UI::NewText(spot, "Text", std::to_string(number), UI::Fill(),
                           {.size = font, .color = numberColor, .style = FontStyle::Bold});
  auto* shadow = text->gameObject()->AddComponent<Shadow>();
  shadow->effectColor = kNumberShadow;
  shadow->effectDistance = {1, -1};
  return spot;
}

// A dashboard of captioned values: BET, HITS and WIN side by side in one line (the main board), or stacked, one
// line of kSlaveLine each from the top, BET left out where `bet` is false (a slave board, whose lighter panel
// takes cream captions: the main board's soft blue read at 3:1 on it). Each keeps its caption's number
// ("Caption1" is HITS's) whether BET stands above it or not. In one line each caption ends a space of the
// figures' type short of its figure, where the figure starts (edge to edge they read "HITS5"); the figures keep
// their places, which Chappow's multiplier badge between the catch and WIN is laid out by.
void Dashboard(GameObject* parent, const UI::Place& place, int size, bool stacked = false, bool bet = true) {
  GameObject* dashboard = UI::NewRect(parent, "GRP_Dashboard", place)->gameObject();
  const float third = place.size.x / 3;
  const float line = kSlaveLine;
  const float figure = third * 0.4f, captionWidth = third * 0.42f, space = 0.35f * static_cast<float>(size);
  const char* captions[] = {"BET", "HITS", "WIN"};
  const char* names[] = {"TXT_Bet", "TXT_Hits", "TXT_Win"};
  for (int i = bet ? 0 : 1, at = 0; i < 3; ++i, ++at) {
    const float x = third * static_cast<float>(i);
    const float y = -line * static_cast<float>(at);
    Text* caption = Label(dashboard, Str("Caption", i), captions[i],
                          stacked ? TopLeft(4, y, place.size.x * 0.5f, line)
                                  : TopLeft(x + figure - space - captionWidth, 0, captionWidth, place.size.y),
                          stacked ? size : std::max(6, size - 3), stacked ? kCream : kCaption,
                          stacked ? TextAnchor::MiddleLeft : TextAnchor::MiddleRight);
    Text* value = Label(dashboard, names[i], "",
                        stacked ? TopLeft(place.size.x * 0.3f, y, place.size.x * 0.7f - 4, line)
                                : TopLeft(x + figure, 0, third * 0.58f, place.size.y),
                        size, Color::white(), stacked ? TextAnchor::MiddleRight : TextAnchor::MiddleLeft);
    // A stacked line is as tall as its capitals and digits need, a hair under the font's full line.
    if (stacked) caption->verticalOverflow = value->verticalOverflow = VerticalWrapMode::Overflow;
    value->gameObject()->AddComponent<Shadow>()->effectColor = kNumberShadow;
    auto* outline = value->gameObject()->AddComponent<Outline>();
    outline->effectColor = Color::FromBytes(120, 60, 0);
    outline->SetEnabled(false);
  }
}

template <class T>
T* Make(const Table::Kind<T>& kind, GameObject& object) {
  return kind ? kind(object) : object.AddComponent<T>();
}

void MainBoard(GameObject& groups, OstrelGlendorKenoBoard& board, const CabinetDesign& d, const Geometry& g) {
  const float width = 10 * g.mainStepX + 12, grid = 8 * g.mainStepY + 12;
  GameObject* main = UI::NewRect(&groups, "GRP_Main", TopLeft(0, 0, width, grid + kMainDashboard))->gameObject();
  GameObject* block = UI::NewRect(main, "GRP_Board", UI::Fill())->gameObject();
  UI::NewImage(block, "IMG_Background", "ui_round", TopLeft(0, 0, width, grid), d.boardColor)->raycastTarget = false;
  for (int n = 1; n <= 80; ++n) {
    const int column = (n - 1) % 10, row = (n - 1) / 10;
    const UI::Place place = TopLeft(6 + g.mainStepX * static_cast<float>(column) + 2, -(6 + g.mainStepY * static_cast<float>(row) + 2),
                                    g.mainStepX - 4, g.mainStepY - 4);
    GameObject* spot = Spot(block, n, place, d.spotSprites, g.mainFont, d.numberColor);
    Button* button = spot->AddComponent<Button>();
    // The spot keeps its look while the board is locked for the draw: the drawn picture must read as it is.
    button->colors.disabledColor = Color::white();
    OstrelGlendorKenoBoardValue* value = Make(d.kinds.spot, *spot);
    value->number = n;
    value->SetSprites(d.spotSprites);
    value->defaultTextColor = d.numberColor;
    board.values.emplace_back(value);
  }
  Dashboard(block, TopLeft(8, -grid, width - 16, kMainDashboard), 18);
  board.hitOverlay = BorderOverlay(block, TopLeft(-4, 4, width + 8, grid + 8));
  UnderSpots(board.hitOverlay.Get(), board.values.front()->gameObject());
  board.winOverlay = Sparkle(block, TopLeft(0, 0, width, grid));
  // The win's glow lights the board round its spots, under them: over them it washed out their numbers.
  UnderSpots(board.winOverlay.Get(), board.values.front()->gameObject());
  board.betOverlay = Overlay(block, "IMG_Shade", "ui_round", TopLeft(0, 0, width, grid + kMainDashboard), kMainShade)->gameObject();
  board.borderOverlayColors = d.borderColors;
}

OstrelGlendorKenoSlaveBoard* SlaveBoard(GameObject& slaves, int index, const CabinetDesign& d, const Geometry& g) {
  const float width = 10 * g.slaveStepX + 8, grid = 8 * g.slaveStepY + 8, height = grid + g.slaveDashboard;
  const int column = index % g.columns, row = index / g.columns;
  const float x = static_cast<float>(column) * (width + kSlaveSpacing), y = -static_cast<float>(row) * (height + kSlaveSpacing);
  GameObject* root = UI::NewSortingCanvas(&slaves, Str("Slave", index), kSlaveSorting);
  CentredAt(x, y, width, height).ApplyTo(RectTransform::On(*root));
  // The whole board is the button that brings it forward. Square: a round corner cut the ends of the dashboard's
  // lines at the board's foot, and the board has no width to keep them clear of it at its largest figures.
  auto* back = root->AddComponent<Image>();
  back->SetSprite("ui_white");
  back->color = d.boardColor;
  root->AddComponent<Button>();
  auto* shadow = root->AddComponent<Shadow>();
  shadow->effectColor = Color(0, 0, 0, 0.6f);
  shadow->effectDistance = {3, -3};
  auto* outline = root->AddComponent<Outline>();
  outline->effectColor = kGold;
  outline->effectDistance = {kFocusOutline, -kFocusOutline};
  outline->SetEnabled(false);

  OstrelGlendorKenoSlaveBoard* slave = Make(d.kinds.slaveBoard, *root);
  slave->boardIndex = index + 1;
  slave->focusScale = FocusScaleInRoom(width, height);
  slave->boardOutlines.emplace_back(outline);
  slave->boardShadows.emplace_back(shadow);
  for (int n = 1; n <= 80; ++n) {
    const int c = (n - 1) % 10, r = (n - 1) / 10;
    const UI::Place place = TopLeft(4 + g.slaveStepX * static_cast<float>(c) + 1, -(4 + g.slaveStepY * static_cast<float>(r) + 1),
                                    g.slaveStepX - 2, g.slaveStepY - 2);
    GameObject* spot = Spot(root, n, place, d.slaveSpotSprites, g.slaveFont, d.numberColor, /*numbered=*/false);
    spot->GetComponent<Image>()->raycastTarget = false;
    OstrelGlendorKenoSlaveBoardValue* value = Make(d.kinds.slaveSpot, *spot);
    value->number = n;
    value->SetSprites(d.slaveSpotSprites);
    value->defaultTextColor = d.numberColor;
    slave->Values.emplace_back(value);
  }
  // The game's own lines stand under the dashboard's, in the room left at the board's foot.
  const float own = kSlaveLine * static_cast<float>(d.slaveOwnLines);
  Dashboard(root, TopLeft(2, -grid, width - 4, g.slaveDashboard - own), kSlaveDashboardFont, /*stacked=*/true, d.slaveBet);
  slave->hitOverlay = BorderOverlay(root, TopLeft(-3, 3, width + 6, grid + 6));
  UnderSpots(slave->hitOverlay.Get(), slave->Values.front()->gameObject());
  slave->winOverlay = Sparkle(root, TopLeft(0, 0, width, grid));
  // The shade of a board without a bet dims its spots; its dashboard (BET 0) stays as readable as the others'.
  Image* shade = UI::NewImage(root, "IMG_Shade", "ui_round", TopLeft(0, 0, width, grid), kShade);
  shade->raycastTarget = false;
  Image* masked = UI::NewImage(UI::NewRect(shade->gameObject(), "GRP_Blocker", UI::Fill())->gameObject(), "IMG_Masked", "ui_round",
                               UI::Fill(), Color(0, 0, 0, 0.25f));
  masked->raycastTarget = false;
  slave->betOverlay = shade->gameObject();
  Text* reminder = Label(root, "TXT_BetReminder", "BET ONE\nTO PLAY", UI::At(0, 0, width, grid * 0.6f),
                         kSlaveDashboardFont, kGold);
  reminder->gameObject()->AddComponent<Shadow>()->effectColor = Color(0, 0, 0, 0.8f);
  slave->betReminder = reminder->gameObject();
  return slave;
}

void Boards(GameObject& panel, KenoBoard& engineBoard, const CabinetDesign& d) {
  auto& board = dynamic_cast<OstrelGlendorKenoBoard&>(engineBoard);
  const Geometry g = GeometryFor(d);
  GameObject* groups = UI::NewRect(&panel, "GRP_Boards", UI::Fill(kBoardsLeft, kBoardsBottom, kBoardsLeft, kBoardsTop))->gameObject();
  MainBoard(*groups, board, d, g);
  const float mainWidth = 10 * g.mainStepX + 12;
  GameObject* slaves = UI::NewRect(groups, "GRP_Slaves", TopLeft(mainWidth + kSlavesGap, 0, kBoardsWidth - mainWidth - kSlavesGap, kBoardsHeight))->gameObject();
  for (int k = 0; k + 1 < d.boards; ++k) {
    OstrelGlendorKenoSlaveBoard* slave = SlaveBoard(*slaves, k, d, g);
    board.slaveBoards.emplace_back(slave);
    slave->GetComponent<Button>()->onClick.AddListener([k] {
      if (OstrelGlendorKenoBoard* main = OstrelGlendorKenoBoard::GetInstance()) main->FocusSlaveBoard(k);
    });
  }
  // The prompt over the main board.
  GameObject* prompt = panel.Find("Prompt");
  RectTransform::On(*prompt).SetAnchoredPosition({0, -8});
  auto* text = prompt->GetComponent<Text>();
  text->resizeTextForBestFit = true;
  text->resizeTextMaxSize = 20;
  text->resizeTextMinSize = 12;
  OstrelGlendorKenoBetNag* nag = Make(d.kinds.betNag, *prompt);
  nag->nagMessageCredits = d.nagMessageCredits;
  nag->nagMessagePick = d.nagMessagePick;
  nag->nagMessageBet = d.nagMessageBet;
  nag->flashRate = kPromptFlashRate;
}

// ---------------------------------------------------------------- the pays

Text* PayText(GameObject* parent, std::string name, const UI::Place& place, int size, TextAnchor align) {
  Text* text = UI::NewText(parent, std::move(name), "", place, {.size = size, .color = kCream, .align = align, .style = FontStyle::Bold});
  auto* outline = text->gameObject()->AddComponent<Outline>();
  outline->effectColor = Color::FromBytes(120, 60, 0);
  outline->SetEnabled(false);
  return text;
}

void PaysHeading(GameObject* panel, Classic::KenoPaytableBoard& column) {
  Label(panel, "Heading", "PAYS", UI::At(Anchor::Top, 0, -8, 200, 32), 26, kGold);
  Label(panel, "MarkedCaption", "SPOTS MARKED", TopLeft(14, -44, 150, 26), 16, kCream, TextAnchor::MiddleLeft);
  column.pickedLabel = UI::NewText(panel, "Marked", "0", UI::At(Anchor::TopRight, -14, -44, 60, 26),
                                   {.size = 20, .color = Color::white(), .align = TextAnchor::MiddleRight, .style = FontStyle::Bold});
}

// A win too wide for its line (a table's top pay at a high bet) gets smaller rather than losing digits.
Text* ShrinkToFit(Text* text) {
  text->resizeTextForBestFit = true;
  text->resizeTextMaxSize = text->fontSize;
  text->resizeTextMinSize = kSmallestRead;
  return text;
}

// Eight line slots in two columns: slots 0-4 down the left, 5-7 down the right, so that every mark count's lines
// read from the highest catch down without a gap.
void ThreeBoardPays(GameObject* panel, OstrelGlendorKenoPaytableBoard& pays) {
  PaysHeading(panel, pays);
  constexpr float kHeader = -74, kTop = -100, kRow = 32, kWinWidth = kPayColumnWidth - kPayHitWidth;
  const auto left = [](int column) { return kPayMargin + (kPayColumnWidth + kPayColumnGap) * static_cast<float>(column); };
  for (int column = 0; column < 2; ++column) {
    // The headings at the smallest size read on a 4:3 screen; HIT runs on over the win's box, whose WIN stands
    // at its right.
    Label(panel, Str("HitHeader", column), "HIT", TopLeft(left(column), kHeader, kPayColumnWidth / 2, 22), kSmallestRead, kCaption, TextAnchor::MiddleLeft);
    Label(panel, Str("WinHeader", column), "WIN", TopLeft(left(column) + kPayHitWidth, kHeader, kWinWidth, 22), kSmallestRead, kCaption,
          TextAnchor::MiddleRight);
  }
  // The rule runs from the headings down the left column's five lines.
  UI::NewImage(panel, "ColumnRule", "ui_white", TopLeft(left(1) - kPayColumnGap / 2 - 1, kHeader, 2, kHeader - kTop + 4 * kRow + 30), kPayRule)
      ->raycastTarget = false;
  for (int slot = 0; slot < 8; ++slot) {
    const int column = slot < 5 ? 0 : 1, row = slot < 5 ? slot : slot - 5;
    GameObject* group = UI::NewRect(panel, Str("Slot", slot), TopLeft(left(column), kTop - kRow * static_cast<float>(row), kPayColumnWidth, 30))->gameObject();
    PayText(group, OstrelGlendorKenoPaytableBoard::kHitsName, TopLeft(0, 0, kPayHitWidth, 30), kPayType, TextAnchor::MiddleLeft);
    ShrinkToFit(PayText(group, OstrelGlendorKenoPaytableBoard::kWinName, TopLeft(kPayHitWidth, 0, kWinWidth, 30), kPayType,
                        TextAnchor::MiddleRight));
    pays.textGroups.emplace_back(group);
  }
  pays.defaultTextColour = kCream;
  UI::NewText(panel, "Note", "EVERY BOARD WITH A BET PLAYS ITS OWN 20 BALLS AND PAYS ITS OWN CATCH AT ITS OWN BET.",
              UI::At(Anchor::Bottom, 0, 110, 210, 90), {.size = kSmallestRead, .color = kCaption, .style = FontStyle::Bold});
  UI::NewText(panel, "Lit", "A LIT BORDER SHOWS A BOARD'S CATCH.", UI::At(Anchor::Bottom, 0, 40, 210, 50),
              {.size = kSmallestRead, .color = kGold, .style = FontStyle::Bold});
}

// Seven fixed lines (line 0 the highest catch), then the win table of the ten boards.
void TenBoardPays(GameObject* panel, Classic::KenoPaytableBoard& pays, OstrelDravikKenoWintableBoard& table) {
  PaysHeading(panel, pays);
  Label(panel, "HitHeader", "HIT", TopLeft(18, -72, 60, 20), kSmallestRead, kCaption, TextAnchor::MiddleLeft);
  Label(panel, "WinHeader", "WIN", UI::At(Anchor::TopRight, -18, -72, 100, 20), kSmallestRead, kCaption, TextAnchor::MiddleRight);
  for (int line = 0; line < 7; ++line) {
    const float y = -94 - 23 * static_cast<float>(line);
    pays.hitTexts.emplace_back(PayText(panel, Str("Hit", line), TopLeft(18, y, 60, 23), 18, TextAnchor::MiddleLeft));
    pays.winTexts.emplace_back(ShrinkToFit(PayText(panel, Str("Win", line), UI::At(Anchor::TopRight, -18, y, 120, 23), 18, TextAnchor::MiddleRight)));
  }
  GameObject* header = Label(panel, "WinTableHeader", "WINNING BOARDS", UI::At(Anchor::Top, 0, -262, 210, 22), 15, kGold)->gameObject();
  header->SetActive(false);
  table.tableHeader = header;
  for (int row = 0; row < 10; ++row) {
    Image* back = UI::NewImage(panel, Str("WinRow", row), "ui_round", UI::At(Anchor::Top, 0, -286 - 19.6f * static_cast<float>(row), 212, 18));
    back->raycastTarget = false;
    GameObject* r = back->gameObject();
    UI::NewText(r, "TXT_Hits", "", TopLeft(8, 0, 100, 18), {.size = kSmallestRead, .color = kInk, .align = TextAnchor::MiddleLeft, .style = FontStyle::Bold});
    UI::NewText(r, "TXT_Winnings", "", UI::At(Anchor::TopRight, -8, 0, 100, 18),
                {.size = kSmallestRead, .color = kInk, .align = TextAnchor::MiddleRight, .style = FontStyle::Bold});
    r->SetActive(false);
    table.tableRows.emplace_back(r);
  }
}

// ---------------------------------------------------------------- the draw rack and the play bar

void Place(GameObject* object, const UI::Place& place) {
  if (object != nullptr) place.ApplyTo(RectTransform::On(*object));
}

void DrawRack(GameObject& canvas) {
  GameObject* balls = canvas.Find("Draw/Balls");
  GameObject* machine = balls->Find("Machine");
  RectTransform::On(*machine).SetAnchoredPosition({0, 160});
  machine->transform.localScale = {kBallScale, kBallScale, 1};
  // Its word grows back what the rack's scale takes, to the smallest size read.
  if (GameObject* word = machine->Find("Label")) word->GetComponent<Text>()->fontSize = static_cast<int>(std::ceil(kSmallestRead / kBallScale));
  for (int i = 0; i < 20; ++i) {
    GameObject* slot = balls->Find(Str("Slot", i));
    const float x = -1.5f * kBallStepX + kBallStepX * static_cast<float>(i % 4);
    RectTransform::On(*slot).SetAnchoredPosition({x, kBallTop - kBallStepY * static_cast<float>(i / 4)});
    slot->transform.localScale = {kBallScale, kBallScale, 1};
  }
  Place(canvas.Find("Draw/GameOver"), UI::At(Anchor::Bottom, 0, 92, 220, 32));
  if (GameObject* training = canvas.Find("Draw/Training")) {
    Place(training, UI::At(Anchor::Top, 0, -6, 236, 34));
    Place(training->Find("Label"), UI::At(Anchor::Left, 10, 0, 130, 30));
    Place(training->Find("Exit"), UI::At(Anchor::Right, -4, 0, 76, 28));
  }
}

void Meter(GameObject* meter, float x, float width) {
  Place(meter, UI::At(Anchor::Left, x, 0, width, 84));
  Place(meter->Find("Caption"), UI::At(Anchor::Top, 0, -4, width - 16, 26));
  Place(meter->Find("Value"), UI::At(Anchor::Bottom, 0, 6, width - 16, 48));
}

void PlayBar(GameObject& canvas, KenoPlayBar& engineBar) {
  GameObject* bar = canvas.Find("PlayBar");
  Meter(bar->Find("Credits"), 18, 184);
  Meter(bar->Find("Win"), 210, 124);
  Place(bar->Find("Bet"), UI::At(Anchor::Left, 340, 0, 94, 50));
  // "BET 150" of ten boards at their maximum in the same room as "BET 1".
  auto* bet = bar->Find("Bet")->GetComponent<Text>();
  bet->horizontalOverflow = HorizontalWrapMode::Overflow;
  bet->resizeTextForBestFit = true;
  bet->resizeTextMaxSize = 24;
  bet->resizeTextMinSize = 14;
  auto* playBar = dynamic_cast<OstrelGlendorKenoPlayBar*>(&engineBar);
  if (playBar == nullptr) return;
  playBar->menuButton = Table::BarButton(bar, "Menu", "ui_button_purple", "MENU", UI::At(Anchor::Left, 438, 0, 96, 76), 20);
  // Over QUICK PICK, which is locked while a round runs.
  Button* skip = Table::BarButton(bar, "Skip", "ui_button_orange", "SKIP", UI::At(Anchor::Right, -468, 0, 150, 76), 24);
  skip->gameObject()->SetActive(false);
  playBar->skipButtons.emplace_back(skip);
}

// ---------------------------------------------------------------- the help pages

GameObject* HelpPages(GameObject& canvas, Classic::KenoGameInfo& engineInfo, const CabinetDesign& d) {
  GameObject* help = canvas.Find("GameInfo/Container/Panel/HelpPage");
  auto* info = dynamic_cast<OstrelGlendorKenoGameInfo*>(&engineInfo);
  if (info == nullptr) return help;
  info->helpPages.emplace_back(help->Find("Rules"));
  for (size_t i = 0; i < d.helpPages.size(); ++i) {
    Text* page = UI::NewText(help, Str("Page", i + 1), d.helpPages[i], UI::Fill(0, 50, 0, 0),
                             {.size = 22, .color = kCream, .align = TextAnchor::UpperLeft});
    page->gameObject()->SetActive(false);
    info->helpPages.emplace_back(page->gameObject());
  }
  info->helpPrevPageButton = Table::BarButton(help, "Prev", "ui_button_gray", "< PAGE", UI::At(Anchor::Bottom, -200, -14, 140, 42), 18);
  info->helpExitButton = Table::BarButton(help, "Exit", "ui_button_blue", "PAYS", UI::At(Anchor::Bottom, 0, -14, 140, 42), 18);
  info->helpNextPageButton = Table::BarButton(help, "Next", "ui_button_gray", "PAGE >", UI::At(Anchor::Bottom, 200, -14, 140, 42), 18);
  return help;
}

// ---------------------------------------------------------------- the strip

OstrelMenuManagement* Strip(GameObject& canvas, const char* storageKey, const char* title,
                            const std::vector<FamilyScene>& scenes, const char* current, Common::Core::Game game) {
  GameObject* layer = UI::NewSortingCanvas(&canvas, "Strip", 30);
  Table::Stage().ApplyTo(RectTransform::On(*layer));
  layer->AddComponent<CanvasGroup>();
  auto* strip = layer->AddComponent<OstrelMenuManagement>();
  strip->storageKey = storageKey;
  layer->AddComponent<OstrelSceneManagement>()->game = game;
  UI::NewImage(layer, "Backdrop", "ui_white", Table::WholeWindow(), Color(0.01f, 0.02f, 0.07f, 0.72f));
  const float width = 180 * static_cast<float>(scenes.size() + 1) + 60;
  GameObject* panel = UI::NewImage(layer, "Panel", "ui_panel", UI::At(0, 0, std::max(760.0f, width), 320))->gameObject();
  Label(panel, "Title", title, UI::At(Anchor::Top, 0, -18, 700, 44), 32, Color::white());
  const auto meter = [panel](const char* name, const char* caption, float x, Ref<Text>& value) {
    GameObject* box = UI::NewImage(panel, name, "ui_round", UI::At(x, 34, 300, 92), Color(0, 0, 0, 0.45f))->gameObject();
    Label(box, "Caption", caption, UI::At(Anchor::Top, 0, -6, 280, 26), 17, kGold);
    value = Label(box, "Value", "", UI::At(Anchor::Bottom, 0, 8, 280, 50), 36, Color::white());
  };
  meter("Credits", "CREDITS", -170, strip->creditsText);
  meter("LastPaid", "LAST PAID", 170, strip->paysText);
  const float left = -90.0f * static_cast<float>(scenes.size());
  for (size_t i = 0; i < scenes.size(); ++i) {
    const std::string sceneName = scenes[i].sceneName;
    const bool playing = current != nullptr && sceneName == current;
    Button* button = Table::BarButton(panel, Str("Scene", i), playing ? "ui_button_gold" : "ui_button_blue", scenes[i].label,
                                      UI::At(left + 180 * static_cast<float>(i), -92, 164, 64), 22);
    if (playing) Label(button->gameObject(), "Playing", "PLAYING", UI::At(Anchor::Bottom, 0, -16, 160, 18), 13, kGold);
    button->onClick.AddListener([sceneName] {
      if (OstrelSceneManagement* switcher = OstrelSceneManagement::Instance()) switcher->LoadScene(sceneName);
    });
  }
  Button* lobby = Table::BarButton(panel, "Lobby", "ui_button_gray", "LOBBY",
                                   UI::At(left + 180 * static_cast<float>(scenes.size()), -92, 164, 64), 22);
  lobby->onClick.AddListener([] {
    if (OstrelSceneManagement* switcher = OstrelSceneManagement::Instance()) switcher->LoadMother();
  });
  return strip;
}

// The stand-alone start that lets the strip switch scenes by name (keno games have no catalogue record).
void StandaloneStart(Scene& scene) {
  scene.CreateRoot("Standalone")->AddComponent<Common::Core::UI::StandaloneGameCreator>();
}

// ---------------------------------------------------------------- the table

Table::KenoTableDesign TableDesign(const CabinetDesign& d) {
  Table::KenoTableDesign t = d.table;
  const int boards = d.boards;
  Table::KenoTableKinds& k = t.kinds;
  if (!k.manager) k.manager = Add<OstrelGlendorKenoGameStateManager>();
  if (!k.game) k.game = Add<OstrelGlendorKenoGame>();
  if (!k.betting) k.betting = Add<OstrelGlendorKenoBettingSystem>();
  if (!k.board) k.board = boards >= 10 ? Table::Kind<KenoBoard>(Add<OstrelDravikKenoBoard>()) : Table::Kind<KenoBoard>(Add<OstrelGlendorKenoBoard>());
  if (!k.drawAnimation) k.drawAnimation = Add<OstrelGlendorKenoDrawAnimation>();
  if (!k.payColumn) {
    k.payColumn = boards >= 10 ? Table::Kind<Classic::KenoPaytableBoard>(Add<OstrelDravikKenoPaytableBoard>())
                               : Table::Kind<Classic::KenoPaytableBoard>(Add<OstrelGlendorKenoPaytableBoard>());
  }
  if (!k.playBar) k.playBar = Add<OstrelGlendorKenoPlayBar>();
  if (!k.audio) k.audio = Add<OstrelGlendorKenoAudio>();
  if (!k.gameInfo) k.gameInfo = Add<OstrelGlendorKenoGameInfo>();
  // The cabinet's prompt is its own component on the prompt's text.
  k.betNag = [](GameObject&) -> Classic::KenoBetNag* { return nullptr; };
  t.places.payColumn = kPays;
  t.places.board = kBoards;
  t.places.draw = kDraw;
  t.places.userStrip = UI::At(Anchor::Bottom, 0, 48, 230, 40);
  return t;
}

}  // namespace

void BadgeMarksSpot(GameObject& spot, int fontSize, Color numberColor) {
  GameObject* badge = spot.Find("PickBadge");
  if (badge == nullptr) return;
  UI::Fill().ApplyTo(RectTransform::On(*badge));
  badge->SetAsLastSibling();
  const GameObject* number = spot.Find("Text");
  UI::NewText(badge, "Text", number != nullptr ? number->GetComponent<Text>()->text : std::string(), UI::Fill(),
              {.size = fontSize, .color = numberColor, .style = FontStyle::Bold});
}

GameObject* Banner(GameObject* parent, const char* name, const char* words, const UI::Place& place, int fontSize, Color color) {
  Image* pill = UI::NewImage(parent, name, "ui_pill", place, color);
  pill->raycastTarget = false;
  // The words keep off the pill's round ends, which a line fitted to the pill's width ran into.
  const float ends = place.size.y * 0.4f;
  Text* text = UI::NewText(pill->gameObject(), "Words", words, UI::Fill(ends, 4, ends, 4), {.size = fontSize, .color = kInk, .style = FontStyle::Bold});
  text->resizeTextForBestFit = true;
  text->resizeTextMaxSize = fontSize;
  text->resizeTextMinSize = 6;
  pill->gameObject()->SetActive(false);
  return pill->gameObject();
}

SpotSprites ClassicSpotSprites() { return {"ostrel_spot", "ostrel_spot_picked", "ostrel_spot_drawn", "ostrel_spot_hit"}; }

std::vector<Color> ClassicBorderColors() {
  return {Color(1, 1, 1, 0.55f),          Color::FromBytes(70, 210, 100), Color::FromBytes(40, 196, 210),
          Color::FromBytes(80, 140, 255), Color::FromBytes(168, 96, 246), Color::FromBytes(238, 72, 176),
          Color::FromBytes(255, 144, 40), kGold};
}

void BuildCabinetTable(Scene& scene, const CabinetDesign& design) {
  RegisterPictures();
  CabinetDesign d = design;
  if (d.spotSprites.spriteDefault.empty()) d.spotSprites = ClassicSpotSprites();
  if (d.slaveSpotSprites.spriteDefault.empty()) d.slaveSpotSprites = d.spotSprites;
  if (d.borderColors.empty()) d.borderColors = ClassicBorderColors();
  if (!d.kinds.slaveBoard && d.boards >= 10) d.kinds.slaveBoard = Add<OstrelDravikKenoSlaveBoard>();
  // The builder's hooks hold copies of the design they lay out.
  auto shared = std::make_shared<const CabinetDesign>(d);
  Table::KenoTableDesign t = TableDesign(d);
  auto winTable = std::make_shared<OstrelDravikKenoWintableBoard*>(nullptr);
  t.boardLayout = [shared](GameObject& panel, KenoBoard& board) { Boards(panel, board, *shared); };
  t.payColumnLayout = [shared, winTable](GameObject& panel, Classic::KenoPaytableBoard& column) {
    if (shared->boards >= 10) {
      *winTable = Make(shared->kinds.winTable, panel);
      TenBoardPays(&panel, column, **winTable);
    } else if (auto* pays = dynamic_cast<OstrelGlendorKenoPaytableBoard*>(&column)) {
      ThreeBoardPays(&panel, *pays);
    }
  };
  t.finish = [shared, winTable, &scene](const Table::KenoTableParts& parts) {
    const CabinetDesign& cd = *shared;
    if (auto* betting = dynamic_cast<OstrelGlendorKenoBettingSystem*>(parts.betting)) betting->totalBoardCount = cd.boards;
    SetClips(parts.audio);
    DrawRack(*parts.canvas);
    PlayBar(*parts.canvas, *parts.playBar);
    CabinetParts cabinet;
    cabinet.table = parts;
    cabinet.board = dynamic_cast<OstrelGlendorKenoBoard*>(parts.board);
    if (cabinet.board != nullptr) {
      for (const auto& slave : cabinet.board->slaveBoards) cabinet.slaves.push_back(slave.Get());
    }
    cabinet.mainBlock = parts.canvas->Find("Board/GRP_Boards/GRP_Main/GRP_Board");
    cabinet.slavesBlock = parts.canvas->Find("Board/GRP_Boards/GRP_Slaves");
    cabinet.winTable = *winTable;
    cabinet.betNag = parts.canvas->Find("Board/Prompt")->GetComponent<OstrelGlendorKenoBetNag>();
    cabinet.helpPages = HelpPages(*parts.canvas, *parts.gameInfo, cd);
    cabinet.strip = Strip(*parts.canvas, cd.storageKey, cd.stripTitle, cd.familyScenes, scene.name().c_str(), cd.table.game);
    StandaloneStart(scene);
    if (cd.finish) cd.finish(cabinet);
  };
  Table::BuildKenoTable(scene, t);
}

// ---------------------------------------------------------------- the root

void BuildCabinetRoot(Scene& scene, const CabinetRootDesign& design) {
  UI::NewCamera(scene, Color::FromBytes(10, 22, 58));
  GameObject* canvas = UI::NewCanvas(scene, "Canvas");
  UI::NewImage(canvas, "Background", "ui_white", UI::Fill(), Color::FromBytes(10, 22, 58));
  Strip(*canvas, design.storageKey, design.stripTitle, design.familyScenes, nullptr, design.game);
  // The family's title over the strip's backdrop.
  GameObject* heading = UI::NewSortingCanvas(canvas, "Heading", 31);
  Table::Stage().ApplyTo(RectTransform::On(*heading));
  UI::NewText(heading, "Title", design.title, UI::At(Anchor::Top, 0, -60, 1100, 70),
              {.size = 52, .color = Color::white(), .bestFit = true, .shadow = true});
  UI::NewText(heading, "Subtitle", "CHOOSE HOW MANY BOARDS TO PLAY", UI::At(Anchor::Top, 0, -130, 900, 36),
              {.size = 24, .color = kGold, .style = FontStyle::Bold});
  StandaloneStart(scene);
}

}  // namespace Keno::Ostrel_Classic::Cabinet
