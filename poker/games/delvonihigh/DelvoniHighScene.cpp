// Delvoni High's table: one column of equal hands, 75 pixels apart, the five main hands at the bottom and the
// stack of bonus hands above them, moved by the card scroll inside a masked column right of the pays panel. The
// top panel rides above the stack; the information boxes, the attention box and the scroll button stand fixed at
// the column's right.
//
//   Table/Column                 the mask (clips the stack between the top and bottom bars)
//   Table/Column/Stack           the scrolling content; its anchored y is the scroll position
//   Table/Column/Stack/Hands     Hand0 .. Hand4, BonusHand0 .. BonusHand30 (hand index 5 + j)
//   Table/Column/Stack/Top/Panel the top panel (logo)
//   Table/Column/Rail            the cabinet rail that rises when the view is up the stack
//   Table/Side                   StackScroll (the scroll button), the information boxes, Attention, the bonus boxes
#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/io/Addressables.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "poker/core/views/SeePaysTable.h"
#include "poker/games/delvonihigh/DelvoniHighAttention.h"
#include "poker/games/delvonihigh/DelvoniHighAudio.h"
#include "poker/games/delvonihigh/DelvoniHighBetSystem.h"
#include "poker/games/delvonihigh/DelvoniHighBonusHand.h"
#include "poker/games/delvonihigh/DelvoniHighBonusInfo.h"
#include "poker/games/delvonihigh/DelvoniHighBonusUI.h"
#include "poker/games/delvonihigh/DelvoniHighCardScroll.h"
#include "poker/games/delvonihigh/DelvoniHighCustomPaytable.h"
#include "poker/games/delvonihigh/DelvoniHighDealer.h"
#include "poker/games/delvonihigh/DelvoniHighGameStateController.h"
#include "poker/games/delvonihigh/DelvoniHighHandInterface.h"
#include "poker/games/delvonihigh/DelvoniHighPaytableInfo.h"
#include "poker/games/delvonihigh/DelvoniHighPlayScreen.h"
#include "poker/games/delvonihigh/DelvoniHighScenes.h"
#include "poker/games/delvonihigh/DelvoniHighSeePays.h"
#include "poker/games/table/PokerTable.h"

