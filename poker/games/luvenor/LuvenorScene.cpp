// Luvenor Poker's table: the draw table with three hands on the split bet (5 a hand) and the bonus levels on
// top, the copies side by side over the twelve minis, the sign that the minis are in play, and the help's
// mini-hands page.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/io/Addressables.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "poker/core/dealing/Hand.h"
#include "poker/games/luvenor/LuvenorBettingSystem.h"
#include "poker/games/luvenor/LuvenorBonusPaytable.h"
#include "poker/games/luvenor/LuvenorDealingSystem.h"
#include "poker/games/luvenor/LuvenorMinis.h"
#include "poker/games/luvenor/LuvenorPlayScreen.h"
#include "poker/games/luvenor/LuvenorScenes.h"
#include "poker/games/table/PokerTable.h"

namespace Poker::Luvenor {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::UI::At;
using R = HandResultType;

// ---- designer values
constexpr Color kGold = Color::FromBytes(255, 215, 90);
constexpr Color kFelt = Color::FromBytes(110, 150, 210);
constexpr Color kMiniBack = Color::FromBytes(15, 30, 60, 200);
// Canvas pixels (y up, origin at the centre). The copies stand side by side at the top, smaller, so the twelve
// minis get four rows of three between them and hand 0: the first group in the upper two rows, the second below
// (the left column under the pays panel belongs to the frame).
constexpr float kCopyX[] = {40, 440}, kCopyY = 210, kCopyCardHeight = 84;
constexpr float kMinisLeft = -34, kMinisTop = 130, kMiniWidth = 255, kMiniHeight = 40, kMiniGapX = 8, kMiniGapY = 6;
constexpr float kBetLabelShift = 50;
constexpr float kIconX = 592, kIconY = -126, kIconWidth = 84, kIconHeight = 84;  // right of hand 0

constexpr const char* kMinisPage =
    "With all three hands at 5, BET ONE or BET ALL HANDS buys bonus level 1, 2 or 3 for 5, 10 or 15 more credits "
    "(BET MAX buys level 3 at once), which plays 4, 8 or 12 mini hands. Every ace dealt to the first hand is "
    "copied and held in each mini hand; the minis draw after the table hands on the bonus pays, at the first "
    "hand's bet.";

Engine::UI::TextStyle Plain(int size, Color color = Color::white()) { return {.size = size, .color = color, .shadow = true}; }

void BuildMinis(const Table::TableParts& parts, Luvenor_PlayScreen& screen) {
  GameObject* canvas = parts.canvas;
  GameObject* minis = Engine::UI::NewRect(canvas, "Minis", Engine::UI::Fill())->gameObject();
  screen.miniHandsParent = minis;
  for (int m = 0; m < kMiniHands; ++m) {
    const int group = m / kMiniGroup, place = m % kMiniGroup;
    const int row = group * 2 + place / 3, column = place % 3;
    const float x = kMinisLeft + static_cast<float>(column) * (kMiniWidth + kMiniGapX);
    const float y = kMinisTop - static_cast<float>(row) * (kMiniHeight + kMiniGapY);
    Engine::Image* back = Engine::UI::NewImage(minis, "Mini" + std::to_string(m), "ui_round",
                                               At(x, y, kMiniWidth, kMiniHeight), kMiniBack);
    back->raycastTarget = false;
    Hand* hand = back->gameObject()->AddComponent<Hand>();
    hand->HandIndex = -1;
    Engine::Text* cards = Engine::UI::NewText(back->gameObject(), "Cards", "-- -- -- -- --", Engine::UI::Fill(3), Plain(19));
    cards->raycastTarget = false;
    screen.miniLabels.emplace_back(cards);
  }
  screen.CollectMiniHands();
  Engine::Image* icon = Engine::UI::NewImage(canvas, "LuvenorIcon", "ui_round", At(kIconX, kIconY, kIconWidth, kIconHeight),
                                             Color::FromBytes(150, 20, 40));
  icon->raycastTarget = false;
  Engine::UI::NewText(icon->gameObject(), "Text", "MINI\nHANDS\nIN PLAY", Engine::UI::Fill(4), Plain(14, kGold))->raycastTarget = false;
  icon->gameObject()->SetActive(false);
  screen.luvenor_icon = icon->gameObject();
}

void AddBonusPaytable(const Table::TableParts& parts) {
  GameObject* holder = parts.game->CreateChild("BonusPaytable");
  auto* bonus = holder->AddComponent<Luvenor_BonusPaytable>();
  bonus->heading = "MINI HANDS";
  bonus->paytableValues = std::make_shared<const std::vector<PaytableValue>>(LuvenorBonusRows());
  if (auto* dealer = dynamic_cast<Luvenor_DealingSystem*>(parts.dealer)) dealer->bonusPaytable = bonus;
}

void Finish(const Table::TableParts& parts) {
  auto* screen = dynamic_cast<Luvenor_PlayScreen*>(parts.screen);
  if (screen == nullptr) return;
  BuildMinis(parts, *screen);
  // "Bet 15 + 15" is longer than a plain total: the label reads whole past its box, moved left clear of BET ONE.
  if (Engine::Text* bet = screen->betLabel.Get()) {
    bet->horizontalOverflow = Engine::HorizontalWrapMode::Overflow;
    auto& rect = Engine::RectTransform::On(*bet->gameObject());
    rect.SetAnchoredPosition({rect.anchoredPosition().x - kBetLabelShift, rect.anchoredPosition().y});
  }
  AddBonusPaytable(parts);
}

void UseLuvenorKinds(Table::TableDesign& design) {
  Table::TableKinds& kinds = design.kinds;
  kinds.manager = Table::Adds<Luvenor_GameStateManager>();
  kinds.bets = [](GameObject& game) -> BettingSystem* {
    auto* bets = game.AddComponent<Luvenor_BettingSystem>();
    bets->bonusAmounts = LuvenorBonusAmounts();
    return bets;
  };
  kinds.dealer = Table::Adds<Luvenor_DealingSystem>();
  kinds.screen = Table::Adds<Luvenor_PlayScreen>();
}

}  // namespace

