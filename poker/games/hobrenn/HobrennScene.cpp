// Hobrenn Up Poker's table: the draw table with ten hands on the hands-bet panel, the nine copies in a grid under
// the rack of six category displays, the ball templates and the notice that the rack needs 7 on all hands.
#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/io/Addressables.h"
#include "engine/ui/Image.h"
#include "engine/ui/ReadableInk.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "engine/audio/AudioClip.h"
#include "engine/ui/Button.h"
#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"
#include "poker/core/views/SeePaysTable.h"
#include "poker/core/cards/PokerFamilies.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/games/hobrenn/HobrennAudioManager.h"
#include "poker/games/hobrenn/HobrennBettingSystem.h"
#include "poker/games/hobrenn/HobrennBettingSystemInterface.h"
#include "poker/games/hobrenn/HobrennBonusDisplay.h"
#include "poker/games/hobrenn/HobrennBonusManager.h"
#include "poker/games/hobrenn/HobrennDealingSystem.h"
#include "poker/games/hobrenn/HobrennEligibility.h"
#include "poker/games/hobrenn/HobrennGameStateController.h"
#include "poker/games/hobrenn/HobrennHand.h"
#include "poker/games/hobrenn/HobrennHandInterface.h"
#include "poker/games/hobrenn/HobrennPlayScreenInterface.h"
#include "poker/games/hobrenn/HobrennScenes.h"
#include "poker/games/hobrenn/HobrennSeePaysTable.h"
#include "poker/games/hobrenn/HobrennSeePaytable.h"
#include "poker/games/hobrenn/HobrennSingleWinIndicator.h"
#include "poker/games/hobrenn/HobrennWinIndicators.h"
#include "poker/games/table/PokerTable.h"
#include "poker/games/table/TableDesign.h"
#include "shell/menu/GameVariants.h"

