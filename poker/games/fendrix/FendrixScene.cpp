// Fendrix Poker's table: the draw table with three hands at 5 + 1, the wheel beside the copies, each hand's spin
// badge and bonus banner, the play bar's SPIN over Deal and Draw, and a lane right of the copies for the four of a
// kind's guide, the bet-max reminder and the press-to-spin prompt (the wheel covers the lane while it is in view).
#include <cmath>
#include <numbers>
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
#include "poker/core/views/HandGuides.h"
#include "poker/games/fendrix/FendrixAudioManager.h"
#include "poker/games/fendrix/FendrixBettingSystem.h"
#include "poker/games/fendrix/FendrixBonusSidecat.h"
#include "poker/games/fendrix/FendrixDealingSystem.h"
#include "poker/games/fendrix/FendrixFlashButton.h"
#include "poker/games/fendrix/FendrixHand.h"
#include "poker/games/fendrix/FendrixHandInterface.h"
#include "poker/games/fendrix/FendrixLightBlinking.h"
#include "poker/games/fendrix/FendrixPlayScreen.h"
#include "poker/games/fendrix/FendrixScenes.h"
#include "poker/games/fendrix/FendrixSeePaysTable.h"
#include "poker/games/fendrix/FendrixWheel.h"
#include "poker/games/table/PokerTable.h"
#include "poker/games/wheels/WheelFace.h"

