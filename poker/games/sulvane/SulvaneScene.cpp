// Sulvane Poker's table: the draw table with five hands at 5 + 1 and the wheel-bonus parts (FendrixTable.h); over
// the copies a strip with the MAJOR and MINOR meters and, between them, the bet-max reminder or the press-to-spin
// prompt; the progressive wheel with its pointer flap, its messages and swipe hint comes down over the copies, and
// the big win panel grows there when the round's wheel total rolls up.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/io/Addressables.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DigitPictures.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/dealing/PickBoardBuilder.h"
#include "poker/core/side/ProgressiveMeters.h"
#include "poker/games/fendrix/FendrixPlayScreen.h"
#include "poker/games/fendrix/FendrixTable.h"
#include "poker/games/sulvane/SulvaneAudioManager.h"
#include "poker/games/sulvane/SulvaneDealingSystem.h"
#include "poker/games/sulvane/SulvaneHandInterface.h"
#include "poker/games/sulvane/SulvanePickScreen.h"
#include "poker/games/sulvane/SulvaneScenes.h"
#include "poker/games/sulvane/SulvaneTicker.h"
#include "poker/games/sulvane/SulvaneValueDisplay.h"
#include "poker/games/sulvane/SulvaneWheel.h"
#include "poker/games/table/PokerTable.h"
#include "poker/games/wheels/FendrixWinDisplay.h"

