// Skarnet Poker's scene. Sections: designer values - hand places - side categories - bonus box - hand views -
// pays window - pick board - the design - registration.
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/io/Addressables.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "poker/core/bets/BetControl.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/paytables/PaytableValues.h"
#include "poker/games/skarnet/SkarnetAudioManager.h"
#include "poker/games/skarnet/SkarnetBettingSystem.h"
#include "poker/games/skarnet/SkarnetBonusBoxManager.h"
#include "poker/games/skarnet/SkarnetBonusManager.h"
#include "poker/games/skarnet/SkarnetCustomPaytable.h"
#include "poker/games/skarnet/SkarnetDealingSystem.h"
#include "poker/games/skarnet/SkarnetHand.h"
#include "poker/games/skarnet/SkarnetHandInterfaceBehaviour.h"
#include "poker/games/skarnet/SkarnetPickScreenInterface.h"
#include "poker/games/skarnet/SkarnetRisingSeePays.h"
#include "poker/games/skarnet/SkarnetScenes.h"
#include "poker/games/skarnet/SkarnetSideCats.h"
#include "poker/games/table/PokerTable.h"
#include "poker/games/table/TableBuild.h"
#include "poker/games/vornic/SideCatTableScene.h"
#include "poker/games/vornic/VornicScenes.h"