namespace Poker::Fendrix {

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
constexpr Color kFelt = Color::FromBytes(150, 205, 255);
constexpr Color kBonusBanner = Color::FromBytes(150, 20, 40, 235);
// The wheel's sequence: in, spin, show, out; and the longest wait for a running count-up.
constexpr float kSlideIn = 0.6f, kSpin = 4.5f, kShow = 2.0f, kSlideOut = 0.5f, kRollupWait = 3.0f;
constexpr float kBlink = 0.5f;      // the spin badges' and the play bar button's blink
constexpr float kLightBlink = 0.15f;  // the rim lights while the wheel shows its stop
constexpr float kPoof = 1.6f;       // the stop's flash
// The copies stand left of a lane at the right of the hands' area; their cards a little smaller than the plain
// table's so the lane is wide enough for its panels and the wheel.
constexpr float kCopyCardHeight = 116;
constexpr float kCopyShift = -110;
// The lane (canvas x of its centre and its width) and the wheel's stop in it.
constexpr float kLaneX = 517, kLaneWidth = 206;
constexpr float kWheelX = 482, kWheelY = 150, kWheelFace = 264, kWheelBack = 284;
constexpr float kWheelAboveScreen = 560;  // where the wheel waits out of view
// The face, segment by segment (the dealer's amounts): the colour of each wedge.
struct Segment {
  const char* label;
  Color color;
};
constexpr Segment kSegments[FendrixDealingSystem::kSegments] = {
    {"500", Color::FromBytes(40, 110, 200)},  {"200", Color::FromBytes(30, 150, 80)},
    {"1000", Color::FromBytes(130, 40, 170)}, {"150", Color::FromBytes(220, 120, 30)},
    {"800", Color::FromBytes(40, 110, 200)},  {"250", Color::FromBytes(30, 150, 80)},
    {"600", Color::FromBytes(130, 40, 170)},  {"300", Color::FromBytes(220, 120, 30)},
    {"400", Color::FromBytes(40, 110, 200)},  {"2000", Color::FromBytes(200, 25, 35)},
    {"100", Color::FromBytes(30, 150, 80)}};

Engine::UI::TextStyle Bold(int size, Color color = Color::white()) {
  return {.size = size, .color = color, .style = Engine::FontStyle::Bold, .shadow = true};
}

// ---- the wheel -------------------------------------------------------------------------------------------------

// The stop's flash: a glow behind the wheel that swells and fades, and the rim lights blinking meanwhile.
std::shared_ptr<const Engine::AnimatorController> FlashController() {
  auto c = std::make_shared<Engine::AnimatorController>();
  c->AddParameter("poof", Engine::AnimatorParameterType::Trigger);
  c->AddState("Idle", 1, true).sample = [](GameObject& object, float) {
    if (auto* glow = object.GetComponent<Engine::Image>()) glow->color.a = 0;
  };
  c->AddState("Poof", kPoof).sample = [](GameObject& object, float t) {
    if (auto* glow = object.GetComponent<Engine::Image>()) glow->color.a = 1 - t;
    object.transform.localScale = Engine::Vector3{1, 1, 1} * (1 + 0.25f * t);
  };
  c->AddTransition("Idle", "Poof").OnTrigger("poof");
  c->AddTransition("Poof", "Idle").AtExitTime(1);
  return c;
}

FendrixWheel* BuildWheel(GameObject* canvas, int siblingIndex) {
  GameObject* stop = Engine::UI::NewRect(canvas, "WheelStop", At(kWheelX, kWheelY, 10, 10))->gameObject();
  stop->SetSiblingIndex(siblingIndex);
  GameObject* root = Engine::UI::NewRect(canvas, "Wheel", At(kWheelX, kWheelAboveScreen, kWheelBack, kWheelBack))->gameObject();
  root->SetSiblingIndex(siblingIndex + 1);
  auto* wheel = root->AddComponent<FendrixWheel>();
  wheel->MoveToPoint = stop;
  wheel->numberOfSegments = FendrixDealingSystem::kSegments;
  wheel->setDuration(kSpin);
  wheel->InDuration = kSlideIn;
  wheel->WaitDuration = kShow;
  wheel->OutDuration = kSlideOut;
  wheel->RollupTime = kRollupWait;
  wheel->spinSound = Engine::AudioClip::Named("wheel_spin");
  wheel->stopSound = Engine::AudioClip::Named("wheel_stop");

  Engine::Image* glow = Engine::UI::NewImage(root, "Flash", "ui_glow", At(0, 0, kWheelBack * 1.5f, kWheelBack * 1.5f),
                                             kGold.WithAlpha(0));
  glow->raycastTarget = false;
  auto* flash = glow->gameObject()->AddComponent<Engine::Animator>();
  flash->controller = FlashController();
  wheel->flashAnimator = flash;

  Engine::Image* back = Engine::UI::NewImage(root, "Background", "ui_circle", At(0, 0, kWheelBack, kWheelBack),
                                             Color::FromBytes(30, 18, 8));
  back->raycastTarget = false;
  wheel->background = back->gameObject();
  std::vector<Engine::Ref<FendrixLightBlinking>> lights;
  for (int i = 0; i < 2 * FendrixDealingSystem::kSegments; ++i) {
    const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / (2.0f * FendrixDealingSystem::kSegments);
    const float r = kWheelBack / 2 - 5;
    Engine::Image* light = Engine::UI::NewImage(back->gameObject(), "Light" + std::to_string(i), "ui_circle",
                                                At(r * std::sin(angle), r * std::cos(angle), 7, 7), Color::FromBytes(255, 240, 170));
    light->raycastTarget = false;
    auto* blinking = light->gameObject()->AddComponent<FendrixLightBlinking>();
    blinking->blinkTime = kLightBlink;
    lights.emplace_back(blinking);
  }
  // The scene binds the rim lights to the stop's flash.
  flash->stateEntered.Add([lights](const std::string& state) {
    for (const Engine::Ref<FendrixLightBlinking>& ref : lights) {
      FendrixLightBlinking* light = ref.Get();
      if (light == nullptr) continue;
      if (state == "Poof") {
        light->enableBlinking();
      } else {
        light->disableBlinking();
        if (light->image) light->image->SetEnabled(true);
      }
    }
  });

  std::vector<Wheels::WheelSegment> segments;
  for (const Segment& segment : kSegments) segments.push_back({segment.label, segment.color});
  wheel->wheel = Wheels::BuildWheelFace(root, "Face", segments,
                                        {.sprite = "fendrix_wheel_face", .diameter = kWheelFace, .labelSize = 19});
  // The pointer over the face's top and the hub at its centre stand still while the face turns, and come and go
  // with it.
  GameObject* pointer = Engine::UI::NewRect(root, "Pointer", Engine::UI::Fill())->gameObject();
  Engine::Image* arrow = Engine::UI::NewImage(pointer, "Arrow", "ui_arrow_down", At(0, kWheelFace / 2 + 4, 38, 38), kGold);
  arrow->raycastTarget = false;
  Engine::Image* hub = Engine::UI::NewImage(pointer, "Hub", "ui_circle", At(0, 0, 46, 46), kGold);
  hub->raycastTarget = false;
  Engine::UI::NewText(hub->gameObject(), "Label", "WIN", Engine::UI::Fill(), Bold(13, Color::FromBytes(70, 40, 0)))->raycastTarget = false;
  wheel->pointer = pointer;
  return wheel;
}

// ---- each hand's spin badge and bonus banner ------------------------------------------------------------------

void BuildHandParts(FendrixHand& hand, FendrixHandInterface& view) {
  GameObject* object = hand.gameObject();
  const Engine::Vector2 size = Engine::RectTransform::On(*object).sizeDelta;
  const bool main = hand.HandIndex == 0;
  const float badgeWidth = main ? 64 : 52, badgeHeight = main ? 40 : 30;
  Engine::Button* badge = Engine::UI::NewButton(object, "Spin", "ui_button_orange", "SPIN",
                                                At(size.x / 2 + 6 + badgeWidth / 2, 0, badgeWidth, badgeHeight), {},
                                                Bold(main ? 17 : 13));
  auto* flasher = badge->gameObject()->AddComponent<FendrixFlashButton>();
  flasher->flashTime = kBlink;
  flasher->blinkSound = Engine::AudioClip::Named("spin_blink");
  hand.spinButton = badge;

  // The bonus banner stands where the plain one does, in the wheel's colour.
  Engine::Button* banner = view.handIndicatorObject.Get();
  if (banner == nullptr) return;
  GameObject* bonus = Engine::Instantiate(*banner->gameObject(), object);
  bonus->SetName("BonusBanner");
  if (Engine::Image* image = bonus->GetComponent<Engine::Image>()) image->color = kBonusBanner;
  if (auto* button = bonus->GetComponent<Engine::Button>()) button->colors.disabledColor = kBonusBanner;
  view.bonusHandIndicatorObject = bonus;
  if (GameObject* name = bonus->Find("Name")) view.bonusHandIndicatorLabel = name->GetComponent<Engine::Text>();
  if (GameObject* win = bonus->Find("Win")) view.bonusWinIndicatorLabel = win->GetComponent<Engine::Text>();
  bonus->SetActive(false);
}

// ---- the lane: the four of a kind's guide, the reminder and the prompt ----------------------------------------

void BuildLane(GameObject* canvas, FendrixPlayScreen& screen, int siblingIndex) {
  GameObject* lane = Engine::UI::NewRect(canvas, "Lane", Engine::UI::Fill())->gameObject();
  lane->SetSiblingIndex(siblingIndex);

  Engine::Image* guidePanel = Engine::UI::NewImage(lane, "Guide", "ui_panel", At(kLaneX, 252, kLaneWidth, 84));
  guidePanel->raycastTarget = false;
  GameObject* g = guidePanel->gameObject();
  auto* guides = g->AddComponent<HandGuidesInterfaceBehaviour>();
  guides->bUpdateBetNumbers = false;
  Engine::Image* plain = Engine::UI::NewImage(g, "Plain", "ui_round", At(0, -12, kLaneWidth - 20, 34), Color::FromBytes(250, 240, 215));
  plain->raycastTarget = false;
  Engine::Image* bonus = Engine::UI::NewImage(g, "Bonus", "ui_round", At(0, -12, kLaneWidth - 20, 34), kBonusBanner);
  bonus->raycastTarget = false;
  Engine::UI::NewText(bonus->gameObject(), "Caption", "+ WHEEL SPIN", At(Anchor::Left, 10, 0, 120, 30),
                      {.size = 14, .color = kGold, .align = Engine::TextAnchor::MiddleLeft, .style = Engine::FontStyle::Bold})
      ->raycastTarget = false;
  bonus->gameObject()->SetActive(false);
  Engine::UI::NewText(g, "Name", "4 OF A KIND", At(0, 22, kLaneWidth - 20, 28), Bold(18, kGold))->raycastTarget = false;
  Engine::Text* pay = Engine::UI::NewText(g, "Pay", "", At(Anchor::Right, -20, -12, 80, 30),
                                          {.size = 20, .color = Color::black(), .align = Engine::TextAnchor::MiddleRight,
                                           .style = Engine::FontStyle::Bold});
  pay->raycastTarget = false;
  auto* guide = g->AddComponent<FendrixBonusSidecat>();
  guide->Hand = HandResultType::FourOfAKind;
  guide->equalLabel = pay;
  guide->equalBG = plain->gameObject();
  guide->bonusBg = bonus->gameObject();
  guides->HandGuides.emplace_back(guide);

  Engine::Image* nag = Engine::UI::NewImage(lane, "BetNag", "ui_panel", At(kLaneX, 160, kLaneWidth, 72), Color::FromBytes(255, 235, 200));
  nag->raycastTarget = false;
  Engine::Text* nagText = Engine::UI::NewText(nag->gameObject(), "Text", "", At(0, 12, kLaneWidth - 16, 30), Bold(20, kGold));
  nagText->raycastTarget = false;
  Engine::UI::NewText(nag->gameObject(), "Why", "a four of a kind spins the wheel", At(0, -16, kLaneWidth - 16, 24),
                      {.size = 13, .color = Color::white()})
      ->raycastTarget = false;
  screen.handBetNag = nag->gameObject();
  screen.handBetNagText = nagText;

  Engine::Image* prompt = Engine::UI::NewImage(lane, "PressToSpin", "ui_pill", At(kLaneX, 62, kLaneWidth, 64), Color::white());
  prompt->raycastTarget = false;
  Engine::UI::NewText(prompt->gameObject(), "Text", "TOUCH THE SCREEN\nTO SPIN THE WHEEL", Engine::UI::Fill(8),
                      Bold(16, Color::FromBytes(150, 20, 40)))
      ->raycastTarget = false;
  screen.pressToSpinSprites.emplace_back(prompt);
}

// ---- the pays window's wheel column ----------------------------------------------------------------------------

void TakeOverSeePays(FendrixSeePaysTable& table) {
  GameObject* panel = table.gameObject()->Find("Window/Panel");
  if (panel == nullptr) return;
  if (GameObject* mark = panel->Find("MarkExtra")) table.bonusRedColumn = mark;
  if (GameObject* cell = panel->Find("PayExtra")) table.bonusTextColumn = cell->GetComponent<Engine::Text>();
  for (int c = 0; c < FendrixSeePaysTable::kVisibleColumns; ++c) {
    if (GameObject* heading = panel->Find("Coin" + std::to_string(c))) table.columnHeadings.emplace_back(heading->GetComponent<Engine::Text>());
  }
  Engine::Text* note = Engine::UI::NewText(panel, "DeucesNote",
                                           "Deuces are wild: the wheel spins on four deuces, five of a kind with one "
                                           "deuce and a natural four of a kind.",
                                           At(0, -190, 760, 30), {.size = 15, .color = kGold});
  note->gameObject()->SetActive(false);
  table.deucesDescription = note->gameObject();
}

void Finish(const Table::TableParts& parts) {
  GameObject* canvas = parts.canvas;
  auto* screen = dynamic_cast<FendrixPlayScreen*>(parts.screen);
  auto* dealer = dynamic_cast<FendrixDealingSystem*>(parts.dealer);
  if (screen == nullptr || dealer == nullptr) return;
  GameObject* hands = canvas->Find("Hands");
  const int afterHands = hands != nullptr ? hands->GetSiblingIndex() + 1 : 0;
  BuildLane(canvas, *screen, afterHands);
  dealer->Wheel = BuildWheel(canvas, afterHands + 1);
  for (const Engine::Ref<Hand>& ref : dealer->Hands) {
    auto* hand = dynamic_cast<FendrixHand*>(ref.Get());
    auto* view = hand != nullptr ? dynamic_cast<FendrixHandInterface*>(hand->GetInterface()) : nullptr;
    if (view != nullptr) BuildHandParts(*hand, *view);
  }
  // SPIN takes the place of Deal and Draw on the bar while a spin waits (the draw is paused then).
  if (GameObject* bar = canvas->Find("Bar")) {
    GameObject* spot = Engine::UI::NewRect(bar, "SpinSpot", At(Anchor::Right, -20, 0, 216, 80))->gameObject();
    screen->spinButton = Engine::UI::NewButton(spot, "Spin", "ui_button_red", "SPIN", Engine::UI::Fill(), {}, Bold(34));
  }
  if (auto* table = dynamic_cast<FendrixSeePaysTable*>(parts.seePays)) TakeOverSeePays(*table);
}

Table::HandPlace Place(int hand, int hands) {
  Table::HandPlace place = Table::DefaultHandPlace(hand, hands);
  if (hand > 0) {
    place.cardHeight = kCopyCardHeight;
    place.x += kCopyShift;
  }
  return place;
}

}  // namespace

