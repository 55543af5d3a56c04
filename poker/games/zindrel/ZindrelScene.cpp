// Zindrel Poker's table. Sections: designer values (paytables, multiplier tables, layout) - the sounds - the pay
// guides and their tabs - the hands' multiplier badges - the notices - the design.
#include <algorithm>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Str.h"
#include "engine/io/Addressables.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ReadableInk.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/dealing/Hand.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/EvalManagerBehaviour.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/views/FramedTableLayout.h"
#include "poker/games/table/PokerTable.h"
#include "poker/games/table/TableDesign.h"
#include "poker/games/zindrel/ZindrelAudioManagerBehaviour.h"
#include "poker/games/zindrel/ZindrelBettingSystem.h"
#include "poker/games/zindrel/ZindrelHandGuides.h"
#include "poker/games/zindrel/ZindrelHandInterfaceBehaviour.h"
#include "poker/games/zindrel/ZindrelMultiplierManager.h"
#include "poker/games/zindrel/ZindrelPlayInterface.h"
#include "poker/games/zindrel/ZindrelScenes.h"

namespace Poker::Zindrel {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::UI::At;
using F = GameFamily;
using R = HandResultType;

// ---- designer values -------------------------------------------------------------------------------------------

constexpr Color kFelt = Color::FromBytes(185, 160, 230);
constexpr Color kGold = Color::FromBytes(255, 215, 90);
// Dark enough that the yellow multiplied pay reads on it at 4.5:1 (5.1), and the white names and pays (6.3).
constexpr Color kGuide = Color::FromBytes(108, 84, 152);
constexpr Color kTab = Color::FromBytes(200, 30, 60);

// The pay guides, top to bottom, at the table's left.
constexpr R kGuides[] = {R::RoyalFlush, R::StraightFlush, R::FourOfAKind, R::FullHouse, R::Flush,
                         R::Straight, R::ThreeOfAKind, R::TwoPair, R::JacksOrBetter};
// They fill the place of the pays panel, above the game frame's column; the tabs slide out at their right.
constexpr float kGuideX = -450, kGuideTop = 276, kGuideStep = 31;
constexpr float kGuideWidth = 340, kGuideHeight = 28;
constexpr float kPayWidth = 110;  // the pay's box, left of the tab's slot
constexpr float kPlainPayY = 0, kMultipliedPayY = -1;
constexpr float kTabWidth = 44, kTabHeight = 24;
// Each row keeps a slot at its right end for its tab's whole slide, so the tab neither pokes past the guide nor
// lies over the multiplied pay ("125 x 2").
constexpr float kTabSlot = kTabWidth + ZindrelMultiplierTab::kTravel + 6;
// The notices between the guides and the hands.
constexpr float kNoticeX = -185, kNoticeTop = 250, kNoticeWidth = 150, kNoticeHeight = 44;
// The least type a 1024 x 768 screen reads (it draws the table at 0.8): the guides' names and the notices.
using Table::kLeastType;

// Ten columns each lifting one to three categories. The column is shown before the hold, so a player holds for its
// pays: with those holds the full bet returns 99.96% on 9/6 and 99.48% on 8/5 (ZindrelReturnTest), under the 100.5%
// a fair machine stays below. The 9/6 table's full house 3X column lifts no flush, and its straight 3X column lifts
// the flush 2X: with a flush 2X and a flush 3X there it had returned 101.68%.
struct Lift {
  R category;
  int m;
};
using Column = std::vector<Lift>;
const std::vector<Column>& ColumnsOf(F family) {
  static const std::vector<Column> k96 = {
      {{R::JacksOrBetter, 2}}, {{R::TwoPair, 2}}, {{R::ThreeOfAKind, 2}}, {{R::FullHouse, 3}},
      {{R::Straight, 3}, {R::Flush, 2}}, {{R::FourOfAKind, 4}}, {{R::FourOfAKind, 2}, {R::FullHouse, 2}},
      {{R::StraightFlush, 10}, {R::RoyalFlush, 5}}, {{R::ThreeOfAKind, 2}, {R::Straight, 2}}, {{R::FullHouse, 2}}};
  static const std::vector<Column> k85 = {
      {{R::JacksOrBetter, 2}}, {{R::TwoPair, 2}}, {{R::ThreeOfAKind, 2}}, {{R::FullHouse, 3}, {R::Flush, 2}},
      {{R::Straight, 3}, {R::Flush, 3}}, {{R::FourOfAKind, 4}}, {{R::FourOfAKind, 2}, {R::FullHouse, 2}},
      {{R::StraightFlush, 10}, {R::RoyalFlush, 5}}, {{R::ThreeOfAKind, 2}, {R::Straight, 2}},
      {{R::FullHouse, 2}, {R::Flush, 2}}};
  return family == F::F0SF3 ? k85 : k96;
}

}  // namespace

