// Tavernix Poker's scenes. Sections: designer values - the ladders - side columns - top bar and pick board - the
// engine's parts - the design - registration.
#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/io/Addressables.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "poker/core/bets/BetControl.h"
#include "poker/core/cards/PokerFamilies.h"
#include "poker/core/dealing/PickBoardBuilder.h"
#include "poker/core/paytables/PaytableValues.h"
#include "poker/core/paytables/StandardPaytables.h"
#include "poker/games/table/PokerTable.h"
#include "poker/games/table/TableBuild.h"
#include "poker/games/table/TableDesign.h"
#include "poker/games/tavernix/TavernixAudioManager.h"
#include "poker/games/tavernix/TavernixBettingSystem.h"
#include "poker/games/tavernix/TavernixBonusBoxManager.h"
#include "poker/games/tavernix/TavernixBonusManager.h"
#include "poker/games/tavernix/TavernixDealingSystem.h"
#include "poker/games/tavernix/TavernixEventListener.h"
#include "poker/games/tavernix/TavernixGameStateController.h"
#include "poker/games/tavernix/TavernixHand.h"
#include "poker/games/tavernix/TavernixHandInterfaceBehaviour.h"
#include "poker/games/tavernix/TavernixPickScreenInterface.h"
#include "poker/games/tavernix/TavernixPlayScreen.h"
#include "poker/games/tavernix/TavernixScenes.h"
#include "poker/games/tavernix/TavernixSeePays.h"
#include "poker/games/tavernix/TavernixSideCats.h"
#include "poker/games/vornic/VornicScenes.h"
#include "shell/menu/GameVariants.h"

