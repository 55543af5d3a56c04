// Fendrix Deluxe Poker's table: the draw table with three split-bet hands at up to 5 each and one bonus bet of 1,
// a lane right of the copies with the bonus badge, the flashing SPIN and the award won, the 11-segment wheel that
// comes down over the copies, and the bonus round over the whole table (FendrixDeluxeBonusRound.cpp).
#include <memory>
#include <string>
#include <vector>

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
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/dealing/PickBoardBuilder.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/views/StandardHandInterfaces.h"
#include "poker/games/fendrix/FendrixTable.h"
#include "poker/games/fendrixdeluxe/FendrixDeluxeAudio.h"
#include "poker/games/fendrixdeluxe/FendrixDeluxeBetSystem.h"
#include "poker/games/fendrixdeluxe/FendrixDeluxeBonusFeature.h"
#include "poker/games/fendrixdeluxe/FendrixDeluxeDealingSystemInterface.h"
#include "poker/games/fendrixdeluxe/FendrixDeluxeEvalManager.h"
#include "poker/games/fendrixdeluxe/FendrixDeluxeGameStateController.h"
#include "poker/games/fendrixdeluxe/FendrixDeluxePickScreen.h"
#include "poker/games/fendrixdeluxe/FendrixDeluxePlayScreen.h"
#include "poker/games/fendrixdeluxe/FendrixDeluxeScenes.h"
#include "poker/games/fendrixdeluxe/FendrixDeluxeSeePays.h"
#include "poker/games/fendrixdeluxe/FendrixDeluxeWheel.h"
#include "poker/games/table/PokerTable.h"
#include "poker/games/table/TableDesign.h"
#include "poker/games/wheels/WheelFace.h"
#include "shell/menu/GameVariants.h"