std::vector<GameFamily> ZindrelFamilies() { return {F::F0SF0, F::F0SF3}; }  // Jacks or Better 9/6 and 8/5

std::vector<ZindrelMultiplier> ZindrelMultiplierRows(GameFamily family) {
  std::vector<ZindrelMultiplier> rows;
  for (R category : kGuides) rows.push_back({category, std::vector<int32_t>(ZindrelPaytableMultiplier::kColumns, 1)});
  const std::vector<Column>& columns = ColumnsOf(family);
  for (size_t c = 0; c < columns.size(); ++c) {
    for (const Lift& lift : columns[c]) {
      for (ZindrelMultiplier& row : rows) {
        if (row.Hand == lift.category) row.multiply[c] = lift.m;
      }
    }
  }
  return rows;
}

namespace {

constexpr const char* kFeaturePage =
    "Bet 5 + 1 on every hand (BET MAX, or BET ONE and BET ALL HANDS until the bet is full, which deals by itself) "
    "and every deal draws multipliers: one to three pay categories pay 2X to 10X in that round, shown as tabs beside "
    "the pays at the left. Every hand that ends in a multiplied category is paid its pay times the multiplier. "
    "DEAL at the same bet keeps the multipliers on; a bet press turns them off until the bet is full again.";

// ---- the sounds ------------------------------------------------------------------------------------------------

Common::Core::Audio::AudioManagerBehaviour* AddAudio(GameObject& game) {
  auto* audio = game.AddComponent<ZindrelAudioManagerBehaviour>();
  audio->multiplierSounds.resize(kHighestMultiplier + 1);
  for (int m = 2; m <= kHighestMultiplier; ++m) {
    audio->multiplierSounds[static_cast<size_t>(m)] = Engine::AudioClip::Named(Engine::Str("zindrel_multiplier_", m));
  }
  audio->fastDrawSound = Engine::AudioClip::Named("zindrel_fast_draw");
  for (int i = 0; i < 13; ++i) audio->evalWinSounds.push_back(Engine::AudioClip::Named(Engine::Str("zindrel_win_", i)));
  audio->evalNoWinSound = Engine::AudioClip::Named("miss");
  audio->evalWinSource = game.AddComponent<Engine::AudioSource>();
  audio->useEvalWinSounds = true;
  return audio;
}

// ---- the pay guides and their tabs -----------------------------------------------------------------------------

Engine::Text* Label(GameObject* parent, const char* name, Engine::UI::Place place, int size, Color color,
                    Engine::TextAnchor align = Engine::TextAnchor::MiddleCenter) {
  Engine::Text* text = Engine::UI::NewText(parent, name, "", place,
                                           {.size = size, .color = color, .align = align, .style = Engine::FontStyle::Bold});
  text->raycastTarget = false;
  return text;
}

// The tab for times m: at the left of its row's slot, until it slides out to the slot's right end.
GameObject* TabTemplate(GameObject* holder, int m) {
  GameObject* tab = Engine::UI::NewRect(holder, Engine::Str("Tab", m), At(0, 0, kGuideWidth, kGuideHeight))->gameObject();
  tab->AddComponent<ZindrelMultiplierTab>();
  Engine::Image* face = Engine::UI::NewImage(tab, "Multiplier", "ui_round",
                                             At(kGuideWidth / 2 - kTabSlot + kTabWidth / 2, 0, kTabWidth, kTabHeight), kTab);
  face->raycastTarget = false;
  Label(face->gameObject(), "Value", Engine::UI::Fill(10, 0, 0, 0), 15, Color::white())->text = Engine::Str("x", m);
  tab->GetComponent<ZindrelMultiplierTab>()->multiplier = face->gameObject();
  tab->SetActive(false);
  return tab;
}

ZindrelHandGuidesBehaviour* PayGuides(GameObject* canvas) {
  GameObject* column = Engine::UI::NewRect(canvas, "Guides", Engine::UI::Fill())->gameObject();
  if (GameObject* hands = canvas->Find("Hands")) column->SetSiblingIndex(hands->GetSiblingIndex());
  auto* guides = column->AddComponent<ZindrelHandGuidesBehaviour>();
  GameObject* templates = Engine::UI::NewRect(column, "Tabs", Engine::UI::Fill())->gameObject();
  guides->LeftTabs.resize(kHighestMultiplier + 1);
  for (int m = 2; m <= kHighestMultiplier; ++m) guides->LeftTabs[static_cast<size_t>(m)] = TabTemplate(templates, m);
  for (size_t k = 0; k < std::size(kGuides); ++k) {
    const float y = kGuideTop - kGuideStep * static_cast<float>(k);
    GameObject* row = Engine::UI::NewRect(column, Engine::Str("Row", k), At(kGuideX, y, kGuideWidth, kGuideHeight))->gameObject();
    Engine::Image* panel = Engine::UI::NewImage(row, "Panel", "ui_round", Engine::UI::Fill(), kGuide);
    panel->raycastTarget = false;
    Engine::Text* name = Label(panel->gameObject(), "Name", Engine::UI::Fill(10, 0, kPayWidth + kTabSlot + 6, 0), kLeastType,
                               Color::white(), Engine::TextAnchor::MiddleLeft);
    name->text = std::string(EvalManagerBehaviour::GetHandName(kGuides[k]));
    GameObject* payBox = Engine::UI::NewRect(panel->gameObject(), "PayBox",
                                             At(kGuideWidth / 2 - kTabSlot - kPayWidth / 2 - 6, 0, kPayWidth, kGuideHeight))->gameObject();
    // The plain pay in the ink that reads on the row's plate (white on the violet), as the name does.
    const Color plainInk = Engine::ReadableInk(kGuide);
    Engine::Text* pay = Label(payBox, "Pay", At(0, kPlainPayY, kPayWidth, kGuideHeight), kLeastType, plainInk,
                              Engine::TextAnchor::MiddleRight);
    auto* guide = row->AddComponent<ZindrelHandGuideBehaviour>();
    guide->Hand = kGuides[k];
    guide->equalBG = panel->gameObject();
    guide->equalLabel = pay;
    guide->plainY = kPlainPayY;
    guide->multipliedY = kMultipliedPayY;
    guide->plainInk = plainInk;
    guides->HandGuides.emplace_back(guide);
  }
  return guides;
}

// ---- the hands' multiplier badges ------------------------------------------------------------------------------

void Badges(ZindrelHandInterfaceBehaviour& view) {
  Engine::Button* banner = view.handIndicatorObject.Get();
  if (banner == nullptr) return;
  const auto* rect = banner->gameObject()->GetComponent<Engine::RectTransform>();
  const float h = rect != nullptr ? rect->sizeDelta.y : 30;
  const float x = rect != nullptr ? -rect->sizeDelta.x / 2 - h * 0.7f : 0;
  view.HandIndicatorMultiplier.resize(kHighestMultiplier + 1);
  for (int m = 0; m <= kHighestMultiplier; ++m) {
    if (m == 1) continue;
    Engine::Image* badge = Engine::UI::NewImage(banner->gameObject(), Engine::Str("Badge", m), m == 0 ? "ui_button_gray" : "ui_button_red",
                                                At(x, 0, h * 1.2f, h), Color::white());
    badge->raycastTarget = false;
    Label(badge->gameObject(), "Value", Engine::UI::Fill(), std::max(10, static_cast<int>(h * 0.45f)), Color::white())->text =
        m == 0 ? "WIN" : Engine::Str("x", m);
    badge->gameObject()->SetActive(false);
    view.HandIndicatorMultiplier[static_cast<size_t>(m)] = badge;
  }
}

// ---- the notices -----------------------------------------------------------------------------------------------

GameObject* Notice(GameObject* holder, const char* name, const char* words, float y, Color colour) {
  Engine::Image* box = Engine::UI::NewImage(holder, name, "ui_round", At(kNoticeX, y, kNoticeWidth, kNoticeHeight), colour);
  box->raycastTarget = false;
  Label(box->gameObject(), "Text", Engine::UI::Fill(6, 0, 6, 0), kLeastType, Color::white())->text = words;
  return box->gameObject();
}

void Notices(const Table::TableParts& parts) {
  auto* screen = dynamic_cast<ZindrelPlayInterface*>(parts.screen);
  if (screen == nullptr) return;
  GameObject* holder = Engine::UI::NewRect(parts.canvas, "Notices", Engine::UI::Fill())->gameObject();
  screen->BetMaxForMultiplier = Notice(holder, "BetMaxForMultiplier", "BET 5 + 1 FOR\nMULTIPLIERS", kNoticeTop,
                                       Color::FromBytes(150, 20, 40));
  screen->BetMaxMultiplierActivated = Notice(holder, "MultiplierActivated", "MULTIPLIERS\nON", kNoticeTop,
                                             Color::FromBytes(20, 120, 60));
  screen->TouchPayBox = Notice(holder, "TouchPayBox", "SEE PAYS FOR\nEVERY PAY", kNoticeTop - kNoticeHeight - 8,
                               Color::FromBytes(60, 40, 110));
  screen->BetMaxForMultiplier->SetActive(true);
  screen->BetMaxMultiplierActivated->SetActive(false);
  screen->TouchPayBox->SetActive(false);
}

// In the hub's frame the frame's column stands under the guides. They are laid out from the screen's centre, not
// from the top as a pays panel is, so the column hangs from the centre too (its top this far below it), and on a
// taller screen the column's header no longer lies over the guides' lower rows.
constexpr float kFramedColumnTop = 4;

void FitTheFrame(const Table::TableParts& parts) { parts.canvas->AddComponent<FramedTableLayout>()->columnTop = kFramedColumnTop; }

void Finish(const Table::TableParts& parts) {
  GameObject* holder = parts.canvas->Find("Paytables");
  if (holder != nullptr) {
    for (const auto& child : holder->children()) {
      auto* paytable = child->GetComponent<Paytable>();
      if (paytable == nullptr) continue;
      child->AddComponent<ZindrelPaytableMultiplier>()->multiplyList = ZindrelMultiplierRows(paytable->family);
    }
  }
  ZindrelHandGuidesBehaviour* guides = PayGuides(parts.canvas);
  auto* manager = parts.game->AddComponent<ZindrelMultiplierManager>();
  manager->handGuide = guides;
  if (Paytable* active = GameStateManagerBehaviour::GetActivePaytable()) manager->OnPaytableSet(active);
  for (const Engine::Ref<Hand>& hand : parts.dealer->Hands) {
    if (auto* view = hand ? dynamic_cast<ZindrelHandInterfaceBehaviour*>(hand->GetInterface()) : nullptr) Badges(*view);
  }
  Notices(parts);
  FitTheFrame(parts);
}

}  // namespace

