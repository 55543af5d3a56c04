/*
 * Builds a complete keno scene from a KenoTableDesign: the canvas with its panels first, then the
 * rules object, then the frame and the variant's finish step. Each panel function creates its
 * objects, makes the component that runs them and hands it references to the texts, buttons and
 * pictures. The play bar is made before the panels because the top bar, the draw panel and the
 * bottom bar all fill in its fields. Object names matter beyond display: the finish step and the
 * helpers for variants find the parts again by name or path, so a renamed object breaks those
 * lookups.
 */
#include "keno/games/table/KenoTable.h"

#include <array>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Str.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "keno/core/KenoBettingSystem.h"
#include "keno/core/KenoGame.h"
#include "keno/core/KenoGameStateIntercept.h"
#include "keno/core/KenoGameStateManager.h"
#include "keno/display/KenoAudio.h"
#include "keno/display/KenoBetNag.h"
#include "keno/display/KenoBoard.h"
#include "keno/display/KenoChosenValue.h"
#include "keno/display/KenoDrawAnimation.h"
#include "keno/display/KenoPaytableBoard.h"
#include "keno/games/table/KenoStage.h"
#include "keno/games/table/KenoTableFrame.h"
#include "keno/ui/KenoGameInfo.h"
#include "keno/ui/KenoPickScreen.h"
#include "keno/ui/KenoPickScreenValue.h"
#include "keno/ui/KenoPlayBar.h"

// Index: designer values; the pay column; the board and its prompt; the draw; the play bar; the pick screen; the
// help panel; the scene.