namespace Poker::Hobrenn {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::UI::At;
using F = GameFamily;
using R = HandResultType;
using T = GameType;

// ---- designer values (canvas pixels of 1280 x 720, y up, origin at the centre)
constexpr Color kGold = Color::FromBytes(255, 215, 90);
constexpr Color kFelt = Color::FromBytes(120, 190, 150);
// The hands' area right of the pays panel, as the table lays it out.
constexpr float kAreaLeft = -168, kAreaRight = 624;
constexpr float kAreaCentre = (kAreaLeft + kAreaRight) / 2;
constexpr float kMainY = -132, kMainCardHeight = 120;
// The nine copies in three rows of three between hand 0 and the rack.
constexpr float kCopiesBottom = 4, kCopiesTop = 214;
constexpr int kCopyColumns = 3;
// The rack: six displays side by side under the top bar.
constexpr float kRackY = 258, kRackHeight = 68, kRackGap = 6;
constexpr int kRackDisplays = 6;
constexpr float kPocketSize = 24;
// The least type a 1024 x 768 screen reads (the canvas drawn at 0.8): the rack's names and balls, the win panel,
// the pay plates.
using Table::kLeastType;
// A display's plate: dark, so its name reads in white when lit and in the dimmed grey when dark.
constexpr const char* kDisplayPlate = "ui_panel";
constexpr float kBallSpawnX = kAreaLeft + 10;
constexpr Color kMessagePlate = Color::FromBytes(10, 14, 30, 235);
// The rack's message: under hand 0, over the bar's Bet Max, where it covers none of the rack's displays; as wide
// as hand 0, so it stays clear of the win lines at hand 0's sides.
constexpr float kMessageY = -226, kMessageWidth = 460, kMessageHeight = 42;
constexpr Color kCreditsPlate = Color::FromBytes(20, 20, 20, 220);
// The win panel: its indicators' places are its own (columns at -223 and 419, rows from -105 down); its origin
// is put so the columns flank hand 0 inside the hands' area.
constexpr float kPanelX = kAreaCentre - 98, kPanelY = -4;
constexpr float kSingleX = -223, kSingleY = -62;
constexpr Color kIndicatorPlate = Color::FromBytes(16, 24, 44, 235);
// A line: its count at the left, its name over its pay at the least type (rows stand 43 apart). As wide as the
// room between hand 0 and the hands' area's edges.
constexpr float kWinLineWidth = 150, kWinLineHeight = 38;
// The pay plate of each hand: over the lower middle of its cards.
constexpr float kPlateWidthShare = 0.46f, kPlateHeightShare = 0.3f, kPlateMinHeight = 21;
constexpr float kMainPlateWidthShare = 0.3f, kMainPlateHeight = 26;
// The credits that light the rack, shown between the copies and hand 0 while waiting for the deal.
constexpr float kNagY = -18;
// The pays screen.
constexpr float kPaysWidth = 1160, kPaysHeight = 600, kPaysRow = 26, kPaysColumn = 74, kPaysNames = 250;
constexpr float kRackColumn = 58, kRackNames = 190;
constexpr int kPaysColumns = 5, kHitLabels = 5;
constexpr Color kRed = Color::FromBytes(200, 20, 20, 190);
constexpr Color kPaysBacking = Color::FromBytes(19, 31, 51);
// The balls' colours; each number takes the ink that reads on its ball (Engine::ReadableInk). The green is deep
// enough for white (5.5:1): at 30, 140, 60 neither ink reached the 4.5:1 their small type needs.
constexpr Color kBallColors[] = {Color::FromBytes(230, 200, 30), Color::FromBytes(30, 80, 200),
                                 Color::FromBytes(210, 40, 40),  Color::FromBytes(120, 40, 160),
                                 Color::FromBytes(240, 130, 20), Color::FromBytes(30, 120, 52)};

constexpr const char* kRackPage =
    "With all ten hands at 7 credits (BET MAX), the rack above the hands is on. After you hold, every category "
    "the held cards of the first hand can still make lights up and gets a ball; the others go dark. Each hand that "
    "finishes in a lit category counts one hit on it, and the more hits, the more the category pays. The lit "
    "awards are paid with the hands' winnings.";

Engine::UI::TextStyle Plain(int size, Color color = Color::white()) {
  return {.size = size, .color = color, .shadow = true};
}

const char* NameOf(R category) {
  switch (category) {
    case R::ThreeOfAKind: return "THREE OF A KIND";
    case R::Straight: return "STRAIGHT";
    case R::Flush: return "FLUSH";
    case R::FullHouse: return "FULL HOUSE";
    case R::FourOfAKind: return "FOUR OF A KIND";
    case R::FourOfAKind_Aces: return "FOUR ACES";
    case R::StraightFlush: return "STRAIGHT FLUSH";
    case R::FiveK: return "FIVE OF A KIND";
    case R::RoyalFlush_Wild: return "WILD ROYAL";
    case R::FourW: return "FOUR DEUCES";
    default: return "";
  }
}

bool IsDeuces(T type) { return type == T::Deuces || type == T::DeucesWildBonus; }

std::vector<GameFamily> FamiliesOf(T type) {
  switch (type) {
    case T::Bonus: return {F::F1SF0};
    case T::DoubleBonus: return {F::F3SF0};
    case T::DoubleDoubleBonus: return {F::F4SF0};
    // Deuces Wild's full pay returns 100.76% with five a hand, where the rack is off: the two tables below it.
    case T::Deuces: return {F::F9SF1, F::F9SF2};  // 25/16/10/4/4/3, 25/15/9/4/4/3
    case T::DeucesWildBonus: return {F::F10SF0};
    default: return {F::F0SF0, F::F0SF1, F::F0SF3};  // 9/6, 9/5, 8/5
  }
}

Table::HandPlace PlaceOf(int hand, int hands) {
  if (hand == 0) return {kAreaCentre, kMainY, kMainCardHeight};
  const int index = hand - 1;
  const int rows = (hands - 1 + kCopyColumns - 1) / kCopyColumns;
  const float cellWidth = (kAreaRight - kAreaLeft) / kCopyColumns;
  const float cellHeight = (kCopiesTop - kCopiesBottom) / static_cast<float>(rows);
  return {kAreaLeft + cellWidth * (static_cast<float>(index % kCopyColumns) + 0.5f),
          kCopiesBottom + cellHeight * (static_cast<float>(index / kCopyColumns) + 0.5f), cellHeight - 14};
}

HobrennBonusDisplay* BuildDisplay(GameObject* rack, int i, R category, float x, float width) {
  GameObject* root = Engine::UI::NewRect(rack, "Display" + std::to_string(i), At(x, kRackY, width, kRackHeight))->gameObject();
  auto* shown = root->AddComponent<HobrennBonusDisplay>();
  shown->handResult = category;
  shown->soundIndex = i;
  Engine::Image* plate = Engine::UI::NewImage(root, "Plate", kDisplayPlate, Engine::UI::Fill());
  plate->raycastTarget = false;
  shown->background = plate;
  // A long name ("THREE OF A KIND") takes two lines above the pocket.
  Engine::Text* name = Engine::UI::NewText(root, "Name", NameOf(category), At(0, 15, width - 8, 36),
                                           Plain(kLeastType));
  name->font = "DejaVuSansCondensed";
  name->fontStyle = Engine::FontStyle::Bold;
  name->lineSpacing = 0.9f;
  shown->handResultDisplay = name;
  Engine::Image* sparkle = Engine::UI::NewImage(root, "Sparkle", "ui_glow", At(0, 0, width + 8, kRackHeight + 8),
                                                Color(1, 1, 1, 0));
  sparkle->raycastTarget = false;
  shown->sparkleEffect = sparkle;
  const float pocketX = -width / 2 + kPocketSize / 2 + 8;
  Engine::Image* pocket = Engine::UI::NewImage(root, "Pocket", "ui_circle", At(pocketX, -16, kPocketSize, kPocketSize),
                                               Color::FromBytes(0, 0, 0, 160));
  pocket->raycastTarget = false;
  shown->ball = pocket->gameObject();
  const float creditsWidth = width - kPocketSize - 24;
  Engine::Image* credits = Engine::UI::NewImage(root, "Credits", "ui_round",
                                                At(pocketX + kPocketSize / 2 + 6 + creditsWidth / 2, -16, creditsWidth, 24),
                                                kCreditsPlate);
  credits->raycastTarget = false;
  shown->bonusCredits = credits->gameObject();
  shown->WinningLabel = Engine::UI::NewText(credits->gameObject(), "Label", "", Engine::UI::Fill(2), Plain(16, kGold));
  return shown;
}

void BuildRack(const Table::TableParts& parts, T type) {
  auto* manager = parts.game->GetComponent<HobrennBonusManager>();
  if (manager == nullptr) return;
  GameObject* rack = Engine::UI::NewRect(parts.canvas, "Rack", Engine::UI::Fill())->gameObject();
  const auto& categories = IsDeuces(type) ? kDeucesCategories : kNaturalCategories;
  const float width = (kAreaRight - kAreaLeft - kRackGap * (kRackDisplays - 1)) / kRackDisplays;
  for (int i = 0; i < kRackDisplays; ++i) {
    const float x = kAreaLeft + width / 2 + static_cast<float>(i) * (width + kRackGap);
    manager->display.emplace_back(BuildDisplay(rack, i, categories[static_cast<size_t>(i)], x, width));
  }
  // The balls roll in from the rack's left end.
  GameObject* spawn = Engine::UI::NewRect(rack, "BallSpawn", At(kBallSpawnX, kRackY - 16, 1, 1))->gameObject();
  manager->ballSpawn = spawn;
  GameObject* holder = Engine::UI::NewRect(rack, "Balls", Engine::UI::Fill())->gameObject();
  int number = 1;
  for (const Color& color : kBallColors) {
    Engine::Image* ball = Engine::UI::NewImage(holder, "Ball" + std::to_string(number), "ui_circle",
                                               At(0, 0, kPocketSize, kPocketSize), color);
    ball->raycastTarget = false;
    // White on the yellow and orange balls was faint; the dark ink there takes no dark edge, which blurred it into
    // a blot that read only by its outline.
    const Color ink = Engine::ReadableInk(color);
    Engine::UI::TextStyle style = Plain(kLeastType, ink);
    style.shadow = ink == Color::white();
    Engine::UI::NewText(ball->gameObject(), "Number", std::to_string(number), Engine::UI::Fill(), style)->raycastTarget = false;
    auto* balls = ball->gameObject()->AddComponent<HobrennBalls>();
    Engine::Image* arrow = Engine::UI::NewImage(ball->gameObject(), "Arrow", "ui_circle", At(0, 18, 8, 8), kGold);
    arrow->raycastTarget = false;
    balls->ballArrow = arrow->gameObject();
    ball->gameObject()->SetActive(false);
    manager->balls.emplace_back(ball->gameObject());
    ++number;
  }
  // Shown while the bet does not light the rack, just over the button that does.
  Engine::Image* message = Engine::UI::NewImage(rack, "Message", "ui_panel",
                                                At(kAreaCentre, kMessageY, kMessageWidth, kMessageHeight), kMessagePlate);
  message->raycastTarget = false;
  Engine::UI::NewText(message->gameObject(), "Text", "BET MAX: 7 PER HAND ON ALL 10 HANDS\nLIGHTS THE RACK",
                      Engine::UI::Fill(8, 2, 8, 2), {.size = 16, .color = kGold, .style = Engine::FontStyle::Bold, .bestFit = true})
      ->raycastTarget = false;
  manager->bonusMessage = message->gameObject();
}


// ---- the win panel

void BuildWinPanel(const Table::TableParts& parts) {
  GameObject* root = Engine::UI::NewRect(parts.canvas, "WinPanel", At(kPanelX, kPanelY, 0, 0))->gameObject();
  auto* panel = root->AddComponent<HobrennWinIndicators>();
  for (int slot = 0; slot < HobrennWinIndicators::kSlots; ++slot) {
    Engine::Image* back = Engine::UI::NewImage(root, "Line" + std::to_string(slot), "ui_round",
                                               At(0, 0, kWinLineWidth, kWinLineHeight), kIndicatorPlate);
    back->raycastTarget = false;
    GameObject* line = back->gameObject();
    auto* indicator = line->AddComponent<HobrennDoubleWinIndicator>();
    indicator->NumInstancesLabel = Engine::UI::NewText(line, "Count", "", At(-kWinLineWidth / 2 + 19, 0, 30, 28), Plain(16, kGold));
    Engine::UI::TextStyle name = Plain(kLeastType, kGold);
    name.font = "DejaVuSansCondensed";
    indicator->ResultLabel = Engine::UI::NewText(line, "Name", "", At(17, 9, kWinLineWidth - 44, 18), name);
    Engine::UI::ShrinkToOneLine(indicator->ResultLabel.Get(), kLeastType);
    indicator->WinLabel = Engine::UI::NewText(line, "Win", "", At(17, -9, kWinLineWidth - 44, 18), Plain(kLeastType));
    panel->DoubleWinIndicators.emplace_back(indicator);
  }
  for (int slot = 0; slot < HobrennWinIndicators::kSlots; ++slot) {
    Engine::Image* back = Engine::UI::NewImage(root, "Single" + std::to_string(slot), "ui_round",
                                               At(kSingleX, kSingleY, kWinLineWidth, 40), kIndicatorPlate);
    back->raycastTarget = false;
    GameObject* single = back->gameObject();
    auto* indicator = single->AddComponent<HobrennSingleWinIndicator>();
    Engine::UI::TextStyle name = Plain(kLeastType, kGold);
    name.font = "DejaVuSansCondensed";
    indicator->ResultLabel = Engine::UI::NewText(single, "Name", "", At(0, 9, kWinLineWidth - 8, 20), name);
    Engine::UI::ShrinkToOneLine(indicator->ResultLabel.Get(), kLeastType);
    indicator->WinLabel = Engine::UI::NewText(single, "Win", "", At(0, -10, kWinLineWidth - 8, 20), Plain(16));
    indicator->WinLabel->verticalOverflow = Engine::VerticalWrapMode::Overflow;
    panel->SingleWinIndicators.emplace_back(indicator);
  }
}

void BuildReminder(const Table::TableParts& parts) {
  auto* screen = dynamic_cast<HobrennPlayScreenInterface*>(parts.screen);
  if (screen == nullptr) return;
  Engine::Text* nag = Engine::UI::NewText(parts.canvas, "BetNag", "", At(kAreaCentre, kNagY, 420, 26),
                                          {.size = 20, .color = kGold, .style = Engine::FontStyle::Bold, .shadow = true});
  nag->gameObject()->SetActive(false);
  screen->betNagText = nag;
  // The pay plates go over the cards, which the table made after them.
  for (const auto& hand : parts.dealer->Hands) {
    if (auto* view = hand ? hand->gameObject()->GetComponent<HobrennHandInterface>() : nullptr) {
      if (view->ResultWinTextBackground) view->ResultWinTextBackground->gameObject()->SetAsLastSibling();
    }
  }
  // The third speed is the turbo.
  if (screen->speedGraphics.size() > HobrennPlayScreenInterface::kTurboLevel) {
    if (GameObject* turbo = screen->speedGraphics[HobrennPlayScreenInterface::kTurboLevel].Get()) {
      if (auto* label = turbo->GetComponent<Engine::Text>()) label->text = "TURBO  >>>";
    }
  }
}

// ---- the pays screen

Engine::Text* Column(GameObject* parent, const std::string& name, float x, float top, float width, int rows,
                     Engine::TextAnchor align, Color color = Color::white(), int size = 18) {
  const float height = kPaysRow * static_cast<float>(rows);
  Engine::Text* text = Engine::UI::NewText(parent, name, "", At(x, top - height / 2, width, height),
                                           {.size = size, .color = color, .align = align});
  text->verticalOverflow = Engine::VerticalWrapMode::Overflow;
  text->horizontalOverflow = Engine::HorizontalWrapMode::Overflow;
  // A line's height grows with the font: a column in a smaller font (the rack's names) keeps the rows of the
  // 18-point columns beside it.
  text->lineSpacing = kPaysRow / 21.0f * 18.0f / static_cast<float>(size);
  return text;
}

void BuildPaysScreen(const Table::TableParts& parts) {
  GameObject* object =
      Engine::UI::NewSortingCanvas(parts.canvas, "HobrennPays", PickScreenInterfaceBehaviour::kMiscScreensSortingOrder);
  auto* pays = object->AddComponent<HobrennSeePaytable>();
  Engine::Image* shade = Engine::UI::NewImage(object, "Screen", "ui_white", Engine::UI::Fill(), Color(0, 0, 0, 0.6f));
  GameObject* screen = shade->gameObject();
  pays->SeePayTableInterface = screen;
  Engine::UI::NewImage(screen, "Backing", "ui_white", At(0, 0, kPaysWidth - 8, kPaysHeight - 8), kPaysBacking);
  GameObject* panel = Engine::UI::NewImage(screen, "Panel", "ui_panel", At(0, 0, kPaysWidth, kPaysHeight))->gameObject();
  Engine::UI::NewText(panel, "Title", "<b>PAYS</b>", At(Engine::UI::Anchor::Top, 0, -16, 400, 44), {.size = 32, .color = kGold});
  // Room for the longest of the offered paytables: the double double and deuces bonus tables list 13 hands.
  const int rows = 13;
  const float top = kPaysHeight / 2 - 110;
  const float left = -kPaysWidth / 2 + 28;
  // The paytable: names, then one column per coin with its red mark behind it.
  pays->NameColumn = Column(panel, "Names", left + kPaysNames / 2, top, kPaysNames, rows, Engine::TextAnchor::UpperLeft);
  for (int i = 0; i < kPaysColumns; ++i) {
    const float x = left + kPaysNames + kPaysColumn * (static_cast<float>(i) + 0.5f);
    const float height = kPaysRow * static_cast<float>(rows) + 12;
    Engine::Image* red = Engine::UI::NewImage(panel, "Red" + std::to_string(i), "ui_round",
                                              At(x, top - height / 2 + 6, kPaysColumn - 6, height), kRed);
    red->raycastTarget = false;
    pays->RedColumns.emplace_back(red->gameObject());
    if (i == kPaysColumns - 1) {
      Engine::Image* bonus = Engine::UI::NewImage(panel, "BonusRed", "ui_round",
                                                  At(x, top - height / 2 + 6, kPaysColumn - 6, height), kGold);
      bonus->color.a = 0.45f;
      bonus->raycastTarget = false;
      pays->BonusRedColumn = bonus->gameObject();
    }
    pays->PayColumns.emplace_back(Column(panel, "Pays" + std::to_string(i), x, top, kPaysColumn - 8, rows,
                                         Engine::TextAnchor::UpperRight));
  }
  // The rack's awards by hits, five hit counts at a time.
  // A gap of 24 keeps the last awards column inside the panel's rim (at 40 its figures ran past it).
  const float rackLeft = left + kPaysNames + kPaysColumn * kPaysColumns + 24;
  Engine::UI::NewText(panel, "RackTitle", "RACK AWARDS BY HITS", At(rackLeft + (kRackNames + kRackColumn * kHitLabels) / 2, top + 30, 420, 26),
                      {.size = 18, .color = kGold, .style = Engine::FontStyle::Bold});
  // A point smaller than the paytable's names: the deuces racks' "Royal Flush W/Deuces" is the longest name and
  // the panel has no width to spare beside the five hit columns.
  pays->BonusName = Column(panel, "RackNames", rackLeft + kRackNames / 2, top - 26, kRackNames, 6,
                           Engine::TextAnchor::UpperLeft, Color::white(), 17);
  for (int i = 0; i < kHitLabels; ++i) {
    const float x = rackLeft + kRackNames + kRackColumn * (static_cast<float>(i) + 0.5f);
    pays->hitIndexLabel.emplace_back(Engine::UI::NewText(panel, "Hits" + std::to_string(i), "", At(x, top + 2, kRackColumn, 24),
                                                         {.size = 18, .color = kGold, .style = Engine::FontStyle::Bold}));
    pays->BonusColumns.emplace_back(Column(panel, "Awards" + std::to_string(i), x, top - 26, kRackColumn - 6, 6,
                                           Engine::TextAnchor::UpperRight));
  }
  const float pagerY = top - 26 - kPaysRow * 6 - 30;
  const float pagerX = rackLeft + kRackNames + kRackColumn * kHitLabels / 2;
  pays->leftBonusButton = Engine::UI::NewButton(panel, "HitsDown", "ui_button_blue", "<", At(pagerX - 60, pagerY, 80, 40));
  pays->rightBonusButton = Engine::UI::NewButton(panel, "HitsUp", "ui_button_blue", ">", At(pagerX + 60, pagerY, 80, 40));
  // The bet and the ways out along the bottom.
  const float bottom = -kPaysHeight / 2 + 44;
  pays->betDownButton = Engine::UI::NewButton(panel, "BetDown", "ui_button_blue", "BET -", At(-330, bottom, 130, 48));
  pays->BetLabel = Engine::UI::NewText(panel, "Bet", "Bet 1", At(-190, bottom, 130, 48), {.size = 24, .color = kGold});
  pays->betUpButton = Engine::UI::NewButton(panel, "BetUp", "ui_button_blue", "BET +", At(-50, bottom, 130, 48));
  pays->helpButton = Engine::UI::NewButton(panel, "Help", "ui_button_gray", "HELP", At(260, bottom, 130, 48));
  pays->returnButton = Engine::UI::NewButton(panel, "Exit", "ui_button_green", "RETURN", At(420, bottom, 150, 48));
  // The table's own pays window stays shut: this screen answers See Pays.
  if (parts.seePays != nullptr) {
    if (GameObject* window = parts.seePays->window.Get()) window->SetActive(false);
  }
}

void DressPaytables(const Table::TableParts& parts) {
  GameObject* holder = parts.canvas->Find("Paytables");
  if (holder == nullptr) return;
  for (const auto& child : holder->children()) {
    auto* paytable = child->GetComponent<Paytable>();
    if (paytable == nullptr) continue;
    auto* data = child->AddComponent<HobrennBonusData>();
    data->bonusData = HobrennAwards(PokerFamilies::GetGameType(paytable->family));
  }
}


// ---- the hands' pay plates

HobrennHandInterface* AddHandView(GameObject& object, int hand) {
  auto* view = object.AddComponent<HobrennHandInterface>();
  const auto* rect = object.GetComponent<Engine::RectTransform>();
  const Engine::Vector2 size = rect != nullptr ? rect->sizeDelta : Engine::Vector2{300, 80};
  // Hand 0's plate sits under its cards; a copy's over the lower middle of its small cards.
  const float height = hand == 0 ? kMainPlateHeight : std::max(kPlateMinHeight, size.y * kPlateHeightShare);
  const float y = hand == 0 ? -size.y / 2 - height / 2 - 8 : -size.y / 2 + height / 2 + 2;
  const float width = size.x * (hand == 0 ? kMainPlateWidthShare : kPlateWidthShare);
  Engine::Image* plate = Engine::UI::NewImage(&object, "PayPlate", "ui_round", At(0, y, width, height));
  plate->raycastTarget = false;
  view->ResultWinTextBackground = plate;
  Engine::Text* pay = Engine::UI::NewText(plate->gameObject(), "Pay", "", Engine::UI::Fill(1),
                                          {.size = std::max(kLeastType, static_cast<int>(height * 0.72f)), .style = Engine::FontStyle::Bold,
                                           .shadow = true});
  pay->verticalOverflow = Engine::VerticalWrapMode::Overflow;
  view->ResultWinText = pay;
  return view;
}

// ---- the sounds

void Clips(HobrennAudioManager& audio) {
  using Engine::AudioClip;
  for (size_t i = 0; i < audio.clips.size(); ++i) audio.clips[i] = AudioClip::Named("hand_win_" + std::to_string(i % 9 + 1));
  audio.looseClip = AudioClip::Named("miss");
  audio.fastDealClip = AudioClip::Named("card_deal");
  for (int i = 1; i <= kMaximumBet; ++i) audio.BetPerHandClips.push_back(AudioClip::Named("bet_" + std::to_string(i)));
  audio.HandsOneClip = AudioClip::Named("hands_one");
  audio.HandsOtherClip = AudioClip::Named("hands_other");
  audio.TopBonusClip = AudioClip::Named("hobrenn_top_bonus");
  for (int i = 1; i <= 3; ++i) {
    audio.breakSound.push_back(AudioClip::Named("hobrenn_break_" + std::to_string(i)));
    audio.pocketSound.push_back(AudioClip::Named("hobrenn_pocket_" + std::to_string(i)));
  }
  for (int i = 0; i < kRackDisplays; ++i) audio.sparkleSound.push_back(AudioClip::Named("hobrenn_sparkle_" + std::to_string(i + 1)));
}

void UseHobrennKinds(Table::TableDesign& design) {
  Table::TableKinds& kinds = design.kinds;
  kinds.controller = [](GameObject& game) -> GameStateController* {
    auto* controller = game.AddComponent<HobrennGameStateController>();
    game.AddComponent<HobrennBonusManager>();
    return controller;
  };
  kinds.bets = [](GameObject& game) -> BettingSystem* {
    auto* bets = game.AddComponent<HobrennBettingSystem>();
    bets->BonusBetPerHand = kBonusBet;
    return bets;
  };
  kinds.panel = Table::Adds<HobrennBettingSystemInterface>();
  kinds.dealer = Table::Adds<HobrennDealingSystem>();
  kinds.hand = Table::Adds<HobrennHand>();
  kinds.handView = [](GameObject& object, int hand) -> HandInterfaceBehaviour* { return AddHandView(object, hand); };
  kinds.screen = Table::Adds<HobrennPlayScreenInterface>();
  kinds.audio = [](GameObject& game) -> Common::Core::Audio::AudioManagerBehaviour* {
    auto* audio = game.AddComponent<HobrennAudioManager>();
    Clips(*audio);
    return audio;
  };
  kinds.seePays = Table::Adds<HobrennSeePaysTable>();
}

}  // namespace