namespace Poker::FendrixDeluxe {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::UI::Anchor;
using Engine::UI::At;

// ---- designer values
constexpr int kHands = 3;
constexpr int kMaximumBet = 5;
constexpr int kBonusBet = 1;
constexpr Color kGold = Color::FromBytes(255, 215, 90);
constexpr Color kFelt = Color::FromBytes(205, 160, 255);
constexpr Color kBadge = Color::FromBytes(40, 20, 80, 235);
constexpr Color kWon = Color::FromBytes(150, 20, 40, 240);
// The wheel's slide in, the stop shown, the slide out.
constexpr float kSlideIn = 0.7f, kShow = 2.0f, kSlideOut = 0.6f;
// The copies stand left of a lane at the right of the hands' area, their cards a little smaller than the plain
// table's; the wheel stops over the copies' right ends, clear of the lane and hand 0's held marks. It waits high
// enough above the table that a 4:3 screen, which shows more of the canvas's height, does not show its foot.
constexpr float kCopyCardHeight = 116, kCopyShift = -110;
constexpr float kLaneX = 517, kLaneWidth = 206;
using Table::kLeastType;
constexpr float kWheelX = 290, kWheelY = 125, kWheelFace = 242, kWheelRim = 262, kWheelAboveScreen = 700;
constexpr Color kSegmentColors[] = {Color::FromBytes(200, 25, 35),  Color::FromBytes(40, 110, 200), Color::FromBytes(30, 150, 80),
                                    Color::FromBytes(130, 40, 170), Color::FromBytes(220, 120, 30), Color::FromBytes(40, 110, 200),
                                    Color::FromBytes(30, 150, 80),  Color::FromBytes(130, 40, 170), Color::FromBytes(220, 120, 30),
                                    Color::FromBytes(40, 110, 200), Color::FromBytes(30, 150, 80)};
// The badge's three looks (each state its own shape, its words in the label).
constexpr const char* kBetUpSprite = "ui_panel";
constexpr const char* kEnabledSprite = "ui_round";
constexpr const char* kActivatedSprite = "ui_pill";

Engine::UI::TextStyle Bold(int size, Color color = Color::white()) {
  return {.size = size, .color = color, .style = Engine::FontStyle::Bold, .shadow = true};
}

template <class T>
T* NoHit(T* graphic) {
  graphic->raycastTarget = false;
  return graphic;
}

// The sparkles of the stopped wheel: a glow that pulses while "doPlay" is on.
std::shared_ptr<const Engine::AnimatorController> SparklesController() {
  auto c = std::make_shared<Engine::AnimatorController>();
  c->AddParameter("doPlay", Engine::AnimatorParameterType::Bool);
  c->AddState("Off", 1, true).sample = [](GameObject& object, float) {
    if (auto* glow = object.GetComponent<Engine::Image>()) glow->color.a = 0;
  };
  c->AddState("Sparkle", 0.6f, true).sample = [](GameObject& object, float t) {
    if (auto* glow = object.GetComponent<Engine::Image>()) glow->color.a = 0.5f + 0.5f * (t < 0.5f ? 2 * t : 2 - 2 * t);
  };
  c->AddTransition("Off", "Sparkle").When("doPlay", Engine::AnimatorConditionMode::If);
  c->AddTransition("Sparkle", "Off").When("doPlay", Engine::AnimatorConditionMode::IfNot);
  return c;
}

FendrixDeluxeWheel* BuildWheel(GameObject* canvas, int siblingIndex) {
  GameObject* stop = Engine::UI::NewRect(canvas, "WheelStop", At(kWheelX, kWheelY, 10, 10))->gameObject();
  stop->SetSiblingIndex(siblingIndex);
  GameObject* root = Engine::UI::NewRect(canvas, "Wheel", At(kWheelX, kWheelAboveScreen, kWheelRim, kWheelRim))->gameObject();
  root->SetSiblingIndex(siblingIndex + 1);
  auto* wheel = root->AddComponent<FendrixDeluxeWheel>();
  wheel->targetPoint = stop;
  wheel->inDuration = kSlideIn;
  wheel->waitDuration = kShow;
  wheel->outDuration = kSlideOut;
  wheel->spinSound = Engine::AudioClip::Named("wheel_spin");
  Engine::Image* glow = NoHit(Engine::UI::NewImage(root, "Sparkles", "ui_glow", At(0, 0, kWheelRim * 1.45f, kWheelRim * 1.45f), kGold.WithAlpha(0)));
  auto* sparkles = glow->gameObject()->AddComponent<Engine::Animator>();
  sparkles->controller = SparklesController();
  wheel->sparklesAnimator = sparkles;
  NoHit(Engine::UI::NewImage(root, "Background", "ui_circle", At(0, 0, kWheelRim, kWheelRim), Color::FromBytes(30, 18, 8)));
  std::vector<Wheels::WheelSegment> segments;
  for (size_t i = 0; i < BonusGroups().size(); ++i) segments.push_back({BonusGroups()[i].wheelLabel, kSegmentColors[i]});
  wheel->numberOfSegments = static_cast<int32_t>(segments.size());
  wheel->wheel = Wheels::BuildWheelFace(root, "Face", segments,
                                        {.sprite = "fendrixdeluxe_wheel_face", .diameter = kWheelFace, .labelSize = 14, .radialLabels = true});
  GameObject* pointer = Engine::UI::NewRect(root, "Pointer", Engine::UI::Fill())->gameObject();
  NoHit(Engine::UI::NewImage(pointer, "Arrow", "ui_arrow_down", At(0, kWheelFace / 2 + 4, 38, 38), kGold));
  Engine::Image* hub = NoHit(Engine::UI::NewImage(pointer, "Hub", "ui_circle", At(0, 0, 50, 50), kGold));
  NoHit(Engine::UI::NewText(hub->gameObject(), "Label", "BONUS", Engine::UI::Fill(), Bold(11, Color::FromBytes(70, 40, 0))));
  wheel->pointer = pointer;
  return wheel;
}

// ---- the lane: the badge, SPIN and the award ------------------------------------------------------------------

void BuildLane(GameObject* canvas, FendrixDeluxeBonusFeature& feature, int siblingIndex) {
  GameObject* lane = Engine::UI::NewRect(canvas, "Lane", Engine::UI::Fill())->gameObject();
  lane->SetSiblingIndex(siblingIndex);
  Engine::Image* badge = NoHit(Engine::UI::NewImage(lane, "Badge", kBetUpSprite, At(kLaneX, 250, kLaneWidth, 84), kBadge));
  feature.bonusBadge = badge;
  // The three-line caption ("BONUS ON / 3 OF A KIND OR BETTER / DEALT SPINS") shrinks to the badge, never under
  // the least type a 1024 x 768 screen reads: there its long line wraps to a fourth, condensed.
  Engine::UI::TextStyle caption = Bold(18, kGold);
  caption.bestFit = true;
  caption.font = "DejaVuSansCondensed";
  feature.bonusBadgeLabel = NoHit(Engine::UI::NewText(badge->gameObject(), "Label", "", Engine::UI::Fill(8), caption));
  feature.bonusBadgeLabel->resizeTextMinSize = kLeastType;
  feature.betUpToEnableBonusBadge = Engine::Sprite::Named(kBetUpSprite);
  feature.bonusEnabledBadge = Engine::Sprite::Named(kEnabledSprite);
  feature.bonusActivatedBadge = Engine::Sprite::Named(kActivatedSprite);
  feature.badgeCaptions = {{kBetUpSprite, "BET 5 ON EVERY HAND\nAND THE BONUS"},
                      {kEnabledSprite, "BONUS ON\n3 OF A KIND OR BETTER\nDEALT SPINS"},
                      {kActivatedSprite, "BONUS WON!\nSPIN AFTER THE DRAW"}};

  GameObject* panel = Engine::UI::NewRect(lane, "SpinPanel", At(kLaneX, 130, kLaneWidth, 110))->gameObject();
  Engine::Button* spin = Engine::UI::NewButton(panel, "Spin", "ui_button_red", "SPIN", At(0, 6, kLaneWidth, 80), {}, Bold(34));
  NoHit(Engine::UI::NewText(panel, "Hint", "OR WAIT 5 SECONDS", At(0, -48, kLaneWidth, 22), Bold(kLeastType, kGold)));
  feature.spinButtonPanel = panel;
  feature.spinButton = spin;

  // The award stands above hand 0's cards, its prompt inside it.
  Engine::Image* award = NoHit(Engine::UI::NewImage(lane, "Award", "ui_panel", At(kLaneX, 22, kLaneWidth, 100), kWon));
  feature.wheelAwardedImage = award;
  feature.wheelAwardedLabel = NoHit(Engine::UI::NewText(award->gameObject(), "Label", "", At(0, 10, kLaneWidth - 16, 62), Bold(17, kGold)));
  NoHit(Engine::UI::NewText(award->gameObject(), "Tap", "TOUCH TO PLAY", At(Anchor::Bottom, 0, 14, kLaneWidth, 20), Bold(13)));
  for (const BonusGroupDesign& group : BonusGroups()) {
    feature.wheelAwardedSprites.push_back(Engine::Sprite::Named("ui_panel"));
    feature.wheelAwardedCaptions.push_back(group.award);
  }
}

void Finish(const Table::TableParts& parts) {
  GameObject* canvas = parts.canvas;
  // Every main hand shows full faces; the mini set is for the big bonus rounds only.
  parts.dealingView->bUseDifferentCardsForNonZeroHands = false;
  GameObject* hands = canvas->Find("Hands");
  const int afterHands = hands != nullptr ? hands->GetSiblingIndex() + 1 : 0;
  GameObject* featureObject = canvas->CreateChild("BonusFeature");
  auto* feature = featureObject->AddComponent<FendrixDeluxeBonusFeature>();
  BuildLane(canvas, *feature, afterHands);
  feature->wheel = BuildWheel(canvas, afterHands + 1);
  if (auto* table = dynamic_cast<Fendrix::FendrixSeePaysTable*>(parts.seePays)) {
    Fendrix::TakeOverSeePays(*table, "Deuces are wild in the main game; the bonus hands play them as plain cards.");
  }
  // The bonus round covers the whole table (the windows over it have canvases of their own).
  BuildBonusRound(canvas, kGold);
  // The bonus round of a deuces game plays against plain Jacks or Better.
  GameObject* bonusPaytable = canvas->CreateChild("BonusPaytable");
  Engine::RectTransform::On(*bonusPaytable);
  auto* paytable = bonusPaytable->AddComponent<Paytable>();
  paytable->family = GameFamily::F0SF0;
  if (auto* evaluator = parts.game->GetComponent<FendrixDeluxeEvalManager>()) evaluator->bonusPaytable = paytable;
  // The test segment sits in the pick board's forcing band, beside the picked cards.
  auto* pick = parts.game->GetComponent<FendrixDeluxePickScreen>();
  GameObject* board = pick != nullptr ? pick->pickScreenPanel.Get() : nullptr;
  if (GameObject* band = board != nullptr ? board->Find(PickBoardBuilder::kForcing) : nullptr) {
    NoHit(Engine::UI::NewText(band, "WheelCaption", "WHEEL", At(Anchor::Left, 0, 0, 110, 50), Bold(24, kGold)));
    pick->wheelIndexButton = Engine::UI::NewButton(band, "WheelIndex", "ui_button_blue", "0", At(Anchor::Left, 120, 0, 100, 56), {}, Bold(22));
    pick->wheelIndexText = Engine::UI::LabelOf(*pick->wheelIndexButton);
  }
}

void UseDeluxeKinds(Table::TableKinds& kinds) {
  kinds.controller = Table::Adds<FendrixDeluxeGameStateController>();
  kinds.evaluator = Table::Adds<FendrixDeluxeEvalManager>();
  kinds.bets = [](GameObject& game) -> BettingSystem* {
    auto* bets = game.AddComponent<FendrixDeluxeBetSystem>();
    bets->BonusBetPerHand = kBonusBet;
    bets->IgnoreBonusInPayTables = true;
    return bets;
  };
  kinds.dealer = [](GameObject& game) -> DealingSystem* {
    auto* dealer = game.AddComponent<DealingSystem>();
    dealer->CustomBetPreview = true;
    return dealer;
  };
  kinds.dealingView = Table::Adds<FendrixDeluxeDealingSystemInterface>();
  kinds.audio = [](GameObject& game) -> Common::Core::Audio::AudioManagerBehaviour* {
    auto* audio = game.AddComponent<FendrixDeluxeAudio>();
    audio->wheelSource = game.AddComponent<Engine::AudioSource>();
    audio->bonusSource = game.AddComponent<Engine::AudioSource>();
    audio->wheelStop = Engine::AudioClip::Named("wheel_stop");
    audio->spinButtonFlash = Engine::AudioClip::Named("spin_blink");
    audio->bonusStart = Engine::AudioClip::Named("bonus_start");
    audio->bonusMusic = Engine::AudioClip::Named("bonus_music");
    audio->spinMusic = Engine::AudioClip::Named("spin_music");
    for (int i = 0; i < 8; ++i) audio->bonusWins.push_back(Engine::AudioClip::Named("bonus_win_" + std::to_string(i)));
    for (int i = 0; i < 16; ++i) audio->betSounds.push_back(Engine::AudioClip::Named("bet_step_" + std::to_string(i)));
    return audio;
  };
  kinds.screen = Table::Adds<FendrixDeluxePlayScreen>();
  kinds.pickScreen = Table::Adds<FendrixDeluxePickScreen>();
  kinds.handView = Table::Adds<StandardSplitHandInterfaceBehaviour>();
  kinds.seePays = Table::Adds<FendrixDeluxeSeePays>();
}

}  // namespace

