// Super Glendor Poker's table: the draw table with three hands on the split bet (5 + a bonus coin of 1), the
// bonus-coin classes in its kinds, the bonus background behind each hand's win, the bet nag over the hands, the
// hand guides in a column right of the copies, the see-pays with its bonus marks and the category sounds.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/io/Addressables.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "foundation/AppHooks.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/cards/PokerFamilies.h"
#include "poker/core/paytables/CustomPaytable.h"
#include "poker/core/paytables/PaytableValues.h"
#include "poker/core/paytables/StandardPaytables.h"
#include "poker/core/round/EvalManagerBehaviour.h"
#include "poker/core/round/GameStateController.h"
#include "poker/core/views/HandGuides.h"
#include "poker/games/superglendor/BonusCoinKinds.h"
#include "poker/games/superglendor/BonusManager.h"
#include "poker/games/superglendor/SuperGlendorAudioManager.h"
#include "poker/games/superglendor/SuperGlendorBettingSystem.h"
#include "poker/games/superglendor/SuperGlendorDealingSystem.h"
#include "poker/games/superglendor/SuperGlendorHand.h"
#include "poker/games/superglendor/SuperGlendorPlayScreen.h"
#include "poker/games/superglendor/SuperGlendorScenes.h"
#include "poker/games/superglendor/SuperGlendorSeePaysTableInterfaceBehaviour.h"
#include "poker/games/superglendor/SuperGlendorSplitBetHandGuideBehaviour.h"
#include "poker/games/superglendor/SuperGlendorSplitHandInterfaceBehaviour.h"
#include "poker/games/table/GuideColumn.h"
#include "poker/games/table/PokerTable.h"
#include "poker/games/table/TableBuild.h"
#include "shell/menu/GameVariants.h"