namespace Poker::Sulvane {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::UI::Anchor;
using Engine::UI::At;
using Key = MajorMinorProgressive;

// ---- designer values
constexpr int kHands = 5;
constexpr Color kGold = Color::FromBytes(255, 215, 90);
constexpr Color kFelt = Color::FromBytes(255, 190, 150);
constexpr Color kMajor = Color::FromBytes(200, 25, 35), kMinor = Color::FromBytes(40, 110, 200);
// The meters in credits: where they start and return to after a win, and the most a tick adds to each; shown at
// a quarter dollar a credit. Five sixths of the paytable (the bonus coin buys the wheel) and the wheel's own
// amounts come to 97.4% at Bet Max on 9/6, so the meters start just above its top prize and grow only over time: a
// credit a deal is 3.3 points of a 30-credit bet, and at a credit a deal on each the game returned 107% over a long
// session. A tick of 0 or 1 on each every 30 seconds adds about half a point at a deal every five seconds, and 60
// credits an hour to a table left waiting.
constexpr int kMinorStart = 800, kMajorStart = 2000;
constexpr int kMinorPerTick = 1, kMajorPerTick = 1;
constexpr float kTickSeconds = 30;
// The wheel's sequence (the swipe waits between the slide-in and the spin).
constexpr float kSlideIn = 0.6f, kSpin = 4.5f, kShow = 2.0f, kSlideOut = 0.5f, kRollupWait = 3.0f;
constexpr float kAutoSpin = 60;
constexpr float kFlapAngle = 25;
// The copies' grid ends under a strip for the meters, at the top of the hands' area.
constexpr float kCopiesTop = 250, kStripY = 277, kStripHeight = 44;
constexpr float kAreaCentre = 228;
constexpr float kWheelX = kAreaCentre, kWheelY = 128, kWheelFace = 242, kWheelRim = 260;
constexpr float kWheelAboveScreen = 560;
constexpr const char* kDigits = "sulvane_digit_";

struct Segment {
  const char* label;
  Color color;
};
// The face, segment by segment (the dealer's codes).
constexpr Segment kSegments[] = {{"500", Color::FromBytes(30, 150, 80)},  {"200", Color::FromBytes(220, 120, 30)},
                                 {"275", Color::FromBytes(130, 40, 170)}, {"MINOR", kMinor},
                                 {"250", Color::FromBytes(30, 150, 80)},  {"600", Color::FromBytes(220, 120, 30)},
                                 {"375", Color::FromBytes(130, 40, 170)}, {"750", Color::FromBytes(30, 150, 80)},
                                 {"175", Color::FromBytes(220, 120, 30)}, {"MAJOR", kMajor},
                                 {"225", Color::FromBytes(130, 40, 170)}};

Engine::UI::TextStyle Bold(int size, Color color = Color::white()) {
  return {.size = size, .color = color, .style = Engine::FontStyle::Bold, .shadow = true};
}

// ---- the meters ------------------------------------------------------------------------------------------------

void AddMeters(GameObject& game) {
  auto* meters = game.AddComponent<MajorMinorProgressiveCoordinator>();
  meters->InitialValues = {{Key::Minor, kMinorStart}, {Key::Major, kMajorStart}};
  meters->ResetValues = {{Key::Minor, kMinorStart}, {Key::Major, kMajorStart}};
  // No deal increases: every deal's pass ends at the first meter.
  meters->LocallyManagedTimeIncrease = {{Key::Minor, kMinorPerTick}, {Key::Major, kMajorPerTick}};
  meters->GaffedIncreaseTime = kTickSeconds;
}

Engine::Text* MeterPanel(GameObject* strip, const char* name, float x, Color color) {
  Engine::Image* panel = Engine::UI::NewImage(strip, name, "ui_pill", At(x, 0, 250, kStripHeight), color);
  panel->raycastTarget = false;
  Engine::UI::NewText(panel->gameObject(), "Caption", name, At(Anchor::Left, 14, 0, 80, 34),
                      {.size = 17, .color = kGold, .align = Engine::TextAnchor::MiddleLeft, .style = Engine::FontStyle::Bold})
      ->raycastTarget = false;
  Engine::Text* value = Engine::UI::NewText(panel->gameObject(), "Value", "", At(Anchor::Right, -14, 0, 150, 34),
                                            {.size = 20, .color = Color::white(), .align = Engine::TextAnchor::MiddleRight,
                                             .style = Engine::FontStyle::Bold, .shadow = true});
  value->raycastTarget = false;
  return value;
}

void BuildStrip(GameObject* canvas, Fendrix::FendrixPlayScreen& screen, int siblingIndex) {
  GameObject* strip = Engine::UI::NewRect(canvas, "Meters", At(kAreaCentre, kStripY, 792, kStripHeight))->gameObject();
  strip->SetSiblingIndex(siblingIndex);
  auto* display = strip->AddComponent<SulvaneValueDisplay>();
  display->MajorText = MeterPanel(strip, "MAJOR", -258, kMajor);
  display->MinorText = MeterPanel(strip, "MINOR", 258, kMinor);
  Engine::Image* nag = Engine::UI::NewImage(strip, "BetNag", "ui_pill", At(0, 0, 250, kStripHeight), Color::FromBytes(40, 30, 10, 230));
  nag->raycastTarget = false;
  Engine::Text* text = Engine::UI::NewText(nag->gameObject(), "Text", "", At(0, 0, 240, 34), Bold(18, kGold));
  text->raycastTarget = false;
  screen.handBetNag = nag->gameObject();
  screen.handBetNagText = text;
  Engine::Image* prompt = Engine::UI::NewImage(strip, "PressToSpin", "ui_pill", At(0, 0, 250, kStripHeight), Color::white());
  prompt->raycastTarget = false;
  Engine::UI::NewText(prompt->gameObject(), "Text", "TOUCH TO SPIN THE WHEEL", Engine::UI::Fill(6),
                      Bold(15, Color::FromBytes(150, 20, 40)))
      ->raycastTarget = false;
  screen.pressToSpinSprites.emplace_back(prompt);
}

// ---- the wheel's messages and swipe hint -----------------------------------------------------------------------

// The message pops in whenever the wheel asks for it ("playAnimation") and shows the text of its state.
std::shared_ptr<const Engine::AnimatorController> MessageController() {
  auto c = std::make_shared<Engine::AnimatorController>();
  c->AddParameter(SulvaneWheel::MessageState, Engine::AnimatorParameterType::Int);
  c->AddParameter(SulvaneWheel::PlayAnimation, Engine::AnimatorParameterType::Trigger);
  c->AddState("Idle", 1, true);
  c->AddState("Show", 0.3f).sample = [](GameObject& object, float t) {
    static constexpr const char* kTexts[] = {"SWIPE THE WHEEL TO SPIN!", "GOOD LUCK!", "SWIPE TO SPIN AGAIN!"};
    const auto* animator = object.GetComponent<Engine::Animator>();
    const int state = animator != nullptr ? animator->GetInteger(SulvaneWheel::MessageState) : 0;
    if (auto* text = object.GetComponentInChildren<Engine::Text>(true)) text->text = kTexts[std::clamp(state, 0, 2)];
    object.transform.localScale = Engine::Vector3{1, 1, 1} * (0.6f + 0.4f * std::min(1.0f, t));
  };
  c->AddState("Shown", 1, true);
  c->AddAnyStateTransition("Show").OnTrigger(SulvaneWheel::PlayAnimation).canTransitionToSelf = true;
  c->AddTransition("Show", "Shown").AtExitTime(1);
  return c;
}

// The hint: a hand that sweeps from the lower left to the upper right of the face while the wheel waits.
std::shared_ptr<const Engine::AnimatorController> SwipeController() {
  auto c = std::make_shared<Engine::AnimatorController>();
  c->AddParameter(SulvaneWheel::Enabled, Engine::AnimatorParameterType::Bool);
  c->AddState("Off", 1, true).sample = [](GameObject& object, float) {
    if (auto* image = object.GetComponent<Engine::Image>()) image->SetEnabled(false);
  };
  c->AddState("On", 1.2f, true).sample = [](GameObject& object, float t) {
    if (auto* image = object.GetComponent<Engine::Image>()) image->SetEnabled(true);
    const float u = t - std::floor(t);
    object.transform.localPosition = {-70 + 140 * u, -70 + 140 * u, 0};
  };
  c->AddTransition("Off", "On").When(SulvaneWheel::Enabled, Engine::AnimatorConditionMode::If);
  c->AddTransition("On", "Off").When(SulvaneWheel::Enabled, Engine::AnimatorConditionMode::IfNot);
  return c;
}

SulvaneWheel* BuildWheel(GameObject* canvas, int siblingIndex) {
  GameObject* stop = Engine::UI::NewRect(canvas, "WheelStop", At(kWheelX, kWheelY, 10, 10))->gameObject();
  stop->SetSiblingIndex(siblingIndex);
  GameObject* root = Engine::UI::NewRect(canvas, "Wheel", At(kWheelX, kWheelAboveScreen, kWheelRim, kWheelRim))->gameObject();
  root->SetSiblingIndex(siblingIndex + 1);
  auto* wheel = root->AddComponent<SulvaneWheel>();
  wheel->MoveToPoint = stop;
  wheel->setDuration(kSpin);
  wheel->InDuration = kSlideIn;
  wheel->WaitDuration = kShow;
  wheel->OutDuration = kSlideOut;
  wheel->RollupTime = kRollupWait;
  wheel->TimeBeforeAutoSpin = kAutoSpin;
  wheel->spinSound = Engine::AudioClip::Named("wheel_spin");
  wheel->stopSound = Engine::AudioClip::Named("wheel_stop");
  std::vector<Wheels::WheelSegment> segments;
  for (const Segment& segment : kSegments) segments.push_back({segment.label, segment.color});
  Fendrix::BuildWheelParts(*root, *wheel, segments,
                           {.sprite = "sulvane_wheel_face", .face = kWheelFace, .rim = kWheelRim, .labelSize = 15,
                            .flash = false, .radialLabels = true});
  GameObject* pointer = wheel->pointer.Get();
  // The flap is the pointer's arrow, pivoting at its top.
  if (GameObject* arrow = pointer->Find("Arrow")) {
    Engine::RectTransform::On(*arrow).pivot = {0.5f, 1.0f};
    Engine::RectTransform::On(*arrow).SetAnchoredPosition({0, kWheelFace / 2 + 23});
    auto* ticker = arrow->AddComponent<SulvaneTicker>();
    ticker->MaxAngle = kFlapAngle;
    ticker->Wheel = wheel;
    wheel->Ticker = ticker;
  }
  // The message lies over the face's lower half (the pointer is at its top), clear of hand 0's held marks.
  Engine::Image* message = Engine::UI::NewImage(pointer, "Message", "ui_pill", At(0, -kWheelFace / 4, 290, 40),
                                                Color::FromBytes(30, 18, 8, 235));
  message->raycastTarget = false;
  Engine::Text* words = Engine::UI::NewText(message->gameObject(), "Text", "", Engine::UI::Fill(6), Bold(17, kGold));
  words->raycastTarget = false;
  words->horizontalOverflow = Engine::HorizontalWrapMode::Overflow;
  auto* messages = message->gameObject()->AddComponent<Engine::Animator>();
  messages->controller = MessageController();
  messages->keepStateOnDisable = true;  // the wheel asks for its message as it comes into view
  wheel->MessageAnimator = messages;
  Engine::Image* hint = Engine::UI::NewImage(pointer, "SwipeHint", "ui_arrow_right", At(0, 0, 48, 48), Color(1, 1, 1, 0.85f));
  hint->raycastTarget = false;
  hint->gameObject()->transform.localEulerAngles = {0, 0, 45};
  auto* swipe = hint->gameObject()->AddComponent<Engine::Animator>();
  swipe->controller = SwipeController();
  swipe->keepStateOnDisable = true;
  wheel->SwipeAnimator = swipe;
  return wheel;
}

// ---- the big win panel -----------------------------------------------------------------------------------------

void BuildWinDisplay(GameObject* canvas) {
  Engine::UI::RegisterDigitPictures(kDigits, kGold);
  GameObject* object = Engine::UI::NewRect(canvas, "WinDisplay", At(kAreaCentre, 130, 360, 170))->gameObject();
  auto* own = object->AddComponent<Engine::Canvas>();
  own->SetEnabled(false);
  auto* display = object->AddComponent<FendrixWinDisplay>();
  Engine::Image* back = Engine::UI::NewImage(object, "Back", "ui_panel", Engine::UI::Fill(), Color::FromBytes(60, 10, 20));
  back->raycastTarget = false;
  Engine::UI::NewText(object, "Caption", "WHEEL WIN", At(Anchor::Top, 0, -10, 300, 30), Bold(22, kGold))->raycastTarget = false;
  constexpr int kPlaces = 5;
  constexpr float kDigitWidth = 44, kDigitHeight = 66, kDigitStep = 52;
  for (int i = 0; i < kPlaces; ++i) {
    const float x = (static_cast<float>(i) - (kPlaces - 1) / 2.0f) * kDigitStep;
    Engine::Image* place = Engine::UI::NewImage(object, "Digit" + std::to_string(i), std::string(kDigits) + "0",
                                                At(x, -20, kDigitWidth, kDigitHeight));
    place->raycastTarget = false;
    display->Credits.emplace_back(place);
  }
  for (int d = 0; d < 10; ++d) display->NumberImages[static_cast<size_t>(d)] = kDigits + std::to_string(d);
  Engine::Image* jackpot = Engine::UI::NewImage(object, "Jackpot", "ui_star", At(0, -20, 96, 96), kGold);
  jackpot->raycastTarget = false;
  jackpot->SetEnabled(false);
  display->Jackpot = jackpot;
}

void Finish(const Table::TableParts& parts) {
  GameObject* canvas = parts.canvas;
  auto* screen = dynamic_cast<Fendrix::FendrixPlayScreen*>(parts.screen);
  auto* dealer = dynamic_cast<SulvaneDealingSystem*>(parts.dealer);
  if (screen == nullptr || dealer == nullptr) return;
  AddMeters(*parts.game);
  GameObject* hands = canvas->Find("Hands");
  const int afterHands = hands != nullptr ? hands->GetSiblingIndex() + 1 : 0;
  BuildStrip(canvas, *screen, afterHands);
  dealer->Wheel = BuildWheel(canvas, afterHands + 1);
  BuildWinDisplay(canvas);
  if (GameObject* win = canvas->Find("WinDisplay")) win->SetSiblingIndex(afterHands + 3);
  Fendrix::AddSpinParts(parts);
  // The test button that forces the next spin's result, in the pick board's forcing band: the wheel's result
  // beside the picked cards.
  auto* pick = parts.game->GetComponent<SulvanePickScreen>();
  GameObject* board = pick != nullptr ? pick->pickScreenPanel.Get() : nullptr;
  if (GameObject* band = board != nullptr ? board->Find(PickBoardBuilder::kForcing) : nullptr) {
    Engine::UI::NewText(band, "WheelCaption", "WHEEL", At(Anchor::Left, 0, 0, 110, 50), Bold(24, kGold))->raycastTarget = false;
    pick->WheelWin = Engine::UI::NewButton(band, "WheelWin", "ui_button_blue", "R", At(Anchor::Left, 120, 0, 140, 56), {},
                                           Bold(22));
  }
}

Table::HandPlace Place(int hand, int hands) {
  Table::HandPlace place = Table::DefaultHandPlace(hand, hands);
  if (hand > 0) {
    // The copies' two rows in the room under the meters.
    const int row = (hand - 1) / 2;
    const float bottom = 2, rowHeight = (kCopiesTop - bottom) / 2;
    place.y = bottom + rowHeight * (static_cast<float>(row) + 0.5f);
    place.cardHeight = std::min(place.cardHeight, rowHeight - 16);
  }
  return place;
}

}  // namespace

