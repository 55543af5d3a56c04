// Quoravel Poker's table. Sections: designer values - increment tables - box look - the streak lane - the pays
// window's increment table - the design - registration.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/io/Addressables.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/games/quoravel/QuoravelAudioManagerBehaviour.h"
#include "poker/games/quoravel/QuoravelBettingSystem.h"
#include "poker/games/quoravel/QuoravelDealingSystem.h"
#include "poker/games/quoravel/QuoravelHandInterfaceBehaviour.h"
#include "poker/games/quoravel/QuoravelMultiplyAnimation.h"
#include "poker/games/quoravel/QuoravelMultiplyBox.h"
#include "poker/games/quoravel/QuoravelMultiplyManager.h"
#include "poker/games/quoravel/QuoravelPayPayTableMultiplier.h"
#include "poker/games/quoravel/QuoravelPlayInterface.h"
#include "poker/games/quoravel/QuoravelScenes.h"
#include "poker/games/quoravel/QuoravelSeePays.h"
#include "poker/games/table/PokerTable.h"
#include "poker/games/table/TableDesign.h"

namespace Poker::Quoravel {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::UI::Anchor;
using Engine::UI::At;
using R = HandResultType;
using C = QuoravelPairClass;

// ---- designer values -------------------------------------------------------------------------------------------

constexpr int kHands = 3;
constexpr int kMaximumBet = 5;
constexpr int kBonusBet = 5;  // 10 a hand arms the boxes
constexpr bool kBonusHandByHand = false;
constexpr Color kGold = Color::FromBytes(255, 215, 90);
constexpr Color kFelt = Color::FromBytes(200, 170, 255);
// The copies stand left of the streak lane, a little smaller than the plain table's.
constexpr float kCopyCardHeight = 116;
constexpr float kCopyShift = -110;
// The lane (canvas x of its centre, its width) and the boxes in it: the row above, the bottom slot under its
// right end; the row shifts right by one box width at every deal.
constexpr float kLaneX = 517, kLaneWidth = 206, kLaneTop = 290, kLaneBottom = 24;
constexpr float kBox = 44, kBoxStep = 52;
constexpr float kRowY = 208;         // lane-local y of the row (lane centre is its origin)
constexpr float kBottomY = 80;
constexpr float kBottomBox = 1.3f;   // the bottom box is drawn larger
// The ALL HANDS badge, its lower edge this far above its box: the landing punch swells and turns it, and closer
// its words swung down into the box's figure and MULTIPLIES THIS HAND.
constexpr float kAllHandsWidth = 58, kAllHandsHeight = 36, kAllHandsGap = 9;
constexpr int kValues[] = {0, 1, 2, 3, 4, 5, 6, 10};
using Table::kLeastType;
constexpr float kPaysX = -35, kPaysWidth = 124;  // "MULTIPLIES THIS HAND", left of the bottom box
// The pays window's increment table: the names' column and each box's.
constexpr float kIncrementNames = 150, kIncrementColumn = 60;

// ---- increment tables: entry 0 to the box about to drop, 2 to the newest --------------------------------------

// The bonus doubles the stake, so the dropping box must average a little under 2 for the full bet to pay its way:
// the common deals (a high pair, a low pair, two pair) each feed two or three boxes, and a box sums what three
// deals gave it. With these rows the box averages about 1.9 and Bet Max returns about 95% with good play on each
// paytable; the old rows, a point on one box per deal, averaged 1.4 and returned 67-71%.
const std::vector<QuoravelPayMultiplier>& JacksRows() {
  static const std::vector<QuoravelPayMultiplier> rows = {
      {R::RoyalFlush, C::None, {4, 4, 4}},    {R::StraightFlush, C::None, {3, 3, 3}},
      {R::FourOfAKind, C::None, {2, 2, 2}},   {R::FullHouse, C::None, {2, 2, 1}},
      {R::Flush, C::None, {2, 1, 1}},         {R::Straight, C::None, {1, 1, 1}},
      {R::ThreeOfAKind, C::None, {2, 2, 2}},  {R::TwoPair, C::None, {2, 2, 1}},
      {R::JacksOrBetter, C::None, {1, 1, 0}}, {R::Nothing, C::SixesOrBetter, {0, 1, 1}},
      {R::Nothing, C::TwoTens, {0, 1, 1}},    {R::Nothing, C::TwoNines, {0, 1, 1}},
      {R::Nothing, C::TwoEights, {0, 1, 1}},  {R::Nothing, C::TwoSevens, {0, 1, 1}},
  };
  return rows;
}

// ---- box look --------------------------------------------------------------------------------------------------

Engine::UI::TextStyle Bold(int size, Color color = Color::white()) {
  return {.size = size, .color = color, .style = Engine::FontStyle::Bold, .shadow = true};
}

std::string ValueText(int value) { return value == 0 ? "OFF" : std::to_string(value) + "X"; }

Color ValueColour(int value) {
  if (value == 0) return Color::FromBytes(150, 150, 160);
  if (value == 1) return Color::white();
  return value >= 10 ? Color::FromBytes(255, 90, 70) : kGold;
}

// A box's figure hangs from its top edge (so does the anchor it is put at): the landing punch swells it downward,
// away from the ALL HANDS badge above it, which swells upward from its lower edge. From their middles the two
// swelled into each other ("2X" over "ALL HANDS").
constexpr Engine::Vector2 kHangs{0.5f, 1}, kStands{0.5f, 0};
constexpr float kFigureHeight = kBox * 0.6f;

Engine::Prefab ValueDisplay(int value) {
  return {"Value" + std::to_string(value), [value](GameObject& root) {
            Engine::RectTransform::On(root).sizeDelta = {kBox, kFigureHeight};
            Engine::RectTransform::On(root).pivot = kHangs;
            Engine::UI::NewText(&root, "Text", ValueText(value), Engine::UI::Fill(), Bold(value == 0 ? 15 : 22, ValueColour(value)))
                ->raycastTarget = false;
          }};
}

Engine::Prefab PlusDisplay(int increment) {
  return {"Plus" + std::to_string(increment), [increment](GameObject& root) {
            Engine::RectTransform::On(root).sizeDelta = {kBox, kFigureHeight};
            Engine::RectTransform::On(root).pivot = kHangs;
            // The strip is lower than a line at 24: the figure shrinks to it rather than vanish.
            Engine::UI::NewText(&root, "Text", "+" + std::to_string(increment), Engine::UI::Fill(),
                                Engine::UI::TextStyle{.size = 24, .color = Color::FromBytes(120, 255, 140),
                                                      .style = Engine::FontStyle::Bold, .bestFit = true, .shadow = true})
                ->raycastTarget = false;
            root.AddComponent<QuoravelMultiplyAnimation>();
          }};
}

Engine::Prefab BoxTemplate() {
  return {"MultiplierBox", [](GameObject& root) {
            Engine::RectTransform::On(root).sizeDelta = {kBox, kBox};
            auto* face = root.AddComponent<Engine::Image>();
            face->SetSprite("ui_button_purple");
            face->raycastTarget = false;
            Engine::UI::Place figure = At(0, kFigureHeight / 2, kBox, kFigureHeight);
            figure.pivot = kHangs;
            GameObject* anchor = Engine::UI::NewRect(&root, "Anchor", figure)->gameObject();
            // The badge shows above the bottom box, inside the lane's mask: its words on two condensed lines at the
            // least readable type (at 10 points on one line they lost HANDS to the mask).
            Engine::UI::Place above = At(0, kBox / 2 + kAllHandsGap, kAllHandsWidth, kAllHandsHeight);
            above.pivot = kStands;
            Engine::Image* badge = Engine::UI::NewImage(&root, "AllHands", "ui_round", above, Color::FromBytes(200, 30, 60));
            badge->raycastTarget = false;
            Engine::Text* words = Engine::UI::NewText(badge->gameObject(), "Text", "ALL\nHANDS", Engine::UI::Fill(), Bold(kLeastType));
            words->font = "DejaVuSansCondensed";
            words->raycastTarget = false;
            auto* box = root.AddComponent<QuoravelMultiplyBox>();
            box->multiplierSpawn = anchor;
            box->allHands = badge->gameObject();
            box->staticMultiplier.assign(11, {});
            for (int value : kValues) box->staticMultiplier[static_cast<size_t>(value)] = ValueDisplay(value);
            box->plusAnim.assign(11, {});
            for (int n = 1; n <= 10; ++n) box->plusAnim[static_cast<size_t>(n)] = PlusDisplay(n);
          }};
}

// ---- the streak lane -------------------------------------------------------------------------------------------

void BuildLane(const Table::TableParts& parts) {
  GameObject* canvas = parts.canvas;
  GameObject* hands = canvas->Find("Hands");
  const float height = kLaneTop - kLaneBottom, centreY = (kLaneTop + kLaneBottom) / 2;
  Engine::Image* panel = Engine::UI::NewImage(canvas, "StreakBoxes", "ui_panel", At(kLaneX, centreY, kLaneWidth, height),
                                              Color::FromBytes(60, 30, 90, 230));
  panel->raycastTarget = false;
  GameObject* lane = panel->gameObject();
  if (hands != nullptr) lane->SetSiblingIndex(hands->GetSiblingIndex() + 1);
  const float rowY = kRowY - centreY, bottomY = kBottomY - centreY;
  Engine::UI::NewText(lane, "Heading", "STREAK BOXES", At(0, height / 2 - 16, kLaneWidth, 24), Bold(15, kGold))->raycastTarget = false;
  // Condensed at the least readable type, the two lines keep left of the bottom box.
  Engine::Text* pays = Engine::UI::NewText(lane, "Pays", "MULTIPLIES\nTHIS HAND", At(kPaysX, bottomY, kPaysWidth, 44), Bold(kLeastType));
  pays->font = "DejaVuSansCondensed";
  pays->raycastTarget = false;
  // The slots the boxes sit in, drawn behind them.
  const float rowX0 = -kBoxStep * 1.4f;
  for (int j = 0; j < 3; ++j) {
    Engine::UI::NewImage(lane, "Slot" + std::to_string(j), "ui_round", At(rowX0 + kBoxStep * static_cast<float>(j), rowY, kBox + 6, kBox + 6),
                         Color::FromBytes(30, 10, 50, 200))
        ->raycastTarget = false;
  }
  const float bottomX = rowX0 + kBoxStep * 2 + 34;
  Engine::UI::NewImage(lane, "BottomSlot", "ui_round", At(bottomX, bottomY, kBox * kBottomBox + 8, kBox * kBottomBox + 8),
                       Color::FromBytes(120, 20, 50, 220))
      ->raycastTarget = false;
  // The boxes move inside the lane; a box entering from the left is cut at its edge.
  GameObject* mask = Engine::UI::NewRect(lane, "Boxes", Engine::UI::Fill(4, 4, 4, 4))->gameObject();
  mask->AddComponent<Engine::Mask>()->showMaskGraphic = false;
  GameObject* places = Engine::UI::NewRect(lane, "Places", Engine::UI::Fill())->gameObject();
  std::array<Engine::Ref<GameObject>, 3> top;
  for (int j = 0; j < 3; ++j) {
    top[static_cast<size_t>(j)] =
        Engine::UI::NewRect(places, "Top" + std::to_string(j), At(rowX0 + kBoxStep * static_cast<float>(j), rowY, 2, 2))->gameObject();
  }
  GameObject* bottom = Engine::UI::NewRect(places, "Bottom", At(bottomX, bottomY, 2, 2))->gameObject();
  GameObject* spawn = Engine::UI::NewRect(places, "Spawn", At(rowX0 - kBoxStep * 2, rowY, 2, 2))->gameObject();

  auto* manager = parts.game->AddComponent<QuoravelMultiplyManager>();
  manager->multiplierBox = BoxTemplate();
  manager->placeholderTop = top;
  manager->placeholderBottom = bottom;
  manager->spawnPoint = spawn;
  manager->topMask = mask;
}

// ---- the pays window's increment table -------------------------------------------------------------------------

void AddIncrementSection(QuoravelSeePays& seePays) {
  GameObject* window = seePays.window.Get();
  GameObject* panel = window != nullptr ? window->Find("Panel") : nullptr;
  const Engine::Text* pay = seePays.payColumns.empty() ? nullptr : seePays.payColumns[0].Get();
  if (panel == nullptr || pay == nullptr) return;
  const float panelWidth = Engine::RectTransform::On(*panel).sizeDelta.x;
  const float rowY = Engine::RectTransform::On(*pay->gameObject()).anchoredPosition().y;
  const float left = panelWidth / 2 - 330;
  GameObject* section = Engine::UI::NewRect(panel, "Increments", Engine::UI::Fill())->gameObject();
  Engine::UI::NewText(section, "Heading", "BOX INCREMENTS (BONUS BET)", At(left + 160, rowY + 40, 320, 28), Bold(16, kGold));
  // The box that drops next, the middle one, the newest: short words at the least readable type over columns wide
  // enough for them, the names' column narrowed to its longest name.
  constexpr const char* kColumns[] = {"DROPS", "MIDDLE", "NEWEST"};
  Engine::Text* label = Engine::UI::NewText(section, "Label", "", At(left - 5 + kIncrementNames / 2, rowY, kIncrementNames, 22),
                                            {.size = 15, .align = Engine::TextAnchor::MiddleLeft});
  label->horizontalOverflow = Engine::HorizontalWrapMode::Overflow;
  seePays.multiplierEvalText = label;
  for (int c = 0; c < 3; ++c) {
    const float x = left - 5 + kIncrementNames + kIncrementColumn * (static_cast<float>(c) + 0.5f);
    Engine::UI::NewText(section, std::string("Column") + kColumns[c], kColumns[c], At(x, rowY + 17, kIncrementColumn, 18),
                        {.size = kLeastType, .color = kGold})
        ->font = "DejaVuSansCondensed";
    seePays.multiplierTexts.emplace_back(Engine::UI::NewText(section, "Increment" + std::to_string(c), "", At(x, rowY, kIncrementColumn, 22),
                                                             {.size = 15, .color = Color::FromBytes(120, 255, 140)}));
  }
  seePays.multiTableFontSize = 15;
  seePays.multiTableHeight = 22;
}

void Finish(const Table::TableParts& parts) {
  if (GameObject* paytables = parts.canvas->Find("Paytables")) {
    for (const std::unique_ptr<GameObject>& object : paytables->children()) {
      auto* table = object->AddComponent<QuoravelPayPayTableMultiplier>();
      table->multiplierList = JacksRows();
    }
  }
  BuildLane(parts);
  if (auto* seePays = dynamic_cast<QuoravelSeePays*>(parts.seePays)) AddIncrementSection(*seePays);
}

void UseQuoravelKinds(Table::TableDesign& design) {
  Table::TableKinds& kinds = design.kinds;
  kinds.bets = [](GameObject& game) -> BettingSystem* {
    auto* bets = game.AddComponent<QuoravelBettingSystem>();
    bets->BonusBetPerHand = kBonusBet;
    bets->BonusBetCanBeAppliedSeparately = kBonusHandByHand;
    bets->IgnoreBonusInPayTables = true;  // the bonus buys the boxes, not another pays column
    bets->bPermitPerHandMultipliers = true;
    return bets;
  };
  kinds.dealer = Table::Adds<QuoravelDealingSystem>();
  kinds.handView = Table::Adds<QuoravelHandInterfaceBehaviour>();
  kinds.screen = Table::Adds<QuoravelPlayInterface>();
  kinds.seePays = Table::Adds<QuoravelSeePays>();
  kinds.audio = [](GameObject& game) -> Common::Core::Audio::AudioManagerBehaviour* {
    using Engine::AudioClip;
    auto* audio = game.AddComponent<QuoravelAudioManagerBehaviour>();
    audio->BoxMove = AudioClip::Named("quoravel_box_move");
    audio->anyWinClip = AudioClip::Named("quoravel_any_win");
    audio->evtTurbo10 = AudioClip::Named("quoravel_turbo_10");
    audio->evtTurbo15 = AudioClip::Named("quoravel_turbo_15");
    audio->evtTurbo25 = AudioClip::Named("quoravel_turbo_25");
    audio->multipliers.assign(11, {});
    for (int m = 1; m <= 10; ++m) audio->multipliers[static_cast<size_t>(m)] = AudioClip::Named("quoravel_multiplier_" + std::to_string(m));
    for (int h = 0; h < kHands; ++h) audio->lineClip.push_back(AudioClip::Named("quoravel_line_" + std::to_string(h + 1)));
    audio->betClip.assign(1, {});
    for (int b = 1; b <= kMaximumBet; ++b) audio->betClip.push_back(AudioClip::Named("quoravel_bet_" + std::to_string(b)));
    constexpr R kWins[] = {R::RoyalFlush,   R::StraightFlush, R::FourOfAKind, R::FullHouse,
                           R::Flush,        R::Straight,      R::ThreeOfAKind, R::TwoPair, R::JacksOrBetter};
    for (size_t i = 0; i < std::size(kWins); ++i) {
      audio->handWinAudioList.push_back({GameType::Jacks, kWins[i], AudioClip::Named("hand_win_" + std::to_string(i + 1))});
    }
    return audio;
  };
}

}  // namespace