namespace Poker::SuperGlendor {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::UI::At;

// ---- designer values
constexpr Color kGold = Color::FromBytes(255, 215, 90);
constexpr Color kFelt = Color::FromBytes(40, 80, 150);
constexpr Color kBonusRed = Color::FromBytes(200, 30, 40);
// The bet nag: a box in the margin right of hand 0 (the band over the hand holds its HELD marks while it shows).
constexpr float kNagX = 594, kNagY = -125, kNagWidth = 84, kNagHeight = 150;
// The hand guides: a column right of the copies, one row per pay category; at the full bet a bonus row shows its
// pay on red.
constexpr Color kGuideBack = Color::FromBytes(244, 238, 222);

// What the bonus coin buys: at the full bet of 6 a bonus four of a kind pays this many times its 5-coin pay (a flat
// amount the pay rule keeps for the bonus bet); every other row pays as at 5 coins. Without it the sixth coin
// bought nothing and the full bet returned five sixths of the game. The fours carry more of a bonus game's return,
// so its lift is smaller; each brings the full bet to 93-99% with good play, a little under the 5-coin game.
struct BonusFourLift {
  GameType type;
  double lift;
};
constexpr BonusFourLift kBonusFourLifts[] = {
    {GameType::Jacks, 4},        {GameType::Bonus, 3},         {GameType::DoubleBonus, 2},
    {GameType::DoubleDoubleBonus, 2}, {GameType::TripleDoubleBonus, 1.6}, {GameType::Deuces, 4},
};

constexpr const char* kBonusPage =
    "Bet 5 on every hand and add the bonus coin (6 a hand, 18 in all) and every four of a kind is a bonus hand: it "
    "pays the BONUS column of the see-pays, several times its 5-coin pay, and lights its bonus look. In the deuces "
    "games the bonus fours are four deuces.";

Engine::UI::TextStyle Bold(int size, Color color = Color::white()) {
  return {.size = size, .color = color, .style = Engine::FontStyle::Bold, .shadow = true};
}

Engine::AudioClip Clip(const std::string& name) { return Engine::AudioClip::Named(name); }

SuperGlendorAudioManager* AddAudio(GameObject& game) {
  auto* audio = game.AddComponent<SuperGlendorAudioManager>();
  for (int i = 0; i < SuperGlendorAudioManager::kCategoryClips; ++i)
    audio->categorySounds[static_cast<size_t>(i)] = Clip("superglendor_category_" + std::to_string(i));
  audio->loserSound = Clip("miss");
  audio->last4KSound = Clip("superglendor_last_four");
  audio->allHeldDealtWin = Clip("superglendor_all_held_win");
  audio->winSource = game.CreateChild("WinSource")->AddComponent<Engine::AudioSource>();
  audio->allHeldSource = game.CreateChild("AllHeldSource")->AddComponent<Engine::AudioSource>();
  return audio;
}

// The bonus background behind each hand's win: the right part of its result banner, under the texts.
void AddBonusBackgrounds(const Table::TableParts& parts) {
  for (int i = 0; i < parts.dealer->HandCount(); ++i) {
    Hand* hand = parts.dealer->GetHand(i);
    auto* view = hand != nullptr ? dynamic_cast<SuperGlendorSplitHandInterfaceBehaviour*>(hand->GetInterface()) : nullptr;
    GameObject* banner = hand != nullptr ? hand->gameObject()->Find("Banner") : nullptr;
    if (view == nullptr || banner == nullptr) continue;
    Engine::Image* back = Engine::UI::NewImage(banner, "BonusBack", "ui_pill", Engine::UI::Fill(), kBonusRed);
    back->raycastTarget = false;
    back->gameObject()->SetAsFirstSibling();
    back->gameObject()->SetActive(false);
    view->bonusBackground = back;
    view->plainLabelColor = Color::white();  // the banner is dark: its plain win stays white
  }
}

void TakeOverSeePays(const Table::TableParts& parts) {
  auto* table = dynamic_cast<SuperGlendorSeePaysTableInterfaceBehaviour*>(parts.seePays);
  Engine::Text* mark = StarBonusColumn(table, kGold);  // a star on every bonus four of a kind
  if (mark == nullptr) return;
  table->superColumn = mark;
  mark->gameObject()->SetActive(false);
}

void DressPaytable(GameObject&, CustomPaytable& paytable) {
  paytable.useCustomValues = true;
  paytable.overrideType = Paytable::PaytableType::Standard;
  paytable.customValues = BonusCoinRows(paytable.family);
  paytable.applyMaxBetBonusFix = true;  // the flat amounts wait for the sixth coin; 5 coins pay the plain rows
}

void Finish(const Table::TableParts& parts, GameType type) {
  Table::DressPaytables<CustomPaytable>(parts.canvas, DressPaytable);
  AddBonusBackgrounds(parts);
  AddBetNag(parts);
  TakeOverSeePays(parts);
  if (const auto families = StandardPaytables::Of(type); !families.empty()) {
    AddHandGuides(parts, families.front(), [](GameObject& row, GameObject* bonusCell, Engine::Text* bonusPay) -> HandGuideBehaviour* {
      auto* guide = row.AddComponent<SuperGlendorSplitBetHandGuideBehaviour>();
      guide->EqualBGBonus = bonusCell;
      guide->EqualLabelBonus = bonusPay;
      return guide;
    });
  }
}

void UseSuperGlendorKinds(Table::TableDesign& design) {
  Table::TableKinds& kinds = design.kinds;
  UseBonusCoinKinds<GameStateController, SuperGlendorBettingSystem>(kinds, kBonusCoin);
  kinds.paytable = Table::Adds<CustomPaytable>();
  kinds.dealer = Table::Adds<SuperGlendorDealingSystem>();
  kinds.hand = Table::Adds<SuperGlendorHand>();
  kinds.handView = Table::Adds<SuperGlendorSplitHandInterfaceBehaviour>();
  kinds.screen = Table::Adds<SuperGlendorPlayScreen>();
  kinds.seePays = Table::Adds<SuperGlendorSeePaysTableInterfaceBehaviour>();
  kinds.audio = [](GameObject& game) -> Common::Core::Audio::AudioManagerBehaviour* { return AddAudio(game); };
}

}  // namespace

std::vector<PaytableValue> BonusCoinRows(GameFamily family) {
  const PaytableRows rows = PaytableValues::GetPaytable(family);
  if (rows == nullptr) return {};
  std::vector<PaytableValue> lifted = *rows;
  const GameType type = PokerFamilies::GetGameType(family);
  const auto found = std::ranges::find(kBonusFourLifts, type, &BonusFourLift::type);
  if (found == std::end(kBonusFourLifts)) return lifted;
  for (PaytableValue& row : lifted) {
    if (!BonusManager::IsFourOfAKind(row.eval, type)) continue;
    const int fiveCoins = Paytable::PayRule(*rows, kMaximumBet, kMaximumBet, 1.f, row.eval, false);
    row.maxBonus = static_cast<int32_t>(std::lround(found->lift * fiveCoins));
    row.maxBonusOnBonusBetOnly = true;
  }
  return lifted;
}

