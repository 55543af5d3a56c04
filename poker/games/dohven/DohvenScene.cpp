// Dohven Poker's table: the free game's, with the two-coin bet, the draw multiplier's reveal and box, the 20
// picture, its see-pays labels and the pick board's deal/draw toggle.
#include <string>

#include "engine/io/Addressables.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "poker/core/dealing/PickBoardBuilder.h"
#include "poker/core/views/CoreButtonState.h"
#include "poker/games/dohven/DohvenDealingSystem.h"
#include "poker/games/dohven/DohvenEvalManager.h"
#include "poker/games/dohven/DohvenEventListener.h"
#include "poker/games/dohven/DohvenHand.h"
#include "poker/games/dohven/DohvenPickHandScreen.h"
#include "poker/games/dohven/DohvenReveal.h"
#include "poker/games/dohven/DohvenScenes.h"
#include "poker/games/dohven/DohvenSeePaysScreen.h"
#include "poker/games/halvory/HalvoryHandBettingSystem.h"
#include "poker/games/halvory/HalvoryReveal.h"
#include "poker/games/halvory/HalvoryScenes.h"
#include "poker/games/table/PokerTable.h"

namespace Games::Poker::Dohven {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::UI::Anchor;
using Engine::UI::At;
namespace Halvory = Games::Poker::Halvory;

// Two coins are what the royal check before the deal and the draw reveal ask for. With a limit of
// 1 neither would run.
constexpr int kMultiplyMax = 2;  // two coins: the deal and the draw multiplier
constexpr Color kGold = Color::FromBytes(255, 215, 90);
constexpr Color kTwenty = Color::FromBytes(255, 120, 60);
// Shown in the centre in place of the betting prompt when two coins are bet.
constexpr const char* kBetMaxMessage = "Deal and draw multipliers in play!";

Engine::UI::TextStyle Bold(int size, Color color) {
  return {.size = size, .color = color, .style = Engine::FontStyle::Bold, .shadow = true};
}

// The free game's reveal with the Dohven controller and the 20 picture.
void BuildReveal(GameObject& root) {
  // The free game builds the reveal with the controller type passed in, and returns the digits so
  // that the 20 picture can be hung under them.
  Halvory::HalvoryDigitAnimation* digits = Halvory::BuildHalvoryReveal(
      root, ::Poker::Table::Adds<DohvenBonusCardAnimationController>());
  Engine::UI::TextStyle style = Bold(56, kTwenty);
  // The text may shrink to fit and may also run past its sides, so "x20" is not wrapped onto a
  // second line.
  style.bestFit = true;
  Engine::Text* twenty = Engine::UI::NewText(digits->gameObject(), "Frame20", "x20", Engine::UI::Fill(), style);
  twenty->horizontalOverflow = Engine::HorizontalWrapMode::Overflow;
  twenty->raycastTarget = false;
  // Starts hidden, since other multipliers use the plain digits. The digit animation gets the
  // object as its twentyFrame.
  twenty->gameObject()->SetActive(false);
  digits->twentyFrame = twenty->gameObject();
}

// Under the centre message in the lane beside the pays: the two multipliers of a round that has both.
void DealDrawBox(DohvenEventListener& listener, GameObject* feature) {
  Engine::Image* box = Engine::UI::NewImage(feature, "DealDraw", "ui_pill", At(Anchor::TopLeft, 462, -314, 102, 64),
                                            Color(0, 0, 0, 0.55f));
  // The box and its texts are display only, so they do not catch clicks meant for what lies
  // beneath.
  box->raycastTarget = false;
  const Engine::UI::TextStyle line{.size = 14, .color = Color::white(), .align = Engine::TextAnchor::MiddleLeft,
                                    .style = Engine::FontStyle::Bold};
  GameObject* b = box->gameObject();
  // Both rows are 26 high and start at -6 and -32, so they meet without overlapping. The captions
  // and values are 52 and 40 wide with centres 46 apart, so they meet side by side in the same
  // way.
  Engine::UI::NewText(b, "DealCaption", "DEAL", At(Anchor::Top, -18, -6, 52, 26), line)->raycastTarget = false;
  Engine::UI::NewText(b, "DrawCaption", "DRAW", At(Anchor::Top, -18, -32, 52, 26), line)->raycastTarget = false;
  // The starting texts match those the listener sets in Start and after a round without deal
  // winnings: a deal of 1 and no draw.
  listener.DealLabel = Engine::UI::NewText(b, "Deal", "1X", At(Anchor::Top, 28, -6, 40, 26), Bold(16, kGold));
  listener.DrawLabel = Engine::UI::NewText(b, "Draw", "0X", At(Anchor::Top, 28, -32, 40, 26), Bold(16, kGold));
  listener.DealLabel->raycastTarget = false;
  listener.DrawLabel->raycastTarget = false;
  // The listener shows this box only when a round has both multipliers, and hides it in Start.
  listener.DealDrawBox = b;
}

// The bet, the coins and their total on a line of their own over the bottom row's buttons.
void SeePaysLabels(DohvenSeePaysScreen& pays) {
  Engine::Text* bet = pays.betLabel.Get();
  GameObject* panel = bet != nullptr ? bet->gameObject()->parent() : nullptr;
  // Without a bet label on a panel there is nothing to place the line by, so the coin and total
  // labels stay unset.
  if (panel == nullptr) return;
  // Read before the bet label is moved below, because the whole line is placed from its old
  // position. A label at (-200, 20) puts the line at y 68 and the bet's number at x -145.
  const Engine::Vector2 at = Engine::RectTransform::On(*bet->gameObject()).anchoredPosition();
  const float y = at.y + 48;
  const Engine::UI::TextStyle caption{.size = 18, .color = Color::white(), .align = Engine::TextAnchor::MiddleRight};
  Engine::UI::NewText(panel, "BetCaption", "BET", At(at.x - 25, y, 90, 36), caption);
  // The existing label is moved, not replaced, so code that writes the bet through betLabel keeps
  // working.
  At(at.x + 55, y, 60, 36).ApplyTo(Engine::RectTransform::On(*bet->gameObject()));
  Engine::UI::NewText(panel, "BonusCaption", "COINS", At(at.x + 145, y, 90, 36), caption);
  pays.BonusBetLabel = Engine::UI::NewText(panel, "Bonus", "0", At(at.x + 215, y, 60, 36), Bold(24, Color::white()));
  Engine::UI::NewText(panel, "TotalCaption", "TOTAL", At(at.x + 305, y, 90, 36), caption);
  pays.TotalBetLabel = Engine::UI::NewText(panel, "TotalBet", "1", At(at.x + 375, y, 60, 36), Bold(24, kGold));
}

// The deal/draw toggle at the right end of the pick board's forcing band, and room for the longer label.
void PickToggle(DohvenPickHandScreen& pick) {
  GameObject* board = pick.pickScreenPanel.Get();
  GameObject* band = board != nullptr ? board->Find(::Poker::PickBoardBuilder::kForcing) : nullptr;
  // Without the board or its forcing band the toggle stays unset, and the buttons force the deal
  // multiplier alone.
  if (band == nullptr) return;
  if (Engine::Text* label = pick.multiplyLabel.Get()) {
    // Room for the longest text, such as "Multiply Deal: 10 Draw: 10 = 20".
    Engine::UI::Place place = At(Anchor::Left, 0, 0, 360, 50);
    place.ApplyTo(Engine::RectTransform::On(*label->gameObject()));
    label->fontSize = 19;
  }
  Engine::Button* toggle = Engine::UI::NewButton(band, "DealDraw", "ui_button_blue", "DEAL / DRAW",
                                                 At(Anchor::Right, -60, 0, 110, 60), {}, Bold(15, Color::white()));
  // The button gets no click action here. The pick screen connects it in Start, through the state
  // component assigned below.
  auto* state = toggle->gameObject()->AddComponent<::Poker::CoreButtonState>();
  // The order must follow kDealSide 0 and kDrawSide 1, since the state number picks the picture.
  state->stateSprites = {"ui_button_blue", "ui_button_green"};  // forcing the deal multiplier, the draw one
  pick.dealDrawMultiplyButton = state;
}

// Adds the multiplier feature to a built table and then fits the parts that depend on it. The
// listener has to exist first, because the pictures, the reveal and the deal/draw box are all
// stored in it.
void Finish(const ::Poker::Table::TableParts& parts) {
  DohvenEventListener* listener = nullptr;
  Halvory::HalvoryFeatureOptions options;
  // The lambda writes to a local of this function, so it may only be called before Finish returns.
  // AddHalvoryFeature calls it while adding the feature.
  options.listener = [&listener](GameObject& feature) -> Halvory::HalvoryEventListener* {
    listener = feature.AddComponent<DohvenEventListener>();
    return listener;
  };
  Halvory::AddHalvoryFeature(parts, options, Halvory::HalvoryBesideThePays());
  // If no listener was made, the pick toggle and the see-pays labels are left out too.
  if (listener == nullptr) return;
  listener->BetMaxMessage = kBetMaxMessage;
  for (size_t i = 0; i < DohvenEventListener::kMoreSpriteValues.size(); ++i) {
    // Picture i must belong to value i, because MultiplySprite finds the picture by the value's
    // index.
    listener->moreMultiplySprites[i] = Halvory::HalvoryMultiplySprite(DohvenEventListener::kMoreSpriteValues[i]);
  }
  listener->bonusCardAnimation = {"Reveal", BuildReveal};
  DealDrawBox(*listener, listener->gameObject());
  // The toggle is added only when the table carries this game's pick screen.
  if (auto* pick = parts.game->GetComponent<DohvenPickHandScreen>()) PickToggle(*pick);
  // The cast gives null for a missing or different pay window, and the labels are then skipped.
  if (auto* pays = dynamic_cast<DohvenSeePaysScreen*>(parts.seePays)) SeePaysLabels(*pays);
}

}  // namespace

