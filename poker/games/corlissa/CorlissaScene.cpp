// Corlissa Poker's scene. Sections: designer values - staged pays and stages - hand guides - top stage - hand
// views - the design - registration.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/io/Addressables.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/paytables/PaytableValues.h"
#include "poker/core/views/FramedTableLayout.h"
#include "poker/core/views/PlayScreenInterfaceBehaviour.h"
#include "poker/games/corlissa/CorlissaAudioManagerBehaviour.h"
#include "poker/games/corlissa/CorlissaDealingSystem.h"
#include "poker/games/corlissa/CorlissaDisplays.h"
#include "poker/games/corlissa/CorlissaInitialSplitBetBettingSystem.h"
#include "poker/games/corlissa/CorlissaPaytable.h"
#include "poker/games/corlissa/CorlissaScenes.h"
#include "poker/games/table/PokerTable.h"
#include "shell/menu/GameVariants.h"

namespace Poker::Corlissa {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::UI::Anchor;
using Engine::UI::At;
using F = GameFamily;
using R = HandResultType;
using Table::TableDesign;
using Table::TableParts;

// ---- designer values -------------------------------------------------------------------------------------------

constexpr Color kGold = Color::FromBytes(255, 215, 90);
constexpr Color kFelt = Color::FromBytes(120, 200, 255);
constexpr Color kFlame = Color::FromBytes(255, 120, 30);
constexpr int kHands = 3;
constexpr int kMaximumBet = 10;
constexpr int kStages = 5;  // a bet of 10 lifts every category to stage 5
// What each staged coin adds over the coin itself: a staged pay is the pay at 5 coins, scaled with the bet, times
// 1 + lift * (bet - 5). The 5-coin columns already return 99-100% with good play, so any lift pays more than it
// takes; the staged coins scale the 5-coin pays (a 10-coin royal pays 8,000) and the stages show the climb.
constexpr float kStageLift = 0.0f;

// One paytable a game type, so the staged pays follow its own rows: Jacks or Better 9/6, Bonus Poker 8/5 and
// Double Double Bonus 10/6 (9, 11 and 13 categories).
constexpr std::array<std::pair<GameType, F>, 3> kTypes{{{GameType::Jacks, F::F0SF0},
                                                        {GameType::Bonus, F::F1SF0},
                                                        {GameType::DoubleDoubleBonus, F::F4SF0}}};

F FamilyOf(GameType type) {
  for (const auto& [offered, family] : kTypes) {
    if (offered == type) return family;
  }
  return kTypes.front().second;
}

const std::vector<PaytableValue>& Rows(F family) { return *PaytableValues::GetPaytable(family); }

Engine::UI::TextStyle Bold(int size, Color color = Color::white(),
                           Engine::TextAnchor align = Engine::TextAnchor::MiddleCenter) {
  return {.size = size, .color = color, .align = align, .style = Engine::FontStyle::Bold, .shadow = true};
}

Engine::CanvasGroup* Faded(GameObject* object) {
  auto* group = object->AddComponent<Engine::CanvasGroup>();
  group->alpha = 0;
  group->blocksRaycasts = false;
  return group;
}

// ---- hand guides -----------------------------------------------------------------------------------------------

// Under the pays panel at the left, in two columns of up to seven guides (the longest table has 13 categories),
// reaching to the chips of the hands (-160). Names, pays and stage labels at the least type a 1024 x 768 screen
// reads (15, the names condensed); a name wider than its room takes a second line and its guide grows.
constexpr float kGuideWidth = 230;
constexpr float kGameOverWidth = 440;
constexpr float kGuideHeight = 24, kTwoLineGuideHeight = 34, kGuideGap = 3;
constexpr float kTopStageHeight = 36;
constexpr int kGuidesPerColumn = 7;
constexpr int kGuideType = 15;
constexpr float kGuideNameWidth = 102, kGuidePayLeft = 112, kGuidePayWidth = 44, kGuideStageLeft = 158;
// The flame's right edge at steps 0 .. 4, along the guide's right end.
constexpr std::array<float, 5> kFlameSteps{-34, -34, -26, -18, -10};
constexpr float kGuidesLeft = -624;
constexpr float kGuidesTop = -10;

float GuideX(size_t j) {
  return kGuidesLeft + kGuideWidth / 2 + static_cast<float>(j / kGuidesPerColumn) * (kGuideWidth + kGuideGap);
}

// Whether a hand's name takes two lines of its guide.
bool TwoLines(Engine::Text& name) {
  const Engine::HorizontalWrapMode wrap = name.horizontalOverflow;
  name.horizontalOverflow = Engine::HorizontalWrapMode::Overflow;
  const bool wide = name.preferredWidth() > kGuideNameWidth;
  name.horizontalOverflow = wrap;
  return wide;
}

void AddGuides(const TableParts& parts, F family) {
  GameObject* holder = Engine::UI::NewRect(parts.canvas, "Guides", Engine::UI::Fill())->gameObject();
  holder->SetActive(false);  // woken whole once its guides are set
  auto* guides = holder->AddComponent<CorlissaHandGuidesInterfaceBehaviour>();
  guides->bUpdateBetNumbers = false;
  const std::vector<PaytableValue>& rows = Rows(family);
  float y = kGuidesTop;
  for (size_t j = 0; j < rows.size(); ++j) {
    if (j % kGuidesPerColumn == 0) y = kGuidesTop;
    Engine::Image* back = Engine::UI::NewImage(holder, "Guide" + std::to_string(j), "ui_round", At(GuideX(j), y, kGuideWidth, kGuideHeight));
    back->color = Color(0, 0, 0, 0.45f);
    back->raycastTarget = false;
    GameObject* object = back->gameObject();
    auto* guide = object->AddComponent<CorlissaHandGuideBehaviour>();
    guide->Hand = rows[j].eval;
    Engine::UI::TextStyle nameStyle{.size = kGuideType, .align = Engine::TextAnchor::MiddleLeft, .shadow = true,
                                    .font = "DejaVuSansCondensed"};
    Engine::Text* name = Engine::UI::NewText(object, "Name", std::string(EvalManagerBehaviour::GetHandName(rows[j].eval)),
                                             At(Anchor::StretchLeft, 6, 0, kGuideNameWidth, 0), nameStyle);
    name->verticalOverflow = Engine::VerticalWrapMode::Overflow;
    const bool twoLines = TwoLines(*name);
    if (twoLines) name->lineSpacing = 0.86f;  // "4 2S, 3S, 4S W/Ace,2,3,4" on two lines inside its taller guide
    const float height = twoLines ? kTwoLineGuideHeight : kGuideHeight;
    Engine::RectTransform::On(*object).sizeDelta.y = height;
    Engine::RectTransform::On(*object).SetAnchoredPosition({GuideX(j), y - height / 2});
    y -= height + kGuideGap;
    Engine::UI::TextStyle payStyle = Bold(kGuideType, kGold, Engine::TextAnchor::MiddleRight);
    payStyle.font = "DejaVuSansCondensed";
    Engine::Text* pay = Engine::UI::NewText(object, "Pay", "", At(Anchor::Left, kGuidePayLeft, 0, kGuidePayWidth, kGuideHeight - 2), payStyle);
    pay->horizontalOverflow = Engine::HorizontalWrapMode::Overflow;
    guide->equalLabel = pay;
    // The stage badge: one label per stage, shown one at a time.
    Engine::Image* stage = Engine::UI::NewImage(object, "Stage", "ui_pill", At(Anchor::Left, kGuideStageLeft, 0, 28, 20));
    stage->color = Color::FromBytes(200, 40, 40);
    stage->raycastTarget = false;
    Faded(stage->gameObject());
    guide->groupStage = stage->gameObject();
    for (int s = 1; s <= kStages; ++s) {
      Engine::Text* label = Engine::UI::NewText(stage->gameObject(), "Stage" + std::to_string(s), "x" + std::to_string(s),
                                                Engine::UI::Fill(), Bold(kGuideType));
      label->raycastTarget = false;
      label->gameObject()->SetActive(false);
      guide->indicatorStages.emplace_back(label->gameObject());
    }
    // The flame climbs along the guide's right end as the stages rise.
    GameObject* flameGroup = Engine::UI::NewRect(object, "Flames", Engine::UI::Fill())->gameObject();
    Faded(flameGroup);
    guide->groupFlame = flameGroup;
    guide->flameXPositions = kFlameSteps;
    Engine::Image* flame = Engine::UI::NewImage(flameGroup, "Flame", "ui_round", At(Anchor::Right, kFlameSteps[0], 0, 10, 20));
    flame->color = kFlame;
    flame->raycastTarget = false;
    guide->transformFlame = &Engine::RectTransform::On(*flame->gameObject());
    guides->HandGuides.emplace_back(guide);
  }
  holder->SetActive(true);
}

// ---- top stage -------------------------------------------------------------------------------------------------

// Under the guides' taller column (the guides are laid out first).
float GuidesBottom(const TableParts& parts) {
  float lowest = kGuidesTop;
  if (GameObject* guides = parts.canvas->Find("Guides")) {
    for (const auto& guide : guides->children()) {
      const Engine::RectTransform& rect = Engine::RectTransform::On(*guide);
      lowest = std::min(lowest, rect.anchoredPosition().y - rect.sizeDelta.y / 2);
    }
  }
  return lowest;
}

void AddTopStage(const TableParts& parts, CorlissaBonusBehaviour& bonus) {
  const float y = GuidesBottom(parts) - kGuideGap - kTopStageHeight / 2;
  Engine::RectTransform* top = Engine::UI::NewRect(parts.canvas, "TopStage", At(kGuidesLeft + kGuideWidth + kGuideGap / 2, y,
                                                                                 2 * kGuideWidth + kGuideGap, kTopStageHeight));
  bonus.transformStages = top;
  const char* faces[] = {"BET 6 TO 10 FOR STAGED PAYS", "STAGE 5: TOP PAYS!"};
  const char* sprites[] = {"ui_button_gray", "ui_button_red"};
  for (int s = 0; s < 2; ++s) {
    Engine::Image* image = Engine::UI::NewImage(top->gameObject(), "Stage" + std::to_string(s), sprites[s], Engine::UI::Fill());
    image->raycastTarget = false;
    Engine::UI::NewText(image->gameObject(), "Text", faces[s], Engine::UI::Fill(6, 2, 6, 2), Bold(kGuideType))->raycastTarget = false;
    Faded(image->gameObject());
    bonus.indicatorStages.emplace_back(image->gameObject());
  }
  bonus.SetStage(0);
}

// ---- hand views ------------------------------------------------------------------------------------------------

void DressHandViews(const TableParts& parts) {
  for (const Engine::Ref<Hand>& ref : parts.dealer->Hands) {
    Hand* hand = ref.Get();
    auto* view = hand != nullptr ? dynamic_cast<CorlissaSplitHandInterfaceBehaviour*>(hand->GetInterface()) : nullptr;
    Engine::Button* banner = view != nullptr ? view->handIndicatorObject.Get() : nullptr;
    if (banner == nullptr) continue;
    // Index 0 is no stage: an empty group; the staged badge sits left of the win at the banner's right end.
    GameObject* none = Engine::UI::NewRect(banner->gameObject(), "Stage0", Engine::UI::Fill())->gameObject();
    view->indicatorStages.emplace_back(none);
    Engine::Image* badge = Engine::UI::NewImage(banner->gameObject(), "Stage1", "ui_pill", At(Anchor::Right, -80, 0, 72, 24));
    badge->color = Color::FromBytes(200, 40, 40);
    badge->raycastTarget = false;
    Engine::UI::TextStyle staged = Bold(kGuideType);
    staged.font = "DejaVuSansCondensed";  // STAGED at the least readable type inside the badge
    Engine::UI::NewText(badge->gameObject(), "Text", "STAGED", Engine::UI::Fill(), staged)->raycastTarget = false;
    Faded(badge->gameObject());
    view->indicatorStages.emplace_back(badge->gameObject());
    view->SetStage(0);
  }
}

// ---- the frame ---------------------------------------------------------------------------------------------------

// In the hub's frame the frame's column stands under the pays panel, where the guides and the stage bar are, and
// no other room beside the copies holds the guides at a size a 1024 x 768 screen reads: the pays panel steps aside
// there (SEE PAYS and the frame's PAYTABLES still show every pay at every bet; the guides show the pays at the bet
// made), the guides take its place in their two columns at their full size with the stage bar under them, and
// the frame's column stands in its own place under them. The guides' columns are laid out as on the table's
// 1280 x 720 design screen, which hangs from the canvas's top left while framed, as the pays panel does.
// The trainer's panel (the phone's mini-window) stands under the pays panel, where the guides are: while it shows,
// the table takes the same arrangement, the guides and the stage bar over the trainer in the pays panel's place.
constexpr float kDesignWidth = 1280, kDesignHeight = 720;

// The part hangs at `framed` while the table is in the frame, and back at its built place when it leaves it.
void Rehang(FramedTableLayout& layout, GameObject* part, const Engine::UI::Place& framed) {
  if (part == nullptr) return;
  Engine::RectTransform& rect = Engine::RectTransform::On(*part);
  const Engine::UI::Place built{rect.anchorMin, rect.anchorMax, rect.pivot, rect.anchoredPosition(), rect.sizeDelta};
  layout.Follow([target = Engine::Ref<Engine::RectTransform>(&rect), built, framed](bool inFrame) {
    if (Engine::RectTransform* r = target.Get()) (inFrame ? framed : built).ApplyTo(*r);
  });
}

// GAME OVER stands in the gap between the copies and hand 0: the column under the pays, where the plain table
// puts it, holds the stage guides and the stage bar. Hand 0's HELD tags stand over its cards' top edge, clear of
// it (above the cards, in the gap, GAME OVER was written over them).
void PlaceGameOver(const TableParts& parts) {
  Engine::Text* over = parts.screen != nullptr ? parts.screen->textGameOver.Get() : nullptr;
  if (over == nullptr) return;
  const Table::HandPlace main = Table::DefaultHandPlace(0, kHands);
  float copiesBottom = main.y + main.cardHeight;
  for (int hand = 1; hand < kHands; ++hand) {
    const Table::HandPlace copy = Table::DefaultHandPlace(hand, kHands);
    copiesBottom = std::min(copiesBottom, copy.y - copy.cardHeight / 2);
  }
  const float mainTop = main.y + main.cardHeight / 2;
  Engine::RectTransform& rect = Engine::RectTransform::On(*over->gameObject());
  rect.anchorMin = rect.anchorMax = rect.pivot = {0.5f, 0.5f};
  rect.sizeDelta = {kGameOverWidth, copiesBottom - mainTop};
  rect.SetAnchoredPosition({main.x, (copiesBottom + mainTop) / 2});
  Engine::UI::ShrinkToOneLine(over);
}

void FitTheFrame(const TableParts& parts) {
  GameObject* guides = parts.canvas->Find("Guides");
  GameObject* pays = parts.canvas->Find("Pays");
  if (guides == nullptr || pays == nullptr) return;
  auto& layout = *parts.canvas->AddComponent<FramedTableLayout>();
  if (GameObject* trainer = parts.canvas->Find("Trainer/Back")) {
    layout.alsoWhen = [back = Engine::Ref<GameObject>(trainer)] { return back && back->activeInHierarchy(); };
  }
  auto* hidden = pays->AddComponent<Engine::CanvasGroup>();
  layout.Follow([hidden](bool framed) {
    hidden->alpha = framed ? 0.0f : 1.0f;
    hidden->blocksRaycasts = hidden->interactable = !framed;
  });
  const float paysTop = Engine::RectTransform::On(*pays).anchoredPosition().y;  // from the canvas's top
  Rehang(layout, guides, At(Anchor::TopLeft, 0, 0, kDesignWidth, kDesignHeight));
  // The guides share the two columns evenly (the first takes the odd one), so neither runs long.
  const auto& rows = guides->children();
  const size_t perColumn = (rows.size() + 1) / 2;
  const float top = kDesignHeight / 2 + paysTop;
  float y = top, lowest = top;
  for (size_t j = 0; j < rows.size(); ++j) {
    if (j == perColumn) y = top;
    Engine::RectTransform& rect = Engine::RectTransform::On(*rows[j]);
    const float height = rect.sizeDelta.y;
    const float x = kGuidesLeft + kGuideWidth / 2 + static_cast<float>(j / perColumn) * (kGuideWidth + kGuideGap);
    layout.Move(&rect, {x, y - height / 2});
    y -= height + kGuideGap;
    lowest = std::min(lowest, y + kGuideGap);
  }
  Rehang(layout, parts.canvas->Find("TopStage"),
         At(Anchor::TopLeft, kDesignWidth / 2 + kGuidesLeft, paysTop - (top - lowest) - kGuideGap,
            2 * kGuideWidth + kGuideGap, kTopStageHeight));
}

std::vector<Common::Core::UI::HelpDesign::Page> FeaturePages(GameType type) {
  std::string text =
      "Bet 1 to 5 coins a hand and every hand pays as the pays table shows. Each coin above 5 is a staged bet: "
      "every pay jumps to its own staged amount, up to three times the 5-coin pay at 10 coins.\n\nThe guides "
      "show each pay's stage and their flames climb as you raise the bet. At a staged bet a dealt straight flush "
      "or royal flush ends the round at once and pays on every hand.";
  if (type == GameType::DoubleDoubleBonus) {
    text += " At 10 coins four aces with a 2, 3 or 4 dealt do the same.";
  }
  return {{"STAGED PAYS", text}};
}

}  // namespace

