// The hundred-hand wheel table. Designer values (canvas pixels of 1280 x 720, origin at the centre, y up) live
// here: the grid of ten rows of ten with the rows' multiplier plates at its left, hand 0 large below it, the win
// list's two columns beside hand 0, the hands buttons, the paytables and the sounds.
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/io/Addressables.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "poker/core/views/FramedTableLayout.h"
#include "poker/games/morvane/MorvaneTable.h"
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
#include "poker/games/morvanewheel/MorvaneWheelScenes.h"
#include "poker/games/morvanewheel/MorvaneWheelWheelLoader.h"
#include "poker/games/morvanewheel/MorvaneWheelWinIndicatorController.h"
#include "poker/games/morvanewheel/MorvaneWheelWinIndicators.h"
#include "poker/games/table/PokerTable.h"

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

// ---- the win list: two columns 615 apart on the list's scale, beside hand 0; hand 0's result left of it.
constexpr float kListScale = 1.2f, kListX = -430, kListTop = -146;
constexpr float kSmallLine = 125, kBigLine = 125, kLineHeight = 28;
constexpr int kLinesPerPage = 6;
constexpr float kHandZeroX = -272, kHandZeroY = -190;

const Color kGold = Color::FromBytes(255, 215, 90);
const Color kPlate = Color(0.02f, 0.04f, 0.1f, 0.85f);

Engine::UI::TextStyle Style(int size, Color color) {
  return {.size = size, .color = color, .style = Engine::FontStyle::Bold, .shadow = true};
}

// A list line: the count at the left, the name over the pay right of it, on the category's colour.
Engine::Prefab Line(float width) {
  return {"Line", [width](GameObject& root) {
            Engine::RectTransform::On(root).sizeDelta = {width, kLineHeight};
            auto* back = root.AddComponent<Engine::Image>();
            back->SetSprite("ui_round");
            back->raycastTarget = false;
            auto* line = root.AddComponent<MorvaneWheelDoubleWinIndicator>();
            const float inner = width - 34;
            line->NumInstancesLabel = Engine::UI::NewText(&root, "Count", "", At(Anchor::Left, 3, 0, 28, 26), Style(14, Color::white()));
            Engine::UI::TextStyle name = Style(11, Color::white());
            name.bestFit = true;
            line->ResultLabel = Engine::UI::NewText(&root, "Name", "", At(Anchor::Right, -3, 6, inner, 14), name);
            line->WinLabel = Engine::UI::NewText(&root, "Win", "", At(Anchor::Right, -3, -7, inner, 14), Style(12, Color::white()));
            for (Engine::Text* text : {line->NumInstancesLabel.Get(), line->ResultLabel.Get(), line->WinLabel.Get()}) {
              text->raycastTarget = false;
            }
          }};
}

// Hand 0's result: the name and its pay.
Engine::Prefab HandZero() {
  return {"Single", [](GameObject& root) {
            Engine::RectTransform::On(root).sizeDelta = {130, 56};
            auto* back = root.AddComponent<Engine::Image>();
            back->SetSprite("ui_round");
            back->raycastTarget = false;
            auto* single = root.AddComponent<MorvaneWheelSingleWinIndicator>();
            Engine::UI::TextStyle name = Style(14, Color::white());
            name.bestFit = true;
            single->ResultLabel = Engine::UI::NewText(&root, "Name", "", At(0, 11, 122, 22), name);
            single->WinLabel = Engine::UI::NewText(&root, "Win", "", At(0, -12, 122, 24), Style(20, Color::white()));
            single->ResultLabel->raycastTarget = false;
            single->WinLabel->raycastTarget = false;
          }};
}

void WinList(const ::Poker::Table::TableParts& parts) {
  GameObject* root = Engine::UI::NewRect(parts.canvas, "WinList", At(0, 0, 0, 0))->gameObject();
  auto* list = root->AddComponent<MorvaneWheelWinIndicatorController>();
  GameObject* side = Engine::UI::NewRect(root, "Side", At(kListX, kListTop, 0, 0))->gameObject();
  side->transform.localScale = {kListScale, kListScale, 1};
  list->SideIndicatorsParent = side;
  list->HandIndicatorParent = Engine::UI::NewRect(root, "HandZero", At(kHandZeroX, kHandZeroY, 0, 0))->gameObject();
  list->SmallSideIndicatorPrefab = Line(kSmallLine);
  list->BigSideIndicatorPrefab = Line(kBigLine);
  list->HandIndicatorPrefab = HandZero();
  list->MaxSideCatsPerPage = kLinesPerPage;
}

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
  if (Engine::GameObject* caption = counter->Find("Caption")) caption->GetComponent<Engine::Text>()->text = "HANDS +1";
  Engine::RectTransform& rect = Engine::RectTransform::On(*counter);
  Engine::Button* ten = Engine::UI::NewButton(counter->parent(), "SelectTenHands", "ui_button_teal", "+10",
                                              At(Anchor::Right, 0, 0, 70, rect.sizeDelta.y), {},
                                              {.size = 22, .style = Engine::FontStyle::Bold, .shadow = true});
  Engine::RectTransform& tenRect = Engine::RectTransform::On(*ten->gameObject());
  tenRect.anchorMin = rect.anchorMin;
  tenRect.anchorMax = rect.anchorMax;
  tenRect.pivot = rect.pivot;
  tenRect.SetAnchoredPosition(rect.anchoredPosition() - Engine::Vector2{rect.sizeDelta.x + 6, 0});
  panel->selectOneHandButton = one;
  panel->selectTenHandButton = ten;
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
}

}  // namespace

::Poker::Table::TableDesign MorvaneWheelTableDesign() {
  ::Poker::Table::TableDesign design =
      Morvane::ManyHandDesign({.hands = kHands, .columns = kColumns, .bonusBetPerHand = kBonusBet, .banners = false,
                               .nonTurboSpeed = 0.01f});
  design.game = Common::Core::Game::MorvaneWheel;
  design.title = "MORVANE FENDRIX 100 PLAY";
  design.paytables = {::Poker::GameFamily::F0SF0, ::Poker::GameFamily::F1SF0, ::Poker::GameFamily::F4SF0,
                      ::Poker::GameFamily::F9SF1};
  design.maximumBetPerHand = kMaximumBet;
  design.felt = Color::FromBytes(200, 190, 255);
  // A hundred hands draw one card after another.
  design.speedSeconds[0] = 0.02f;
  design.speedSeconds[1] = 0.01f;
  design.speedSeconds[2] = 0.005f;
  design.place = [](int hand, int) { return GridPlace(hand, kGridBottom); };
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
