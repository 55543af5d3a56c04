// BlackJack Poker's table: the draw table with three hands on the engine's split bet over the blackjack paytables,
// the bonus bookkeeping, the blackjack state hook, each hand's two pulsing markers beside its result banner, and
// the "BJBonus" object with the top-award indicator over hand 0 and the large marker beside the copies.
#include <algorithm>
#include <iterator>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "foundation/audio/AudioManagerBehaviour.h"
#include "engine/io/Addressables.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/paytables/PaytableModifier.h"
#include "poker/core/paytables/PaytableValues.h"
#include "poker/games/blackjack/BJ_Bonus.h"
#include "poker/games/blackjack/BJ_GameStateController.h"
#include "poker/games/blackjack/BJ_SplitHandInterfaceBehaviour.h"
#include "poker/games/blackjack/BlackJackScenes.h"
#include "poker/games/superglendor/BonusCoinKinds.h"
#include "poker/games/table/PokerTable.h"
#include "poker/trainer/returns/OptimalReturn.h"
#include "poker/trainer/returns/PaytableReturn.h"

namespace Poker::BlackJack {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::UI::At;

// ---- designer values
constexpr Color kGold = Color::FromBytes(255, 215, 90);
constexpr Color kFelt = Color::FromBytes(30, 110, 70);
constexpr Color kMarker = Color::FromBytes(20, 20, 24);
constexpr Color kTopMarker = Color::FromBytes(200, 30, 40);
// A hand's marker: a round badge right of its result banner.
constexpr float kMarkerSize = 44;
// The top-award indicator right of the copies' lower hand (the frame's column lies left of hand 0), the large
// marker right of the upper one (room for its pulse to 1.5 times its size).
constexpr float kTopX = 557, kTopY = 10, kTopWidth = 150, kTopHeight = 90;
constexpr float kBugX = 555, kBugY = 150, kBugSize = 100;

constexpr GameFamily kPaytables[] = {GameFamily::F114SF0, GameFamily::F114SF1, GameFamily::F114SF2, GameFamily::F114SF3,
                                     GameFamily::F114SF4};

// The bonus coin is paid like the other five: at the full bet every row pays six times its pay per coin (the royal
// flush keeps its flat 4,000). The pay rule pays any bet from the maximum up as five coins, so without this the
// coin bought only the markers and Bet Max returned five sixths of the paytable (79-83%); with it 94.6-99.2%.
constexpr float kBonusCoinLift = static_cast<float>(kFullBet) / kMaximumBet;

constexpr const char* kBlackJackPage =
    "A four of a kind with a black jack (the jack of spades or of clubs) as its fifth card pays the blackjack rows. "
    "Four aces with a black jack dealt to you is the top award: the cards hold themselves and draw after 3 seconds. "
    "The bonus coin (BET MAX, or BET ONE past five a hand) is paid like the other coins: every pay at 6 coins is six "
    "times the pay for one, the royal flush 4,000.";

Engine::UI::TextStyle Bold(int size, Color color = Color::white()) {
  return {.size = size, .color = color, .style = Engine::FontStyle::Bold, .shadow = true};
}

Engine::Image* Badge(GameObject* parent, const char* name, const Engine::UI::Place& at, Color back, const char* text, int size) {
  Engine::Image* image = Engine::UI::NewImage(parent, name, "ui_round", at, back);
  image->raycastTarget = false;
  Engine::UI::NewText(image->gameObject(), "Text", text, Engine::UI::Fill(), Bold(size, kGold))->raycastTarget = false;
  image->gameObject()->SetActive(false);
  return image;
}

void AddHandMarkers(const Table::TableParts& parts) {
  for (int i = 0; i < parts.dealer->HandCount(); ++i) {
    Hand* hand = parts.dealer->GetHand(i);
    auto* view = hand != nullptr ? dynamic_cast<BJ_SplitHandInterfaceBehaviour*>(hand->GetInterface()) : nullptr;
    GameObject* banner = hand != nullptr ? hand->gameObject()->Find("Banner") : nullptr;
    if (view == nullptr || banner == nullptr) continue;
    const Engine::Vector2 size = Engine::RectTransform::On(*banner).sizeDelta;
    const float side = std::min(kMarkerSize, size.y * 1.4f);
    const Engine::UI::Place at = At(Engine::UI::Anchor::Right, side * 0.6f, 0, side, side);
    view->bonusIndicator = Badge(banner, "BJMarker", at, kMarker, "BJ", static_cast<int>(side * 0.42f));
    view->bonusTopIndicator = Badge(banner, "BJTopMarker", at, kTopMarker, "BJ", static_cast<int>(side * 0.42f));
  }
}

void AddIndicators(const Table::TableParts& parts) {
  GameObject* holder = Engine::UI::NewRect(parts.canvas, "BJBonus", Engine::UI::Fill())->gameObject();
  holder->SetActive(false);  // woken once its images are set
  auto* bonus = holder->AddComponent<BJ_Bonus>();
  Engine::Image* top = Engine::UI::NewImage(holder, "TopAward", "ui_pill", At(kTopX, kTopY, kTopWidth, kTopHeight), Color::white());
  top->raycastTarget = false;
  Engine::UI::NewText(top->gameObject(), "Text", "BLACKJACK\nTOP AWARD!", Engine::UI::Fill(4), Bold(18, kTopMarker))
      ->raycastTarget = false;
  bonus->imageBonusBJIndicator = top;
  Engine::Image* bug = Engine::UI::NewImage(holder, "AllBlackJack", "ui_round", At(kBugX, kBugY, kBugSize, kBugSize), kMarker);
  bug->raycastTarget = false;
  Engine::UI::NewText(bug->gameObject(), "Text", "BJ", Engine::UI::Fill(), Bold(50, kGold))->raycastTarget = false;
  bonus->imagebugBJIndicator = bug;
  holder->SetActive(true);
}

// The bonus sounds: a dealt bonus four (hand 0 at the full bet of 6) plays the bonus deal-win clip, and a hand that
// draws to one its bonus transition clip; the audio manager asks the BonusManager through the app's round hooks.
void UseBonusSounds(const Table::TableParts& parts) {
  auto* audio = parts.game->GetComponent<Common::Core::Audio::AudioManagerBehaviour>();
  if (audio == nullptr) return;
  audio->UseBonusSounds = true;
  audio->DealWinSoundBonus = Engine::AudioClip::Named("blackjack_deal_win_bonus");
  for (size_t i = 0; i < audio->Trans.size(); ++i)
    audio->TransBonus.push_back(Engine::AudioClip::Named("blackjack_hand_win_bonus_" + std::to_string(i + 1)));
}

// Each paytable object carries the lift of the full bet beside its paytable, on every row of the offered families.
Paytable* BonusCoinPaytable(GameObject& object) {
  auto* modifier = object.AddComponent<PaytableModifier>();
  for (GameFamily family : kPaytables) {
    const PaytableRows rows = PaytableValues::GetPaytable(family);
    if (rows == nullptr) continue;
    for (const PaytableValue& row : *rows) modifier->paytableModifiers.push_back({row.eval, {{kFullBet, kBonusCoinLift}}});
  }
  return object.AddComponent<Paytable>();
}

void Finish(const Table::TableParts& parts) {
  AddHandMarkers(parts);
  AddIndicators(parts);
  UseBonusSounds(parts);
}

}  // namespace