Table::TableDesign FendrixTableDesign() {
  Table::TableDesign design;
  design.game = Common::Core::Game::Fendrix;
  design.title = "FENDRIX POKER";
  design.hands = kHands;
  design.paytables = {GameFamily::F0SF0, GameFamily::F0SF1, GameFamily::F0SF3};  // 9/6, 9/5, 8/5 Jacks or Better
  design.maximumBetPerHand = kMaximumBet;
  design.felt = kFelt;
  design.accent = kGold;
  design.place = Place;
  design.seePaysCoins = FendrixSeePaysTable::kVisibleColumns;
  design.seePaysExtraColumn = "6 (BONUS)";
  design.featureHelpPages = {
      {"THE WHEEL",
       "Bet 6 on a hand (5 and the bonus 1) and a four of a kind after the draw spins the wheel. Touch the screen "
       "or press SPIN: the wheel turns to one of its amounts, 100 to 2000 credits, and adds it to your win. Every "
       "hand bet 6 spins for its own four of a kind, one after the other."}};
  design.kinds.bets = [](GameObject& game) -> BettingSystem* {
    auto* bets = game.AddComponent<FendrixBettingSystem>();
    bets->BonusBetPerHand = kBonusBet;
    return bets;
  };
  design.kinds.dealer = [](GameObject& game) -> DealingSystem* {
    auto* dealer = game.AddComponent<FendrixDealingSystem>();
    dealer->WaitSound = Engine::AudioClip::Named("wheel_wait");
    return dealer;
  };
  design.kinds.hand = [](GameObject& object, int) -> Hand* { return object.AddComponent<FendrixHand>(); };
  design.kinds.handView = [](GameObject& object, int) -> HandInterfaceBehaviour* {
    return object.AddComponent<FendrixHandInterface>();
  };
  design.kinds.screen = [](GameObject& object) -> PlayScreenInterfaceBehaviour* {
    return object.AddComponent<FendrixPlayScreen>();
  };
  design.kinds.audio = [](GameObject& game) -> Common::Core::Audio::AudioManagerBehaviour* {
    auto* audio = game.AddComponent<FendrixAudioManager>();
    audio->dealtWinAllHeld = Engine::AudioClip::Named("dealt_win_all_held");
    audio->dealtWinSource = game.AddComponent<Engine::AudioSource>();
    return audio;
  };
  design.kinds.seePays = [](GameObject& object) -> SeePaysTable* { return object.AddComponent<FendrixSeePaysTable>(); };
  design.finish = Finish;
  return design;
}

void BuildFendrixRoot(Engine::Scene& scene) { Table::BuildPokerTable(scene, FendrixTableDesign()); }

void RegisterScenes() { Engine::Addressables::RegisterScene(kFendrixRoot, BuildFendrixRoot); }

}  // namespace Poker::Fendrix