namespace Poker::DelvoniHigh {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::UI::Anchor;
using Engine::UI::At;

// ---- designer values (canvas pixels of 1280 x 720, y up, origin at the centre)
constexpr Color kGold = Color::FromBytes(255, 215, 90);
constexpr Color kFelt = Color::FromBytes(70, 30, 110);
constexpr Color kHighlight = Color::FromBytes(255, 120, 40);
constexpr Color kBoxText = Color::FromBytes(255, 244, 214);
constexpr Color kPanelBack = Color::FromBytes(40, 14, 70, 235);
// The column between the bars, right of the pays panel; the fixed side panel right of it.
constexpr float kColumnLeft = -168, kColumnRight = 330, kColumnBottom = -258, kColumnTop = 302;
constexpr float kSideLeft = 340, kSideRight = 624;
constexpr float kSideCentre = (kSideLeft + kSideRight) / 2, kSideWidth = kSideRight - kSideLeft - 8;
// Hands in the stack: hand i at kHand0Y + 75 i from the column's bottom, its cards kCardHeight tall.
constexpr float kHand0Y = 38, kCardHeight = 60, kHandX = -30;
constexpr float kCardAspect = 150.0f / 210.0f, kCardGap = 1.08f;
// The top panel's holder stands this far above the stack's origin, so the panel clears the stack's last hand.
constexpr float kTopPanelLift = 130;
constexpr float kTopPanelWidth = 460, kTopPanelHeight = 120;
// The stacks for holding two and three trigger cards under each paytable. A trigger card drawn on any hand sticks
// to every hand after it, so the longer the stack, the likelier its last hands hold three or four trigger cards,
// and what those pay sets each paytable's stack. With the bonus bet a main hand costs ten and pays the 5-coin
// column, so the stack has to earn back the other half of the full bet:
//   Double Double Bonus and Deuces Wild: four aces (with a kicker) or four deuces pay 800-2000 a hand, so five and
//     six bonus hands bring the full bet to 94-96% (the standard twelve and thirteen take it over 140%);
//   Bonus Poker: four aces pay 400, and fourteen and fifteen bring it to about 95%;
//   Jacks or Better: four aces pay only 125, and it takes twenty-eight and thirty (the standard stacks left it at
//     70%).
struct Stacks {
  GameFamily family;
  int twoHeld, threeHeld;
};
constexpr Stacks kStacks[] = {
    {GameFamily::F4SF0, 5, 6}, {GameFamily::F0SF0, 28, 30}, {GameFamily::F1SF0, 14, 15}, {GameFamily::F9SF2, 5, 6}};
constexpr int kLargestStack = [] {
  int largest = 0;
  for (const Stacks& stacks : kStacks) largest = std::max({largest, stacks.twoHeld, stacks.threeHeld});
  return largest;
}();
// Bonus hand objects: the largest stack and the position above it.
constexpr int kBonusHandObjects = kLargestStack + 1;
// The scrolling content holds every hand and the top panel riding over the last one.
constexpr float kStackHeight =
    kHand0Y + DelvoniHighCardScroll::HAND_HEIGHT * static_cast<float>(kMainHands + kBonusHandObjects) + kTopPanelLift +
    kTopPanelHeight;
// The paytables offered: aces are the trigger cards in the first three, deuces in Deuces Wild (the 98.9% table, so
// the aces game of the highest return, Double Double Bonus, opens the game).
const std::vector<GameFamily> kPaytables = {GameFamily::F4SF0, GameFamily::F0SF0, GameFamily::F1SF0, GameFamily::F9SF2};

constexpr const char* kFeaturePage =
    "Bet 10 a hand (BET ONE past 5, or BET MAX) to arm the stack. When your first hand is dealt exactly two or three "
    "trigger cards (Aces, or Deuces in Deuces Wild), hold those trigger cards and nothing else: they are copied onto "
    "your other four hands and onto a stack of bonus hands (the pays window names its size), which draw from their own "
    "decks after your hands and pay as maximum-bet hands with the bonus. A trigger card drawn on any hand sticks: it "
    "is copied, held, into every hand after it. Hold anything else and the hands play without the stack.";

Engine::UI::TextStyle Style(int size, Color color = kBoxText, Engine::FontStyle style = Engine::FontStyle::Bold) {
  return {.size = size, .color = color, .style = style, .bestFit = true};
}

Table::HandPlace PlaceOf(int hand, int hands) {
  (void)hands;
  return {kHandX, kHand0Y + DelvoniHighCardScroll::HAND_HEIGHT * static_cast<float>(hand), kCardHeight};
}

// One highlight per card position, a glow behind each card.
void AddHighlights(Hand& hand) {
  auto* view = dynamic_cast<DelvoniHighHandInterface*>(hand.GetInterface());
  if (view == nullptr) return;
  const float width = kCardHeight * kCardAspect, step = width * kCardGap;
  for (int slot = 0; slot < 5; ++slot) {
    const float x = (static_cast<float>(slot) - 2) * step;
    Engine::Image* mark = Engine::UI::NewImage(hand.gameObject(), "Glow" + std::to_string(slot), "ui_round",
                                               At(x, 0, width + 8, kCardHeight + 8), kHighlight);
    mark->raycastTarget = false;
    mark->gameObject()->SetAsFirstSibling();
    mark->gameObject()->SetActive(false);
    view->highlights.emplace_back(mark->gameObject());
  }
}

// The column: a mask between the bars, the scrolling stack in it, and the table's hands moved into the stack.
GameObject* BuildColumn(const Table::TableParts& parts) {
  GameObject* hands = parts.canvas->Find("Hands");
  const float width = kColumnRight - kColumnLeft, height = kColumnTop - kColumnBottom;
  Engine::Image* column = Engine::UI::NewImage(parts.canvas, "Column", "ui_white",
                                               At((kColumnLeft + kColumnRight) / 2, (kColumnBottom + kColumnTop) / 2, width, height),
                                               Color(0, 0, 0, 0));
  column->raycastTarget = false;
  column->gameObject()->AddComponent<Engine::Mask>()->showMaskGraphic = false;
  column->gameObject()->SetSiblingIndex(hands->GetSiblingIndex());
  GameObject* stack = Engine::UI::NewRect(column->gameObject(), "Stack", At(Anchor::Bottom, 0, 0, width, kStackHeight))->gameObject();
  hands->SetParent(stack, false);
  At(Anchor::Bottom, 0, 0, 0, 0).ApplyTo(Engine::RectTransform::On(*hands));
  return column->gameObject();
}

void BuildBonusHands(const Table::TableParts& parts, DelvoniHighDealer& dealer) {
  GameObject* hands = parts.canvas->Find("Column/Stack/Hands");
  Table::TableDesign design = DelvoniHighTableDesign();
  design.kinds.hand = Table::Adds<DelvoniHighBonusHand>();
  for (int j = 0; j < kBonusHandObjects; ++j) {
    const int index = kMainHands + j;
    Hand* hand = Table::BuildExtraHand(hands, "BonusHand" + std::to_string(j), PlaceOf(index, 0), design);
    hand->HandIndex = index;
    if (auto* bonus = dynamic_cast<DelvoniHighBonusHand*>(hand)) dealer.bonusHands.emplace_back(bonus);
  }
  for (const Engine::Ref<Hand>& hand : dealer.Hands) {
    if (Hand* h = hand.Get()) AddHighlights(*h);
  }
  for (const Engine::Ref<DelvoniHighBonusHand>& hand : dealer.bonusHands) {
    if (DelvoniHighBonusHand* h = hand.Get()) AddHighlights(*h);
  }
}

void BuildScroll(const Table::TableParts& parts, GameObject& column, GameObject& side) {
  // The rail, centred on the column's lower edge, sits out of sight under it and rises over it while the view is
  // up the stack.
  Engine::UI::Place railPlace = At(Anchor::Bottom, kHandX, DelvoniHighCardScroll::Y_BOT, 300, 56);
  railPlace.pivot = {0.5f, 0.5f};
  Engine::Image* rail = Engine::UI::NewImage(&column, "Rail", "ui_pill", railPlace, Color::FromBytes(120, 70, 10, 240));
  rail->raycastTarget = false;
  Engine::UI::NewText(rail->gameObject(), "Label", "MAIN HANDS BELOW", Engine::UI::Fill(6, 4, 6, 28), Style(16, kGold));
  Engine::Button* button = Engine::UI::NewButton(&side, "StackScroll", "ui_button_blue", "", At(0, 270, kSideWidth, 44));
  Engine::Text* up = Engine::UI::NewText(button->gameObject(), "MainLabel", "VIEW THE STACK", Engine::UI::Fill(), Style(17));
  Engine::Text* down = Engine::UI::NewText(button->gameObject(), "BonusLabel", "BACK TO MY HANDS", Engine::UI::Fill(), Style(17));
  up->raycastTarget = down->raycastTarget = false;

  GameObject* holder = parts.canvas->CreateChild("DelvoniHighScroll");
  Engine::RectTransform::On(*holder);
  holder->SetActive(false);
  auto* scroll = holder->AddComponent<DelvoniHighCardScroll>();
  scroll->scrollRect = column.Find("Stack");
  scroll->scrollBtn = button;
  scroll->rectangle = rail->gameObject();
  scroll->mainLabel = up->gameObject();
  scroll->bonusLabel = down->gameObject();
  scroll->normalHands = kMainHands;
  holder->SetActive(true);
}

// An information box of the side panel: a pill with words and, when it counts something, the number at its left.
DelvoniHighBonusInfo* Box(GameObject* parent, const std::string& name, float y, const std::string& words, bool value,
                          Color colour, float height = 46) {
  Engine::Image* back = Engine::UI::NewImage(parent, name, "ui_pill", At(0, y, kSideWidth, height), colour);
  back->raycastTarget = false;
  GameObject* object = back->gameObject();
  // Shown when the scene is built, so that it wakes; the bonus panel shows the boxes of the moment as it starts.
  auto* box = object->AddComponent<DelvoniHighBonusInfo>();
  const float left = value ? 58 : 10;
  box->caption = Engine::UI::NewText(object, "Words", words, Engine::UI::Fill(left, 4, 10, 4), Style(15));
  box->caption->raycastTarget = false;
  if (value) {
    box->valueText = Engine::UI::NewText(object, "Value", "0", At(Anchor::Left, 30, 0, 48, height - 8), Style(26, kGold));
    box->valueText->raycastTarget = false;
  }
  return box;
}

// The top panel over the stack: the game's logo, in its large form until the bonus bet is on.
void BuildTopPanel(GameObject& column, DelvoniHighBonusUI& ui) {
  GameObject* holder = Engine::UI::NewRect(column.Find("Stack"), "Top", At(Anchor::Bottom, 0, kTopPanelLift, 0, 0))->gameObject();
  Engine::Image* panel = Engine::UI::NewImage(holder, "Panel", "ui_panel",
                                              At(Anchor::Bottom, kHandX, DelvoniHighBonusUI::MIN_Y, kTopPanelWidth, kTopPanelHeight), kPanelBack);
  panel->raycastTarget = false;
  ui.topUIContainer = panel->gameObject();
  const auto logo = [&](const std::string& name, const std::string& title, int size, const std::string& aces,
                        const std::string& deuces) {
    GameObject* object = Engine::UI::NewRect(panel->gameObject(), name, Engine::UI::Fill(8))->gameObject();
    auto* box = object->AddComponent<DelvoniHighBonusInfo>();
    Engine::UI::NewText(object, "Title", title, At(Anchor::StretchTop, 0, -8, 0, 56), Style(size, kGold))->raycastTarget = false;
    box->caption = Engine::UI::NewText(object, "Words", aces, At(Anchor::StretchBottom, 0, 8, 0, 34), Style(18));
    box->caption->raycastTarget = false;
    box->acesCaption = aces;
    box->deucesCaption = deuces;
    return box;
  };
  const std::string upTo = " STACK UP TO " + std::to_string(kMainHands + kLargestStack) + " HANDS";
  ui.largeLogo = logo("LargeLogo", "DELVONI HIGH", 40, "STICKY ACES" + upTo, "STICKY DEUCES" + upTo);
  ui.smallLogos = logo("SmallLogos", "DELVONI HIGH", 28, "BONUS ON: STICKY ACES", "BONUS ON: STICKY DEUCES");
}

void BuildSidePanel(GameObject& side, DelvoniHighBonusUI& ui) {
  const Color blue = Color::FromBytes(30, 60, 140, 235), green = Color::FromBytes(20, 120, 60, 235);
  DelvoniHighBonusInfo* trigger = Box(&side, "BetTrigger", 215, "ACES ARE TRIGGER CARDS", false, blue);
  trigger->acesCaption = "ACES ARE TRIGGER CARDS";
  trigger->deucesCaption = "DEUCES ARE TRIGGER CARDS";
  ui.betTriggerInfo = trigger;
  DelvoniHighBonusInfo* betMax = Box(&side, "BetMaxToActivate", 160, "BET 10 A HAND FOR STICKY ACES", false,
                                     Color::FromBytes(150, 30, 30, 235));
  betMax->acesCaption = "BET 10 A HAND FOR STICKY ACES";
  betMax->deucesCaption = "BET 10 A HAND FOR STICKY DEUCES";
  ui.betMaxToActivateFeature = betMax;
  DelvoniHighBonusInfo* active = Box(&side, "FeatureActive", 160, "STICKY FEATURE ACTIVE", false, green);
  active->loop = true;
  active->loopTime = 0.6f;
  active->initialLoopSprite = "ui_pill";
  active->loopSprite = "ui_button_green";
  ui.featureActive = active;
  ui.playHandsInfo = Box(&side, "PlayHands", 105, "HANDS TO PLAY", true, blue);
  ui.holdTriggerInfo = Box(&side, "HoldTrigger", 105, "HANDS: HOLD THE TRIGGERS", true, green);
  ui.handsPlayedInfo = Box(&side, "HandsPlayed", 105, "HANDS PLAYED", true, blue);
  ui.handsAwardedInfo = Box(&side, "HandsAwarded", 50, "BONUS HANDS AWARDED", true, green);

  Engine::Image* back = Engine::UI::NewImage(&side, "Attention", "ui_button_red", At(0, -50, kSideWidth, 116));
  back->raycastTarget = false;
  GameObject* object = back->gameObject();
  auto* attention = object->AddComponent<DelvoniHighAttention>();
  attention->loop = true;
  attention->loopTime = 0.5f;
  attention->initialLoopSprite = "ui_button_red";
  attention->loopSprite = "ui_button_gray";
  attention->attention_2Aces = attention->attention_3Aces = "ui_button_red";
  attention->attention_2Deuces = attention->attention_3Deuces = "ui_button_red";
  attention->text_2Aces = "HOLD YOUR 2 ACES!";
  attention->text_3Aces = "HOLD YOUR 3 ACES!";
  attention->text_2Deuces = "HOLD YOUR 2 DEUCES!";
  attention->text_3Deuces = "HOLD YOUR 3 DEUCES!";
  attention->caption = Engine::UI::NewText(object, "Words", "HOLD YOUR ACES!", At(Anchor::StretchTop, 0, -8, 0, 50), Style(22));
  attention->caption->raycastTarget = false;
  Engine::Text* label = Engine::UI::NewText(object, "Label", "Hold only the trigger cards to play the stack",
                                            At(Anchor::StretchBottom, 0, 6, 0, 50), Style(14, Color::white(), Engine::FontStyle::Normal));
  label->raycastTarget = false;
  attention->attentionLabel = label->gameObject();
  attention->EnableAttentionLabel(false);
  ui.attentionInfo = attention;
}

void BuildBonusPanel(const Table::TableParts& parts, GameObject& column, GameObject& side) {
  GameObject* holder = parts.canvas->CreateChild("DelvoniHighBonus");
  Engine::RectTransform::On(*holder);
  holder->SetActive(false);
  auto* ui = holder->AddComponent<DelvoniHighBonusUI>();
  BuildTopPanel(column, *ui);
  BuildSidePanel(side, *ui);
  holder->SetActive(true);
}

void BuildBonusBoxes(const Table::TableParts& parts, GameObject& side) {
  auto* screen = dynamic_cast<DelvoniHighPlayScreen*>(parts.screen);
  if (screen == nullptr) return;
  const auto box = [&](const std::string& name, const std::string& words, Color colour) {
    Engine::Image* back = Engine::UI::NewImage(&side, name, "ui_pill", At(0, -210, kSideWidth, 60), colour);
    back->raycastTarget = false;
    Engine::UI::NewText(back->gameObject(), "Words", words, Engine::UI::Fill(10, 4, 10, 4), Style(16))->raycastTarget = false;
    return back->gameObject();
  };
  screen->bonusBox_BetUp = box("BonusBetUp", "BONUS BET OFF: BET MAX TO STACK", Color::FromBytes(90, 90, 100, 220));
  screen->bonusBox_Active = box("BonusActive", "BONUS BET ON: 10 A HAND", Color::FromBytes(20, 120, 60, 235));
  screen->BonusBetChanged(false);
}

// The feature's rules on the pay window, right of the coin columns.
void BuildSeePaysRules(const Table::TableParts& parts) {
  auto* pays = dynamic_cast<DelvoniHighSeePays*>(parts.seePays);
  GameObject* window = pays != nullptr ? pays->window.Get() : nullptr;
  GameObject* panel = window != nullptr ? window->Find("Panel") : nullptr;
  if (panel == nullptr) return;
  const Engine::RectTransform& rect = Engine::RectTransform::On(*panel);
  const float x = rect.sizeDelta.x / 2 - 24 - 130;
  const auto rule = [&](const std::string& name, float y, Color colour) {
    Engine::Text* text = Engine::UI::NewText(panel, name, "", At(x, y, 250, 84),
                                             {.size = 17, .color = colour, .style = Engine::FontStyle::Bold, .bestFit = true});
    text->raycastTarget = false;
    return text;
  };
  pays->triggerCards = rule("TriggerCards", 120, kGold);
  pays->triggerText_2 = rule("Trigger2", 20, Color::white());
  pays->triggerText_3 = rule("Trigger3", -70, Color::white());
  Engine::Image* active = Engine::UI::NewImage(panel, "BonusActive", "ui_pill", At(x, -150, 230, 40), Color::FromBytes(20, 120, 60, 235));
  active->raycastTarget = false;
  Engine::UI::NewText(active->gameObject(), "Words", "BONUS BET COLUMN", Engine::UI::Fill(4), Style(16))->raycastTarget = false;
  active->gameObject()->SetActive(false);
  pays->bonusActiveBox = active->gameObject();
}

void SetStacks(const Table::TableParts& parts) {
  GameObject* holder = parts.canvas->Find("Paytables");
  if (holder == nullptr) return;
  for (const auto& child : holder->children()) {
    auto* paytable = child->GetComponent<Paytable>();
    auto* info = child->GetComponent<DelvoniHighPaytableInfo>();
    if (paytable == nullptr || info == nullptr) continue;
    for (const Stacks& stacks : kStacks) {
      if (stacks.family != paytable->family) continue;
      info->bonusHands_2Held = stacks.twoHeld;
      info->bonusHands_3Held = stacks.threeHeld;
    }
  }
}

void Finish(const Table::TableParts& parts) {
  auto* dealer = dynamic_cast<DelvoniHighDealer*>(parts.dealer);
  if (dealer == nullptr) return;
  SetStacks(parts);
  GameObject* column = BuildColumn(parts);
  GameObject* side = Engine::UI::NewRect(parts.canvas, "Side", At(kSideCentre, (kColumnBottom + kColumnTop) / 2, kSideRight - kSideLeft,
                                                                  kColumnTop - kColumnBottom))->gameObject();
  BuildBonusHands(parts, *dealer);
  BuildScroll(parts, *column, *side);
  BuildBonusPanel(parts, *column, *side);
  BuildBonusBoxes(parts, *side);
  BuildSeePaysRules(parts);
}

void UseDelvoniHighKinds(Table::TableDesign& design) {
  Table::TableKinds& kinds = design.kinds;
  kinds.controller = Table::Adds<DelvoniHighGameStateController>();
  kinds.bets = [](GameObject& game) -> BettingSystem* {
    auto* bets = game.AddComponent<DelvoniHighBetSystem>();
    bets->MaximumBetPerHand = kMaximumBet;
    bets->BonusBetPerHand = kBonusBet;
    bets->BonusBetCanBeAppliedSeparately = false;
    bets->betOneAutoDeals = true;
    return bets;
  };
  kinds.dealer = Table::Adds<DelvoniHighDealer>();
  kinds.hand = Table::Adds<DelvoniHighHand>();
  kinds.handView = Table::Adds<DelvoniHighHandInterface>();
  kinds.screen = Table::Adds<DelvoniHighPlayScreen>();
  kinds.paytable = [](GameObject& object) -> Paytable* {
    // The stacks come with the paytable's family, at the finish.
    object.AddComponent<DelvoniHighPaytableInfo>();
    return object.AddComponent<DelvoniHighCustomPaytable>();
  };
  kinds.seePays = Table::Adds<DelvoniHighSeePays>();
  kinds.audio = [](GameObject& game) -> Common::Core::Audio::AudioManagerBehaviour* {
    using Engine::AudioClip;
    auto* audio = game.AddComponent<DelvoniHighAudio>();
    audio->stackClips = {AudioClip::Named("delvonihigh_stack_1"), AudioClip::Named("delvonihigh_stack_2"),
                         AudioClip::Named("delvonihigh_stack_3")};
    audio->featureTriggered_2Card = AudioClip::Named("delvonihigh_triggered_2");
    audio->featureTriggered_3Card = AudioClip::Named("delvonihigh_triggered_3");
    audio->featureActive = AudioClip::Named("delvonihigh_feature_active");
    audio->bonusAwarded = AudioClip::Named("delvonihigh_bonus_awarded");
    audio->thirdCardAwarded = AudioClip::Named("delvonihigh_third_card");
    audio->fourthCardAwarded = AudioClip::Named("delvonihigh_fourth_card");
    audio->holdCard_bonusValid = AudioClip::Named("delvonihigh_hold_valid");
    audio->holdCard_bonusInvalid = AudioClip::Named("delvonihigh_hold_invalid");
    return audio;
  };
}

}  // namespace

Table::TableDesign DelvoniHighTableDesign() {
  Table::TableDesign design;
  design.game = Common::Core::Game::DelvoniHigh;
  design.title = "DELVONI HIGH";
  design.hands = kMainHands;
  design.maximumBetPerHand = kMaximumBet;
  design.paytables = kPaytables;
  design.felt = kFelt;
  design.accent = kGold;
  design.paysHeading = "DELVONI HIGH";
  design.place = PlaceOf;
  design.mainDressedAsCopy = true;
  design.copyBetChips = true;
  design.scrollingSeePays = true;
  design.seePaysExtraWidth = 270;
  design.featureHelpPages = {{"STICKY TRIGGER CARDS", kFeaturePage}};
  UseDelvoniHighKinds(design);
  design.finish = Finish;
  return design;
}

void BuildDelvoniHighRoot(Engine::Scene& scene) { Table::BuildPokerTable(scene, DelvoniHighTableDesign()); }

void RegisterScenes() { Engine::Addressables::RegisterScene(kDelvoniHighRoot, BuildDelvoniHighRoot); }

}  // namespace Poker::DelvoniHigh