Table::TableDesign SulvaneTableDesign() {
  Table::TableDesign design;
  design.game = Common::Core::Game::Sulvane;
  design.title = "SULVANE POKER";
  design.hands = kHands;
  design.paytables = {GameFamily::F0SF0, GameFamily::F0SF1, GameFamily::F0SF3};  // 9/6, 9/5, 8/5 Jacks or Better
  design.felt = kFelt;
  design.accent = kGold;
  design.place = Place;
  design.featureHelpPages = {
      {"THE PROGRESSIVE WHEEL",
       "Bet 6 on a hand (5 and the bonus 1) and a four of a kind after the draw wins a spin. Touch the screen to "
       "bring the wheel in, then swipe it: up and to the right turns it one way, down and to the right the other "
       "(it spins by itself after a minute). It pays 175 to 750 credits, or the MINOR or MAJOR jackpot meter, "
       "which then starts again from its base. The meters grow as time goes by."}};
  design.kinds.dealer = [](GameObject& game) -> DealingSystem* {
    auto* dealer = game.AddComponent<SulvaneDealingSystem>();
    dealer->WaitSound = Engine::AudioClip::Named("wheel_wait");
    return dealer;
  };
  design.kinds.handView = Table::Adds<SulvaneHandInterface>();
  design.kinds.audio = [](GameObject& game) -> Common::Core::Audio::AudioManagerBehaviour* {
    auto* audio = Fendrix::AddFendrixAudio<SulvaneAudioManager>(game);
    audio->wheelAppear = Engine::AudioClip::Named("wheel_appear");
    audio->wheelDisappear = Engine::AudioClip::Named("wheel_disappear");
    return audio;
  };
  design.kinds.pickScreen = Table::Adds<SulvanePickScreen>();
  Fendrix::UseFendrixKinds(design);
  design.finish = Finish;
  return design;
}

void BuildSulvaneRoot(Engine::Scene& scene) { Table::BuildPokerTable(scene, SulvaneTableDesign()); }

void RegisterScenes() { Engine::Addressables::RegisterScene(kSulvaneRoot, BuildSulvaneRoot); }

}  // namespace Poker::Sulvane