namespace Poker::Skarnet {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::UI::Anchor;
using Engine::UI::At;
using F = GameFamily;
using R = HandResultType;
using T = GameType;
using Table::HandPlace;
using Table::TableDesign;
using Table::TableParts;
using Vornic::Bold;
using Vornic::SideCatRows;

// ---- designer values -------------------------------------------------------------------------------------------

constexpr Color kGold = Color::FromBytes(255, 215, 90);
constexpr Color kFelt = Color::FromBytes(200, 170, 255);
constexpr int kCoinsPerHand = 5;
constexpr int kBonusCoinsPerHand = 5;  // 10 a hand arms the jokers
constexpr int kHands = 3;

// Each paytable: its weights of winning 0, 1, 2 and 3 jokers, and what the five of a kinds the jokers make pay
// per coin (aces, twos to fours, fives to kings), put after the royal flush. The armed bet pays at five coins for
// ten, so the jokers carry half the return: most armed rounds bring one or two, fewer under the paytables whose
// quads and fives pay more, which brings the full bets to 98.1, 99.6 and 96.6% with good play (every hold valued
// over the pack's draw, the jokers still in it included, at these pays: the returns tool's Skarnet hold). What
// the jokers add grows with their weights alone, so each paytable's were scaled from the first ones
// ({13, 31, 39, 17}, {18, 34, 34, 14}, {40, 32, 20, 8} of 100), under which the full bets returned 101.4, 100.2
// and 106.1% over 200,000 rounds each.
struct PaytableDesign {
  F family;
  const char* heading;
  std::array<int32_t, 4> weights;
  std::array<int32_t, 3> fivesPerCoin;
};
constexpr PaytableDesign kPaytables[] = {
    {F::F0SF0, "JACKS OR BETTER", {221, 278, 349, 152}, {400, 200, 100}},
    {F::F1SF0, "BONUS POKER", {248, 312, 312, 128}, {600, 300, 150}},
    {F::F4SF0, "DOUBLE DOUBLE BONUS", {508, 263, 164, 65}, {800, 400, 200}},
};

const PaytableDesign* DesignOf(F family) {
  for (const PaytableDesign& design : kPaytables) {
    if (design.family == family) return &design;
  }
  return nullptr;
}

// The rows of a list that stand on a tall row, for words that take two lines.
std::vector<SideCatInfo> Tall(std::vector<SideCatInfo> rows, std::initializer_list<R> tall) {
  for (SideCatInfo& row : rows) {
    if (std::find(tall.begin(), tall.end(), row.eval) != tall.end()) row.size = SideCatSize::Double;
  }
  return rows;
}

// The side categories of each game type: the fives the jokers make in the bonus column, on tall rows ("AT MAX
// BET" takes two lines), as are Double Double Bonus's two longest names; every other row single.
const std::vector<SkarnetSideCatConfigs::GameTypeConfiguration>& Configurations() {
  static const std::vector<SkarnetSideCatConfigs::GameTypeConfiguration> configurations = [] {
    const auto fivesList = {R::FiveOfAKind_Aces, R::FiveOfAKind_2Thru4, R::FiveOfAKind_5ThruK};
    const auto fives = Tall(SideCatRows(fivesList), fivesList);
    return std::vector<SkarnetSideCatConfigs::GameTypeConfiguration>{
        {T::Jacks,
         SideCatRows({R::RoyalFlush, R::StraightFlush, R::FourOfAKind, R::FullHouse}),
         SideCatRows({R::Flush, R::Straight, R::ThreeOfAKind, R::TwoPair, R::JacksOrBetter}),
         fives},
        {T::Bonus,
         SideCatRows({R::RoyalFlush, R::StraightFlush, R::FourOfAKind_Aces, R::FourOfAKind_234, R::FourOfAKind_5ThruK}),
         SideCatRows({R::FullHouse, R::Flush, R::Straight, R::ThreeOfAKind, R::TwoPair, R::JacksOrBetter}),
         fives},
        {T::DoubleDoubleBonus,
         Tall(SideCatRows({R::RoyalFlush, R::StraightFlush, R::FourOfAKind_AceKicker, R::FourOfAKind_Aces,
                           R::FourOfAKind_234Kicker, R::FourOfAKind_234}),
              {R::FourOfAKind_AceKicker, R::FourOfAKind_234Kicker}),
         SideCatRows({R::FourOfAKind_5ThruK, R::FullHouse, R::Flush, R::Straight, R::ThreeOfAKind, R::TwoPair,
                      R::JacksOrBetter}),
         fives},
    };
  }();
  return configurations;
}

// ---- hand places -----------------------------------------------------------------------------------------------

// The side categories take the left of the hands' area, the hands stand one over the other at its right: hand 0
// large at the bottom, the copies above.
constexpr float kMainCard = 150;
constexpr float kCopyCard = 116;

// ---- side categories -------------------------------------------------------------------------------------------

// A row is built at its widest scale's room and drawn at the controller's scale (0.9 for the shortest table down
// to 0.7 for the longest): its words at 22 keep the least readable type even at 0.7. A single row holds one line
// ("Jacks or Better", "4000"); a tall row two ("4 2S, 3S, 4S" over "W/Ace,2,3,4", "AT MAX" over "BET").
constexpr float kRowWidth = 280;
constexpr float kRowHeight = 32;
constexpr float kTallRowHeight = 48;
constexpr int kRowType = 22;
constexpr float kWinWidth = 90;
constexpr float kBoxWidth = 220;
constexpr float kWidestRowScale = 0.9f;
constexpr float kColumnWidth = kRowWidth * kWidestRowScale;
constexpr float kColumnGap = 8;
constexpr float kSideCatsWidth = 2 * kColumnWidth + kColumnGap;
// The bonus column stands at the top left with the bonus box at its right (the jokers fly in right of the box,
// clear of the rows), the left and right columns under them: the longest table ends 50 above the hub frame's
// column, room for GAME OVER between them.
constexpr float kSideCatsBelowTop = 0;
constexpr float kBonusRows = 3;
constexpr float kBonusDrawnHeight = kBonusRows * (kTallRowHeight * kWidestRowScale + 3) - 3;
constexpr float kColumnsUnderBonus = 8;

Engine::Rect Area() { return Table::HandsArea(false); }

HandPlace SkarnetPlace(int hand, int) { return Vornic::BesideSideCats(hand, kSideCatsWidth, kMainCard, kCopyCard); }

Engine::Prefab Row(const char* name, float height) {
  return {name, [height](GameObject& root) {
            Engine::RectTransform::On(root).sizeDelta = {kRowWidth, height};
            auto* row = root.AddComponent<SkarnetSideCat>();
            Engine::Image* background = Engine::UI::NewImage(&root, "Background", "ui_round", Engine::UI::Fill());
            background->raycastTarget = false;
            row->sideCatBackground = background;
            // Fixed type, never shrunk: a name or "AT MAX BET" too long for one line takes a second.
            const Engine::UI::TextStyle words{.size = kRowType, .color = Color::white(), .align = Engine::TextAnchor::MiddleLeft,
                                              .style = Engine::FontStyle::Bold, .shadow = true, .font = "DejaVuSansCondensed"};
            Engine::Text* label = Engine::UI::NewText(&root, "Name", "", Engine::UI::Fill(6, 0, kWinWidth + 10, 0), words);
            label->lineSpacing = 0.82f;
            label->verticalOverflow = Engine::VerticalWrapMode::Overflow;
            row->evalLabel = label;
            Engine::UI::TextStyle pay = words;
            pay.align = Engine::TextAnchor::MiddleRight;
            Engine::Text* win = Engine::UI::NewText(&root, "Win", "0", Engine::UI::Fill(kRowWidth - 6 - kWinWidth, 0, 6, 0), pay);
            win->lineSpacing = 0.82f;
            win->verticalOverflow = Engine::VerticalWrapMode::Overflow;
            row->winLabel = win;
          }};
}

void AddSideCats(const TableParts& parts) {
  const Engine::Rect area = Area();
  GameObject* holder = Engine::UI::NewRect(parts.canvas, "SideCats", Engine::UI::Fill())->gameObject();
  holder->SetActive(false);  // woken whole once its parts are set
  auto* controller = holder->AddComponent<SkarnetSideCatController>();
  const float left = area.xMin() + 4;
  const float bonusTop = area.yMax() - kSideCatsBelowTop;
  const float bonusHeight = kBonusRows * (kTallRowHeight + 3);
  controller->bonusColumn = Vornic::SideCatColumn(holder, "Bonus", left + kColumnWidth / 2, bonusTop, kColumnWidth, bonusHeight);
  const float top = bonusTop - kBonusDrawnHeight - kColumnsUnderBonus;
  const float height = top - area.yMin();
  controller->leftColumn = Vornic::SideCatColumn(holder, "Left", left + kColumnWidth / 2, top, kColumnWidth, height);
  controller->rightColumn =
      Vornic::SideCatColumn(holder, "Right", left + kSideCatsWidth - kColumnWidth / 2, top, kColumnWidth, height);
  controller->singleSideCat = Row("SideCat", kRowHeight);
  controller->doubleSideCat = Row("SideCat", kTallRowHeight);
  auto* configs = holder->AddComponent<SkarnetSideCatConfigs>();
  configs->configurations = Configurations();
  holder->SetActive(true);
}

// ---- bonus box -------------------------------------------------------------------------------------------------

constexpr int kBonusBoxType = 19;

GameObject* Pulsing(GameObject* object) {
  auto controller = std::make_shared<Engine::AnimatorController>();
  Engine::AnimatorState& state = controller->AddState("Pulse", 0.8f, true);
  state.sample = [](GameObject& target, float t) {
    const float s = 1 + 0.07f * std::sin(t * 6.2831853f / 0.8f);
    target.transform.localScale = {s, s, 1};
  };
  object->AddComponent<Engine::Animator>()->controller = controller;
  return object;
}

void AddBonusBox(const TableParts& parts) {
  const Engine::Rect area = Area();
  // Right of the bonus column, level with its middle.
  GameObject* box = Engine::UI::NewRect(parts.canvas, "BonusBox",
                                        At(area.xMin() + 4 + kSideCatsWidth - kColumnWidth / 2,
                                           area.yMax() - kSideCatsBelowTop - kBonusDrawnHeight / 2, kBoxWidth, 50))
                        ->gameObject();
  auto* manager = box->AddComponent<SkarnetBonusBoxManager>();
  struct Face {
    const char* name;
    const char* sprite;
    const char* text;
  };
  constexpr Face kFaces[] = {{"Off", "ui_button_gray", "BET 10 A HAND\nFOR JOKERS"},
                             {"Armed", "ui_button_gold", "JOKERS\nARMED"},
                             {"Won1", "ui_button_green", "1 JOKER\nADDED!"},
                             {"Won2", "ui_button_blue", "2 JOKERS\nADDED!"},
                             {"Won3", "ui_button_red", "3 JOKERS\nADDED!"}};
  for (const Face& face : kFaces) {
    Engine::Image* image = Engine::UI::NewImage(box, face.name, face.sprite, Engine::UI::Fill());
    image->raycastTarget = false;
    Engine::Text* words = Engine::UI::NewText(image->gameObject(), "Text", face.text, Engine::UI::Fill(6, 1, 6, 1), Bold(kBonusBoxType));
    words->font = "DejaVuSansCondensed";
    words->raycastTarget = false;
    image->gameObject()->SetActive(false);
    manager->bonusBoxImages.emplace_back(image->gameObject());
  }
  // The jokers flying in: one card back per joker beside the box.
  for (int n = 1; n <= SkarnetBonusManager::kMostJokers; ++n) {
    GameObject* anim = Engine::UI::NewRect(box, "Add" + std::to_string(n), At(Anchor::Right, 40 + 12.0f * n, 0, 40.0f + 12 * n, 40))
                           ->gameObject();
    for (int k = 0; k < n; ++k) {
      Engine::Image* card = Engine::UI::NewImage(anim, "Joker" + std::to_string(k), "card_joker",
                                                 At(Anchor::Left, 14 + 12.0f * k, 0, 28, 40));
      card->raycastTarget = false;
    }
    Pulsing(anim)->SetActive(false);
    manager->cardAddAnims.emplace_back(anim);
  }
  manager->SetBonusBoxState(false);
  box->AddComponent<SkarnetBonusManager>();
}

// ---- hand views ------------------------------------------------------------------------------------------------

void DressHandViews(const TableParts& parts) {
  for (const Engine::Ref<Hand>& ref : parts.dealer->Hands) {
    Hand* hand = ref.Get();
    auto* view = hand != nullptr ? dynamic_cast<SkarnetHandInterfaceBehaviour*>(hand->GetInterface()) : nullptr;
    if (view == nullptr) continue;
    if (Engine::Button* banner = view->handIndicatorObject.Get()) {
      // The banner only holds the texts: the result's colour lights behind them.
      banner->image()->color = Color(0, 0, 0, 0);
      banner->colors.disabledColor = Color(0, 0, 0, 0);
      Engine::Button* result = Engine::UI::NewButton(banner->gameObject(), "Result", "ui_pill", "", Engine::UI::Fill());
      result->image()->raycastTarget = false;
      result->gameObject()->SetSiblingIndex(0);
      view->handIndicatorButtons.emplace_back(result);
      view->winIndicatorBG = result->image();
      if (Engine::Text* name = view->handIndicatorLabel.Get()) {
        name->resizeTextMaxSize = name->fontSize;
        name->resizeTextForBestFit = true;
      }
    }
    if (hand->HandIndex == 0) continue;
    // Right of the copy's cards (its bet chip stands at their left): a joker card with the count under it.
    const float x = kCopyCard * 150.0f / 210.0f * (4 * 1.08f + 1) / 2 + 40;
    Engine::Image* badge = Engine::UI::NewImage(hand->gameObject(), "Jokers", "card_joker", At(x, 8, 50, 70));
    badge->raycastTarget = false;
    badge->preserveAspect = true;
    Engine::Text* count = Engine::UI::NewText(badge->gameObject(), "Count", "", At(Anchor::Bottom, 0, -12, 80, 22),
                                              Bold(15, kGold));
    count->raycastTarget = false;
    badge->gameObject()->SetActive(false);
    view->wildsIndicator = badge;
    view->wildsIndicatorCount = count;
    view->wildsCardImages.assign(3, Engine::Sprite::Named("card_joker"));
  }
}

// ---- pays window -----------------------------------------------------------------------------------------------

constexpr float kSeePaysScale = 0.9f;
// The window's own words at 17: drawn at 0.9 of the table, on a 4:3 screen at 0.72, they keep the least readable
// size.
constexpr int kSeePaysType = 17;

void DressSeePays(const TableParts& parts) {
  auto* seePays = dynamic_cast<SkarnetRisingSeePays*>(parts.seePays);
  GameObject* window = seePays != nullptr ? seePays->window.Get() : nullptr;
  GameObject* panel = window != nullptr ? window->Find("Panel") : nullptr;
  if (panel == nullptr) return;
  // Sixteen rows make the window taller than the screen: it shows a little smaller, its shade grown to still
  // cover every screen shape.
  window->transform.localScale = {kSeePaysScale, kSeePaysScale, 1};
  Engine::RectTransform::On(*window).sizeDelta = {2000, 2000};
  Engine::Text* rate = Engine::UI::NewText(panel, "Rate", "Bet 10 a hand to arm the Skarnet jokers.",
                                           At(Anchor::Bottom, 0, 58, 760, 26),
                                           {.size = kSeePaysType, .color = kGold, .style = Engine::FontStyle::Italic});
  rate->supportRichText = true;
  seePays->winRateText = rate;
  Engine::Image* feature = Engine::UI::NewImage(panel, "Feature", "ui_button_red", At(Anchor::TopRight, -24, -10, 230, 48));
  feature->raycastTarget = false;
  Engine::Text* featureWords = Engine::UI::NewText(feature->gameObject(), "Text", "JOKERS ARMED\n0 TO 3 JOKERS A DEAL",
                                                   Engine::UI::Fill(4, 2, 4, 2), Bold(kSeePaysType));
  featureWords->font = "DejaVuSansCondensed";
  featureWords->raycastTarget = false;
  feature->gameObject()->SetActive(false);
  seePays->imageMultiplierFeature = feature->gameObject();
}

// ---- the frame ---------------------------------------------------------------------------------------------------

// In the hub's frame the frame's column stands at the left under the side categories, which keep their size (the
// longest table's last row ends above it); GAME OVER stands between them.
constexpr float kFramedColumnTop = 84;  // canvas units below the centre
constexpr float kFramedSideCatsScale = 1.0f;

void FitTheFrame(const TableParts& parts) {
  Vornic::FitSideCatsToTheFrame(parts.canvas, kFramedColumnTop, kFramedSideCatsScale, {"SideCats", "BonusBox"});
}

// ---- pick board ------------------------------------------------------------------------------------------------

void AddActivateBonus(GameObject& game) {
  auto* pick = game.GetComponent<SkarnetPickScreenInterface>();
  GameObject* board = pick != nullptr ? pick->pickScreenPanel.Get() : nullptr;
  GameObject* band = board != nullptr ? board->Find("Forcing") : nullptr;
  if (band == nullptr) return;
  Engine::Button* button = Engine::UI::NewButton(band, "ActivateBonus", "ui_button_gold", "ACTIVATE BONUS",
                                                 At(Anchor::Left, 110, 0, 200, 40));
  pick->activateBonusButton = button;
  pick->SetActivateBonusButtonColour(false);
}

// ---- the design ------------------------------------------------------------------------------------------------

std::vector<Common::Core::UI::HelpDesign::Page> FeaturePages() {
  return {{"SKARNET JOKERS",
           "Bet 10 coins a hand (5 coins and the 5-coin bonus) and every deal may add 1, 2 or 3 jokers to the "
           "packs of all hands. The box at the top tells you how many were added, and each hand above the bottom one "
           "shows the jokers in its pack.\n\nJokers are wild and make five of a kind, paid in the column at the left; "
           "the jokers leave the packs again before the next deal."}};
}

void DressPaytables(const TableParts& parts) {
  GameObject* holder = parts.canvas->Find("Paytables");
  if (holder == nullptr) return;
  for (const auto& child : holder->children()) {
    auto* paytable = child->GetComponent<SkarnetCustomPaytable>();
    if (paytable == nullptr) continue;
    const PaytableDesign* design = DesignOf(paytable->family);
    if (design == nullptr) continue;
    paytable->wildWeights.assign(design->weights.begin(), design->weights.end());
    paytable->heading = design->heading;
    std::vector<PaytableValue> rows = *PaytableValues::GetPaytable(paytable->family);
    const R fives[] = {R::FiveOfAKind_Aces, R::FiveOfAKind_2Thru4, R::FiveOfAKind_5ThruK};
    for (size_t k = 0; k < 3; ++k) {
      rows.insert(rows.begin() + 1 + static_cast<long>(k), PaytableValue(fives[k], design->fivesPerCoin[k], -1));
    }
    paytable->customValues = std::move(rows);
    paytable->useCustomValues = true;
    paytable->overrideType = Paytable::PaytableType::Standard;
  }
}

}  // namespace

