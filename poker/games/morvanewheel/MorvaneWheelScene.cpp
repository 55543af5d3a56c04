// The hundred-hand wheel table. Designer values (canvas pixels of 1280 x 720, origin at the centre, y up) live
// here: the grid of ten rows of ten with the rows' multiplier plates at its left, hand 0 large below it, the win
// list's two columns beside hand 0, the hands buttons, the paytables and the sounds.
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/io/Addressables.h"
#include "engine/io/Texture2D.h"
#include "engine/ui/SpriteCatalog.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "poker/core/views/FramedTableLayout.h"
#include "poker/games/morvane/MorvaneTable.h"
#include "poker/games/morvanewheel/MorvaneWheelAnimationController.h"
#include "poker/games/morvanewheel/MorvaneWheelAudioManagerBehaviour.h"
#include "poker/games/morvanewheel/MorvaneWheelBettingSystemInterface.h"
#include "poker/games/morvanewheel/MorvaneWheelBonusManager.h"
#include "poker/games/morvanewheel/MorvaneWheelBonusUI.h"
#include "poker/games/morvanewheel/MorvaneWheelDealingSystem.h"
#include "poker/games/morvanewheel/MorvaneWheelGameStateController.h"
#include "poker/games/morvanewheel/MorvaneWheelGameStateManagerBehaviour.h"
#include "poker/games/morvanewheel/MorvaneWheelHand.h"
#include "poker/games/morvanewheel/MorvaneWheelHandBettingSystem.h"
#include "poker/games/morvanewheel/MorvaneWheelHandInterface.h"
#include "poker/games/morvanewheel/MorvaneWheelMultiplierManager.h"
#include "poker/games/morvanewheel/MorvaneWheelPaytable.h"
#include "poker/games/morvanewheel/MorvaneWheelPictures.h"
#include "poker/games/morvanewheel/MorvaneWheelPlayScreen.h"
#include "poker/games/morvanewheel/MorvaneWheelScenes.h"
#include "poker/games/morvanewheel/MorvaneWheelSeePaysTable.h"
#include "poker/games/morvanewheel/MorvaneWheelWheel.h"
#include "poker/games/morvanewheel/MorvaneWheelWheelController.h"
#include "poker/games/morvanewheel/MorvaneWheelWheelSegmentController.h"
#include "poker/games/morvanewheel/MorvaneWheelWheelLoader.h"
#include "poker/games/morvanewheel/MorvaneWheelWinIndicatorController.h"
#include "poker/games/morvanewheel/MorvaneWheelWinIndicators.h"
#include "poker/games/table/PokerTable.h"
#include "poker/games/wheels/WheelFace.h"
#include "shell/menu/GameVariants.h"

