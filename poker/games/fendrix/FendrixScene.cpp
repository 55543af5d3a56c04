// Fendrix Poker's table: the draw table with three hands at 5 + 1, the wheel-bonus parts (FendrixTable.h), a lane
// right of the copies for the four of a kind's guide, the bet-max reminder and the press-to-spin prompt, and the
// wheel that comes down over the copies' right ends.
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/io/Addressables.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/views/HandGuides.h"
#include "poker/games/fendrix/FendrixBonusSidecat.h"
#include "poker/games/fendrix/FendrixDealingSystem.h"
#include "poker/games/fendrix/FendrixPlayScreen.h"
#include "poker/games/fendrix/FendrixScenes.h"
#include "poker/games/fendrix/FendrixTable.h"
#include "poker/games/fendrix/FendrixWheel.h"
#include "poker/games/table/PokerTable.h"
#include "poker/games/table/TableDesign.h"

namespace Poker::Fendrix {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::UI::Anchor;
using Engine::UI::At;

// ---- designer values
constexpr int kHands = 3;
constexpr Color kGold = Color::FromBytes(255, 215, 90);
constexpr Color kFelt = Color::FromBytes(150, 205, 255);
// The wheel's sequence: in, spin, show, out; and the longest wait for a running count-up.
constexpr float kSlideIn = 0.6f, kSpin = 4.5f, kShow = 2.0f, kSlideOut = 0.5f, kRollupWait = 3.0f;
// The copies stand left of a lane at the right of the hands' area; their cards a little smaller than the plain
// table's so the lane is wide enough for its panels and the wheel.
constexpr float kCopyCardHeight = 116;
constexpr float kCopyShift = -110;
// The lane (canvas x of its centre and its width), and the wheel's stop between the copies and the lane: it covers
// the copies' right ends and keeps off the lane's guide and hand 0's held marks.
constexpr float kLaneX = 517, kLaneWidth = 206;
using Table::kLeastType;
constexpr float kWheelX = 290, kWheelY = 125, kWheelFace = 242, kWheelRim = 260;
constexpr float kWheelAboveScreen = 560;  // where the wheel waits out of view
// The face, segment by segment (the dealer's amounts).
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

FendrixWheel* BuildWheel(GameObject* canvas, int siblingIndex) {
  GameObject* stop = Engine::UI::NewRect(canvas, "WheelStop", At(kWheelX, kWheelY, 10, 10))->gameObject();
  stop->SetSiblingIndex(siblingIndex);
  GameObject* root = Engine::UI::NewRect(canvas, "Wheel", At(kWheelX, kWheelAboveScreen, kWheelRim, kWheelRim))->gameObject();
  root->SetSiblingIndex(siblingIndex + 1);
  auto* wheel = root->AddComponent<FendrixWheel>();
  wheel->MoveToPoint = stop;
  wheel->setDuration(kSpin);
  wheel->InDuration = kSlideIn;
  wheel->WaitDuration = kShow;
  wheel->OutDuration = kSlideOut;
  wheel->RollupTime = kRollupWait;
  wheel->spinSound = Engine::AudioClip::Named("wheel_spin");
  wheel->stopSound = Engine::AudioClip::Named("wheel_stop");
  std::vector<Wheels::WheelSegment> segments;
  for (const Segment& segment : kSegments) segments.push_back({segment.label, segment.color});
  BuildWheelParts(*root, *wheel, segments, {.sprite = "fendrix_wheel_face", .face = kWheelFace, .rim = kWheelRim});
  return wheel;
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
  // Condensed, so it keeps clear of the pay's three digits at the banner's right.
  Engine::UI::NewText(bonus->gameObject(), "Caption", "+ WHEEL SPIN", At(Anchor::Left, 10, 0, 126, 30),
                      {.size = kLeastType, .color = kGold, .align = Engine::TextAnchor::MiddleLeft, .style = Engine::FontStyle::Bold,
                       .font = "DejaVuSansCondensed"})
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
  Engine::UI::NewText(nag->gameObject(), "Why", "4 of a kind spins the wheel", At(0, -16, kLaneWidth - 12, 24),
                      {.size = kLeastType, .color = Color::white(), .font = "DejaVuSansCondensed"})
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

void Finish(const Table::TableParts& parts) {
  GameObject* canvas = parts.canvas;
  auto* screen = dynamic_cast<FendrixPlayScreen*>(parts.screen);
  auto* dealer = dynamic_cast<FendrixDealingSystem*>(parts.dealer);
  if (screen == nullptr || dealer == nullptr) return;
  GameObject* hands = canvas->Find("Hands");
  const int afterHands = hands != nullptr ? hands->GetSiblingIndex() + 1 : 0;
  BuildLane(canvas, *screen, afterHands);
  dealer->Wheel = BuildWheel(canvas, afterHands + 1);
  AddSpinParts(parts);
}

}  // namespace

Table::TableDesign FendrixTableDesign() {
  Table::TableDesign design;
  design.game = Common::Core::Game::Fendrix;
  design.title = "FENDRIX POKER";
  design.hands = kHands;
  design.paytables = {GameFamily::F0SF0, GameFamily::F0SF1, GameFamily::F0SF3};  // 9/6, 9/5, 8/5 Jacks or Better
  design.felt = kFelt;
  design.accent = kGold;
  design.place = Table::SmallerCopiesPlace(kCopyCardHeight, kCopyShift);
  design.featureHelpPages = {
      {"THE WHEEL",
       "Bet 6 on a hand (5 and the bonus 1) and a four of a kind after the draw spins the wheel. Touch the screen "
       "or press SPIN: the wheel turns to one of its amounts, 100 to 2000 credits, and adds it to your win. Every "
       "hand bet 6 spins for its own four of a kind, one after the other."}};
  UseFendrixKinds(design);
  design.finish = Finish;
  return design;
}

void BuildFendrixRoot(Engine::Scene& scene) { Table::BuildPokerTable(scene, FendrixTableDesign()); }

void RegisterScenes() { Engine::Addressables::RegisterScene(kFendrixRoot, BuildFendrixRoot); }

}  // namespace Poker::Fendrix