void AddBetNag(const Table::TableParts& parts) {
  auto* screen = dynamic_cast<SuperGlendorPlayScreen*>(parts.screen);
  if (screen == nullptr) return;
  Engine::Image* strip = Engine::UI::NewImage(parts.canvas, "BetNag", "ui_round", At(kNagX, kNagY, kNagWidth, kNagHeight),
                                              Color::FromBytes(20, 10, 30, 220));
  strip->raycastTarget = false;
  Engine::UI::TextStyle style = Bold(18, kGold);
  style.bestFit = true;  // "PLAY 18 CREDITS" on three lines of the narrow box
  Engine::Text* text = Engine::UI::NewText(strip->gameObject(), "Text", "", Engine::UI::Fill(4), style);
  text->raycastTarget = false;
  screen->betNag = strip->gameObject();
  screen->betNagText = text;
}

void AddHandGuides(const Table::TableParts& parts, GameFamily family, const GuideKind& kind, float floor) {
  const auto rows = PaytableValues::GetPaytable(family);
  if (rows == nullptr) return;
  GameObject* holder = Engine::UI::NewRect(parts.canvas, "Guides", Engine::UI::Fill())->gameObject();
  holder->SetActive(false);  // woken whole once its rows are set
  auto* guides = holder->AddComponent<HandGuidesInterfaceBehaviour>();
  guides->bUpdateBetNumbers = false;
  Table::GuideColumn column;
  column.floor = floor;
  for (size_t j = 0; j < rows->size(); ++j) {
    const HandResultType hand = (*rows)[j].eval;
    GameObject* row = column.AddRow(holder, "Guide" + std::to_string(j), std::string(EvalManagerBehaviour::GetHandName(hand)));
    Engine::Text* plainPay = column.AddPay(row, "Equal", kGuideBack, Color(0, 0, 0, 1));
    Engine::Text* bonusPay = column.AddPay(row, "EqualBonus", kBonusRed, Color::white(), true);
    GameObject* bonus = bonusPay->gameObject()->parent();
    bonus->SetActive(false);
    HandGuideBehaviour* guide = kind(*row, bonus, bonusPay);
    guide->Hand = hand;
    guide->equalBG = plainPay->gameObject()->parent();
    guide->equalLabel = plainPay;
    guides->HandGuides.emplace_back(guide);
  }
  column.Finish();
  holder->SetActive(true);
}

Common::Core::UI::GameMenuDesign SuperGlendorChooser() {
  using T = GameType;
  return {.game = Common::Core::Game::SuperGlendor,
          .tabs = Common::Core::UI::GameVariants::Tabs(
              {kHands}, {T::Jacks, T::Bonus, T::DoubleBonus, T::DoubleDoubleBonus, T::TripleDoubleBonus, T::Deuces})};
}

Table::TableDesign SuperGlendorTableDesign(GameType type) {
  Table::TableDesign design;
  design.game = Common::Core::Game::SuperGlendor;
  design.title = "SUPER GLENDOR POKER";
  design.hands = kHands;
  design.maximumBetPerHand = kMaximumBet;
  for (GameFamily family : StandardPaytables::Of(type)) design.paytables.push_back(family);
  design.paysHeading = Common::Core::UI::GameVariants::PaysHeading(type);
  design.chooserTabs = SuperGlendorChooser().tabs;
  design.felt = kFelt;
  design.accent = kGold;
  design.scrollingSeePays = true;
  design.seePaysExtraColumn = "BONUS";
  design.featureHelpPages = {{"THE BONUS COIN", kBonusPage}};
  UseSuperGlendorKinds(design);
  design.finish = [type](const Table::TableParts& parts) { Finish(parts, type); };
  return design;
}

void BuildSuperGlendorRoot(Engine::Scene& scene) {
  const auto variant = Common::Core::UI::GameVariants::OfScene(SuperGlendorChooser(), scene.name());
  Table::BuildPokerTable(scene, SuperGlendorTableDesign(variant ? variant->family : GameType::Jacks));
}

void RegisterScenes() { Engine::Addressables::RegisterScene(kSuperGlendorRoot, BuildSuperGlendorRoot); }

void InstallHooks() {
  using Common::Core::AppHooks;
  AppHooks::round.HandHasDrawBonus = [](int hand) {
    const BonusManager* manager = BonusManager::GetInstance();
    return manager != nullptr && manager->IsDrawBonus(hand);
  };
  AppHooks::round.DealEarnedBonus = [] {
    const BonusManager* manager = BonusManager::GetInstance();
    return manager != nullptr && manager->IsDealBonus();
  };
}

}  // namespace Poker::SuperGlendor