namespace Games::Poker::MorvaneWheel {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::UI::Anchor;
using Engine::UI::At;
namespace Morvane = Games::Poker::Morvane;

constexpr int kHands = 100;
constexpr int kColumns = 10;
constexpr int kMaximumBet = 5;
constexpr int kBonusBet = 1;

// ---- the grid: hand 0 large at the bottom; the copies in ten rows of ten from the top, row r holding hands 10r
// to 10r + 9 (hand 0's cell of row 0 stays empty), right of a column of row plates.
constexpr float kTopBar = 56, kBottomBar = 100, kEdge = 8;
constexpr float kPlateColumn = 64;  // the row plates' column at the grid's left
constexpr float kMainCardHeight = 100, kMainLift = 12;
constexpr float kCardAspect = 150.0f / 210.0f, kCardGap = 1.08f;

float MainY() { return -360 + kBottomBar + kMainLift + kMainCardHeight / 2; }

::Poker::Table::HandPlace GridPlace(int hand, float bottom) {
  if (hand == 0) return {0, MainY(), kMainCardHeight};
  const float top = 360 - kTopBar - 6;
  const float left = -640 + kEdge + kPlateColumn;
  const float cellWidth = (640 - kEdge - left) / kColumns;
  const float cellHeight = (top - bottom) / (kHands / kColumns);
  const float byWidth = (cellWidth - 12) / (4 * kCardGap + 1) / kCardAspect;
  const int column = hand % kColumns, row = hand / kColumns;
  return {left + cellWidth * (static_cast<float>(column) + 0.5f), top - cellHeight * (static_cast<float>(row) + 0.5f),
          std::min(cellHeight - 6, byWidth)};
}
// Above hand 0's held marks; in the hub's frame above the frame's column.
constexpr float kGridBottom = -360 + kBottomBar + kMainLift + kMainCardHeight + 40;
constexpr float kFramedGridBottom = -40;

float RowY(int row, float bottom) { return GridPlace(row * kColumns + 1, bottom).y; }
float RowHeight(float bottom) { return (360 - kTopBar - 6 - bottom) / (kHands / kColumns); }

// ---- the win list: two columns 615 apart on the list's scale, one each side of hand 0, hanging from just under
// the grid; hand 0's result left of hand 0.
constexpr float kListScale = 1.2f, kListX = -430, kListTop = -110;
// A long name ("Jacks or Better") takes the longer line; a name too long for it, a second line in a taller one. The
// lines are just tall enough for the name over the pay, so a column of three with a taller one stays clear of the
// bottom bar; a column's room ends at the bar (on the list's scale), so a line that would run into it (the third
// under two taller ones) opens the next column or page.
constexpr float kSmallLine = 125, kBigLine = 150, kLineHeight = 32;
constexpr int kLinesPerPage = 6;
constexpr float kListRoom = (kListTop - (-360 + kBottomBar)) / kListScale;
constexpr float kHandZeroX = -272, kHandZeroY = -190;
constexpr float kWinHeight = 26;  // the casino win's box

const Color kGold = Color::FromBytes(255, 215, 90);
const Color kPlate = Color(0.02f, 0.04f, 0.1f, 0.85f);


void WinList(const ::Poker::Table::TableParts& parts) {
  GameObject* root = Engine::UI::NewRect(parts.canvas, "WinList", At(0, 0, 0, 0))->gameObject();
  auto* list = root->AddComponent<MorvaneWheelWinIndicatorController>();
  GameObject* side = Engine::UI::NewRect(root, "Side", At(kListX, kListTop, 0, 0))->gameObject();
  side->transform.localScale = {kListScale, kListScale, 1};
  list->SideIndicatorsParent = side;
  list->HandIndicatorParent = Engine::UI::NewRect(root, "HandZero", At(kHandZeroX, kHandZeroY, 0, 0))->gameObject();
  // Smaller than the plain list's: a page holds two columns of three beside hand 0.
  Morvane::PaytableListLook look;
  look.lineHeight = kLineHeight;
  // Each line's name over its pay, 13 points on the list's scale (15 on the canvas), each well inside the plate.
  look.countWidth = 28, look.countHeight = 26, look.countInset = 3;
  look.nameY = 7, look.winY = -7, look.textHeight = 16;
  look.countSize = 14, look.nameSize = 13, look.winSize = 13;
  // Hand 0's box: room for a long name on two lines ("4 2S, 3S, 4S" over "W/Ace,2,3,4") over the pay.
  look.box = {130, 64}, look.boxTextWidth = 122, look.boxNameY = 12, look.boxNameHeight = 36;
  look.boxWinY = -18, look.boxWinHeight = 24, look.boxNameSize = 15, look.boxWinSize = 20;
  look.line = [](GameObject& root) -> Morvane::Morvane_DoubleWinIndicator* { return root.AddComponent<MorvaneWheelDoubleWinIndicator>(); };
  look.single = [](GameObject& root) -> Morvane::Morvane_SingleWinIndicator* { return root.AddComponent<MorvaneWheelSingleWinIndicator>(); };
  list->SmallSideIndicatorPrefab = Morvane::PaytableListLine(look, kSmallLine);
  list->BigSideIndicatorPrefab = Morvane::PaytableListLine(look, kBigLine);
  list->HandIndicatorPrefab = Morvane::PaytableListHandZero(look);
  list->MaxSideCatsPerPage = kLinesPerPage;
  list->ColumnRoom = kListRoom;
}

// In the hub's frame the column takes the left of hand 0, so both of the list's columns stand right of it, at the
// least scale whose type reads on a 4:3 screen (13 x 1.16: 15 on the canvas), top at the grid's lower edge; hand 0's
// result above hand 0's right half, with the game-over text (and the prompt that takes its turn) above its left
// half; the win and the info label under the list (canvas places of 1280 x 720, from the centre).
constexpr float kFramedListScale = 1.16f;
constexpr Engine::Vector2 kFramedList{355, -46};
constexpr float kFramedRightColumnX = 160;  // on the list's scale: the right column's centre at 540 on the canvas
constexpr Engine::Vector2 kFramedHandZero{180, -80}, kFramedGameOver{0, -80};
constexpr Engine::Vector2 kFramedWin{355, -232}, kFramedInfo{540, -228};  // low enough for a column with two taller lines
// A column's room in the frame: down to the win's top (its box at 0.85), on the list's scale.
constexpr float kFramedListRoom = (kFramedList.y - (kFramedWin.y + kWinHeight * 0.85f / 2)) / kFramedListScale;

// ---- the row plates: per row a plate with the row's multiplier, a gold line under the row, a sparkle.
void RowDisplays(const ::Poker::Table::TableParts& parts) {
  GameObject* root = Engine::UI::NewRect(parts.canvas, "MorvaneWheel", Engine::UI::Fill())->gameObject();
  GameObject* rows = Engine::UI::NewRect(root, "Rows", Engine::UI::Fill())->gameObject();
  auto* ui = rows->AddComponent<MorvaneWheelBonusUI>();
  ui->activeMultipliers = MultiplierSprites(kGold);
  ui->inactiveMultipliers = MultiplierSprites(Color::FromBytes(150, 120, 60));
  const float x = -640 + kEdge + kPlateColumn / 2;
  const float height = RowHeight(kGridBottom);
  const float gridWidth = 640 - kEdge - (-640 + kEdge + kPlateColumn);
  for (int row = 0; row < MorvaneWheelMultiplierManager::kRows; ++row) {
    const float y = RowY(row, kGridBottom);
    GameObject* group = Engine::UI::NewRect(rows, "Row" + std::to_string(row), At(0, 0, 0, 0))->gameObject();
    auto* side = group->AddComponent<MorvaneWheelSideMultiplier>();
    Engine::Image* line = Engine::UI::NewImage(group, "Line", "ui_white",
                                               At(x + kPlateColumn / 2 + gridWidth / 2, y - height / 2 + 2, gridWidth, 3),
                                               Color(1, 0.84f, 0.35f, 0.8f));
    Engine::Image* sparkle = Engine::UI::NewImage(group, "Sparkle", "ui_glow", At(x, y, kPlateColumn + 14, height + 8),
                                                  Color(1, 0.9f, 0.4f, 0.9f));
    Engine::Image* plate = Engine::UI::NewImage(group, "Plate", "ui_round", At(x, y, kPlateColumn - 6, height - 6), kPlate);
    Engine::Image* number = Engine::UI::NewImage(plate->gameObject(), "Number", "", At(0, 0, 44, height - 12));
    number->preserveAspect = true;
    Engine::Image* flying = Engine::UI::NewImage(root, "Flying" + std::to_string(row), "", At(x, y, 44, height - 12));
    flying->preserveAspect = true;
    for (Engine::Image* image : {line, sparkle, plate, number, flying}) image->raycastTarget = false;
    side->multiplierLine = plate;  // the plate and its line come and go together
    side->multiplierNumber = number;
    side->sparkleAnim = sparkle->gameObject();
    side->multiToAnimate = flying;
    line->gameObject()->SetParent(plate->gameObject());
    sparkle->gameObject()->SetActive(false);
    flying->gameObject()->SetActive(false);
    plate->gameObject()->SetActive(false);
    number->gameObject()->SetActive(false);
    ui->multiplierGroups.emplace_back(side);
  }
}

// ---- the hands buttons: the bar's hands counter adds one hand, a button beside it ten.
void HandsButtons(const ::Poker::Table::TableParts& parts) {
  auto* panel = dynamic_cast<MorvaneWheelBettingSystemInterface*>(parts.panel);
  GameObject* counter = parts.canvas->Find("Bar/SelectHands");
  if (panel == nullptr || counter == nullptr) return;
  auto* one = counter->GetComponent<Engine::Button>();
  if (Engine::GameObject* caption = counter->Find("Caption")) caption->GetComponent<Engine::Text>()->text = "HANDS+1";
  // The counter gives up its left part to the ten button.
  Engine::RectTransform& rect = Engine::RectTransform::On(*counter);
  constexpr float kTenWidth = 58, kGap = 4;
  const Engine::Vector2 size = rect.sizeDelta;
  rect.sizeDelta = {size.x - kTenWidth - kGap, size.y};
  Engine::Button* ten = Engine::UI::NewButton(counter->parent(), "SelectTenHands", "ui_button_teal", "+10",
                                              At(Anchor::Right, 0, 0, kTenWidth, size.y), {},
                                              {.size = 20, .style = Engine::FontStyle::Bold, .shadow = true});
  if (Engine::Text* label = Engine::UI::LabelOf(*ten)) label->horizontalOverflow = Engine::HorizontalWrapMode::Overflow;
  Engine::RectTransform& tenRect = Engine::RectTransform::On(*ten->gameObject());
  tenRect.anchorMin = rect.anchorMin;
  tenRect.anchorMax = rect.anchorMax;
  tenRect.pivot = rect.pivot;
  // Where the counter's left edge stood, whatever its pivot.
  const float counterLeft = rect.anchoredPosition().x - rect.pivot.x * size.x;
  tenRect.SetAnchoredPosition({counterLeft + tenRect.pivot.x * kTenWidth, rect.anchoredPosition().y});
  rect.SetAnchoredPosition({counterLeft + kTenWidth + kGap + rect.pivot.x * rect.sizeDelta.x, rect.anchoredPosition().y});
  panel->selectOneHandButton = one;
  panel->selectTenHandButton = ten;
}


// ---- the prize wheel: it waits above the screen and slides down over the grid for the wheel phase.
constexpr int kSegments = MorvaneWheelWheelWeights::kSegments;
// Hidden far above the top edge of every screen shape (a tall screen shows more of the canvas), and inactive.
constexpr float kWheelDiameter = 430, kWheelShownY = 52, kWheelHiddenY = 1000;
constexpr float kSegmentRadius = 0.66f;  // of the radius: where a segment's prize stands
constexpr float kDigitHeight = 26, kDigitWidth = 15;
constexpr int kPrizeDigits = 6;
constexpr float kSpinSeconds = 5;
// Segment k's background and digit colours (0 red, 1 blue, 2 white, 3 yellow; digits 0 black, 1 red).
constexpr int kBackgrounds[kSegments] = {0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 3};
constexpr int kTextColours[kSegments] = {1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 0};
const Color kSegmentColours[4] = {Color::FromBytes(200, 30, 40), Color::FromBytes(30, 70, 190), Color::FromBytes(240, 240, 235),
                                  Color::FromBytes(250, 205, 40)};

// A plain picture of one colour, registered once under its name.
Engine::Sprite Plain(const std::string& name, Color colour, int width = 8, int height = 8) {
  if (!Engine::SpriteCatalog::PictureOf(name))
    Engine::SpriteCatalog::RegisterPicture(name, std::make_shared<const Engine::Texture2D>(width, height, colour));
  return Engine::Sprite::Named(name);
}

Engine::UI::TextStyle Banner(int size, Color color) {
  return {.size = size, .color = color, .style = Engine::FontStyle::Bold, .shadow = true};
}

// The segments' controller on `owner`, which stays active while the wheel waits out of sight.
MorvaneWheelWheelSegmentController* Segments(GameObject* disc, GameObject* owner) {
  auto* segments = owner->AddComponent<MorvaneWheelWheelSegmentController>();
  segments->redBackground = Plain("morvanewheel_segment_red", kSegmentColours[0]);
  segments->blueBackground = Plain("morvanewheel_segment_blue", kSegmentColours[1]);
  segments->whiteBackground = Plain("morvanewheel_segment_white", kSegmentColours[2]);
  segments->yellowBackground = Plain("morvanewheel_segment_yellow", kSegmentColours[3]);
  segments->blackNumbers = DigitSprites(Color::FromBytes(20, 20, 20), 48);
  segments->redNumbers = DigitSprites(Color::FromBytes(220, 20, 30), 48);
  const float step = 360.0f / kSegments;
  const float radius = kWheelDiameter / 2 * kSegmentRadius;
  for (int k = 0; k < kSegments; ++k) {
    const float clockwise = step * static_cast<float>(k);
    const float angle = clockwise / 180.0f * std::numbers::pi_v<float>;
    GameObject* holder = Engine::UI::NewRect(disc, "Segment" + std::to_string(k),
                                             At(radius * std::sin(angle), radius * std::cos(angle), 112, 40))->gameObject();
    holder->transform.localEulerAngles = {0, 0, -clockwise};
    auto* segment = holder->AddComponent<MorvaneWheelSegment>();
    Engine::Image* sparkle = Engine::UI::NewImage(holder, "Sparkle", "ui_glow", At(0, 0, 130, 58), Color(1, 0.95f, 0.5f, 0.9f));
    sparkle->raycastTarget = false;
    sparkle->gameObject()->SetActive(false);
    segment->sparkleAnimation = sparkle->gameObject();
    Engine::Image* back = Engine::UI::NewImage(holder, "Background", "", At(0, 0, 100, 34));
    back->raycastTarget = false;
    segment->segmentBackground = back;
    for (int d = 0; d < kPrizeDigits; ++d) {
      const float x = (static_cast<float>(d) - (kPrizeDigits - 1) / 2.0f) * kDigitWidth;
      Engine::Image* digit = Engine::UI::NewImage(holder, "Digit" + std::to_string(d), "", At(x, 0, kDigitWidth - 1, kDigitHeight));
      digit->raycastTarget = false;
      digit->preserveAspect = true;
      segment->digits.emplace_back(digit);
    }
    segments->wheelSegments.emplace_back(segment);
    segments->backgroundColours.push_back(static_cast<MorvaneWheelWheelSegmentController::BackgroundColourType>(kBackgrounds[k]));
    segments->textColours.push_back(static_cast<MorvaneWheelWheelSegmentController::TextColourType>(kTextColours[k]));
  }
  return segments;
}

void PrizeWheel(GameObject* root, const ::Poker::Table::TableParts& parts) {
  GameObject* holder = Engine::UI::NewRect(root, "Wheel", At(0, kWheelHiddenY, kWheelDiameter + 40, kWheelDiameter + 80))->gameObject();
  auto* wheel = holder->AddComponent<MorvaneWheelWheel>();
  wheel->numberSegments = kSegments;
  Engine::Image* shadow = Engine::UI::NewImage(holder, "Shadow", "ui_circle", At(0, -6, kWheelDiameter + 30, kWheelDiameter + 30),
                                               Color(0, 0, 0, 0.55f));
  shadow->raycastTarget = false;
  std::vector<::Poker::Wheels::WheelSegment> faces;
  for (int k = 0; k < kSegments; ++k) faces.push_back({"", kSegmentColours[kBackgrounds[k]]});
  GameObject* disc = ::Poker::Wheels::BuildWheelFace(holder, "Disc", faces,
                                                     {.sprite = "morvanewheel_face", .diameter = kWheelDiameter});
  disc->GetComponent<Engine::Image>()->raycastTarget = true;  // the finger turns it
  wheel->wheel = disc;
  auto* rotate = disc->AddComponent<MorvaneWheelRotateController>();
  Segments(disc, root);
  Engine::Image* hub = Engine::UI::NewImage(holder, "Hub", "ui_circle", At(0, 0, 70, 70), kGold);
  hub->raycastTarget = false;
  Engine::Image* pointer = Engine::UI::NewImage(holder, "Pointer", "ui_arrow_down", At(0, kWheelDiameter / 2 + 14, 44, 50), kGold);
  pointer->raycastTarget = false;
  wheel->pointer = pointer->gameObject();
  auto* controller = root->AddComponent<MorvaneWheelWheelController>();
  controller->wheel = wheel;
  controller->rotateController = rotate;
  controller->moveToPos = Engine::UI::NewRect(root, "WheelShown", At(0, kWheelShownY, 0, 0));
  holder->SetActive(false);
  (void)parts;
}

// ---- the bonus overlay: the spinning circle behind the messages, the count of fours, the boost, the roll-up.
void Overlay(GameObject* root, const ::Poker::Table::TableParts& parts) {
  auto* animations = root->AddComponent<MorvaneWheelAnimationController>();
  const std::vector<Engine::Sprite> gold = DigitSprites(kGold);
  animations->numbers = gold;
  const std::vector<Engine::Sprite> boosts = MultiplierSprites(kGold, 10, 96);
  animations->multipliers.assign(boosts.begin() + 1, boosts.end());
  Engine::Image* circle = Engine::UI::NewImage(root, "BlueCircle", "ui_star", At(0, kWheelShownY, 460, 460), Color(0.3f, 0.6f, 1, 0.8f));
  Engine::Image* fours = Engine::UI::NewImage(root, "FourKinds", "ui_panel", At(0, kWheelShownY - 10, 460, 70));
  Engine::UI::NewText(fours->gameObject(), "Caption", "FOUR OF A KINDS", At(0, 0, 440, 50), Banner(34, kGold));
  for (int d = 0; d < 3; ++d) {
    // Units first, the tens and hundreds left of them; they rise above the message.
    Engine::Image* digit = Engine::UI::NewImage(root, "FoursCount" + std::to_string(d), "",
                                                At(48 - 48 * static_cast<float>(d), kWheelShownY + 65, 46, 76));
    digit->raycastTarget = false;
    digit->preserveAspect = true;
    digit->gameObject()->SetActive(false);
    animations->yellowNumbers.emplace_back(digit);
  }
  Engine::Image* triggered = Engine::UI::NewImage(root, "Triggered", "ui_panel", At(0, kWheelShownY, 560, 110));
  Engine::UI::NewText(triggered->gameObject(), "Caption", "WHEEL BONUS!", At(0, 0, 540, 90), Banner(52, kGold));
  Engine::Image* boost = Engine::UI::NewImage(root, "Boost", "", At(0, kWheelShownY, 300, 150));
  boost->preserveAspect = true;
  Engine::Image* rollUp = Engine::UI::NewImage(root, "RollUpCircle", "ui_glow", At(0, kWheelShownY, 300, 300), Color(1, 0.85f, 0.3f, 0.95f));
  for (int d = 0; d < kPrizeDigits; ++d) {
    Engine::Image* digit = Engine::UI::NewImage(rollUp->gameObject(), "Digit" + std::to_string(d), "",
                                                At((static_cast<float>(d) - (kPrizeDigits - 1) / 2.0f) * 38, 0, 36, 60));
    digit->raycastTarget = false;
    digit->preserveAspect = true;
    digit->gameObject()->SetActive(false);
    animations->rollUpNumbers.emplace_back(digit);
  }
  for (Engine::Image* image : {circle, fours, triggered, boost, rollUp}) {
    image->raycastTarget = false;
    image->gameObject()->SetActive(false);
  }
  animations->blueSparkleCircle = circle->gameObject();
  animations->fourKindsMessage = fours->gameObject();
  animations->triggeredMessage = triggered->gameObject();
  animations->multiplierBoostMessage = boost->gameObject();
  animations->rollUpCircle = rollUp->gameObject();
  // The play bar: a strip along the top of the bottom bar, gold while the wheel plays.
  Engine::Image* bar = Engine::UI::NewImage(parts.canvas, "PlayBar", "", At(Anchor::StretchBottom, 0, kBottomBar, 0, 4));
  bar->raycastTarget = false;
  animations->playBarImages = {Plain("morvanewheel_bar_bonus", kGold), Plain("morvanewheel_bar_plain", Color::FromBytes(40, 50, 90))};
  animations->playBar = bar;
  animations->SetPlayBar(false);
  animations->swoopX = 0;
  animations->swoopYMid = kWheelShownY - 60;
  animations->swoopYEnd = kWheelShownY;
}

// ---- the screen's texts: the info label and the casino win text right of hand 0, the game-over text above.
void ScreenTexts(const ::Poker::Table::TableParts& parts) {
  auto* screen = dynamic_cast<MorvaneWheelPlayScreen*>(parts.screen);
  if (screen == nullptr) return;
  Engine::Text* info = Engine::UI::NewText(parts.canvas, "Info", "", At(565, -220, 150, 70), Banner(20, Color::white()));
  info->raycastTarget = false;
  info->gameObject()->SetActive(false);
  screen->infoLabel = info;
  Engine::Text* win = Engine::UI::NewText(parts.canvas, "CasinoWin", "WIN 0", At(kHandZeroX, -242, 150, kWinHeight), Banner(18, kGold));
  win->raycastTarget = false;
  screen->casinoWinText = win;
  screen->drawButtonEnabled = Engine::Sprite::Named("ui_button_green");
  screen->drawButtonDisabled = Engine::Sprite::Named("ui_button_orange");
}


// ---- in the hub's frame: the frame's column takes the left under a shorter grid; hand 0 moves right of it, the
// rows' plates and lines follow their rows, and both of the list's columns stand right of hand 0.
void FitTheFrame(const ::Poker::Table::TableParts& parts) {
  Morvane::FramedValues values;
  values.gameOver = kFramedGameOver;
  values.prompt = kFramedGameOver;
  values.promptScale = 0.7f;
  ::Poker::FramedTableLayout& framed = Morvane::FitTheFrame(parts, kHands, values);
  const auto rect = [&](const std::string& path) -> Engine::RectTransform* {
    GameObject* object = parts.canvas->Find(path);
    return object != nullptr ? object->GetComponent<Engine::RectTransform>() : nullptr;
  };
  for (int hand = 1; hand < kHands; ++hand) {
    Engine::RectTransform* copy = rect("Hands/Hand" + std::to_string(hand));
    if (copy == nullptr) continue;
    const auto built = GridPlace(hand, kGridBottom);
    const auto place = GridPlace(hand, kFramedGridBottom);
    framed.Move(copy, {place.x, place.y}, place.cardHeight / built.cardHeight);
  }
  for (int row = 0; row < MorvaneWheelMultiplierManager::kRows; ++row) {
    const float dy = RowY(row, kFramedGridBottom) - RowY(row, kGridBottom);
    if (Engine::RectTransform* group = rect("MorvaneWheel/Rows/Row" + std::to_string(row))) {
      framed.Move(group, group->anchoredPosition() + Engine::Vector2{0, dy});
      group->gameObject()->transform.localScale = {1, 1, 1};
    }
  }
  if (Engine::RectTransform* side = rect("WinList/Side")) framed.Move(side, kFramedList, kFramedListScale / kListScale);
  if (auto* list = parts.canvas->GetComponentInChildren<MorvaneWheelWinIndicatorController>(true)) {
    framed.Follow([list](bool inFrame) {
      list->SetRightColumnX(inFrame ? kFramedRightColumnX : MorvaneWheelWinIndicatorController::kRightColumnX);
      list->ColumnRoom = inFrame ? kFramedListRoom : kListRoom;
    });
  }
  if (Engine::RectTransform* handZero = rect("WinList/HandZero")) framed.Move(handZero, kFramedHandZero);
  // The win at 0.85 and the info label at 0.8, so their 18 and 20 points read on a 4:3 screen.
  if (Engine::RectTransform* win = rect("CasinoWin")) framed.Move(win, kFramedWin, 0.85f);
  if (Engine::RectTransform* info = rect("Info")) framed.Move(info, kFramedInfo, 0.8f);
}

void Clips(MorvaneWheelAudioManagerBehaviour& audio, GameObject& game) {
  Morvane::ManyHandClips(audio);
  using Engine::AudioClip;
  audio.bonusSource = game.AddComponent<Engine::AudioSource>();
  audio.bonusSourceLoop = game.AddComponent<Engine::AudioSource>();
  audio.applause = AudioClip::Named("applause");
  audio.initiateSpinLoop = AudioClip::Named("wheel_prespin_loop");
  audio.wheelClick = AudioClip::Named("wheel_click");
  audio.multiplierSwoop = AudioClip::Named("multiplier_swoop");
  audio.rowSparkles = AudioClip::Named("row_sparkles");
  audio.wheelSparkles = AudioClip::Named("wheel_sparkles");
  audio.wheelDown = AudioClip::Named("wheel_down");
  audio.wheelUp = AudioClip::Named("wheel_up");
  // The spin lasts its clip: five seconds, where no sound file says otherwise.
  if (!AudioClip::Find("wheel_spin")) AudioClip::Register("wheel_spin", kSpinSeconds);
  audio.wheelSpin = AudioClip::Named("wheel_spin");
  audio.wheelStop = AudioClip::Named("wheel_stop");
  audio.wheelAnticipation = AudioClip::Named("wheel_anticipation_loop");
  audio.rollUpLoop = AudioClip::Named("rollup_loop");
  audio.rollUpStop = AudioClip::Named("rollup_stop");
}

void Finish(const ::Poker::Table::TableParts& parts) {
  auto* rows = parts.game->AddComponent<MorvaneWheelMultiplierManager>();
  rows->dealingSystem = parts.dealer;
  parts.game->AddComponent<MorvaneWheelBonusManager>();
  parts.game->AddComponent<MorvaneWheelWheelLoader>();
  RowDisplays(parts);
  WinList(parts);
  HandsButtons(parts);
  Morvane::PlacePrompts(parts, 565);
  ScreenTexts(parts);
  GameObject* overlay = parts.canvas->Find("MorvaneWheel");
  PrizeWheel(overlay, parts);
  Overlay(overlay, parts);
  FitTheFrame(parts);
  // The see-pays window's mark of the bonus coin, under its columns.
  if (auto* seePays = dynamic_cast<MorvaneWheelSeePaysTable*>(parts.seePays); seePays != nullptr && seePays->window) {
    Engine::Text* bonus = Engine::UI::NewText(seePays->window.Get(), "BonusCoin", "+1 BONUS COIN: EVERY FOUR OF A KIND WINS A ROW MULTIPLIER",
                                              At(Anchor::Bottom, 0, 92, 700, 24), Banner(16, kGold));
    bonus->raycastTarget = false;
    bonus->gameObject()->SetActive(false);
    seePays->bonusItem = bonus->gameObject();
  }
  // The rows' flying copies over the wheel they fly to.
  GameObject* flying = Engine::UI::NewRect(overlay, "Flying", Engine::UI::Fill())->gameObject();
  for (int row = 0; row < MorvaneWheelMultiplierManager::kRows; ++row) {
    if (GameObject* copy = overlay->Find("Flying" + std::to_string(row))) copy->SetParent(flying);
  }
}

}  // namespace