Common::Core::UI::GameMenuDesign FendrixDeluxeChooser() {
  return {.game = Common::Core::Game::FendrixDeluxe,
          .tabs = Common::Core::UI::GameVariants::Tabs({kHands}, {GameType::Jacks, GameType::Deuces})};
}

Table::TableDesign FendrixDeluxeTableDesign() {
  Table::TableDesign design;
  design.game = Common::Core::Game::FendrixDeluxe;
  design.title = "FENDRIX DELUXE";
  design.hands = kHands;
  design.paytables = {GameFamily::F0SF0, GameFamily::F0SF1, GameFamily::F0SF3};  // 9/6, 9/5, 8/5 Jacks or Better
  design.maximumBetPerHand = kMaximumBet;
  design.felt = kFelt;
  design.accent = kGold;
  design.place = Table::SmallerCopiesPlace(kCopyCardHeight, kCopyShift);
  design.chooserTabs = FendrixDeluxeChooser().tabs;
  design.miniCopies = true;  // the mini faces of the 50- and 100-hand bonus rounds
  design.seePaysCoins = Fendrix::FendrixSeePaysTable::kVisibleColumns;
  design.seePaysExtraColumn = "5 + BONUS";
  design.featureHelpPages = {
      {"THE BONUS WHEEL",
       "Bet 5 on every hand and press BET ONE once more (or BET MAX) for the bonus bet of 1. A dealt three of a kind, "
       "full house or four of a kind then wins a spin: press SPIN after the round (or wait 5 seconds)."},
      {"THE BONUS ROUND",
       "The wheel's segment gives 3 to 100 hands that all start from the same held cards. Press DRAW: every hand "
       "draws, and the pay table on the left pays one award for how many hands made its hands. Only the highest "
       "award is paid."}};
  UseDeluxeKinds(design.kinds);
  design.finish = Finish;
  return design;
}

void BuildFendrixDeluxeRoot(Engine::Scene& scene) { Table::BuildPokerTable(scene, FendrixDeluxeTableDesign()); }

void RegisterScenes() { Engine::Addressables::RegisterScene(kFendrixDeluxeRoot, BuildFendrixDeluxeRoot); }

}  // namespace Poker::FendrixDeluxe