std::vector<HobrennHandResultData> HobrennAwards(GameType type) {
  // Credits for 0, 1, 2, 3 hits; the rarer the category, the more a hit pays. Wild games make the lower
  // categories common, so their first rungs pay less. Sized so the rack gives back about 17 to 19 of the 20
  // credits it costs a round: with the best hold every offered table returns 95-98% at 7 a hand, and its pays
  // panel states that exact figure (GameReturnsTable.cpp); change them together.
  if (IsDeuces(type)) {
    return {{R::FullHouse, {0, 10, 25, 45}},       {R::FourOfAKind, {0, 10, 35, 70}},
            {R::StraightFlush, {0, 45, 90, 180}},  {R::FiveK, {0, 70, 135, 270}},
            {R::RoyalFlush_Wild, {0, 110, 225, 450}}, {R::FourW, {0, 225, 450, 900}}};
  }
  return {{R::ThreeOfAKind, {0, 10, 25, 45}},    {R::Straight, {0, 20, 45, 90}},
          {R::Flush, {0, 25, 55, 110}},          {R::FullHouse, {0, 35, 70, 135}},
          {R::FourOfAKind, {0, 90, 180, 350}},   {R::FourOfAKind_Aces, {0, 225, 450, 900}}};
}

Common::Core::UI::GameMenuDesign HobrennChooser() {
  return {.game = Common::Core::Game::Hobrenn,
          .tabs = Common::Core::UI::GameVariants::Tabs({kHands}, {T::Jacks, T::Bonus, T::DoubleBonus, T::DoubleDoubleBonus,
                                                                  T::Deuces, T::DeucesWildBonus},
                                                                 FamiliesOf)};
}

