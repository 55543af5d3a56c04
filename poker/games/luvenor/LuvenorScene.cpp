// Luvenor Poker's table: the draw table with three hands on the split bet (5 a hand) and the bonus levels on
// top, the copies side by side over the twelve minis, the sign that the minis are in play, and the help's
// mini-hands page.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/io/Addressables.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "engine/audio/AudioClip.h"
#include "poker/core/dealing/Hand.h"
#include "poker/games/luvenor/LuvenorAudioManager.h"
#include "poker/games/luvenor/LuvenorBetPrompt.h"
#include "poker/games/luvenor/LuvenorHand.h"
#include "poker/games/luvenor/LuvenorSeePays.h"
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
// Canvas pixels (y up, origin at the centre). Hand 0 stands a little smaller than the table's own and the copies
// side by side under the top bar, so the twelve minis get four rows of three between them: the first group in the
// upper two rows, the second below (the left column under the pays panel belongs to the frame).
constexpr float kMainX = 228, kMainY = -138, kMainCardHeight = 144;
constexpr float kCopyX[] = {40, 440}, kCopyY = 258, kCopyCardHeight = 76;
constexpr float kMinisX = -36, kMinisTop = 186, kMiniPitchX = 264, kMiniPitchY = 62, kMiniCardHeight = 56;
constexpr float kBetLabelShift = 6;
constexpr int kBetLabelSize = 21;
// The pays window's minis column at its right: names run on in dots up to the pays, rows 1.2 font sizes apart.
constexpr float kBonusNamesWidth = 210, kBonusPaysWidth = 70, kBonusMargin = 20;
constexpr int kBonusFontSize = 18;
constexpr float kSeePaysLabelWiden = 30;
constexpr int kSeePaysLabelSize = 22;
// Right of hand 0's upper half, under the minis: the hub frame's menu button stands at the right edge under it
// (canvas -130 to -166). Its words at the least type a 1024 x 768 screen reads.
constexpr float kIconX = 574, kIconY = -82, kIconWidth = 84, kIconHeight = 84;
constexpr int kIconType = 15;

constexpr const char* kMinisPage =
    "With all three hands at 5, BET ONE or BET ALL HANDS buys bonus level 1, 2 or 3 for 5, 10 or 15 more credits "
    "(BET MAX buys level 3 at once), which plays 4, 8 or 12 mini hands. Every ace dealt to the first hand is "
    "copied and held in each mini hand; the minis draw after the table hands on the bonus pays, at the first "
    "hand's bet.";

Engine::UI::TextStyle Plain(int size, Color color = Color::white()) { return {.size = size, .color = color, .shadow = true}; }

void BuildMinis(const Table::TableParts& parts, const Table::TableDesign& design, Luvenor_PlayScreen& screen) {
  GameObject* canvas = parts.canvas;
  GameObject* minis = Engine::UI::NewRect(canvas, "Minis", Engine::UI::Fill())->gameObject();
  screen.miniHandsParent = minis;
  for (int m = 0; m < kMiniHands; ++m) {
    const int group = m / kMiniGroup, place = m % kMiniGroup;
    const int row = group * 2 + place / 3, column = place % 3;
    const Table::HandPlace at{kMinisX + static_cast<float>(column) * kMiniPitchX,
                              kMinisTop - static_cast<float>(row) * kMiniPitchY, kMiniCardHeight};
    Table::BuildExtraHand(minis, "Mini" + std::to_string(m), at, design);
  }
  screen.CollectMiniHands();
  Engine::Image* icon = Engine::UI::NewImage(canvas, "LuvenorIcon", "ui_round", At(kIconX, kIconY, kIconWidth, kIconHeight),
                                             Color::FromBytes(150, 20, 40));
  icon->raycastTarget = false;
  Engine::UI::NewText(icon->gameObject(), "Text", "MINI\nHANDS\nIN PLAY", Engine::UI::Fill(4), Plain(kIconType, kGold))->raycastTarget = false;
  icon->gameObject()->SetActive(false);
  screen.luvenor_icon = icon->gameObject();
}

