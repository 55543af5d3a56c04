// Halvory Poker: three hands of Jacks or Better with one multiplier coin per hand (Bet Per Hand 1..5, then 6 with
// the coin); the multiplier shows in the top bar and the reveal plays on the dealt card.
#include <algorithm>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/io/Addressables.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "poker/core/views/HandGuides.h"
#include "poker/core/views/StandardHandInterfaces.h"
#include "poker/games/table/PokerTable.h"
#include "poker/games/halvory/HalvoryAudioManager.h"
#include "poker/games/halvory/HalvoryBettingSystemInterface.h"
#include "poker/games/halvory/HalvoryDealingSystem.h"
#include "poker/games/halvory/HalvoryDealingSystemInterface.h"
#include "poker/games/halvory/HalvoryEventListener.h"
#include "poker/games/halvory/HalvoryHand.h"
#include "poker/games/halvory/HalvoryHandGuideBehaviour.h"
#include "poker/games/halvory/HalvoryHandBettingSystem.h"
#include "poker/games/halvory/HalvoryNoSplitHandInterface.h"
#include "poker/games/halvory/HalvoryPickHandScreen.h"
#include "poker/core/dealing/PickBoardBuilder.h"
#include "shell/menu/GameVariants.h"
#include "poker/games/halvory/HalvoryPlayInterfaceBehaviour.h"
#include "poker/games/halvory/HalvoryScenes.h"
#include "poker/games/halvory/HalvoryWheelColours.h"

namespace Games::Poker::Halvory {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::UI::Anchor;
using Engine::UI::At;
using R = ::Poker::HandResultType;

constexpr Color kGold = Color::FromBytes(255, 215, 90);
constexpr Color kRevealCard = Color::FromBytes(120, 20, 40);
constexpr int kMultiplyMax = 1;
// The reveal's digit frame time: a player sees it spin for about five seconds, not the twenty of one second each.
constexpr float kRevealFrameSeconds = 0.2f;
constexpr float kRevealHoldSeconds = 0.6f;

Engine::UI::TextStyle Big(int size, Color color = kGold) {
  return {.size = size, .color = color, .style = Engine::FontStyle::Bold, .shadow = true};
}

std::string Times(int m) { return "x" + std::to_string(m); }

// The three-hand table is launched in a frame whose header and option rows (or, in training play, the trainer's
// panel) fill the left column under the pays panel, and its copies' bet chips begin about 570 from the left. The
// plate and the message stand one over the other in the narrow lane between the two, from the top bar down, so
// nothing of the frame, the trainer or the hands covers them at any screen shape.
const HalvoryFeaturePlaces kBesideThePays{
    .plate = At(Anchor::TopLeft, 462, -66, 102, 84),
    .caption = At(Anchor::Top, 0, -6, 48, 26),
    .spot = At(Anchor::TopLeft, 468, -100, 90, 44),
    .centre = At(Anchor::TopLeft, 460, -160, 106, 150),
    .centreSize = 17,
};

// The reveal's digits: as large as a three-hand table's card takes them, smaller on a many-hand table's small
// card (the reveal takes the card's size), so "x5" always reads whole on one line.
Engine::UI::TextStyle RevealDigits(Color color) {
  Engine::UI::TextStyle style = Big(56, color);
  style.bestFit = true;
  return style;
}

}  // namespace

// The reveal: a card-sized red plate with the digit display on it.
HalvoryDigitAnimation* BuildHalvoryReveal(GameObject& root, const RevealKind& kind) {
  Engine::RectTransform::On(root).sizeDelta = {120, 168};
  auto* plate = root.AddComponent<Engine::Image>();
  plate->SetSprite("ui_round");
  plate->color = kRevealCard;
  plate->raycastTarget = false;
  GameObject* digit = Engine::UI::NewRect(&root, "Digit", Engine::UI::Fill())->gameObject();
  auto* digits = digit->AddComponent<HalvoryDigitAnimation>();
  for (int m : HalvoryEventListener::kSpriteValues) {
    Engine::Text* text = Engine::UI::NewText(digit, "Frame" + std::to_string(m), Times(m), Engine::UI::Fill(), RevealDigits(kGold));
    text->horizontalOverflow = Engine::HorizontalWrapMode::Overflow;  // one line, smaller where it must be
    text->raycastTarget = false;
    text->gameObject()->SetActive(false);
    digits->frames.emplace_back(text->gameObject());
  }
  Engine::Text* x = Engine::UI::NewText(digit, "X", "X", Engine::UI::Fill(), RevealDigits(Color::white()));
  x->horizontalOverflow = Engine::HorizontalWrapMode::Overflow;
  x->raycastTarget = false;
  digits->XFrame = x->gameObject();
  HalvoryBonusCardAnimationController* reveal =
      kind ? kind(root) : root.AddComponent<HalvoryBonusCardAnimationController>();
  reveal->digitAnimation = digits;
  reveal->initialTime = kRevealFrameSeconds;
  reveal->secondsBeforeMoving = kRevealHoldSeconds;
  return digits;
}