std::vector<int> LuvenorBonusAmounts() { return {5, 10, 15}; }

// Every mini starts with an ace held, so a pair pays nothing and the rest pay well under the table's rows.
std::vector<PaytableValue> LuvenorBonusRows() {
  // -1: no flat amount at the maximum bet, every row pays its factor times the bet.
  return {{R::RoyalFlush, 250, -1}, {R::StraightFlush, 25, -1}, {R::FourOfAKind, 10, -1}, {R::FullHouse, 4, -1},
          {R::Flush, 3, -1},        {R::Straight, 2, -1},       {R::ThreeOfAKind, 1, -1}};
}

Table::TableDesign LuvenorTableDesign() {
  Table::TableDesign design;
  design.game = Common::Core::Game::Luvenor;
  design.title = "LUVENOR POKER";
  design.hands = kHands;
  design.maximumBetPerHand = kMaximumBet;
  design.paytables = {GameFamily::F0SF0, GameFamily::F0SF1, GameFamily::F0SF3};  // 9/6, 9/5, 8/5 Jacks or Better
  design.felt = kFelt;
  design.accent = kGold;
  design.featureHelpPages = {{"MINI HANDS", kMinisPage}};
  design.place = [](int hand, int hands) {
    if (hand == 0 || hand > 2) return Table::DefaultHandPlace(hand, hands);
    return Table::HandPlace{kCopyX[hand - 1], kCopyY, kCopyCardHeight};
  };
  UseLuvenorKinds(design);
  design.finish = Finish;
  return design;
}

void BuildLuvenorRoot(Engine::Scene& scene) { Table::BuildPokerTable(scene, LuvenorTableDesign()); }

void RegisterScenes() { Engine::Addressables::RegisterScene(kLuvenorRoot, BuildLuvenorRoot); }

}  // namespace Poker::Luvenor