const std::vector<GameFamily>& SkarnetPaytables() {
  static const std::vector<GameFamily> families = [] {
    std::vector<GameFamily> list;
    for (const PaytableDesign& design : kPaytables) list.push_back(design.family);
    return list;
  }();
  return families;
}

std::vector<int32_t> SkarnetWildWeights(GameFamily family) {
  const PaytableDesign* design = DesignOf(family);
  return design != nullptr ? std::vector<int32_t>(design->weights.begin(), design->weights.end())
                           : std::vector<int32_t>{};
}

TableDesign SkarnetTableDesign() {
  TableDesign design;
  design.game = Common::Core::Game::Skarnet;
  design.title = "SKARNET POKER";
  design.hands = kHands;
  design.paytables = SkarnetPaytables();
  design.maximumBetPerHand = kCoinsPerHand;
  design.felt = kFelt;
  design.accent = kGold;
  design.paysPanel = false;
  design.paysHeading = "JACKS OR BETTER";
  design.seePaysRows = 16;  // Double Double Bonus with the three fives
  design.place = SkarnetPlace;
  design.featureHelpPages = FeaturePages();
  design.kinds.bets = [](GameObject& game) -> BettingSystem* {
    auto* bets = game.AddComponent<SkarnetBettingSystem>();
    bets->BonusBetPerHand = kBonusCoinsPerHand;
    return bets;
  };
  design.kinds.dealer = Table::Adds<SkarnetDealingSystem>();
  design.kinds.hand = Table::Adds<SkarnetHand>();
  design.kinds.handView = Table::Adds<SkarnetHandInterfaceBehaviour>();
  design.kinds.paytable = Table::Adds<SkarnetCustomPaytable>();
  design.kinds.seePays = Table::Adds<SkarnetRisingSeePays>();
  design.kinds.pickScreen = Table::Adds<SkarnetPickScreenInterface>();
  design.kinds.audio = [](GameObject& game) -> Common::Core::Audio::AudioManagerBehaviour* {
    auto* audio = game.AddComponent<SkarnetAudioManager>();
    audio->wildSounds = {Engine::AudioClip(), Engine::AudioClip::Named("skarnet_jokers_1"),
                         Engine::AudioClip::Named("skarnet_jokers_2"), Engine::AudioClip::Named("skarnet_jokers_3")};
    if (!audio->Source2) audio->Source2 = game.AddComponent<Engine::AudioSource>();
    return audio;
  };
  design.finish = [](const TableParts& parts) {
    DressPaytables(parts);
    AddSideCats(parts);
    AddBonusBox(parts);
    DressHandViews(parts);
    DressSeePays(parts);
    AddActivateBonus(*parts.game);
    FitTheFrame(parts);
  };
  return design;
}

void BuildSkarnetRoot(Engine::Scene& scene) { Table::BuildPokerTable(scene, SkarnetTableDesign()); }

// ---- registration ----------------------------------------------------------------------------------------------

void RegisterScenes() { Engine::Addressables::RegisterScene(kSkarnetRoot, BuildSkarnetRoot); }

}  // namespace Poker::Skarnet