::Poker::Table::TableDesign DohvenTableDesign() {
  ::Poker::Table::TableDesign design = Halvory::HalvoryTableDesign();
  // The design starts as the free game's, so whatever is not set below stays as it is there.
  design.game = Common::Core::Game::Dohven;
  design.title = "DOHVEN POKER";
  design.felt = Color::FromBytes(200, 215, 255);
  design.kinds.bets = [](GameObject& game) -> ::Poker::BasicBetHandBettingSystem* {
    auto* bets = game.AddComponent<Halvory::HalvoryHandBettingSystem>();
    // Set as the system is created, so that the second coin can be bet from the start.
    bets->MultiplyMax = kMultiplyMax;
    bets->bPermitPerHandMultipliers = true;  // the engine multiplies each hand's pays by its multiplier
    return bets;
  };
  design.kinds.dealer = [](GameObject& game) -> ::Poker::DealingSystem* {
    auto* dealer = game.AddComponent<DohvenDealingSystem>();
    dealer->CustomBetPreview = true;  // the total bet counts the multiplier coins
    return dealer;
  };
  // The hand, evaluator and dealer belong together: the dealer asks a DohvenHand for the royal
  // check and DohvenEvalManager answers it. With another hand or evaluator type a coming royal
  // would not change the multipliers.
  design.kinds.hand = ::Poker::Table::Adds<DohvenHand>();
  design.kinds.evaluator = ::Poker::Table::Adds<DohvenEvalManager>();
  design.kinds.pickScreen = ::Poker::Table::Adds<DohvenPickHandScreen>();
  design.kinds.seePays = ::Poker::Table::Adds<DohvenSeePaysScreen>();
  // The figures must stay in step with the code: the bands end at 10, so two multipliers add up to
  // 20 at most, and the bets of 6 and 7 also appear in the listener's kBetPrompt.
  design.featureHelpPages = {
      {"DEAL AND DRAW MULTIPLIERS",
       "Bet 6 per hand (one multiplier coin) and a multiplier of up to 10x is revealed on a dealt card and multiplies "
       "the pays of every hand in play.\n\nBet 7 per hand (two coins) and a second multiplier may be revealed on one "
       "of the cards you draw: the hands are paid at the deal multiplier plus the draw multiplier, up to 20x. A royal "
       "flush dealt with a multiplier pays 20x."},
  };
  // Stored, not called: it needs the parts of a table that has already been built.
  design.finish = Finish;
  return design;
}

// The design is made anew on each call, so builds share no design object.
void BuildDohvenRoot(Engine::Scene& scene) { ::Poker::Table::BuildPokerTable(scene, DohvenTableDesign()); }

// Ties the root's name to its builder, and must run before the scene is asked for by that name.
void RegisterScenes() { Engine::Addressables::RegisterScene(kDohvenRoot, BuildDohvenRoot); }

}  // namespace Games::Poker::Dohven
