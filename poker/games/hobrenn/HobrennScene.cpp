// Hobrenn Up Poker's table: the draw table with ten hands on the hands-bet panel, the nine copies in a grid under
// the rack of six category displays, the ball templates and the notice that the rack needs 7 on all hands.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/io/Addressables.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "poker/core/bets/BasicBetHandBettingSystem.h"
#include "poker/core/cards/PokerFamilies.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/games/hobrenn/HobrennBonusDisplay.h"
#include "poker/games/hobrenn/HobrennBonusManager.h"
#include "poker/games/hobrenn/HobrennDealingSystem.h"
#include "poker/games/hobrenn/HobrennEligibility.h"
#include "poker/games/hobrenn/HobrennGameStateController.h"
#include "poker/games/hobrenn/HobrennHand.h"
#include "poker/games/hobrenn/HobrennScenes.h"
#include "poker/games/table/PokerTable.h"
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
constexpr float kMainY = -126, kMainCardHeight = 168;
// The nine copies in three rows of three between hand 0 and the rack.
constexpr float kCopiesBottom = 4, kCopiesTop = 214;
constexpr int kCopyColumns = 3;
// The rack: six displays side by side under the top bar.
constexpr float kRackY = 258, kRackHeight = 68, kRackGap = 6;
constexpr int kRackDisplays = 6;
constexpr float kPocketSize = 24;
constexpr float kBallSpawnX = kAreaLeft + 10;
constexpr Color kMessagePlate = Color::FromBytes(10, 14, 30, 235);
constexpr Color kCreditsPlate = Color::FromBytes(20, 20, 20, 220);
constexpr Color kBallColors[] = {Color::FromBytes(230, 200, 30), Color::FromBytes(30, 80, 200),
                                 Color::FromBytes(210, 40, 40),  Color::FromBytes(120, 40, 160),
                                 Color::FromBytes(240, 130, 20), Color::FromBytes(30, 140, 60)};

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
    case T::Deuces: return {F::F9SF0};
    case T::DeucesWildBonus: return {F::F10SF0};
    default: return {F::F0SF0, F::F0SF1, F::F0SF3};  // 9/6, 9/5, 8/5
  }
}

Table::HandPlace PlaceOf(int hand, int) {
  if (hand == 0) return {kAreaCentre, kMainY, kMainCardHeight};
  const int index = hand - 1;
  const int rows = (kHands - 1 + kCopyColumns - 1) / kCopyColumns;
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
  Engine::Image* plate = Engine::UI::NewImage(root, "Plate", "ui_button_blue", Engine::UI::Fill());
  plate->raycastTarget = false;
  shown->background = plate;
  Engine::Text* name = Engine::UI::NewText(root, "Name", NameOf(category), At(0, 15, width - 8, 32),
                                           Plain(13));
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
    Engine::UI::NewText(ball->gameObject(), "Number", std::to_string(number), Engine::UI::Fill(), Plain(13))
        ->raycastTarget = false;
    auto* balls = ball->gameObject()->AddComponent<HobrennBalls>();
    Engine::Image* arrow = Engine::UI::NewImage(ball->gameObject(), "Arrow", "ui_circle", At(0, 18, 8, 8), kGold);
    arrow->raycastTarget = false;
    balls->ballArrow = arrow->gameObject();
    ball->gameObject()->SetActive(false);
    manager->balls.emplace_back(ball->gameObject());
    ++number;
  }
  // Over the dark rack while the bet does not light it.
  Engine::Image* message = Engine::UI::NewImage(rack, "Message", "ui_panel",
                                                At(kAreaCentre, kRackY, kAreaRight - kAreaLeft - 120, 36), kMessagePlate);
  message->raycastTarget = false;
  Engine::UI::NewText(message->gameObject(), "Text", "BET MAX: 7 PER HAND ON ALL 10 HANDS LIGHTS THE RACK",
                      Engine::UI::Fill(4), {.size = 18, .color = kGold, .style = Engine::FontStyle::Bold})
      ->raycastTarget = false;
  manager->bonusMessage = message->gameObject();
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

void UseHobrennKinds(Table::TableDesign& design) {
  Table::TableKinds& kinds = design.kinds;
  kinds.controller = [](GameObject& game) -> GameStateController* {
    auto* controller = game.AddComponent<HobrennGameStateController>();
    game.AddComponent<HobrennBonusManager>();
    return controller;
  };
  kinds.bets = [](GameObject& game) -> BettingSystem* {
    auto* bets = game.AddComponent<BasicBetHandBettingSystem>();
    bets->BonusBetPerHand = kBonusBet;
    return bets;
  };
  kinds.dealer = Table::Adds<HobrennDealingSystem>();
  kinds.hand = Table::Adds<HobrennHand>();
}

}  // namespace

std::vector<HobrennHandResultData> HobrennAwards(GameType type) {
  // Credits for 0, 1, 2, 3 hits; the rarer the category, the more a hit pays. Wild games make the lower
  // categories common, so their first rungs pay less.
  if (IsDeuces(type)) {
    return {{R::FullHouse, {0, 5, 10, 20}},       {R::FourOfAKind, {0, 5, 15, 30}},
            {R::StraightFlush, {0, 20, 40, 80}},  {R::FiveK, {0, 30, 60, 120}},
            {R::RoyalFlush_Wild, {0, 50, 100, 200}}, {R::FourW, {0, 100, 200, 400}}};
  }
  return {{R::ThreeOfAKind, {0, 5, 10, 20}},    {R::Straight, {0, 10, 20, 40}},
          {R::Flush, {0, 10, 25, 50}},          {R::FullHouse, {0, 15, 30, 60}},
          {R::FourOfAKind, {0, 40, 80, 160}},   {R::FourOfAKind_Aces, {0, 100, 200, 400}}};
}

Common::Core::UI::GameMenuDesign HobrennChooser() {
  return {.game = Common::Core::Game::Hobrenn,
          .tabs = Common::Core::UI::GameVariants::Tabs({kHands}, {T::Jacks, T::Bonus, T::DoubleBonus, T::DoubleDoubleBonus,
                                                                  T::Deuces, T::DeucesWildBonus})};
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
  };
  return design;
}

void BuildHobrennRoot(Engine::Scene& scene) {
  const auto variant = Common::Core::UI::GameVariants::OfScene(HobrennChooser(), scene.name());
  Table::BuildPokerTable(scene, HobrennTableDesign(variant ? variant->family : GameType::Jacks));
}

void RegisterScenes() { Engine::Addressables::RegisterScene(kHobrennRoot, BuildHobrennRoot); }

}  // namespace Poker::Hobrenn
