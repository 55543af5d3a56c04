// Ruddeval Poker's table: three base hands (hand 0 large at the bottom, the two copies side by side above it) and
// over them the four rows where a trigger's bonus hands are built, under the split bet with the bonus bet.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/io/Addressables.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "poker/games/ruddeval/RuddevalAudioManager.h"
#include "poker/games/ruddeval/RuddevalBettingSystem.h"
#include "poker/games/ruddeval/RuddevalBonusHandManager.h"
#include "poker/games/ruddeval/RuddevalBonusManager.h"
#include "poker/games/ruddeval/RuddevalDealingSystem.h"
#include "poker/games/ruddeval/RuddevalGameStateController.h"
#include "poker/games/ruddeval/RuddevalHand.h"
#include "poker/games/ruddeval/RuddevalHandInterfaceBehaviour.h"
#include "poker/games/ruddeval/RuddevalPlayScreen.h"
#include "poker/games/ruddeval/RuddevalScenes.h"
#include "poker/games/ruddeval/RuddevalSideCatController.h"
#include "poker/games/ruddeval/RuddevalStickyHand.h"
#include "poker/games/table/PokerTable.h"

namespace Poker::Ruddeval {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::UI::At;

// ---- designer values (canvas pixels of 1280 x 720, y up, origin at the centre)
constexpr Color kGold = Color::FromBytes(255, 215, 90);
constexpr Color kFelt = Color::FromBytes(40, 70, 130);
constexpr Color kHighlight = Color::FromBytes(90, 230, 255);
constexpr Color kWarningBack = Color::FromBytes(150, 20, 20, 235);
constexpr float kMainCardHeight = 120, kMainY = -140;
constexpr float kCopyCardHeight = 64, kCopyY = -4, kCopyOffsetX = 200;
// The bonus rows between the copies and the top bar, row 0 at the top; a bonus hand's cards at scale 1.
constexpr float kRowsBottom = 40, kRowsTop = 294;
constexpr int kRows = 4;
constexpr float kBonusCardHeight = 46;
constexpr float kCardAspect = 150.0f / 210.0f, kCardGap = 1.08f;
constexpr float kBonusHandGap = 36;  // between two bonus hands of a row, at scale 1

constexpr const char* kStickyPage =
    "Bet 10 a hand (BET ONE past 5 on every hand, or BET MAX) for the bonus. A dealt three of a kind wins the major "
    "bonus, a pair of jacks or better the minor one: a stack of bonus hands that copy the first hand's cards and "
    "holds and draw after your hands, each paying as a maximum-bet hand. Hold qualifying cards to trigger the Sticky "
    "Feature: a card of a held rank drawn into a bonus hand sticks, held, in every bonus hand after it.";

float AreaCentre() { return Table::HandsArea(true).center().x; }

float RowY(int row) {
  const float step = (kRowsTop - kRowsBottom) / static_cast<float>(kRows);
  return kRowsTop - step * (static_cast<float>(row) + 0.5f);
}

// One highlight per card slot of a hand, a frame behind its card.
void AddHighlights(Hand& hand, float cardHeight) {
  auto* view = dynamic_cast<RuddevalHandInterfaceBehaviour*>(hand.GetInterface());
  if (view == nullptr) return;
  GameObject* object = hand.gameObject();
  const float width = cardHeight * kCardAspect, step = width * kCardGap;
  for (int slot = 0; slot < 5; ++slot) {
    const float x = (static_cast<float>(slot) - 2) * step;
    Engine::Image* mark = Engine::UI::NewImage(object, "Sticky" + std::to_string(slot), "ui_round",
                                               At(x, 0, width + 8, cardHeight + 8), kHighlight);
    mark->raycastTarget = false;
    mark->gameObject()->SetAsFirstSibling();
    mark->gameObject()->SetActive(false);
    view->highlights.emplace_back(mark->gameObject());
  }
  // The result colour sits behind the win amount, at the banner's right end.
  if (Engine::Button* banner = view->handIndicatorObject.Get()) {
    Engine::Image* back = Engine::UI::NewImage(banner->gameObject(), "WinBack", "ui_pill",
                                               Engine::UI::Fill(5 * step * 0.62f, 3, 4, 3), RuddevalSideCatController::kDefaultColour);
    back->raycastTarget = false;
    back->gameObject()->SetAsFirstSibling();
    view->winIndicatorBG = back;
  }
}

Table::HandPlace PlaceOf(int hand, int hands) {
  (void)hands;
  const float centre = AreaCentre();
  if (hand == 0) return {centre, kMainY, kMainCardHeight};
  return {centre + (hand == 1 ? -kCopyOffsetX : kCopyOffsetX), kCopyY, kCopyCardHeight};
}

// The template of a bonus hand: a copy's hand of this game at its seat in the row.
RuddevalBonusHand* MakeBonusHand(GameObject& row, const RuddevalBonusHandManager::Seat& seat, int n) {
  Table::TableDesign design = RuddevalTableDesign();
  design.kinds.hand = Table::Adds<RuddevalBonusHand>();
  const float scale = RuddevalBonusHandManager::GetHandScale(n);
  const float width = 5 * kBonusCardHeight * kCardAspect * kCardGap;
  const float step = (width + kBonusHandGap) * scale;
  const float x = (static_cast<float>(seat.column) - static_cast<float>(seat.perRow - 1) / 2) * step;
  Hand* hand = Table::BuildExtraHand(&row, "BonusHand" + std::to_string(seat.column), {x, 0, kBonusCardHeight}, design);
  auto* bonus = dynamic_cast<RuddevalBonusHand*>(hand);
  if (bonus == nullptr) return nullptr;
  bonus->cardContainer = bonus->gameObject();
  AddHighlights(*bonus, kBonusCardHeight);
  return bonus;
}

void BuildBonus(const Table::TableParts& parts) {
  GameObject* holder = parts.canvas->CreateChild("Ruddeval");
  holder->AddComponent<RuddevalSideCatController>();
  holder->AddComponent<RuddevalBonusManager>();
  auto* manager = holder->AddComponent<RuddevalBonusHandManager>();
  manager->baseHandCount = parts.dealer->HandCount();
  GameObject* rows = Engine::UI::NewRect(parts.canvas, "BonusRows", Engine::UI::Fill())->gameObject();
  for (int r = 0; r < kRows; ++r) {
    GameObject* row = Engine::UI::NewRect(rows, "Row" + std::to_string(r), At(AreaCentre(), RowY(r), 10, 10))->gameObject();
    row->SetActive(false);
    manager->bonusRows.emplace_back(row);
  }
  manager->bonusHandWide = [manager](GameObject& row, const RuddevalBonusHandManager::Seat& seat) {
    return MakeBonusHand(row, seat, manager->handsAwarded);
  };
  manager->bonusHandCompact = manager->bonusHandWide;

  auto* sticky = holder->AddComponent<RuddevalStickyHand>();
  sticky->mainHand = parts.dealer->GetHand(0);
  const Engine::Rect area = Table::HandsArea(true);
  Engine::Image* banner = Engine::UI::NewImage(parts.canvas, "StickyWarning", "ui_pill",
                                               At(area.center().x, kMainY + kMainCardHeight / 2 + 46, 620, 40), kWarningBack);
  banner->raycastTarget = false;
  Engine::UI::NewText(banner->gameObject(), "Text", "HOLD QUALIFYING CARDS TO TRIGGER THE STICKY FEATURE",
                      Engine::UI::Fill(4), {.size = 17, .color = Color::white(), .style = Engine::FontStyle::Bold})
      ->raycastTarget = false;
  banner->gameObject()->SetActive(false);
  sticky->warningBanner = banner->gameObject();

  for (const Engine::Ref<Hand>& hand : parts.dealer->Hands) {
    if (Hand* h = hand.Get()) AddHighlights(*h, h->HandIndex == 0 ? kMainCardHeight : kCopyCardHeight);
  }
}

void UseRuddevalKinds(Table::TableDesign& design) {
  Table::TableKinds& kinds = design.kinds;
  kinds.controller = Table::Adds<RuddevalGameStateController>();
  kinds.bets = [](GameObject& game) -> BettingSystem* {
    auto* bets = game.AddComponent<RuddevalBettingSystem>();
    bets->MaximumBetPerHand = kMaximumBet;
    bets->BonusBetPerHand = kBonusBet;
    bets->BonusBetCanBeAppliedSeparately = false;
    return bets;
  };
  kinds.dealer = Table::Adds<RuddevalDealingSystem>();
  kinds.hand = Table::Adds<RuddevalHand>();
  kinds.handView = Table::Adds<RuddevalHandInterfaceBehaviour>();
  kinds.screen = Table::Adds<RuddevalPlayScreen>();
  kinds.audio = [](GameObject& game) -> Common::Core::Audio::AudioManagerBehaviour* {
    auto* audio = game.AddComponent<RuddevalAudioManager>();
    if (!audio->Source2) audio->Source2 = game.AddComponent<Engine::AudioSource>();
    return audio;
  };
}

}  // namespace

Table::TableDesign RuddevalTableDesign() {
  Table::TableDesign design;
  design.game = Common::Core::Game::Ruddeval;
  design.title = "RUDDEVAL POKER";
  design.hands = kBaseHands;
  design.maximumBetPerHand = kMaximumBet;
  design.paytables = {GameFamily::F0SF0, GameFamily::F0SF1, GameFamily::F0SF3};  // 9/6, 9/5, 8/5 Jacks or Better
  design.felt = kFelt;
  design.accent = kGold;
  design.featureHelpPages = {{"THE STICKY FEATURE", kStickyPage}};
  design.place = PlaceOf;
  UseRuddevalKinds(design);
  design.finish = BuildBonus;
  return design;
}

void BuildRuddevalRoot(Engine::Scene& scene) { Table::BuildPokerTable(scene, RuddevalTableDesign()); }

void RegisterScenes() { Engine::Addressables::RegisterScene(kRuddevalRoot, BuildRuddevalRoot); }

}  // namespace Poker::Ruddeval