void AddBonusColumn(const Table::TableParts& parts) {
  auto* seePays = dynamic_cast<Luvenor_SeePays*>(parts.seePays);
  GameObject* window = seePays != nullptr ? seePays->window.Get() : nullptr;
  GameObject* panel = window != nullptr ? window->Find("Panel") : nullptr;
  const Engine::Text* pay = seePays != nullptr && !seePays->payColumns.empty() ? seePays->payColumns[0].Get() : nullptr;
  GameObject* mark = seePays != nullptr && !seePays->redColumns.empty() ? seePays->redColumns[0].Get() : nullptr;
  if (panel == nullptr || pay == nullptr || mark == nullptr) return;
  const float panelWidth = Engine::RectTransform::On(*panel).sizeDelta.x;
  const float rowY = Engine::RectTransform::On(*pay->gameObject()).anchoredPosition().y;
  const Engine::RectTransform& markRect = Engine::RectTransform::On(*mark);
  const float width = kBonusNamesWidth + kBonusPaysWidth;
  const float left = panelWidth / 2 - width - kBonusMargin;
  GameObject* section = Engine::UI::NewRect(panel, "Minis", Engine::UI::Fill())->gameObject();
  Engine::Image* lit = Engine::UI::NewImage(section, "Lit", "ui_round",
                                            At(left + width / 2, markRect.anchoredPosition().y, width + 8, markRect.sizeDelta.y),
                                            Color::FromBytes(200, 20, 20, 200));
  lit->raycastTarget = false;
  lit->gameObject()->SetActive(false);
  seePays->bonusColumnHighlight = lit->gameObject();
  Engine::UI::NewText(section, "Heading", "MINI HANDS", At(left + width / 2, rowY + 34, width, 34),
                      {.size = 18, .color = kGold, .style = Engine::FontStyle::Bold});
  const float namesHeight = markRect.sizeDelta.y;
  GameObject* names =
      Engine::UI::NewRect(section, "Names", At(left + kBonusNamesWidth / 2, rowY + 17 - namesHeight / 2, kBonusNamesWidth, namesHeight))
          ->gameObject();
  names->AddComponent<Engine::Mask>()->showMaskGraphic = false;
  Engine::Text* name = Engine::UI::NewText(names, "Name", "", At(Engine::UI::Anchor::Top, 0, 0, kBonusNamesWidth, 34),
                                           {.size = kBonusFontSize, .align = Engine::TextAnchor::MiddleLeft});
  name->horizontalOverflow = Engine::HorizontalWrapMode::Overflow;
  name->gameObject()->SetActive(false);
  seePays->bonusColumnText = name;
  Engine::Text* cell = Engine::UI::NewText(section, "Pay", "", At(left + kBonusNamesWidth + kBonusPaysWidth / 2, rowY, kBonusPaysWidth, 34),
                                           {.size = kBonusFontSize, .align = Engine::TextAnchor::MiddleRight});
  cell->gameObject()->SetActive(false);
  seePays->bonusPayText = cell;
  // "Bet 5 + 15" is longer than a coin's label: BET - steps aside to give it the room.
  if (Engine::Button* down = seePays->buttonBetDown.Get()) {
    auto& rect = Engine::RectTransform::On(*down->gameObject());
    rect.SetAnchoredPosition({rect.anchoredPosition().x - kSeePaysLabelWiden, rect.anchoredPosition().y});
  }
  if (Engine::Text* label = seePays->betLabel.Get()) {
    auto& rect = Engine::RectTransform::On(*label->gameObject());
    rect.SetAnchoredPosition({rect.anchoredPosition().x - kSeePaysLabelWiden / 2, rect.anchoredPosition().y});
    rect.sizeDelta.x += kSeePaysLabelWiden;
    label->fontSize = kSeePaysLabelSize;
  }
}

void AddBetPrompt(const Table::TableParts& parts) {
  Engine::Image* prompt = Engine::UI::NewImage(parts.canvas, "BetPrompt", "ui_round", At(kIconX, kIconY, kIconWidth, kIconHeight),
                                               Color::FromBytes(20, 60, 140));
  prompt->raycastTarget = false;
  Engine::UI::NewText(prompt->gameObject(), "Text", "BET MAX\nFOR MINI\nHANDS", Engine::UI::Fill(4), Plain(kIconType, kGold))->raycastTarget = false;
  prompt->gameObject()->AddComponent<Luvenor_BetPrompt>();
}