namespace Keno::Table {

using namespace Engine;
using UI::Anchor;
using Classic::KenoBetNag;
using Classic::KenoGameInfo;
using Classic::KenoPaytableBoard;
using Classic::KenoSeePaysColumn;

namespace {

// The variant's part where it gives one, the plain part otherwise.
template <class T>
T* Make(const Kind<T>& kind, GameObject& object) {
  // Prompt is the caller that copes with a kind answering nullptr. Most others write to the
  // component at once, so their kinds must return one.
  return kind ? kind(object) : object.AddComponent<T>();
}

// ---------------------------------------------------------------- designer values

// Bets of 1 to 5 credits; 0 is the floor at which no round starts, so a new round asks for a bet first.
constexpr int kInitialBet = 0;
// Seconds per ball for the speeds SLOW, NORMAL, FAST, TURBO; a new player starts at NORMAL (level 1), whose
// twenty balls take 0.5 + 20 x 0.25 = 5.5 seconds.
const std::vector<float> kGameSpeed = {0.35f, 0.25f, 0.15f, 0.06f};
// Four names in the order of kGameSpeed: LevelButton makes picture i from name i, so a speed added
// or moved there needs the same change here.
constexpr std::array<const char*, 4> kSpeedNames = {"SLOW", "NORMAL", "FAST", "TURBO"};
constexpr std::array<const char*, 4> kVolumeNames = {"SOUND OFF", "SOUND 1", "SOUND 2", "SOUND 3"};
// Ten columns by eight rows give the numbers 1 to 80, on the board and on the pick screen alike.
constexpr int kColumns = 10;
constexpr int kRows = 8;
// The steps exceed the cell's size by 4 both ways, which is the gap between cells. The last column
// ends at 16 + 9 x 60 + 56 = 612 from the panel's left edge.
constexpr float kCellStepX = 60, kCellStepY = 54, kCellWidth = 56, kCellHeight = 50;
// Slots stand 62 apart at a size of 54, so 8 units stay free between neighbours.
constexpr float kBallSize = 54, kBallStep = 62;
constexpr float kFlashRate = 0.5f;
constexpr float kPromptFlashRate = 1.2f;
// Each height serves twice, for the bar's rect on the stage and for the wide band behind it, so
// the two cannot drift apart.
constexpr float kTopBarHeight = 64, kPlayBarHeight = 128;
// The title's room at the top bar's left end, up to the frame's header buttons.
constexpr float kTitleWidth = 272;
// One line of the largest size that fits: too low for two lines of a readable size.
constexpr float kTitleHeight = 44;
constexpr Color kNavy = Color::FromBytes(10, 22, 58);
constexpr Color kCellColor = Color::FromBytes(238, 242, 252);
constexpr Color kBand = Color(0, 0, 0, 0.4f);
constexpr Color kSlotColor = Color(1, 1, 1, 0.12f);
// The see-pays page: a column of catches, then one column of pays per spot count, every other one on a faint
// plate. A pay is centred in its column: at a bet of 10 "100,000" (78 units at 17) and its neighbour "47,000" once
// stood 78 apart and read as "100,00047,000"; 88 apart they keep 16 between them, and the plates tell the columns
// apart besides.
constexpr float kPaysCatchLeft = 24, kPaysCatchWidth = 72, kPaysColumnWidth = 88, kPaysRowHeight = 32;
constexpr Color kPaysPlate = Color(1, 1, 1, 0.06f);

// ---------------------------------------------------------------- the pay column

void PayColumn(GameObject* canvas, const KenoTableDesign& d) {
  // The name is looked up again at the end of BuildKenoTable to hand the column to the variant.
  GameObject* panel = UI::NewImage(canvas, "PayColumn", "ui_panel", OnStage(d.places.payColumn))->gameObject();
  KenoPaytableBoard* column = Make(d.kinds.payColumn, *panel);
  column->flashRate = kFlashRate;
  column->hitTextFlashColor = kGold;
  // A layout of the variant's own replaces everything below, so it has to supply the labels and
  // the row texts itself. It runs after the flash settings and may override them.
  if (d.payColumnLayout) {
    d.payColumnLayout(*panel, *column);
    return;
  }
  Label(panel, "Heading", "PAYS", UI::At(Anchor::Top, 0, -10, 200, 34), 26, kGold);
  Label(panel, "MarkedCaption", "MARKED", UI::At(Anchor::TopLeft, 20, -48, 110, 28), 18, kCream, TextAnchor::MiddleLeft);
  column->pickedLabel = UI::NewText(panel, "Marked", "0", UI::At(Anchor::TopRight, -20, -48, 80, 28),
                                    {.size = 22, .color = Color::white(), .align = TextAnchor::MiddleRight, .style = FontStyle::Bold});
  Label(panel, "HitHeader", "HIT", UI::At(Anchor::TopLeft, 20, -84, 80, 26), 16, Color::FromBytes(170, 184, 214), TextAnchor::MiddleLeft);
  Label(panel, "WinHeader", "WIN", UI::At(Anchor::TopRight, -20, -84, 120, 26), 16, Color::FromBytes(170, 184, 214), TextAnchor::MiddleRight);
  // Hit and win texts are appended together, so the same index in both lists is the same row.
  for (int row = 0; row < 10; ++row) {
    // Rows go down by 32 with texts 30 high: row 0 starts 114 below the panel's top and row 9 at
    // 114 + 288 = 402.
    const float y = -114 - 32.0f * static_cast<float>(row);
    column->hitTexts.emplace_back(UI::NewText(panel, "Hit" + std::to_string(row), "", UI::At(Anchor::TopLeft, 20, y, 80, 30),
                                              {.size = 22, .color = kCream, .align = TextAnchor::MiddleLeft, .style = FontStyle::Bold}));
    column->winTexts.emplace_back(UI::NewText(panel, "Win" + std::to_string(row), "", UI::At(Anchor::TopRight, -20, y, 130, 30),
                                              {.size = 22, .color = kCream, .align = TextAnchor::MiddleRight, .style = FontStyle::Bold}));
  }
  Label(panel, "HitsCaption", "HITS", UI::At(Anchor::BottomLeft, 20, 14, 110, 32), 20, kGold, TextAnchor::MiddleLeft);
  column->hitLabel = UI::NewText(panel, "Hits", "", UI::At(Anchor::BottomRight, -20, 14, 80, 32),
                                 {.size = 26, .color = kGold, .align = TextAnchor::MiddleRight, .style = FontStyle::Bold});
}

// ---------------------------------------------------------------- the board and its prompt

// A prompt kind that answers nullptr leaves the prompt's text bare, without the banner, for a prompt of the
// variant's own.
void Prompt(GameObject* boardPanel, const KenoTableDesign& d) {
  Text* text = Label(boardPanel, "Prompt", "", UI::At(Anchor::Top, 0, -8, 600, 30), 20, kGold);
  // The component sits on the prompt text's own object, which is where BuildKenoTable looks for
  // it, at "Board/Prompt".
  KenoBetNag* nag = Make(d.kinds.betNag, *text->gameObject());
  if (nag == nullptr) return;
  Image* banner = UI::NewImage(boardPanel, "Banner", "ui_pill", UI::At(Anchor::Top, 0, -6, 420, 32), kGold);
  // Under the text it takes turns with.
  banner->gameObject()->SetSiblingIndex(text->gameObject()->GetSiblingIndex());
  banner->raycastTarget = false;
  Label(banner->gameObject(), "Label", "BET MAX FOR THE TOP PAYS", UI::Fill(), 18, kInk);
  nag->alternatingBetNag = banner->gameObject();
  nag->preBetText = "PLACE YOUR BET";
  nag->preBetTextRD = "PRESS START TO PLAY AGAIN OR CHANGE YOUR BET";
  nag->betText = "MARK 2 TO 10 SPOTS";
  nag->appendBetText = true;
  nag->betTextRD = "MARK YOUR SPOTS OR PRESS START";
  nag->appendBetTextRD = true;
  nag->pickText = "PRESS START";
  nag->appendPickText = true;
  nag->pickMinSpotsReachedText = "MARK AT LEAST 2 SPOTS";
  nag->pickMaxSpotsReachedText = "10 SPOTS MARKED - PRESS START";
  nag->gameText = "GOOD LUCK!";
  nag->insufficientCreditsText = "NOT ENOUGH CREDITS FOR A BET OF {0}";
  nag->appendText = " OR RAISE YOUR BET";
  nag->disableBannerOnMaxBet = true;
  nag->flashRate = kPromptFlashRate;
  // Runs after the standard texts are set, so a variant can change single ones and keep the rest.
  if (d.prompt) d.prompt(*nag);
}

void Board(GameObject* canvas, const KenoTableDesign& d) {
  GameObject* panel = UI::NewImage(canvas, "Board", "ui_panel", OnStage(d.places.board))->gameObject();
  KenoBoard* board = Make(d.kinds.board, *panel);
  // Comes before the layout choice, so a variant with its own board layout still gets the prompt.
  Prompt(panel, d);
  // A custom layout returns before the cells are made and so must fill board->values itself.
  if (d.boardLayout) {
    d.boardLayout(*panel, *board);
    return;
  }
  // Numbers run left to right, then down, and cells are appended in that order, so values[n - 1]
  // carries number n. For n = 37, column is 36 % 10 = 6 and row is 36 / 10 = 3, giving x = 16 +
  // 360 = 376 and y = -42 - 162 = -204.
  for (int n = 1; n <= kColumns * kRows; ++n) {
    const int column = (n - 1) % kColumns, row = (n - 1) / kColumns;
    const float x = 16 + kCellStepX * static_cast<float>(column), y = -42 - kCellStepY * static_cast<float>(row);
    Button* cell = UI::NewButton(panel, "Cell" + std::to_string(n), "ui_round", "", UI::At(Anchor::TopLeft, x, y, kCellWidth, kCellHeight));
    cell->image()->color = kCellColor;
    // The cell keeps its colours when the board is locked for the draw: the hit colour must read as it is.
    cell->colors.disabledColor = Color::white();
    GameObject* c = cell->gameObject();
    // The badge made next covers the middle of the cell, so the number is written twice: here for
    // the bare cell and again on the badge for a marked one.
    Label(c, "Number", std::to_string(n), UI::Fill(), 24, kInk);
    Image* badge = UI::NewImage(c, "Badge", "ui_circle", UI::At(0, 0, 46, 46), kGold);
    // The badge takes no clicks itself, so a press on a marked cell still lands on the cell.
    badge->raycastTarget = false;
    Label(badge->gameObject(), "Number", std::to_string(n), UI::Fill(), 22, kInk);
    // Starts hidden, so a fresh board shows no marks; the cell's component receives it below as
    // pickBadge.
    badge->gameObject()->SetActive(false);
    // Made after the number and the badge, so a kind that looks for its cell's children already
    // finds them.
    KenoBoardValue* value = Make(d.kinds.boardValue, *c);
    value->number = n;
    value->pickBadge = badge->gameObject();
    board->values.emplace_back(value);
  }
}

// ---------------------------------------------------------------- the draw

Prefab BallTemplate(const KenoTableDesign& d) {
  // The kind is copied into the closure, so the template keeps working without the design that it
  // came from.
  return Prefab{"Ball", [kind = d.kinds.ball](GameObject& root) {
                  // The same size as a slot, so a ball at its normal scale covers its slot
                  // exactly.
                  UI::At(0, 0, kBallSize, kBallSize).ApplyTo(RectTransform::On(root));
                  auto* image = root.AddComponent<Image>();
                  image->SetSprite("ui_circle");
                  image->color = kCream;
                  image->raycastTarget = false;
                  Text* number = Label(&root, "Number", "", UI::Fill(), 24, kInk);
                  // The ball's component is added once the image and the number text exist, then
                  // given the look of a hit: the same circle, tinted gold.
                  KenoChosenValue* ball = Make(kind, root);
                  ball->valueText = number;
                  ball->hitSprite = "ui_circle";
                  ball->hitTint = kGold;
                }};
}

// Takes the play bar because the GAME OVER label stands on the draw panel but belongs to the play
// bar's fields.
void Draw(GameObject* canvas, const KenoTableDesign& d, KenoPlayBar& playBar) {
  GameObject* panel = UI::NewImage(canvas, "Draw", "ui_panel", OnStage(d.places.draw))->gameObject();
  KenoDrawAnimation* animation = Make(d.kinds.drawAnimation, *panel);
  Text* gameOver = Label(panel, "GameOver", "GAME OVER", UI::At(Anchor::Bottom, 0, 10, 300, 34), 26, kGold);
  playBar.gameOverLabel = gameOver->gameObject();
  // A custom layout must set the start position, the target positions and the ball template, all
  // of which are otherwise set below. The GAME OVER label already exists then, so anything the
  // layout adds is drawn over it unless the layout raises the label again.
  if (d.drawLayout) {
    d.drawLayout(*panel, *animation);
    return;
  }
  Label(panel, "Caption", "DRAW", UI::At(Anchor::Top, 0, -8, 300, 30), 20, kGold);
  // AddBallPath and AddExtraBalls look for "Draw/Balls" and its "Machine", so both names have to
  // stay.
  GameObject* balls = UI::NewRect(panel, "Balls", UI::Fill(0, 40, 0, 40))->gameObject();
  Image* machine = UI::NewImage(balls, "Machine", "ui_circle", UI::At(0, 150, 84, 84), Color::FromBytes(58, 82, 150));
  machine->raycastTarget = false;
  Label(machine->gameObject(), "Label", "KENO", UI::Fill(), 18, kGold);
  // The start is a reference to the machine's object and not a fixed point, so moving the machine,
  // as AddExtraBalls does, moves the start with it.
  animation->chosenDrawStartPosition = machine->gameObject();
  // Twenty slots, five to a row from the top left, centred on the area's middle column. Slot 7 has
  // column 7 % 5 = 2 and row 7 / 5 = 1, so x = -124 + 124 = 0 and y = 62 - 62 = 0.
  for (int i = 0; i < 20; ++i) {
    const float x = -2 * kBallStep + kBallStep * static_cast<float>(i % 5);
    // The division i / 5 is meant to be whole: its dropped remainder is what keeps five slots on
    // one height.
    const float y = 62 - kBallStep * static_cast<float>(i / 5);
    Image* slot = UI::NewImage(balls, "Slot" + std::to_string(i), "ui_circle", UI::At(x, y, kBallSize, kBallSize), kSlotColor);
    slot->raycastTarget = false;
    animation->chosenDrawTargetPositions.emplace_back(slot->gameObject());
  }
  animation->chosenObject = BallTemplate(d);
  // Last, so the balls' flights pass under it.
  gameOver->gameObject()->SetAsLastSibling();
}

// ---------------------------------------------------------------- the play bar


// A button whose pictures (one text per level) are its children.
Button* LevelButton(GameObject* parent, std::string name, const UI::Place& place, const std::array<const char*, 4>& names,
                    std::vector<Ref<GameObject>>& graphics) {
  // The button's own label stays empty because the level pictures carry the words. They all fill
  // the same button, so two shown at once would overlap.
  Button* button = BarButton(parent, std::move(name), "ui_button_gray", "", place);
  for (size_t i = 0; i < names.size(); ++i) {
    Text* picture = Label(button->gameObject(), "Level" + std::to_string(i), names[i], UI::Fill(), 18, Color::white());
    // Appended in level order, so with a list that starts empty graphics[i] is the picture of
    // level i.
    graphics.emplace_back(picture->gameObject());
  }
  return button;
}

void TopBar(GameObject* canvas, const KenoTableDesign& d, KenoPlayBar& playBar) {
  // OnStage turns the stretched rect into one exactly 1280 wide, so the buttons hung from its ends
  // stay with the table on a wide window while the band behind runs on past them.
  GameObject* bar = UI::NewRect(canvas, "TopBar", OnStage(UI::At(Anchor::StretchTop, 0, 0, 0, kTopBarHeight)))->gameObject();
  UI::NewImage(bar, "Band", "ui_white", Band(kTopBarHeight), kBand);
  // The title keeps to the bar's left end, clear of the frame's header buttons; a long title shrinks to fit.
  UI::NewText(bar, "Title", d.title, UI::At(Anchor::Left, 24, 0, kTitleWidth, kTitleHeight),
              {.size = 34, .color = Color::white(), .align = TextAnchor::MiddleLeft, .bestFit = true, .shadow = true});
  // The offsets count from the bar's right end and leave 20 between buttons: volume takes 20 to
  // 190, speed 210 to 380, help 400 to 510 and this one 530 to 700. Its left edge is thus at 1280
  // - 700 = 580, and the title ends at 24 + 272 = 296, which leaves the room between for the
  // frame's buttons.
  playBar.pickButton = BarButton(bar, "Pick", "ui_button_purple", "FORCE DRAW", UI::At(Anchor::Right, -530, 0, 170, 46), 18);
  playBar.gameInfoButton = BarButton(bar, "Info", "ui_button_gray", "HELP", UI::At(Anchor::Right, -400, 0, 110, 46), 20);
  playBar.speedButton = LevelButton(bar, "Speed", UI::At(Anchor::Right, -210, 0, 170, 46), kSpeedNames, playBar.speedGraphics);
  playBar.volumeButton = LevelButton(bar, "Volume", UI::At(Anchor::Right, -20, 0, 170, 46), kVolumeNames, playBar.volumeGraphics);
}

// Hands the value text back through label, so the caller can bind it straight to a play bar field.
// Caption and value just meet: 4 + 26 = 30 from the top, and 84 - 6 - 48 = 30.
void Meter(GameObject* bar, std::string name, std::string caption, float x, float width, Ref<Text>& label) {
  GameObject* meter = UI::NewImage(bar, name, "ui_round", UI::At(Anchor::Left, x, 0, width, 84), Color(0, 0, 0, 0.45f))->gameObject();
  Label(meter, "Caption", std::move(caption), UI::At(Anchor::Top, 0, -4, width - 16, 26), 16, kGold);
  label = UI::NewText(meter, "Value", "", UI::At(Anchor::Bottom, 0, 6, width - 16, 48),
                      {.size = 34, .color = Color::white(), .style = FontStyle::Bold, .shadow = true});
}

void BottomBar(GameObject* canvas, KenoPlayBar& playBar) {
  GameObject* bar = UI::NewRect(canvas, "PlayBar", OnStage(UI::At(Anchor::StretchBottom, 0, 0, 0, kPlayBarHeight)))->gameObject();
  UI::NewImage(bar, "Band", "ui_white", Band(kPlayBarHeight), kBand);
  // The meters below are plain texts, so the play bar must not work with number pictures.
  playBar.useNumberSprites = false;
  // From the left, credits take 18 to 228, the win 240 to 390 and the bet 404 to 524. The erase
  // button reaches 738 from the right, which is 542 from the left, so widening a meter soon runs
  // into the buttons.
  Meter(bar, "Credits", "CREDITS", 18, 210, playBar.creditsLabel);
  Meter(bar, "Win", "WIN", 240, 150, playBar.winLabel);
  playBar.betLabel = UI::NewText(bar, "Bet", "", UI::At(Anchor::Left, 404, 0, 120, 50),
                                 {.size = 28, .color = kGold, .style = FontStyle::Bold, .shadow = true});
  
  // Counted from the right end with 10 between neighbours: start 18 to 178, bet max 188 to 318,
  // bet one 328 to 458, quick pick 468 to 618, erase 628 to 738. A wider button means moving all
  // those to its left.
  playBar.eraseButton = BarButton(bar, "Erase", "ui_button_red", "ERASE", UI::At(Anchor::Right, -628, 0, 110, 76));
  playBar.quickPickButton = BarButton(bar, "QuickPick", "ui_button_teal", "QUICK PICK", UI::At(Anchor::Right, -468, 0, 150, 76));
  playBar.betOneButton = BarButton(bar, "BetOne", "ui_button_blue", "BET ONE", UI::At(Anchor::Right, -328, 0, 130, 76));
  playBar.betMaxButton = BarButton(bar, "BetMax", "ui_button_gold", "BET MAX", UI::At(Anchor::Right, -188, 0, 130, 76));
  playBar.startButton = BarButton(bar, "Start", "ui_button_green", "START", UI::At(Anchor::Right, -18, 0, 160, 84), 30);
  // Over the start button, which is locked while a win rolls up.
  playBar.jamButton = BarButton(bar, "Jam", "ui_button_orange", "SKIP", UI::At(Anchor::Right, -18, 0, 160, 84), 30);
}

// ---------------------------------------------------------------- the pick screen

void PickScreen(GameObject* canvas, const KenoTableDesign& d) {
  // Sorting order 20 puts this screen above the help panel's 10 and the table below both.
  GameObject* layer = UI::NewSortingCanvas(canvas, "PickScreen", 20);
  KenoPickScreen* screen = Make(d.kinds.pickScreen, *layer);
  // Shade and panel both hang under the container, so hiding that one object clears the whole
  // screen. The component stays on the layer outside it and is not switched off along with it.
  GameObject* container = UI::NewImage(layer, "Container", "ui_white", UI::Fill(), Color(0.02f, 0.05f, 0.14f, 0.88f))->gameObject();
  GameObject* panel = UI::NewImage(container, "Panel", "ui_panel", UI::At(0, 0, 700, 560))->gameObject();
  Label(panel, "Title", "FORCE THE NEXT DRAW", UI::At(Anchor::Top, 0, -12, 640, 36), 26, kGold);
  Label(panel, "Note", "Mark the numbers in the order they are to be drawn.", UI::At(Anchor::Top, 0, -46, 640, 26), 18, kCream, TextAnchor::MiddleCenter, FontStyle::Normal);
  for (int n = 1; n <= kColumns * kRows; ++n) {
    // The last number, 80, gets x = 30 + 576 = 606 and y = -84 - 336 = -420. Its cell ends at 666
    // of the panel's 700 and 464 of its 560, above the buttons, whose tops are 78 from the bottom.
    const float x = 30 + 64 * static_cast<float>((n - 1) % kColumns), y = -84 - 48 * static_cast<float>((n - 1) / kColumns);
    Button* button = UI::NewButton(panel, "Number" + std::to_string(n), "ui_round", "", UI::At(Anchor::TopLeft, x, y, 60, 44));
    button->image()->color = kCellColor;
    Label(button->gameObject(), "Number", std::to_string(n), UI::Fill(), 20, kInk);
    Image* badge = UI::NewImage(button->gameObject(), "Badge", "ui_circle", UI::At(0, 0, 40, 40), Color::FromBytes(170, 110, 230));
    badge->raycastTarget = false;
    Label(badge->gameObject(), "Number", std::to_string(n), UI::Fill(), 18, Color::white());
    // These cells have no kind in the design: each variant gets the same component, told its
    // number and badge here.
    auto* value = button->gameObject()->AddComponent<KenoPickScreenValue>();
    value->value = n;
    value->pickBadge = badge->gameObject();
  }
  screen->clearButton = BarButton(panel, "Clear", "ui_button_red", "CLEAR", UI::At(Anchor::Bottom, -110, 18, 180, 60));
  screen->closeButton = BarButton(panel, "Close", "ui_button_green", "DONE", UI::At(Anchor::Bottom, 110, 18, 180, 60));
  screen->container = container;
}

// ---------------------------------------------------------------- the help panel

void SeePaysPage(GameObject* page, KenoGameInfo& info) {
  // With the catch column first, the pay columns begin at 24 + 72 = 96; the header row hangs 28
  // below the SPOTS MARKED line, at -38.
  constexpr float kTop = -10, kHeaderTop = kTop - 28, kFirst = kPaysCatchLeft + kPaysCatchWidth;
  const Color header = Color::FromBytes(170, 184, 214);
  // Left edge of the column for a spot count from 1: one spot gives 96, ten give 96 + 9 x 88 =
  // 888, which ends at 976 inside the panel's 1000.
  const auto left = [](int spots) { return kFirst + kPaysColumnWidth * static_cast<float>(spots - 1); };
  // Even columns only, made before any text so the plates lie beneath the pays. Eleven rows high:
  // the header and ten catches, 352 in all.
  for (int spots = 2; spots <= 10; spots += 2) {
    Image* plate = UI::NewImage(page, Engine::Str("Plate", spots), "ui_white",
                                UI::At(Anchor::TopLeft, left(spots), kHeaderTop, kPaysColumnWidth, 11 * kPaysRowHeight), kPaysPlate);
    plate->raycastTarget = false;
  }
  Label(page, "Spots", "SPOTS MARKED", UI::At(Anchor::TopLeft, kFirst, kTop, 10 * kPaysColumnWidth, 26), 16, header);
  Label(page, "Catch", "CATCH", UI::At(Anchor::TopLeft, kPaysCatchLeft, kHeaderTop, kPaysCatchWidth, kPaysRowHeight), 16, header);
  for (int spots = 1; spots <= 10; ++spots) {
    const float x = left(spots);
    Label(page, Engine::Str("Spots", spots), std::to_string(spots), UI::At(Anchor::TopLeft, x, kHeaderTop, kPaysColumnWidth, kPaysRowHeight), 20, kGold);
    KenoSeePaysColumn column;
    // Every column holds ten entries, though only the first ones get a text: with 3 spots, entries
    // 0 to 2 are set and 3 to 9 stay empty. Code that walks all ten has to test each reference.
    column.markedTexts.assign(10, {});
    for (int caught = 1; caught <= spots; ++caught) {
      const float y = kHeaderTop - kPaysRowHeight * static_cast<float>(caught);
      // Entry caught - 1 holds the pay for that catch. The object's name carries both counts, as
      // in "Pay7_3" for 3 caught of 7, and KeepSeePaysSpots builds the same names to find it.
      column.markedTexts[static_cast<size_t>(caught - 1)] =
          Label(page, Engine::Str("Pay", spots, "_", caught), "", UI::At(Anchor::TopLeft, x, y, kPaysColumnWidth, kPaysRowHeight), 17, kCream);
    }
    // Appended from one spot upward, so info.columns[spots - 1] belongs to that spot count.
    info.columns.push_back(std::move(column));
  }
  // The catch numbers use the same y formula as the pays, which keeps each number level with its
  // row.
  for (int caught = 1; caught <= 10; ++caught) {
    const float y = kHeaderTop - kPaysRowHeight * static_cast<float>(caught);
    Label(page, Engine::Str("Caught", caught), std::to_string(caught), UI::At(Anchor::TopLeft, kPaysCatchLeft, y, kPaysCatchWidth, kPaysRowHeight), 20, kGold);
  }
}

void HelpPanel(GameObject* canvas, const KenoTableDesign& d) {
  // Sorting order 10 lifts the panel over the table but leaves it under the pick screen.
  GameObject* layer = UI::NewSortingCanvas(canvas, "GameInfo", 10);
  KenoGameInfo* info = Make(d.kinds.gameInfo, *layer);
  GameObject* container = UI::NewImage(layer, "Container", "ui_white", UI::Fill(), Color(0.02f, 0.05f, 0.14f, 0.88f))->gameObject();
  GameObject* panel = UI::NewImage(container, "Panel", "ui_panel", UI::At(0, 0, 1000, 600))->gameObject();
  // The title stops short of SEE PAYS, shrinking when a game's name is long.
  Text* title = Label(panel, "Title", d.title, UI::At(Anchor::TopLeft, 30, -16, 290, 44), 30, Color::white(), TextAnchor::MiddleLeft);
  // Label has no setting for fitting, so it is switched on here; the text may shrink from 30 down
  // to 14.
  title->resizeTextForBestFit = true;
  title->resizeTextMaxSize = 30;
  title->resizeTextMinSize = 14;
  info->seePaysButton = BarButton(panel, "SeePays", "ui_button_blue", "SEE PAYS", UI::At(Anchor::Top, -90, -16, 160, 48), 20);
  info->helpButton = BarButton(panel, "Help", "ui_button_blue", "HELP", UI::At(Anchor::Top, 90, -16, 160, 48), 20);
  info->closeButton = BarButton(panel, "Close", "ui_button_green", "BACK", UI::At(Anchor::TopRight, -24, -16, 140, 48), 20);
  // Pages and panel are found by path from a variant's finish step, for example
  // "GameInfo/Container/Panel/SeePaysPage", so these names and their nesting have to hold.
  GameObject* pays = UI::NewRect(panel, "SeePaysPage", UI::Fill(0, 80, 0, 80))->gameObject();
  SeePaysPage(pays, *info);
  GameObject* help = UI::NewRect(panel, "HelpPage", UI::Fill(60, 40, 60, 90))->gameObject();
  UI::NewText(help, "Rules", d.helpText, UI::Fill(), {.size = 22, .color = kCream, .align = TextAnchor::UpperLeft});
  info->betDownButton = BarButton(panel, "BetDown", "ui_button_gray", "BET -", UI::At(Anchor::Bottom, -170, 18, 130, 52), 20);
  info->betLabel = Label(panel, "Bet", "", UI::At(Anchor::Bottom, 0, 18, 180, 52), 28, kGold);
  info->betUpButton = BarButton(panel, "BetUp", "ui_button_gray", "BET +", UI::At(Anchor::Bottom, 170, 18, 130, 52), 20);
  // Neither page is hidden here: the panel's component gets the container and both pages and does
  // the switching.
  info->container = container;
  info->seePaysContainer = pays;
  info->helpContainer = help;
}

}  // namespace

// ---------------------------------------------------------------- pieces the variants place

std::vector<Ref<GameObject>> AddBallPath(GameObject& canvas, bool fromMachine, const std::vector<PathPoint>& points) {
  // The "Balls" area comes from the plain draw layout. A variant with its own drawLayout can call
  // this only if it makes objects of the same names.
  GameObject* area = canvas.Find("Draw/Balls");
  std::vector<Ref<GameObject>> path;
  // With fromMachine the machine is entry 0 and the given points follow, so three points make a
  // path of four.
  if (fromMachine) path.emplace_back(area->Find("Machine"));
  for (const PathPoint& point : points) {
    // An empty rect that draws nothing: only its place and its name count. The name is kept as
    // given because a ball may read its behaviour from it, such as a final "B" or "F".
    path.emplace_back(UI::NewRect(area, point.name, UI::At(point.position.x, point.position.y, 10, 10))->gameObject());
  }
  return path;
}

void AddExtraBalls(GameObject& canvas, const char* name, int count, Color color, std::vector<Ref<GameObject>>& balls,
                   std::vector<Ref<Text>>& texts) {
  constexpr float kRowY = 150;
  // Moves the machine from the middle to x = -124, over the first slot column, to free the row for
  // the extra balls.
  RectTransform::On(*canvas.Find("Draw/Balls/Machine")).SetAnchoredPosition({-2 * kBallStep, kRowY});
  for (int i = 0; i < count; ++i) {
    // Ball 0 stands at -31 + 10 = -21 and each next one 62 further right. Its left edge at -48
    // stays clear of the machine, which ends at -124 + 42 = -82.
    const float x = -kBallStep / 2 + kBallStep * static_cast<float>(i) + 10;
    Image* ball = UI::NewImage(canvas.Find("Draw/Balls"), Str(name, i), "ui_circle", UI::At(x, kRowY, kBallSize, kBallSize), color);
    ball->raycastTarget = false;
    // Ball and text are appended as a pair, so equal indices belong together if both lists start
    // at equal length.
    balls.emplace_back(ball->gameObject());
    texts.emplace_back(Label(ball->gameObject(), "Number", "?", UI::Fill(), 24, kInk));
  }
}


void BuildKenoTable(Scene& scene, const KenoTableDesign& d) {
  UI::NewCamera(scene, kNavy);
  GameObject* canvas = UI::NewCanvas(scene, "Canvas");
  UI::NewImage(canvas, "Background", "ui_white", UI::Fill(), kNavy);
  // The play bar wakes before the rules so that their first events find its buttons and labels.
  GameObject* playBarObject = canvas->CreateChild("PlayBarLogic");
  // Lives on an object without any picture of its own; TopBar, Draw and BottomBar below fill in
  // its buttons and labels.
  KenoPlayBar* playBar = Make(d.kinds.playBar, *playBarObject);
  TopBar(canvas, d, *playBar);
  PayColumn(canvas, d);
  Board(canvas, d);
  Draw(canvas, d, *playBar);
  BottomBar(canvas, *playBar);
  HelpPanel(canvas, d);
  PickScreen(canvas, d);

  // The rules after the canvas: the game starts the first round once the board has restored its marks, and the
  // manager outlives the board when the scene goes, so the board can store its marks.
  GameObject* rules = scene.CreateRoot("KenoGame");
  KenoGameStateManager* manager = Make(d.kinds.manager, *rules);
  manager->game = d.game;
  manager->paytableKey = d.paytableKey;
  manager->gameSpeed = kGameSpeed;
  Make(d.kinds.intercept, *rules);
  KenoBettingSystem* betting = Make(d.kinds.betting, *rules);
  betting->initialBet = kInitialBet;
  betting->maxBet = d.maxBet;
  betting->maxBetAutoStart = false;
  // The audio component takes its clips here, before the game is made; a variant's additional
  // clips are set later, in its finish step.
  KenoAudio* audio = Make(d.kinds.audio, *rules);
  audio->pick = Sound("keno_pick", 0.08f, 880);
  audio->hit = Sound("keno_hit", 0.25f, 1320);
  audio->miss = Sound("keno_miss", 0.12f, 330);
  audio->buttonPress = Sound("keno_button", 0.05f, 660);
  audio->rollup = Sound("keno_rollup", 0.2f, 990);
  audio->rollupEnd = Sound("keno_rollup_end", 0.5f, 1760);
  // Last of the rules components, when the manager, the betting and the audio beside it are
  // already set up.
  KenoGame* game = Make(d.kinds.game, *rules);
  // Needs the finished canvas, and comes before the finish step so that a variant can still adjust
  // what the frame added.
  BuildKenoTableFrame(*canvas, d.frame, d.places);

  if (!d.finish) return;
  // The panels' components are fetched by path and base type, which also finds a variant's derived
  // class. betNag is null when the prompt's kind answered nullptr and put no such component on the
  // text, so a finish step for such a variant must not use it untested.
  d.finish({.canvas = canvas,
            .rules = rules,
            .manager = manager,
            .game = game,
            .betting = betting,
            .board = canvas->Find("Board")->GetComponent<KenoBoard>(),
            .drawAnimation = canvas->Find("Draw")->GetComponent<KenoDrawAnimation>(),
            .payColumn = canvas->Find("PayColumn")->GetComponent<KenoPaytableBoard>(),
            .playBar = playBar,
            .audio = audio,
            .gameInfo = canvas->Find("GameInfo")->GetComponent<KenoGameInfo>(),
            .betNag = canvas->Find("Board/Prompt")->GetComponent<KenoBetNag>()});
}

// Works on the built see-pays page purely by object name, so it must run after SeePaysPage. It
// hides parts and deletes none, leaving the references in info.columns valid.
void KeepSeePaysSpots(GameObject& page, int spots) {
  for (int n = 1; n <= 10; ++n) {
    if (n > spots) {
      for (const std::string& name : {Str("Spots", n), Str("Caught", n), Str("Plate", n)}) {
        // The test is needed because odd counts have no plate: with spots = 7, "Plate8" and
        // "Plate10" are found and "Plate9" is not.
        if (GameObject* part = page.Find(name)) part->SetActive(false);
      }
    }
    for (int caught = spots + 1; caught <= n; ++caught) {
      if (GameObject* pay = page.Find(Str("Pay", n, "_", caught))) pay->SetActive(false);
    }
    // Shortens the plate to the header row plus the catches that remain: for 7 spots, 8 x 32 = 256
    // in place of 352.
    if (GameObject* plate = page.Find(Str("Plate", n))) RectTransform::On(*plate).sizeDelta.y = static_cast<float>(1 + spots) * kPaysRowHeight;
  }
}

// The one look for the buttons of the bars and pop-ups: bold with a shadow, varying in sprite,
// place and text size. Board cells skip it and call UI::NewButton, as they carry number labels of
// their own.
Button* BarButton(GameObject* parent, std::string name, std::string_view sprite, std::string label, const UI::Place& place, int size) {
  return UI::NewButton(parent, std::move(name), sprite, std::move(label), place, {},
                       {.size = size, .style = FontStyle::Bold, .shadow = true});
}

AudioClip Sound(std::string name, float length, float toneHz) {
  // Registered first, so that the lookup by name on the next line finds the clip; the name is
  // passed on unmoved because that line still needs it.
  AudioClip::Register(name, length, toneHz);
  return AudioClip::Named(name);
}

// Shorthand for texts that need only size, colour, alignment and style; one that wants a shadow
// goes to UI::NewText directly.
Text* Label(GameObject* parent, std::string name, std::string text, const UI::Place& place, int size, Color color,
            TextAnchor align, FontStyle style) {
  return UI::NewText(parent, std::move(name), std::move(text), place, {.size = size, .color = color, .align = align, .style = style});
}

}  // namespace Keno::Table