Engine::Prefab HalvoryMultiplySprite(int m) {
  return {"Multiply" + std::to_string(m), [m](GameObject& root) {
            Engine::RectTransform::On(root).sizeDelta = {90, 44};
            auto* text = root.AddComponent<Engine::Text>();
            text->text = Times(m);
            text->fontSize = 34;
            text->color = kGold;
            text->fontStyle = Engine::FontStyle::Bold;
            text->alignment = Engine::TextAnchor::MiddleCenter;
            text->raycastTarget = false;
          }};
}

namespace {

void Colours(GameObject& game) {
  auto* colours = game.AddComponent<HalvoryWheelColours>();
  colours->colourPairs = {
      {{R::RoyalFlush, R::RoyalFlush_NoWild, R::StraightFlush}, Color::FromBytes(255, 80, 80)},
      {{R::FourOfAKind, R::FourOfAKind_Aces, R::FourOfAKind_234, R::FourOfAKind_5ThruK, R::FourOfAKind_AceKicker,
        R::FourOfAKind_234Kicker},
       Color::FromBytes(255, 150, 40)},
      {{R::FullHouse, R::Flush}, Color::FromBytes(120, 220, 255)},
      {{R::Straight, R::ThreeOfAKind}, Color::FromBytes(140, 255, 140)},
      {{R::TwoPair, R::JacksOrBetter}, kGold},
  };
}

// The pays of this round, multiplied once the multiplier is known: a column right of the copies.
void Guides(GameObject* canvas) {
  struct Row {
    R category;
    const char* name;
  };
  static constexpr Row kRows[] = {{R::RoyalFlush, "Royal"},   {R::StraightFlush, "Str. Flush"}, {R::FourOfAKind, "4 Kind"},
                                  {R::FullHouse, "Full House"}, {R::Flush, "Flush"},           {R::Straight, "Straight"},
                                  {R::ThreeOfAKind, "3 Kind"},  {R::TwoPair, "2 Pair"},        {R::JacksOrBetter, "Jacks+"}};
  constexpr float kRowHeight = 27;
  Engine::Image* panel = Engine::UI::NewImage(canvas, "Guides", "ui_panel",
                                              At(Anchor::TopRight, -8, -66, 150, 40 + kRowHeight * std::size(kRows)));
  panel->raycastTarget = false;
  GameObject* p = panel->gameObject();
  Engine::UI::NewText(p, "Heading", "PAYS NOW", At(Anchor::StretchTop, 0, -6, 0, 26), Big(15))->raycastTarget = false;
  auto* guides = p->AddComponent<::Poker::HandGuidesInterfaceBehaviour>();
  guides->bUpdateBetNumbers = false;
  for (size_t i = 0; i < std::size(kRows); ++i) {
    const float y = -34 - kRowHeight * static_cast<float>(i);
    GameObject* row = Engine::UI::NewRect(p, std::string("Row") + std::to_string(i),
                                          At(Anchor::StretchTop, 0, y, -16, kRowHeight))->gameObject();
    const Engine::UI::TextStyle name{.size = 15, .color = Color::white(), .align = Engine::TextAnchor::MiddleLeft};  // read at 1024 x 768 too
    Engine::UI::NewText(row, "Name", kRows[i].name, Engine::UI::Fill(10, 0, 10, 0), name)->raycastTarget = false;
    Engine::Text* pay = Engine::UI::NewText(row, "Pay", "", Engine::UI::Fill(10, 0, 10, 0),
                                            {.size = 15, .color = kGold, .align = Engine::TextAnchor::MiddleRight,
                                             .style = Engine::FontStyle::Bold});
    pay->raycastTarget = false;
    auto* guide = row->AddComponent<HalvoryHandGuideBehaviour>();
    guide->Hand = kRows[i].category;
    guide->Winnings = pay;
    guides->HandGuides.emplace_back(guide);
  }
}

// The seven multiplier buttons of the pick board, in its forcing band: a forced multiplier beside the picked cards.
void PickPanel(HalvoryPickHandScreen& pick) {
  GameObject* board = pick.pickScreenPanel.Get();
  GameObject* band = board != nullptr ? board->Find(::Poker::PickBoardBuilder::kForcing) : nullptr;
  if (band == nullptr) return;
  pick.multiplyLabel = Engine::UI::NewText(band, "Label", "", At(Anchor::Left, 0, 0, 220, 50), Big(26));
  for (size_t i = 0; i < HalvoryPickHandScreen::kMultipliers.size(); ++i) {
    const int m = HalvoryPickHandScreen::kMultipliers[i];
    const float x = 120 + (static_cast<float>(i) - 3) * 100;
    pick.multiplyButtons[i] =
        Engine::UI::NewButton(band, "Multiply" + std::to_string(m), "ui_button_blue", Times(m), At(x, 0, 88, 60), {}, Big(24, Color::white()));
  }
}

}  // namespace