Common::Core::UI::GameMenuDesign CorlissaChooser() {
  return {.game = Common::Core::Game::Corlissa,
          .tabs = Common::Core::UI::GameVariants::Tabs({kHands}, {GameType::Jacks, GameType::Bonus,
                                                                  GameType::DoubleDoubleBonus})};
}

std::vector<GameFamily> CorlissaPaytables(GameType type) { return {FamilyOf(type)}; }

CorlissaBonusPaytable CorlissaBonusPays(GameFamily family) {
  CorlissaBonusPaytable table;
  for (const PaytableValue& row : Rows(family)) {
    BetValues values{};
    const int atHalf = row.maxBonus != -1 ? row.maxBonus : 5 * row.betFactor;
    for (int bet = 1; bet <= kBonusBets; ++bet) {
      int pay = bet * row.betFactor;
      if (bet == 5) pay = atHalf;
      if (bet > 5) pay = static_cast<int>(std::lround(atHalf * bet / 5.0 * (1 + kStageLift * (bet - 5))));
      values[static_cast<size_t>(bet - 1)] = pay;
    }
    table.Entries.emplace_back(row.eval, values);
  }
  return table;
}

CorlissaBonusStages CorlissaStages(int guides) {
  CorlissaBonusStages stages;
  BetValues values{};
  for (int bet = 6; bet <= kBonusBets; ++bet) values[static_cast<size_t>(bet - 1)] = bet - 5;
  stages.Entries.assign(static_cast<size_t>(std::max(guides, 0)), CorlissaBonusStageEntry(values));
  return stages;
}