Table::TableDesign ZindrelTableDesign() {
  Table::TableDesign design;
  design.game = Common::Core::Game::Zindrel;
  design.title = "ZINDREL POKER";
  design.hands = kHands;
  design.maximumBetPerHand = kMaximumBet;
  design.paytables = ZindrelFamilies();
  design.paysPanel = false;  // the pay guides stand in its place
  design.felt = kFelt;
  design.accent = kGold;
  design.featureHelpPages = {{"THE MULTIPLIERS", kFeaturePage}};
  Table::TableKinds& kinds = design.kinds;
  kinds.bets = [](GameObject& game) -> BettingSystem* {
    auto* bets = game.AddComponent<ZindrelBettingSystem>();
    bets->BonusBetPerHand = kBonusBet;
    // The multipliers are on only for a round with the bonus on every hand, so Bet One puts it on every hand in
    // one press: bonus coins on some hands would be taken for nothing.
    bets->BonusBetCanBeAppliedSeparately = false;
    bets->bPermitPerHandMultipliers = true;  // the multipliers reach the pays per hand
    return bets;
  };
  kinds.handView = Table::Adds<ZindrelHandInterfaceBehaviour>();
  kinds.screen = Table::Adds<ZindrelPlayInterface>();
  kinds.audio = AddAudio;
  design.finish = Finish;
  return design;
}

void BuildZindrelRoot(Engine::Scene& scene) { Table::BuildPokerTable(scene, ZindrelTableDesign()); }

void RegisterScenes() { Engine::Addressables::RegisterScene(kZindrelRoot, BuildZindrelRoot); }

}  // namespace Poker::Zindrel