namespace Poker::Tavernix {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::UI::Anchor;
using Engine::UI::At;
using T = GameType;
using Table::TableDesign;
using Table::TableParts;

// ---- designer values -------------------------------------------------------------------------------------------

constexpr Color kGold = Color::FromBytes(255, 215, 90);
constexpr Color kFelt = Color::FromBytes(215, 175, 140);  // a tavern's warm wood
// Five coins alone do not exceed the manager's kBonusAbove of 5; with the five bonus coins the bet
// is 10, which does. Changing either number moves the point where the ladders switch on.
constexpr int kCoinsPerHand = 5;
constexpr int kBonusCoinsPerHand = 5;  // 10 a hand switches the ladders on
// The order must match ImageIndex in the hand's view (x2 first, x12 at index 3), because AddLadder
// fills the picture lists in this order. The manager's availableMultiplierList holds the same
// rungs and has to change with it.
constexpr std::array<int, 4> kRungs = {2, 4, 6, 12};
// The ladder column left of every hand's cards, in card heights, as the multiplier tables lay it out.
constexpr float kCardAspect = 150.0f / 210.0f;
// Five cards at a pitch of 1.08 card widths span 4 x 1.08 + 1 = 5.32 widths, which at the aspect
// of 150 to 210 is 3.8 card heights.
constexpr float kCardsWidth = kCardAspect * (4 * 1.08f + 1);
constexpr float kColumnWidth = 0.78f;
// Measured from the middle of the cards to the middle of the column: 1.9 + 0.06 + 0.39 = 2.35 card
// heights to the left.
constexpr float kColumnX = -(kCardsWidth / 2 + 0.06f + kColumnWidth / 2);
// The ladder takes the column's outer part; the bet box the table puts beside the cards keeps the inner part.
constexpr float kLadderWidth = 0.42f;
// The column's outer edge lies at -2.74; half the ladder's width and a margin of 0.01 put its
// centre at -2.52. The ladder then reaches from -2.73 to -2.31 and leaves the rest of the column,
// up to -1.96, to the bet box.
constexpr float kLadderX = kColumnX - kColumnWidth / 2 + kLadderWidth / 2 + 0.01f;
constexpr Color kRungLit = Color::FromBytes(255, 200, 40);
constexpr Color kRungDim = Color::FromBytes(70, 50, 40);
constexpr Color kRungPlace = Color::FromBytes(205, 195, 180);
constexpr Color kRungTopLit = Color::FromBytes(255, 80, 50);
// The side columns where the pays panel stands on other tables (its room, hung from the top bar, above the
// frame's column): the bonus box, then two columns of rows in the win colours.
constexpr float kSideWidth = 440;
constexpr float kSideHeight = 294;
constexpr float kBonusBoxHeight = 32;
// Heights are measured from the middle of a 294 high area, whose top is at 147. The box is
// therefore centred at 131, the rows start at 111, and 258 remain from there down to the bottom
// edge at -147.
constexpr float kBonusBoxY = kSideHeight / 2 - kBonusBoxHeight / 2;
constexpr float kSideTop = kBonusBoxY - kBonusBoxHeight / 2 - 4;
// The rows' room under the bonus box, on the screen: the rows fit it at the least type, a long name on two lines.
constexpr float kRowsRoom = kSideTop + kSideHeight / 2, kRowGap = 2;
using Table::kLeastType;
// Two rows of 212 fit side by side in kSideWidth: with the columns centred at -110 and 110 they
// leave a gap of 8 in the middle and 4 at each outer edge.
constexpr Engine::Vector2 kSideRow{212, 44};

// The one list of game types: the chooser's variants, TavernixGameTypes and the side columns'
// configurations all loop over it, so a type added here reaches all three, in this order.
constexpr T kTypes[] = {T::Jacks, T::Bonus, T::DoubleDoubleBonus, T::Deuces};

Engine::UI::TextStyle Bold(int size, Color color = Color::white()) {
  return {.size = size, .color = color, .style = Engine::FontStyle::Bold, .shadow = true};
}

// Takes a picture or text out of pointer hits, so that decoration does not catch touches meant for
// what lies beneath. It returns the pointer it was given and can therefore wrap the call that
// creates the graphic.
template <class Graphic>
Graphic* NoHit(Graphic* graphic) {
  graphic->raycastTarget = false;
  return graphic;
}

// ---- the ladders -----------------------------------------------------------------------------------------------

// Four rungs up the column left of the cards, x2 at the bottom, each lit picture over its dim one; the top rung's
// flourish glows around x12.
void AddLadder(TavernixHandInterfaceBehaviour& view, float cardHeight) {
  GameObject* hand = view.gameObject();
  const float width = cardHeight * kLadderWidth;
  // A rung is a little lower than its step, which leaves a gap between neighbours: at a card
  // height of 220 a rung is 50 high, the step is 55 and the gap is 5.
  const float rungHeight = cardHeight / 4.4f;
  const float step = cardHeight / 4.0f;
  GameObject* ladder = Engine::UI::NewRect(hand, "Ladder", At(cardHeight * kLadderX, 0, width, cardHeight))->gameObject();
  // The ladder's frame stays in view when no rung is lit: two rails and the rungs' places.
  for (float x : {-width / 2, width / 2}) {
    NoHit(Engine::UI::NewImage(ladder, "Rail", "ui_round", At(x, 0, 4, cardHeight), Color::FromBytes(120, 80, 40, 200)));
  }
  // At a rung height of 50 this gives 31. The floor of 11 takes over when a rung is lower than
  // about 17.7, which means cards lower than about 78.
  const int font = std::max(11, static_cast<int>(rungHeight * 0.62f));
  for (size_t k = 0; k < kRungs.size(); ++k) {
    // The half step centres each rung in its quarter: at a card height of 220 the centres are
    // -82.5, -27.5, 27.5 and 82.5 from the middle of the cards.
    const float y = -cardHeight / 2 + step * (static_cast<float>(k) + 0.5f);
    GameObject* rung = Engine::UI::NewRect(ladder, "Rung" + std::to_string(k), At(0, y, width, rungHeight))->gameObject();
    const std::string text = "x" + std::to_string(kRungs[k]);
    // The rung's place while nothing lights it: a muted cream on the felt (a white ghost at a quarter alpha was
    // too faint to read).
    NoHit(Engine::UI::NewText(rung, "Place", text, Engine::UI::Fill(), Bold(font, kRungPlace)));
    // Place, dim and lit are created in that order in the same rectangle, so a later one covers an
    // earlier one. Each picture carries its own text, which appears and disappears with it.
    Engine::Image* dim = NoHit(Engine::UI::NewImage(rung, "Dim", "ui_pill", Engine::UI::Fill(), kRungDim));
    NoHit(Engine::UI::NewText(dim->gameObject(), "Text", text, Engine::UI::Fill(), Bold(font, Color(1, 1, 1, 0.55f))));
    const bool top = k + 1 == kRungs.size();
    Engine::Image* lit = NoHit(Engine::UI::NewImage(rung, "Lit", "ui_pill", Engine::UI::Fill(), top ? kRungTopLit : kRungLit));
    NoHit(Engine::UI::NewText(lit->gameObject(), "Text", text, Engine::UI::Fill(), Bold(font, Color::FromBytes(60, 25, 0))));
    // Both lists grow by one entry for each rung, so index k means the same rung in either;
    // SetActiveMultipliers relies on that when it swaps a dim picture for its lit one.
    view.inactiveMultipliers.emplace_back(dim);
    view.activeMultipliers.emplace_back(lit);
  }
  // The same centre as the loop's last rung, k = 3, so the glow sits around x12; with another
  // number of rungs the 3.5 would have to follow.
  const float topY = -cardHeight / 2 + step * 3.5f;
  Engine::Image* flourish = NoHit(Engine::UI::NewImage(ladder, "Top", "ui_round",
                                                       At(0, topY, width * 1.18f, rungHeight * 1.6f),
                                                       Color::FromBytes(255, 120, 40, 110)));
  flourish->gameObject()->SetSiblingIndex(0);  // a glow behind the rungs
  view.maxMultiplierAnimation = flourish->gameObject();
  // Comes after the lists and the flourish are set, since it only hides what the view already
  // refers to. The ladder starts with no rung shown and its pictures at the dim alpha.
  view.ResetMultipliers();
  view.SetMultipliersActive(false);
}

// The result light behind each banner's texts: one button that every result number selects, drawn in the
// result's win colour.
void AddResultLight(TavernixHandInterfaceBehaviour& view) {
  Engine::Button* banner = view.handIndicatorObject.Get();
  if (banner == nullptr) return;
  // The banner remains the parent and the button, but its own picture turns transparent, in the
  // disabled state as well, so the light made below is the visible background.
  banner->image()->color = Color(0, 0, 0, 0);
  banner->colors.disabledColor = Color(0, 0, 0, 0);
  Engine::Button* light = Engine::UI::NewButton(banner->gameObject(), "Light", "ui_pill", "", Engine::UI::Fill());
  light->image()->raycastTarget = false;
  light->image()->color = Color::FromBytes(40, 30, 60, 230);
  // A white tint leaves a picture's own colour as it is, so the win colour still shows while the
  // button is disabled.
  light->colors.disabledColor = Color::white();
  light->gameObject()->SetSiblingIndex(0);
  // SetHandIndicatorLabel colours this picture through winIndicatorBG. The buttons assigned next
  // are that same light for every index, so whichever one a result selects, the colour is there.
  view.winIndicatorBG = light->image();
  view.handIndicatorButtons.assign(Vornic::VornicNoSplitHandInterfaceBehaviour::kWinIndicators, Engine::Ref<Engine::Button>(light));
  for (Engine::Text* text : {view.handIndicatorLabel.Get(), view.winIndicatorLabel.Get()}) {
    if (text == nullptr) continue;
    text->color = Color::white();
    // The present font size becomes the upper limit before best fit is turned on: a long text may
    // shrink, but a short one does not grow past its designed size.
    text->resizeTextMaxSize = text->fontSize;
    text->resizeTextForBestFit = true;
  }
  // "12 x 800 = 9600" stays on one line. Hand 0's banner holds the name over the win, each across the banner: side
  // by side, a long name and a multiplied win did not both fit at a size a player reads.
  if (Engine::Text* win = view.winIndicatorLabel.Get()) win->horizontalOverflow = Engine::HorizontalWrapMode::Overflow;
  // The other hands' banners keep the label places the table gave them; the split into two halves
  // below is for hand 0 alone.
  if (view.GetHandIndex() != 0) return;
  const Engine::RectTransform& rect = Engine::RectTransform::On(*banner->gameObject());
  // With a banner 60 high, the name is inset by 30 from below and the win by 30 from above, each
  // with 8 free at the sides, so the two texts cannot share a line.
  const float half = rect.sizeDelta.y / 2;
  if (Engine::Text* name = view.handIndicatorLabel.Get()) {
    Engine::UI::Fill(8, half, 8, 0).ApplyTo(Engine::RectTransform::On(*name->gameObject()));
    name->alignment = Engine::TextAnchor::MiddleCenter;
  }
  if (Engine::Text* win = view.winIndicatorLabel.Get()) {
    Engine::UI::Fill(8, 0, 8, half).ApplyTo(Engine::RectTransform::On(*win->gameObject()));
    win->alignment = Engine::TextAnchor::MiddleCenter;
  }
}

void DressHands(const TableParts& parts, float cardHeight) {
  for (const Engine::Ref<Hand>& hand : parts.dealer->Hands) {
    // An empty entry, or a hand with another kind of view, is passed over. The hands and their
    // views must exist by now, which is why the design calls this from its finish step.
    auto* view = hand ? dynamic_cast<TavernixHandInterfaceBehaviour*>(hand->GetInterface()) : nullptr;
    if (view == nullptr) continue;
    AddLadder(*view, cardHeight);
    AddResultLight(*view);
  }
}

// ---- side columns ----------------------------------------------------------------------------------------------

Engine::Prefab SideRow() {
  // The prefab is a recipe that runs on the root of a new row. It captures nothing from this call,
  // so it can run long after SideRow has returned.
  return {"SideCat", [](GameObject& root) {
            Engine::RectTransform::On(root).sizeDelta = kSideRow;
            auto* row = root.AddComponent<TavernixSideCat>();
            row->sideCatBackground = NoHit(Engine::UI::NewImage(&root, "Background", "ui_pill", Engine::UI::Fill(2)));
            Engine::Text* name = NoHit(Engine::UI::NewText(&root, "Name", "", Engine::UI::Fill(10, 0, 62, 0),
                                                           {.size = 14, .align = Engine::TextAnchor::MiddleLeft,
                                                            .style = Engine::FontStyle::Bold, .shadow = true,
                                                            .font = "DejaVuSansCondensed"}));
            // The name may shrink from 14 to stay within its inset, which keeps the right end of
            // the row for the pay.
            name->resizeTextMaxSize = 14;
            name->resizeTextForBestFit = true;
            row->evalLabel = name;
            row->winLabel = NoHit(Engine::UI::NewText(&root, "Pay", "0", At(Anchor::Right, -8, 0, 56, 40),
                                                      {.size = 17, .color = Color::FromBytes(255, 245, 200),
                                                       .align = Engine::TextAnchor::MiddleRight,
                                                       .style = Engine::FontStyle::Bold, .shadow = true}));
          }};
}

// A game type's rows: its paytable's categories from the top, the first half (rounded up) on the left.
GameTypeConfiguration SideConfiguration(T type) {
  GameTypeConfiguration config;
  config.familyType = type;
  const auto families = StandardPaytables::Of(type);
  // Only the type's first family is read, so its categories stand for the whole type in the side
  // columns.
  const PaytableRows rows = families.empty() ? nullptr : PaytableValues::GetPaytable(families.front());
  // A type without a family or a paytable still gets a configuration with its type set, but both
  // columns stay empty.
  if (!rows) return config;
  // Nine rows give (9 + 1) / 2 = 5 on the left and 4 on the right; ten give 5 and 5.
  const size_t left = (rows->size() + 1) / 2;
  for (size_t i = 0; i < rows->size(); ++i) {
    (i < left ? config.leftSideCatConfig : config.rightSideCatConfig).push_back({(*rows)[i].eval, SideCatSize::Single});
  }
  return config;
}

GameObject* SideColumn(GameObject* parent, const char* name, float x) {
  Engine::RectTransform* column = Engine::UI::NewRect(parent, name, At(x, kSideTop, kSideRow.x, 260));
  // With the pivot at the top edge, kSideTop is where the first row begins and the column extends
  // downwards from there; a centred pivot would push its upper half over the bonus box.
  column->pivot = {0.5f, 1};
  auto* grid = column->gameObject()->AddComponent<Engine::GridLayoutGroup>();
  grid->cellSize = kSideRow;
  grid->spacing = {0, 4};
  // One column makes the grid stack its cells, so each further row lands under the one before.
  grid->constraint = Engine::GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = 1;
  return column->gameObject();
}

void AddSideCats(const TableParts& parts) {
  GameObject* side =
      Engine::UI::NewRect(parts.canvas, "SideCats", At(Anchor::TopLeft, 16, -66, kSideWidth, kSideHeight))->gameObject();
  // Its configurations first: the controller wakes with them and builds the rows at the first paytable.
  auto* controller = side->AddComponent<TavernixSideCatController>();
  controller->singleSideCat = SideRow();
  controller->doubleSideCat = SideRow();
  // Six rows at the full height of 44 need 264 before any gap, more than the 258 of kRowsRoom. The
  // controller therefore gets the room, the gap and the least type size along with the row
  // prefabs.
  controller->columnRoom = {kSideRow.x, kRowsRoom};
  controller->rowGap = kRowGap;
  controller->leastType = kLeastType;
  controller->leftColumn = SideColumn(side, "Left", -kSideWidth / 4);
  controller->rightColumn = SideColumn(side, "Right", kSideWidth / 4);
  auto* configs = side->AddComponent<SideCatConfigs>();
  // One configuration for each type in kTypes, so the columns can follow a paytable of any type
  // the chooser offers.
  for (T type : kTypes) configs->configurations.push_back(SideConfiguration(type));
  configs->Controller = controller;
}

// ---- top bar and pick board ------------------------------------------------------------------------------------

GameObject* BonusBox(GameObject* parent, const char* name, const char* text, const char* sprite) {
  // Both boxes are made at this same place and size, so only one of them should be shown at a
  // time; the box manager's state decides which.
  Engine::Image* box = NoHit(Engine::UI::NewImage(parent, name, sprite, At(0, kBonusBoxY, 360, kBonusBoxHeight)));
  NoHit(Engine::UI::NewText(box->gameObject(), "Text", text, Engine::UI::Fill(6, 2, 6, 2), Bold(18)));
  return box->gameObject();
}

void AddBonusBox(TavernixBonusBoxManager& box, const TableParts& parts) {
  // The boxes hang from the object AddSideCats creates, found by its name. If that step has not
  // run, or the name differs, no box is made and the manager's two images stay unset.
  GameObject* side = parts.canvas->Find("SideCats");
  if (side == nullptr) return;
  // Index 0 is the box for ladders off and index 1 the one for ladders on. The 10 in the text is
  // kCoinsPerHand plus kBonusCoinsPerHand written out, so it has to be changed along with them.
  box.bonusBoxImages[0] = BonusBox(side, "BonusBoxOff", "BET 10 A HAND FOR LADDERS", "ui_button_gray");
  box.bonusBoxImages[1] = BonusBox(side, "BonusBoxOn", "MULTIPLIER LADDERS ON", "ui_button_gold");
  box.SetBonusBoxState(false);
}

void AddForcingButton(const TableParts& parts) {
  auto* pick = parts.game->GetComponent<TavernixPickScreenInterface>();
  GameObject* board = pick != nullptr ? pick->pickScreenPanel.Get() : nullptr;
  GameObject* band = board != nullptr ? board->Find(PickBoardBuilder::kForcing) : nullptr;
  // The button needs the pick screen, its panel and the panel's forcing band. If one is absent the
  // reference stays empty, and the pick screen's own code skips an empty button.
  if (band == nullptr) return;
  pick->activateBonusButton = Engine::UI::NewButton(band, "ActivateBonus", "ui_button_gold", "LADDER x2",
                                                    At(Anchor::Left, 0, 0, 200, 56), {}, Bold(20));
  // Gives the new button its dim look here, because an Awake that ran earlier had no button to
  // tint.
  pick->SetActivateBonusButtonColour(false);
}

// The pays window's feature picture: the ladder beside the fifth column, shown at the full bet of 10.
void AddFeaturePicture(TavernixSeePays& seePays) {
  GameObject* window = seePays.window.Get();
  GameObject* panel = window != nullptr ? window->Find("Panel") : nullptr;
  // The last red column serves as the ruler: the picture takes its height and vertical place, so
  // it lines up with the pay columns. Without a column there is nothing to measure, and no picture
  // is added.
  GameObject* mark = seePays.redColumns.empty() ? nullptr : seePays.redColumns.back().Get();
  if (panel == nullptr || mark == nullptr) return;
  const Engine::RectTransform& markRect = Engine::RectTransform::On(*mark);
  const float panelWidth = Engine::RectTransform::On(*panel).sizeDelta.x;
  const float width = 150;
  // In a panel 1000 wide the centre is at 500 - 75 - 12 = 413, so the picture ends 12 short of the
  // panel's right edge. The design's seePaysExtraWidth of 180 covers the picture's 150 and this
  // margin.
  Engine::Image* picture = NoHit(Engine::UI::NewImage(panel, "MultiplierFeature", "ui_round",
                                                      At(panelWidth / 2 - width / 2 - 12, markRect.anchoredPosition().y,
                                                         width, markRect.sizeDelta.y),
                                                      Color::FromBytes(120, 40, 20, 220)));
  NoHit(Engine::UI::NewText(picture->gameObject(), "Text",
                            "BET 10\nMULTIPLIER\nLADDERS\n\nx12\nx6\nx4\nx2\n\nEVERY DEAL\nA HAND\nCAN CLIMB",
                            Engine::UI::Fill(6), Bold(18, kGold)));
  seePays.imageMultiplierFeature = picture->gameObject();
  // Starts hidden; the pays window holds the reference and decides when the picture appears.
  picture->gameObject()->SetActive(false);
}

// ---- the engine's parts ----------------------------------------------------------------------------------------

Engine::Ref<Engine::AudioSource> NewSource(GameObject& game, const char* name) {
  return game.CreateChild(name)->AddComponent<Engine::AudioSource>();
}

Common::Core::Audio::AudioManagerBehaviour* Audio(GameObject& game) {
  auto* audio = game.AddComponent<TavernixAudioManager>();
  // Puts the game's prefix before each short name, so clip("win") asks for "tavernix_win".
  const auto clip = [](const std::string& name) { return Engine::AudioClip::Named("tavernix_" + name); };
  audio->dealtWinAllHeldClip = clip("all_held_win");
  audio->multiAppearsClip = clip("ladder_appears");
  audio->multiIncreaseClip = clip("ladder_climbs");
  audio->multiSlideLow = clip("slide_low");
  audio->multiSlideMid = clip("slide_mid");
  audio->multiSlideHigh = clip("slide_high");
  audio->winClipNoMulti = clip("win");
  audio->winClipWithMulti = clip("win_multiplied");
  audio->fastDealClip = clip("fast_deal");
  audio->selectHandsClip = clip("select_hands");
  audio->tabClickClip = clip("tab_click");
  audio->maxBetButtonClickedClip = clip("max_bet_button");
  // Entry bet - 1: a clip for each bet of 2 to 5 (entry 0, bet 1, plays the select-hands clip instead).
  audio->betSounds = {clip("select_hands"), clip("bet_2"), clip("bet_3"), clip("bet_4"), clip("bet_5")};
  // The order follows TavernixBonusManager::SoundForTop: a climb to x2 or x4 plays entry 0, x6
  // entry 1 and x12 entry 2.
  audio->multiplierSounds = {clip("climb_low"), clip("climb_mid"), clip("climb_top")};
  audio->dealtWinAllHeldSource = NewSource(game, "AllHeldSound");
  audio->multiSource = NewSource(game, "LadderSound");
  audio->winSource = NewSource(game, "WinSound");
  audio->fastDealSource = NewSource(game, "FastDealSound");
  return audio;
}

std::vector<Common::Core::UI::GameMenuDesign::Tab> ChooserTabs() {
  std::vector<Common::Core::UI::GameMenuDesign::Variant> variants;
  // Every variant uses the same number of hands and differs only in its game type, so a single tab
  // holds them all.
  for (T type : kTypes) variants.emplace_back(kTavernixHands, type);
  return {Common::Core::UI::GameMenuDesign::Tab(std::move(variants))};
}

std::vector<Common::Core::UI::HelpDesign::Page> HelpPages(int hands) {
  // The first page's controls are described by the shared table text for this number of hands. The
  // coin counts and rungs in the pages below are plain text and do not follow kCoinsPerHand,
  // kBonusCoinsPerHand or kRungs.
  const std::string bets = Table::BetHelpText({BetControl::SelectHands, BetControl::BetPerHand, BetControl::BetMax}, hands);
  return {
      {"HOW TO PLAY",
       bets + " BET PER HAND first plays every hand, then goes from 1 to 5 coins a hand, then to 10: the 5 bonus "
              "coins switch the multiplier ladders on.\n\nPress DEAL: the bottom hand is dealt and copied into every "
              "other hand. Touch the cards you want to keep, then press DRAW: every hand draws its own cards."},
      {"MULTIPLIER LADDERS",
       "With the bonus coins bet, every hand has a ladder beside its cards. At each deal a hand without a "
       "multiplier may light x2; a lit hand climbs one rung at every deal: x2, x4, x6, x12, then back to x1.\n\nThe "
       "lit rung multiplies that hand's win in the same game: 4 x 20 = 80."},
      {"THE TRAINER",
       "In training play the light beside the cards rates your hold: green is the best hold, yellow close, red a "
       "costly one. A red hold is refused once so you can think again.",
       true}};
}

std::vector<GameFamily> TavernixPaytables(T type) {
  const auto families = StandardPaytables::Of(type);
  return {families.begin(), families.end()};
}

}  // namespace

