// Kordessa Poker's table: the draw table with three hands at 5, the copies moved left for a lane at the right
// (the wheel's sign, the wheel-bonus reminder, the last spin's amount and the WHEEL button), and the wheel panel
// that waits above the screen and slides down over the copies.
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/io/Addressables.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/dealing/Hand.h"
#include "poker/games/fendrix/FendrixAudioManager.h"
#include "poker/games/fendrix/FendrixHandInterface.h"
#include "poker/games/fendrix/FendrixTable.h"
#include "poker/games/kordessa/KordessaDealingSystem.h"
#include "poker/games/kordessa/KordessaGameStateController.h"
#include "poker/games/kordessa/KordessaPlayScreenInterface.h"
#include "poker/games/kordessa/KordessaPrompts.h"
#include "poker/games/kordessa/KordessaScenes.h"
#include "poker/games/kordessa/KordessaSplitBettingSystem.h"
#include "poker/games/kordessa/KordessaWheel.h"
#include "poker/games/table/PokerTable.h"
#include "poker/games/wheels/WheelFace.h"

namespace Poker::Kordessa {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::UI::Anchor;
using Engine::UI::At;

// ---- designer values
constexpr int kHands = 3;
constexpr int kMaximumBet = 5;
// The lane's reminder and the help page spell this 5 out in words, so they have to change with it.
// A full bet is 3 hands at 5 plus this, 20 in all.
constexpr int kWheelBonus = 5;
constexpr Color kGold = Color::FromBytes(255, 215, 90);
constexpr Color kFelt = Color::FromBytes(255, 190, 150);
constexpr Color kJackpotRed = Color::FromBytes(200, 25, 35);
constexpr float kCopyCardHeight = 116;
constexpr float kCopyShift = -110;
constexpr float kLaneX = 517, kLaneWidth = 206;
// The panel's stop over the copies and its place above the screen.
constexpr float kPanelX = 200, kPanelDownY = 128, kPanelUpY = 700;
// Centred on kPanelX, the panel spans 30 to 370 and stays clear of the lane, whose left edge is at
// 517 - 103 = 414.
constexpr float kPanelWidth = 340, kPanelHeight = 330;
constexpr float kFace = 250;
constexpr float kSpinSeconds = 5;
// The segments' colours around the face; the jackpots (2 and 6) red.
constexpr Color kSegmentColors[KordessaWheel::kSegments] = {
    Color::FromBytes(40, 110, 200), Color::FromBytes(30, 150, 80),  kJackpotRed, Color::FromBytes(220, 120, 30),
    Color::FromBytes(130, 40, 170), Color::FromBytes(40, 110, 200), kJackpotRed, Color::FromBytes(30, 150, 80)};

Engine::UI::TextStyle Bold(int size, Color color = Color::white()) {
  return {.size = size, .color = color, .style = Engine::FontStyle::Bold, .shadow = true};
}

// For decoration: raycastTarget is off so that a picture lying over a button does not take its
// presses. Label does the same for words.
Engine::Image* Panel(GameObject* parent, const char* name, const char* sprite, const Engine::UI::Place& rect, Color color = Color::white()) {
  Engine::Image* image = Engine::UI::NewImage(parent, name, sprite, rect, color);
  image->raycastTarget = false;
  return image;
}

Engine::Text* Label(GameObject* parent, const char* name, const std::string& text, const Engine::UI::Place& rect, int size,
                    Color color = Color::white()) {
  Engine::Text* label = Engine::UI::NewText(parent, name, text, rect, Bold(size, color));
  label->raycastTarget = false;
  return label;
}

Engine::Button* NewButton(GameObject* parent, const char* name, const char* text, const Engine::UI::Place& rect, const char* sprite) {
  return Engine::UI::NewButton(parent, name, sprite, text, rect, {}, {.size = 20, .style = Engine::FontStyle::Bold, .shadow = true});
}

// ---- the lane --------------------------------------------------------------------------------------------------

void BuildLane(GameObject* canvas, KordessaWheel& wheel, KordessaDealingSystem& dealer, int siblingIndex) {
  // The lane fills the canvas, so positions inside it are canvas positions and kLaneX can be
  // compared directly with kPanelX.
  GameObject* lane = Engine::UI::NewRect(canvas, "Lane", Engine::UI::Fill())->gameObject();
  lane->SetSiblingIndex(siblingIndex);

  Engine::Image* sign = Panel(lane, "Sign", "ui_panel", At(kLaneX, 240, kLaneWidth, 96), Color::FromBytes(90, 20, 30));
  Label(sign->gameObject(), "Title", "WHEEL BONUS", At(0, 22, kLaneWidth - 12, 30), 22, kGold);
  Label(sign->gameObject(), "Why", "3 of a kind or better\nfills the wheel", At(0, -16, kLaneWidth - 12, 40), 15);
  wheel.kordessaSign = sign->gameObject();
  Engine::Image* flash = Panel(sign->gameObject(), "Flash", "ui_round", Engine::UI::Fill(-6), kGold);
  // First among the sign's children, so the flash draws beneath the title and the text. Its margin
  // of -6 makes it reach 6 past the sign on each side.
  flash->gameObject()->SetSiblingIndex(0);
  auto* flashing = flash->gameObject()->AddComponent<KordessaFlashingImage>();
  flashing->thisImage = flash;
  flashing->blinkStateSprite = Engine::Sprite::Named("ui_round");
  // A picture of its own for the deal that fills every empty segment; swapImages chooses it when
  // allMode is set.
  flashing->blinkAllStateSprite = Engine::Sprite::Named("ui_button_gold");
  flashing->blinkOffStateSprite = Engine::Sprite::Named("ui_panel");
  flashing->flashClip = Engine::AudioClip::Named("wheel_flash");
  // The sign belongs to the dealer's flow: timeToCheckForSpin shows it after a deal that writes an
  // amount, and onEvalReceived hides it after the last result.
  dealer.flashingSign = flashing;

  GameObject* alternate = Label(sign->gameObject(), "Alternate", "SPIN TO WIN 10,000", At(0, -62, kLaneWidth, 22), 14, kGold)->gameObject();
  alternate->SetActive(false);
  wheel.alternateSign = alternate;

  Engine::Image* prompt = Panel(lane, "BetMaxPrompt", "ui_pill", At(kLaneX, 150, kLaneWidth, 56), Color::FromBytes(255, 235, 200));
  Engine::Text* words = Label(prompt->gameObject(), "Text", "BET MAX + 5\nTO FILL THE WHEEL", Engine::UI::Fill(6), 15, Color::FromBytes(150, 20, 40));
  auto* nag = prompt->gameObject()->AddComponent<KordessaBetMaxPrompt>();
  nag->image = prompt;
  // The prompt's Show switches picture and words separately, so the words need their own
  // reference. betSystem is left for the prompt's Start to find.
  nag->label = words;

  Engine::Image* previous = Panel(lane, "PreviousWin", "ui_panel", At(kLaneX, 78, kLaneWidth, 56));
  wheel.previousWinBackground = previous->gameObject();
  wheel.previousTextLabel = Label(previous->gameObject(), "Label", "LAST SPIN", At(0, 12, kLaneWidth - 12, 22), 14)->gameObject();
  wheel.previousWinText = Label(previous->gameObject(), "Amount", "", At(0, -12, kLaneWidth - 12, 24), 20, kGold);
  // Starts hidden, since no spin has been made and the amount is still empty. The label and the
  // amount are children and go with it.
  previous->gameObject()->SetActive(false);

  wheel.wheelButton = NewButton(lane, "WheelButton", "WHEEL", At(kLaneX, 14, 140, 50), "ui_button_blue");
}

// ---- the wheel panel -------------------------------------------------------------------------------------------

void BuildPanel(GameObject* canvas, KordessaWheel& wheel, int siblingIndex) {
  // Built at its place above the screen; the way down to kPanelDownY is 572. It is made with
  // NewImage and not Panel, so its raycastTarget is not switched off here.
  Engine::Image* panel = Engine::UI::NewImage(canvas, "WheelPanel", "ui_panel", At(kPanelX, kPanelUpY, kPanelWidth, kPanelHeight),
                                              Color::FromBytes(60, 20, 40, 245));
  panel->gameObject()->SetSiblingIndex(siblingIndex);
  GameObject* root = panel->gameObject();
  wheel.bonusContainerTransform = root;
  // 20 wider than the face and on the same centre, which leaves a gold ring of 10 all round.
  wheel.background = Panel(root, "Rim", "ui_circle", At(0, 20, kFace + 20, kFace + 20), kGold)->gameObject();

  std::vector<Wheels::WheelSegment> faces;
  // The face is built with empty labels, because the amounts are only known during play; each
  // label's text is handed to its KordessaSegment below.
  for (int k = 0; k < KordessaWheel::kSegments; ++k) faces.push_back({"", kSegmentColors[k]});
  GameObject* face = Wheels::BuildWheelFace(root, "Face", faces, {.sprite = "kordessa_wheel_face", .diameter = kFace, .labelSize = 18});
  Engine::RectTransform::On(*face).SetAnchoredPosition({0, 20});
  wheel.wheel = face;
  wheel.numberOfSegments = KordessaWheel::kSegments;
  for (int k = 0; k < KordessaWheel::kSegments; ++k) {
    GameObject* label = face->Find("Segment" + std::to_string(k));
    // A label that is not found is skipped before either list grows, so segments and wheelCovers
    // stay matched entry by entry.
    if (label == nullptr) continue;
    auto* segment = label->AddComponent<KordessaSegment>();
    segment->valueText = label->GetComponent<Engine::Text>();
    wheel.segments.emplace_back(segment);
    // The door lies over the amount as a child of its label, so it moves with the face, and each
    // cover holds the door of its own segment.
    Engine::Image* door = Panel(label, "Door", "ui_round", At(0, 0, 62, 30), Color::FromBytes(30, 30, 40));
    Label(door->gameObject(), "Mark", "?", Engine::UI::Fill(), 18, kGold);
    auto* cover = label->AddComponent<KordessaAnimation>();
    cover->animationPrefix = "Kordessa";
    cover->door = door->gameObject();
    wheel.wheelCovers.emplace_back(cover);
  }
  // A child of the panel and not of the face, so turning the face leaves it in place. Its centre
  // is at 20 + 125 + 4 = 149, just above the face's top edge at 145.
  GameObject* pointer = Panel(root, "Pointer", "ui_round", At(0, 20 + kFace / 2 + 4, 22, 30), Color::white())->gameObject();
  wheel.pointer = pointer;

  Engine::Button* spin = NewButton(root, "Spin", "SPIN", At(0, -kPanelHeight / 2 + 28, 150, 44), "ui_button_green");
  auto* flash = spin->gameObject()->AddComponent<KordessaSpinButtonFlash>();
  flash->onSprite = Engine::Sprite::Named("ui_button_gold");
  // The same picture the button was built with, so the dark phase of the light looks like the
  // plain button.
  flash->offSprite = Engine::Sprite::Named("ui_button_green");
  flash->spriteRenderer = spin->gameObject()->GetComponent<Engine::Image>();
  flash->beepSound = Engine::AudioClip::Named("wheel_beep");
  wheel.spinButton = spin;

  Engine::Image* congrats = Panel(root, "Congrats", "ui_panel", At(0, 20, 290, 130), Color::FromBytes(20, 20, 30, 240));
  wheel.congratsBackground = congrats->gameObject();
  // The words and the amount are siblings of the background, not its children, so hiding the
  // background alone would leave them on the panel. The wheel holds a reference to each of the
  // three.
  wheel.congratsTextLabel = Label(root, "CongratsLabel", "CONGRATULATIONS!\nYOU WIN", At(0, 48, 280, 60), 22, kGold)->gameObject();
  wheel.congratsText = Label(root, "CongratsAmount", "", At(0, -10, 280, 44), 34);

  // Hangs 8 below the panel: the panel's bottom edge is at 700 - 165 = 535, and the overlay, 44
  // high and centred at 505, reaches up to 527.
  GameObject* overlay = Engine::UI::NewRect(canvas, "WheelOverlay", At(kPanelX, kPanelUpY - kPanelHeight / 2 - 30, 320, 44))->gameObject();
  overlay->SetSiblingIndex(siblingIndex + 1);
  wheel.bonusOverlayTransform = overlay;
  const auto prompt = [overlay](const char* name, const char* text) {
    Engine::Image* pill = Panel(overlay, name, "ui_pill", Engine::UI::Fill(), Color::FromBytes(255, 235, 200));
    Label(pill->gameObject(), "Text", text, Engine::UI::Fill(4), 18, Color::FromBytes(150, 20, 40));
    // Both prompts fill the same overlay and would cover each other, so each starts hidden.
    pill->gameObject()->SetActive(false);
    return pill->gameObject();
  };
  wheel.wheelPrompt = prompt("Prompt", "A SEGMENT IS FILLED!");
  wheel.wheelPromptAll = prompt("PromptAll", "EVERY SEGMENT IS FILLED!");

  // The panel's stop: the overlay follows it by the same step.
  wheel.targetPosition = {kPanelX, kPanelDownY, 0};
  wheel.signPosition = {kLaneX, 300, 0};
}

void Finish(const Table::TableParts& parts) {
  GameObject* canvas = parts.canvas;
  auto* dealer = dynamic_cast<KordessaDealingSystem*>(parts.dealer);
  // A table with another kind of dealer has nothing to hold the wheel, so it gets neither lane nor
  // panel.
  if (dealer == nullptr) return;
  GameObject* hands = canvas->Find("Hands");
  // Places the new parts directly above the hands: with Hands at index 4 the lane goes to 5, the
  // panel to 6 and the overlay to 7, so the lowered panel covers the copies. Without Hands they
  // start at 0.
  const int afterHands = hands != nullptr ? hands->GetSiblingIndex() + 1 : 0;
  GameObject* holder = Engine::UI::NewRect(canvas, "WheelHolder", Engine::UI::Fill())->gameObject();
  holder->SetActive(false);  // the wheel wakes once its parts are set
  auto* wheel = holder->AddComponent<KordessaWheel>();
  wheel->spinSound = Engine::AudioClip::Named("wheel_spin");
  wheel->setDuration(kSpinSeconds);
  wheel->dropSound = Engine::AudioClip::Named("wheel_drop");
  wheel->openSegmentSound = Engine::AudioClip::Named("wheel_open");
  wheel->coinSound = Engine::AudioClip::Named("coin");
  wheel->stopSound = Engine::AudioClip::Named("wheel_stop");
  wheel->wheelDropStopSound = Engine::AudioClip::Named("wheel_drop_stop");
  wheel->betPanel = parts.panel;
  dealer->wheel = wheel;
  BuildLane(canvas, *wheel, *dealer, afterHands);
  BuildPanel(canvas, *wheel, afterHands + 1);
  // Both builders must have run by now, since they fill in the references to buttons, texts and
  // segments.
  holder->SetActive(true);
}

void UseKordessaKinds(Table::TableDesign& design) {
  Table::TableKinds& kinds = design.kinds;
  kinds.controller = Table::Adds<KordessaGameStateController>();
  // Written out instead of using Adds, because the bonus has to be set on the new component.
  kinds.bets = [](GameObject& game) -> BettingSystem* {
    auto* bets = game.AddComponent<KordessaSplitBettingSystem>();
    bets->bonusAmount = kWheelBonus;
    return bets;
  };
  kinds.dealer = Table::Adds<KordessaDealingSystem>();
  kinds.handView = Table::Adds<Fendrix::FendrixHandInterface>();
  kinds.screen = Table::Adds<KordessaPlayScreenInterface>();
  kinds.audio = [](GameObject& game) -> Common::Core::Audio::AudioManagerBehaviour* {
    return Fendrix::AddFendrixAudio<Fendrix::FendrixAudioManager>(game);
  };
}

}  // namespace