void AddBonusPaytable(const Table::TableParts& parts) {
  GameObject* holder = parts.game->CreateChild("BonusPaytable");
  auto* bonus = holder->AddComponent<Luvenor_BonusPaytable>();
  bonus->heading = "MINI HANDS";
  bonus->paytableValues = std::make_shared<const std::vector<PaytableValue>>(LuvenorBonusRows());
  if (auto* dealer = dynamic_cast<Luvenor_DealingSystem*>(parts.dealer)) dealer->bonusPaytable = bonus;
}

void Finish(const Table::TableParts& parts, const Table::TableDesign& design) {
  auto* screen = dynamic_cast<Luvenor_PlayScreen*>(parts.screen);
  if (screen == nullptr) return;
  BuildMinis(parts, design, *screen);
  parts.game->AddComponent<Luvenor_BonusManager>();
  AddBonusColumn(parts);
  AddBetPrompt(parts);
  // "Bet 15 + 15" is longer than a plain total: a smaller label reads whole between the win meter and BET ONE.
  if (Engine::Text* bet = screen->betLabel.Get()) {
    bet->fontSize = kBetLabelSize;
    auto& rect = Engine::RectTransform::On(*bet->gameObject());
    rect.SetAnchoredPosition({rect.anchoredPosition().x - kBetLabelShift, rect.anchoredPosition().y});
    rect.sizeDelta.x += kBetLabelShift;
    Engine::UI::ShrinkToOneLine(bet);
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
  kinds.dealingView = Table::Adds<Luvenor_DealingSystemInterface>();
  kinds.screen = Table::Adds<Luvenor_PlayScreen>();
  kinds.hand = Table::Adds<Luvenor_Hand>();
  kinds.seePays = Table::Adds<Luvenor_SeePays>();
  kinds.handView = Table::Adds<Luvenor_HandInterfaceBehaviour>();
  kinds.audio = [](GameObject& game) -> Common::Core::Audio::AudioManagerBehaviour* {
    auto* audio = game.AddComponent<Luvenor_AudioManager>();
    audio->UseVornicClips();
    audio->fastDrawClip = Engine::AudioClip::Named("luvenor_fast_draw");
    return audio;
  };
}

}  // namespace

std::vector<int> LuvenorBonusAmounts() { return {5, 10, 15}; }

// The minis are the level's whole worth: they play only on the aces the first hand is dealt, so a pair pays nothing
// and the rows from three of a kind up pay several times the table's, which gives each level back about 95% of its
// price with good play.
std::vector<PaytableValue> LuvenorBonusRows() {
  // -1: no flat amount at the maximum bet, every row pays its factor times the bet.
  return {{R::RoyalFlush, 1000, -1}, {R::StraightFlush, 220, -1}, {R::FourOfAKind, 110, -1}, {R::FullHouse, 43, -1},
          {R::Flush, 29, -1},        {R::Straight, 22, -1},        {R::ThreeOfAKind, 10, -1}};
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
  design.seePaysExtraWidth = kBonusNamesWidth + kBonusPaysWidth + 2 * kBonusMargin;
  design.miniCopies = true;  // big rank and suit: the minis' small cards stay readable
  design.place = [](int hand, int hands) {
    if (hand == 0) return Table::HandPlace{kMainX, kMainY, kMainCardHeight};
    if (hand > 2) return Table::DefaultHandPlace(hand, hands);
    return Table::HandPlace{kCopyX[hand - 1], kCopyY, kCopyCardHeight};
  };
  UseLuvenorKinds(design);
  // The minis take the table's hand and view kinds, so the design goes with the finish.
  design.finish = [design](const Table::TableParts& parts) { Finish(parts, design); };
  return design;
}

void BuildLuvenorRoot(Engine::Scene& scene) { Table::BuildPokerTable(scene, LuvenorTableDesign()); }

void RegisterScenes() { Engine::Addressables::RegisterScene(kLuvenorRoot, BuildLuvenorRoot); }

}  // namespace Poker::Luvenor