Table::TableDesign QuoravelTableDesign() {
  Table::TableDesign design;
  design.game = Common::Core::Game::Quoravel;
  design.title = "QUORAVEL POKER";
  design.hands = kHands;
  design.paytables = {GameFamily::F0SF0, GameFamily::F0SF1, GameFamily::F0SF3};  // 9/6, 9/5, 8/5 Jacks or Better
  design.maximumBetPerHand = kMaximumBet;
  design.felt = kFelt;
  design.accent = kGold;
  design.place = Table::SmallerCopiesPlace(kCopyCardHeight, kCopyShift);
  design.seePaysExtraWidth = 340;
  design.featureHelpPages = {
      {"STREAK BOXES",
       "Bet 10 a hand (5 and the bonus 5) to arm the three boxes above the hands. Every deal slides a new box in "
       "from the left and drops the rightmost one into the bottom slot: its value multiplies the win of every hand "
       "in that round. While armed, each dealt hand adds to the three boxes in the row as the pays window's "
       "increment table shows. A box counts 1 to 6, then 10."}};
  UseQuoravelKinds(design);
  design.finish = Finish;
  return design;
}

void BuildQuoravelRoot(Engine::Scene& scene) { Table::BuildPokerTable(scene, QuoravelTableDesign()); }

void RegisterScenes() { Engine::Addressables::RegisterScene(kQuoravelRoot, BuildQuoravelRoot); }

}  // namespace Poker::Quoravel