TableDesign CorlissaTableDesign(GameType type) {
  const F family = FamilyOf(type);
  TableDesign design;
  design.game = Common::Core::Game::Corlissa;
  design.title = "CORLISSA POKER";
  design.hands = kHands;
  design.paytables = {family};
  design.paysHeading = Common::Core::UI::GameVariants::PaysHeading(type);
  design.chooserTabs = CorlissaChooser().tabs;
  design.maximumBetPerHand = kMaximumBet;
  design.felt = kFelt;
  design.accent = kGold;
  design.scrollingSeePays = true;
  design.mainHeldOverCards = true;  // GAME OVER takes the band above hand 0
  design.featureHelpPages = FeaturePages(type);
  design.kinds.evaluator = Table::Adds<CorlissaEvalManager>();
  design.kinds.bets = [](GameObject& game) -> BettingSystem* {
    auto* bets = game.AddComponent<CorlissaInitialSplitBetBettingSystem>();
    bets->betOneAutoDeals = false;
    return bets;
  };
  design.kinds.dealer = Table::Adds<CorlissaDealingSystem>();
  design.kinds.hand = Table::Adds<CorlissaHand>();
  design.kinds.handView = Table::Adds<CorlissaSplitHandInterfaceBehaviour>();
  design.kinds.paytable = Table::Adds<CorlissaPaytable>();
  design.kinds.seePays = Table::Adds<CorlissaScrollingSeePaysTable>();
  design.kinds.audio = [](GameObject& game) -> Common::Core::Audio::AudioManagerBehaviour* {
    auto* audio = game.AddComponent<CorlissaAudioManagerBehaviour>();
    for (int k = 0; k < kMaximumBet - kMaximumBet / 2 - 1; ++k) {
      audio->betClips.push_back(Engine::AudioClip::Named("corlissa_bet_" + std::to_string(k + 6)));
    }
    audio->winSpecialClip = Engine::AudioClip::Named("corlissa_big_win");
    if (!audio->Source2) audio->Source2 = game.AddComponent<Engine::AudioSource>();
    return audio;
  };
  design.finish = [family](const TableParts& parts) {
    GameObject* holder = Engine::UI::NewRect(parts.canvas, "Bonus", Engine::UI::Fill())->gameObject();
    holder->SetActive(false);
    auto* bonus = holder->AddComponent<CorlissaBonusBehaviour>();
    bonus->bonusPaytable = CorlissaBonusPays(family);
    bonus->bonusStages = CorlissaStages(static_cast<int>(Rows(family).size()));
    bonus->exemptHands = {R::JacksOrBetter};
    bonus->unbeatableHands = {R::RoyalFlush, R::RoyalFlush_NoWild, R::StraightFlush};
    holder->SetActive(true);
    AddGuides(parts, family);
    AddTopStage(parts, *bonus);
    PlaceGameOver(parts);
    DressHandViews(parts);
    FitTheFrame(parts);
  };
  return design;
}

void BuildCorlissaRoot(Engine::Scene& scene) {
  const auto variant = Common::Core::UI::GameVariants::OfScene(CorlissaChooser(), scene.name());
  Table::BuildPokerTable(scene, CorlissaTableDesign(variant ? variant->family : GameType::Jacks));
}

// ---- registration ----------------------------------------------------------------------------------------------

void RegisterScenes() {
  Engine::Addressables::RegisterScene(kCorlissaRoot, BuildCorlissaRoot);
  Common::Core::UI::GameVariants::RegisterScenes(CorlissaChooser(), BuildCorlissaRoot);
}

}  // namespace Poker::Corlissa