HalvoryFeaturePlaces HalvoryBesideThePays() { return kBesideThePays; }

void AddHalvoryFeature(const ::Poker::Table::TableParts& parts, const HalvoryFeatureOptions& options,
                       const HalvoryFeaturePlaces& places) {
  GameObject* canvas = parts.canvas;
  Colours(*parts.game);
  if (options.guides) Guides(canvas);
  if (auto* pick = parts.game->GetComponent<HalvoryPickHandScreen>()) PickPanel(*pick);

  // The background: a glow over the felt while the multiplier coin is bet, another after a multiplied round.
  GameObject* backdrop = Engine::UI::NewRect(canvas, "Backdrop", Engine::UI::Fill())->gameObject();
  backdrop->SetSiblingIndex(1);  // just over the felt
  auto* background = backdrop->AddComponent<HalvoryBackgroundAnimation>();
  auto layer = [&](const char* name, Color color) {
    Engine::Image* image = Engine::UI::NewImage(backdrop, name, "ui_white", Engine::UI::Fill(), color);
    image->raycastTarget = false;
    return image->gameObject();
  };
  background->staticImage = layer("Static", Color(0, 0, 0, 0));
  background->bonusAnimation = layer("Bonus", Color(0.55f, 0.1f, 0.25f, 0.22f));
  background->paidAnimation = layer("Paid", Color(1, 0.84f, 0.35f, 0.12f));

  GameObject* feature = Engine::UI::NewRect(canvas, "Halvory", Engine::UI::Fill())->gameObject();
  // Under the strategy trainer's panel: in training play the panel takes the column the plate and the prompt
  // share, and must read whole there (it hides them; the reveal and the PAYS NOW column still show the round's
  // multiplier). The feature stays over the hands, whose dealt card the reveal plays on.
  if (GameObject* trainer = canvas->Find("Trainer")) feature->SetSiblingIndex(trainer->GetSiblingIndex());
  HalvoryEventListener* listener =
      options.listener ? options.listener(*feature) : feature->AddComponent<HalvoryEventListener>();
  listener->backgroundAnimation = background;
  // The top bar holds the table's buttons, so the plate stands where the table's places put it.
  Engine::Image* plate = Engine::UI::NewImage(feature, "Plate", "ui_pill", places.plate, Color(0, 0, 0, 0.55f));
  plate->raycastTarget = false;
  Engine::UI::NewText(plate->gameObject(), "Caption", "PAYS", places.caption,
                      {.size = 16, .color = Color::white(), .align = Engine::TextAnchor::MiddleLeft,
                       .style = Engine::FontStyle::Bold})
      ->raycastTarget = false;
  Engine::RectTransform* spot = Engine::UI::NewRect(feature, "Spot", places.spot);
  Engine::UI::NewText(spot->gameObject(), "X", "x1", Engine::UI::Fill(), Big(30, Color(1, 1, 1, 0.7f)))->raycastTarget =
      false;
  listener->multiplyStatic = spot->gameObject();
  for (size_t i = 0; i < HalvoryEventListener::kSpriteValues.size(); ++i) {
    const int m = HalvoryEventListener::kSpriteValues[i];
    listener->multiplySprites[i] = HalvoryMultiplySprite(m);
  }
  listener->bonusCardAnimation = {"Reveal", [](GameObject& root) { BuildHalvoryReveal(root, {}); }};
  listener->centerMessage = Engine::UI::NewText(feature, "Centre", "", places.centre, Big(places.centreSize, Color::white()));
  listener->centerMessage->raycastTarget = false;
  listener->BetMaxMessage = "Bet 6 per hand to play the multiplier!";
  if (::Poker::Hand* hand0 = parts.dealer->GetHand(0)) listener->mainHandInterface = hand0->GetInterface();
}