Table::TableDesign HobrennTableDesign(GameType type) {
  Table::TableDesign design;
  design.game = Common::Core::Game::Hobrenn;
  design.title = "HOBRENN UP POKER";
  design.hands = kHands;
  design.maximumBetPerHand = kMaximumBet;
  design.paytables = FamiliesOf(type);
  design.paysHeading = Common::Core::UI::GameVariants::PaysHeading(type);
  design.chooserTabs = HobrennChooser().tabs;
  design.felt = kFelt;
  design.accent = kGold;
  design.place = PlaceOf;
  design.featureHelpPages = {{"THE CATEGORY RACK", kRackPage}};
  UseHobrennKinds(design);
  design.finish = [type](const Table::TableParts& parts) {
    DressPaytables(parts);
    BuildRack(parts, type);
    BuildWinPanel(parts);
    BuildReminder(parts);
    BuildPaysScreen(parts);
  };
  return design;
}

void BuildHobrennRoot(Engine::Scene& scene) {
  const auto variant = Common::Core::UI::GameVariants::OfScene(HobrennChooser(), scene.name());
  Table::BuildPokerTable(scene, HobrennTableDesign(variant ? variant->family : GameType::Jacks));
}

void RegisterScenes() { Engine::Addressables::RegisterScene(kHobrennRoot, BuildHobrennRoot); }

}  // namespace Poker::Hobrenn