Common::Core::UI::GameMenuDesign MorvaneWheelChooser() {
  using T = ::Poker::GameType;
  using F = ::Poker::GameFamily;
  // One table of each type: the wheel's prizes were set against these returns.
  return {.game = Common::Core::Game::MorvaneWheel,
          .tabs = Common::Core::UI::GameVariants::Tabs({kHands}, {T::Jacks, T::Bonus, T::DoubleDoubleBonus, T::Deuces},
                                                       [](T type) -> std::vector<F> {
                                                         switch (type) {
                                                           case T::Jacks: return {F::F0SF0};
                                                           case T::Bonus: return {F::F1SF0};
                                                           case T::DoubleDoubleBonus: return {F::F4SF0};
                                                           case T::Deuces: return {F::F9SF1};
                                                           default: return {};
                                                         }
                                                       })};
}

::Poker::Table::TableDesign MorvaneWheelTableDesign() {
  ::Poker::Table::TableDesign design =
      Morvane::ManyHandDesign({.hands = kHands, .columns = kColumns, .bonusBetPerHand = kBonusBet, .banners = false,
                               .nonTurboSpeed = 0.01f});
  design.game = Common::Core::Game::MorvaneWheel;
  design.title = "MORVANE FENDRIX";
  // Jacks or Better until the player picks another type in the chooser (each type's scene plays its own table).
  design.paytables = {::Poker::GameFamily::F0SF0};
  design.chooserTabs = MorvaneWheelChooser().tabs;
  design.maximumBetPerHand = kMaximumBet;
  design.felt = Color::FromBytes(200, 190, 255);
  // A hundred hands draw one card after another.
  design.speedSeconds[0] = 0.02f;
  design.speedSeconds[1] = 0.01f;
  design.speedSeconds[2] = 0.005f;
  design.place = [](int hand, int) { return GridPlace(hand, kGridBottom); };
  design.seePaysRows = 13;  // Double Double Bonus lists thirteen
  design.kinds.manager = ::Poker::Table::Adds<MorvaneWheelGameStateManagerBehaviour>();
  design.kinds.controller = ::Poker::Table::Adds<MorvaneWheelGameStateController>();
  design.kinds.bets = [](GameObject& game) -> ::Poker::BettingSystem* {
    auto* bets = game.AddComponent<MorvaneWheelHandBettingSystem>();
    bets->BonusBetPerHand = kBonusBet;
    bets->IgnoreBonusInPayTables = true;  // the bonus coin buys the rows' multipliers, not a higher pay column
    return bets;
  };
  design.kinds.panel = ::Poker::Table::Adds<MorvaneWheelBettingSystemInterface>();
  design.kinds.dealer = ::Poker::Table::Adds<MorvaneWheelDealingSystem>();
  design.kinds.hand = ::Poker::Table::Adds<MorvaneWheelHand>();
  design.kinds.handView = ::Poker::Table::Adds<MorvaneWheelHandInterface>();
  design.kinds.paytable = ::Poker::Table::Adds<MorvaneWheelPaytable>();
  design.kinds.screen = [](GameObject& object) -> ::Poker::PlayScreenInterfaceBehaviour* {
    auto* screen = object.AddComponent<MorvaneWheelPlayScreen>();
    screen->NonTurboSpeed = 0.01f;
    return screen;
  };
  design.kinds.seePays = ::Poker::Table::Adds<MorvaneWheelSeePaysTable>();
  design.kinds.audio = [](GameObject& game) -> Common::Core::Audio::AudioManagerBehaviour* {
    auto* audio = game.AddComponent<MorvaneWheelAudioManagerBehaviour>();
    Clips(*audio, game);
    return audio;
  };
  design.finish = Finish;
  return design;
}

void BuildMorvaneWheelRoot(Engine::Scene& scene) { ::Poker::Table::BuildPokerTable(scene, MorvaneWheelTableDesign()); }

void RegisterScenes() { Engine::Addressables::RegisterScene(kMorvaneWheelRoot, BuildMorvaneWheelRoot); }

}  // namespace Games::Poker::MorvaneWheel