const std::vector<GameType>& TavernixGameTypes() {
  // Built at the first call and kept until the program ends, so the returned reference stays valid
  // for callers that hold on to it.
  static const std::vector<GameType> types(std::begin(kTypes), std::end(kTypes));
  return types;
}

TableDesign TavernixTableDesign(int hands, GameType type) {
  TableDesign design;
  design.game = Common::Core::Game::Tavernix;
  design.title = "TAVERNIX POKER";
  design.hands = hands;
  design.paytables = TavernixPaytables(type);
  // This limit leaves out the bonus: the five extra coins are set separately on the betting system
  // below, which brings a full bet to 10.
  design.maximumBetPerHand = kCoinsPerHand;
  design.felt = kFelt;
  design.accent = kGold;
  design.paysPanel = false;  // the side columns stand in its place
  design.paysHeading = Common::Core::UI::GameVariants::PaysHeading(type);
  design.seePaysRows = 13;
  design.seePaysExtraWidth = 180;
  design.chooserTabs = ChooserTabs();
  design.helpPages = HelpPages(hands);
  design.place = Vornic::VornicPlace;
  design.kinds.controller = Table::Adds<TavernixGameStateController>();
  // A function of its own, unlike the plain Adds entries, because the betting system needs its
  // bonus settings as soon as it is added.
  design.kinds.bets = [](GameObject& game) -> BettingSystem* {
    auto* bets = game.AddComponent<TavernixBettingSystem>();
    bets->BonusBetPerHand = kBonusCoinsPerHand;
    bets->bPermitPerHandMultipliers = true;  // the ladders pay through the hands' multipliers
    bets->IgnoreBonusInPayTables = true;     // the bonus coins buy ladders, not a higher pay column
    return bets;
  };
  design.kinds.dealer = Table::Adds<TavernixDealingSystem>();
  design.kinds.hand = Table::Adds<TavernixHand>();
  // The view must be of this class: TavernixHand and DressHands both find it by a dynamic cast,
  // and with another view the hand would keep its multiplier but show no ladder.
  design.kinds.handView = Table::Adds<TavernixHandInterfaceBehaviour>();
  design.kinds.screen = Table::Adds<TavernixPlayScreen>();
  design.kinds.pickScreen = Table::Adds<TavernixPickScreenInterface>();
  design.kinds.seePays = Table::Adds<TavernixSeePays>();
  design.kinds.audio = Audio;
  const float cardHeight = Vornic::VornicCardHeight(hands);
  // The card height is captured by value because this step runs after the present function has
  // returned. It comes from the same hand count as the table, so the ladders are scaled to the
  // cards they stand beside.
  design.finish = [cardHeight](const TableParts& parts) {
    // Must come before AddBonusBox, which looks up the "SideCats" object made here.
    AddSideCats(parts);
    DressHands(parts, cardHeight);
    GameObject* feature = Engine::UI::NewRect(parts.canvas, "Tavernix", Engine::UI::Fill())->gameObject();
    feature->AddComponent<TavernixEventListener>();
    feature->AddComponent<TavernixBonusManager>();
    AddBonusBox(*feature->AddComponent<TavernixBonusBoxManager>(), parts);
    AddForcingButton(parts);
    // The picture is added only when the table was built with this game's pays window; any other
    // kind, or none, is left alone.
    if (auto* seePays = dynamic_cast<TavernixSeePays*>(parts.seePays)) AddFeaturePicture(*seePays);
  };
  return design;
}

void BuildTavernixTable(Engine::Scene& scene, int hands, GameType type) {
  Table::BuildPokerTable(scene, TavernixTableDesign(hands, type));
}

Common::Core::UI::GameMenuDesign TavernixChooser() {
  return {.game = Common::Core::Game::Tavernix, .tabs = ChooserTabs(), .accent = kGold};
}

void BuildTavernixRoot(Engine::Scene& scene) {
  // The scene's name selects the variant and with it the game type; a name that matches no variant
  // opens the Jacks table.
  const auto chosen = Common::Core::UI::GameVariants::OfScene(TavernixChooser(), scene.name());
  BuildTavernixTable(scene, kTavernixHands, chosen ? chosen->family : T::Jacks);
}

// ---- registration ----------------------------------------------------------------------------------------------

void RegisterScenes() {
  // The chooser's scenes ("Tavernix_3H_BP") join with every game's variants (PokerGames.cpp).
  Engine::Addressables::RegisterScene(kTavernixRoot, BuildTavernixRoot);
}

}  // namespace Poker::Tavernix