Table::TableDesign KordessaTableDesign() {
  Table::TableDesign design;
  design.game = Common::Core::Game::Kordessa;
  design.title = "KORDESSA POKER";
  design.hands = kHands;
  design.maximumBetPerHand = kMaximumBet;
  design.paytables = {GameFamily::F0SF0, GameFamily::F0SF1, GameFamily::F0SF3};  // 9/6, 9/5, 8/5 Jacks or Better
  design.felt = kFelt;
  design.accent = kGold;
  design.place = Table::SmallerCopiesPlace(kCopyCardHeight, kCopyShift);
  // The figures are typed in and must follow kAmounts: 500 is three twos and 1,600 an ace-high
  // flush. "Full house or better" has to agree with revealingAllSegments.
  design.featureHelpPages = {
      {"THE WHEEL",
       "Bet 5 on every hand and one more press (or BET MAX) adds the wheel bonus of 5. While it is bet, a dealt "
       "three of a kind, straight or flush writes its amount, 500 to 1,600, into an empty segment; a dealt full "
       "house or better fills every empty segment. Once the wheel is full, press SPIN: you win the segment under "
       "the pointer, the jackpots 4,000 and 10,000 included, and the wheel empties."}};
  UseKordessaKinds(design);
  // Passed as a callback because the wheel's parts need the canvas, the bet panel and the dealer
  // of a table already built.
  design.finish = Finish;
  return design;
}

void BuildKordessaRoot(Engine::Scene& scene) { Table::BuildPokerTable(scene, KordessaTableDesign()); }

// Registers the builder itself, not a built scene, under the key kKordessaRoot.
void RegisterScenes() { Engine::Addressables::RegisterScene(kKordessaRoot, BuildKordessaRoot); }

}  // namespace Poker::Kordessa