::Poker::Table::TableDesign HalvoryTableDesign() {
  ::Poker::Table::TableDesign design;
  design.game = Common::Core::Game::Halvory3510;
  design.title = "HALVORY POKER";
  design.hands = 3;
  design.paytables = {::Poker::GameFamily::F0SF0, ::Poker::GameFamily::F0SF1, ::Poker::GameFamily::F0SF3};
  design.felt = Color::FromBytes(255, 200, 215);
  design.accent = kGold;
  design.speedLevels = 4;  // the three times per card, then turbo
  design.kinds.screen = ::Poker::Table::Adds<HalvoryPlayInterfaceBehaviour>();
  design.kinds.panel = ::Poker::Table::Adds<HalvoryBettingSystemInterface>();
  design.kinds.hand = ::Poker::Table::Adds<HalvoryHand>();
  design.kinds.pickScreen = ::Poker::Table::Adds<HalvoryPickHandScreen>();
  design.kinds.bets = [](GameObject& game) -> ::Poker::BasicBetHandBettingSystem* {
    auto* bets = game.AddComponent<HalvoryHandBettingSystem>();
    bets->MultiplyMax = kMultiplyMax;
    bets->bPermitPerHandMultipliers = true;  // the engine multiplies each hand's pays by its multiplier
    return bets;
  };
  design.kinds.dealer = [](GameObject& game) -> ::Poker::DealingSystem* {
    auto* dealer = game.AddComponent<HalvoryDealingSystem>();
    dealer->CustomBetPreview = true;  // the total bet counts the multiplier coins
    return dealer;
  };
  design.kinds.dealingView = ::Poker::Table::Adds<HalvoryDealingSystemInterface>();
  design.kinds.audio = [](GameObject& game) -> Common::Core::Audio::AudioManagerBehaviour* {
    auto* audio = game.AddComponent<HalvoryAudioManager>();
    audio->LoadClips();
    return audio;
  };
  design.kinds.handView = ::Poker::Table::Adds<HalvoryNoSplitHandInterface>();
  design.finish = [](const ::Poker::Table::TableParts& parts) { AddHalvoryFeature(parts, {}, kBesideThePays); };
  return design;
}

Common::Core::UI::GameMenuDesign HalvoryChooser() {
  return {.game = Common::Core::Game::Halvory3510,
          .tabs = Common::Core::UI::GameVariants::Tabs({3, 5, 10}, {::Poker::GameType::Jacks})};
}

::Poker::Table::HandPlace HalvoryCopyInGrid(int hand, int hands, int columns, float bottom) {
  constexpr float kLeft = -62, kRight = 474, kTop = 292;
  constexpr float kCardAspect = 150.0f / 210.0f, kCardGap = 1.08f;
  const int copies = hands - 1;
  const int rows = (copies + columns - 1) / columns;
  const float cellWidth = (kRight - kLeft) / static_cast<float>(columns);
  const float cellHeight = (kTop - bottom) / static_cast<float>(rows);
  const float height = std::min(cellHeight - 16, (cellWidth - 40) / (4 * kCardGap + 1) / kCardAspect);
  const int index = hand - 1;
  return {kLeft + cellWidth * (static_cast<float>(index % columns) + 0.5f),
          kTop - cellHeight * (static_cast<float>(index / columns) + 0.5f), height};
}

// Five and ten hands: hand 0 where the draw table has it; the copies in a grid between the multiplier's plate and
// the PAYS NOW column, small enough to leave both in sight.
::Poker::Table::HandPlace HalvoryManyHandPlace(int hand, int hands) {
  if (hand == 0) return {228, -126, 168};
  return HalvoryCopyInGrid(hand, hands, hands - 1 <= 4 ? 2 : 3, -20);
}

void BuildHalvoryRoot(Engine::Scene& scene) {
  ::Poker::Table::TableDesign design = HalvoryTableDesign();
  design.chooserTabs = HalvoryChooser().tabs;
  const auto variant = Common::Core::UI::GameVariants::OfScene(HalvoryChooser(), scene.name());
  if (variant && variant->handCount > 3) design.place = HalvoryManyHandPlace;
  ::Poker::Table::BuildPokerTable(scene, design);
}

void RegisterScenes() { Engine::Addressables::RegisterScene(kHalvoryRoot, BuildHalvoryRoot); }

}  // namespace Games::Poker::Halvory