int FullBetPay(GameFamily family, HandResultType category) {
  const PaytableRows rows = PaytableValues::GetPaytable(family);
  return rows ? Paytable::PayRule(*rows, kFullBet, kMaximumBet, kBonusCoinLift, category, false) : 0;
}

// Each paytable returns at the full bet the best hold of every deal, every hand paid at six coins.
Common::Stoplight::ExactFigures ExactFigures() {
  Common::Stoplight::OptimalReturn returns;
  Common::Stoplight::ExactFigures figures;
  for (const GameFamily family : kPaytables) {
    const auto values = Common::Stoplight::PaytableReturn::ValuesOf(
        family, [&](HandResultType category) { return FullBetPay(family, category); });
    if (values) figures.push_back({family, returns.Of(*values, kFullBet) * 100});
  }
  return figures;
}

Table::TableDesign BlackJackTableDesign() {
  Table::TableDesign design;
  design.game = Common::Core::Game::BlackJack;
  design.title = "BLACKJACK POKER";
  design.hands = kHands;
  design.maximumBetPerHand = kMaximumBet;
  design.paytables.assign(std::begin(kPaytables), std::end(kPaytables));
  design.paysHeading = "BLACKJACK BONUS";
  design.felt = kFelt;
  design.accent = kGold;
  design.scrollingSeePays = true;
  design.seePaysRows = 14;
  design.featureHelpPages = {{"THE BLACKJACK FOURS", kBlackJackPage}};
  Table::TableKinds& kinds = design.kinds;
  SuperGlendor::UseBonusCoinKinds<BJ_GameStateController>(kinds, kBonusCoin);
  kinds.handView = Table::Adds<BJ_SplitHandInterfaceBehaviour>();
  kinds.paytable = BonusCoinPaytable;
  design.finish = Finish;
  return design;
}

void BuildBlackJackRoot(Engine::Scene& scene) { Table::BuildPokerTable(scene, BlackJackTableDesign()); }

void RegisterScenes() { Engine::Addressables::RegisterScene(kBlackJackRoot, BuildBlackJackRoot); }

}  // namespace Poker::BlackJack
