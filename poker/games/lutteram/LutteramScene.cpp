// Lutteram Poker's table. Sections: designer values - hand places - the side column (panels, multiplier panels
// and glows, guides, reminder) - the dice and their paths - flames - the pick board's forcing buttons - sounds -
// the design - registration.
#include <array>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/io/Addressables.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "poker/core/cards/PokerFamilies.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/dealing/Hand.h"
#include "poker/core/paytables/StandardPaytables.h"
#include "poker/core/round/EvalManagerBehaviour.h"
#include "poker/games/lutteram/LutteramAudioManager.h"
#include "poker/games/lutteram/LutteramBettingSystem.h"
#include "poker/games/lutteram/LutteramBettingSystemInterface.h"
#include "poker/games/lutteram/LutteramDealingSystem.h"
#include "poker/games/lutteram/LutteramGameStateController.h"
#include "poker/games/lutteram/LutteramHandGuideBehaviour.h"
#include "poker/games/lutteram/LutteramHandGuidesInterfaceBehaviour.h"
#include "poker/games/lutteram/LutteramHandInterface.h"
#include "poker/games/lutteram/LutteramHelpScreen.h"
#include "poker/games/lutteram/LutteramPickScreen.h"
#include "poker/games/lutteram/LutteramPlayScreenInterface.h"
#include "poker/games/lutteram/LutteramScenes.h"
#include "poker/games/lutteram/LutteramSeePaysTable.h"
#include "poker/games/table/PokerTable.h"
#include "shell/menu/GameVariants.h"

namespace Poker::Lutteram {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector3;
using Engine::UI::Anchor;
using Engine::UI::At;
using R = HandResultType;
using Table::HandPlace;
using Table::TableParts;

// ---- designer values -------------------------------------------------------------------------------------------

constexpr Color kGold = Color::FromBytes(255, 215, 90);
constexpr Color kFelt = Color::FromBytes(150, 110, 200);
constexpr Color kPanel = Color::FromBytes(30, 12, 50, 225);
constexpr Color kFire = Color::FromBytes(255, 110, 20);
constexpr Color kDieFace = Color::FromBytes(250, 248, 240);
constexpr Color kPip = Color::FromBytes(170, 20, 30);

// Canvas pixels (y up, origin at the centre). The hands stand between the pays panel and a side column at the
// right, which holds the game's logo, the dice panel (where a won multiplier settles), the bonus panels, the
// guides and the full-bet reminder.
constexpr float kHandsLeft = -168, kHandsRight = 452;
constexpr float kMainCard = 128, kMainY = -146;
// The copies stand two by two around the hands' centre, x = 142: left at 142 - 162 = -20, right at
// 142 + 162 = 304, in rows at 20 and 178.
constexpr float kCopyCard = 70, kCopyRowY[2] = {20, 178}, kCopyHalfGap = 162;
// Spans x 460 to 620, so it starts 8 px right of kHandsRight; widening the hands or the column
// uses up that gap.
constexpr float kColumnX = 540, kColumnWidth = 160;
constexpr float kLogoY = 272, kDicePanelY = 206, kDicePanelHeight = 84;
constexpr float kBonusPanelY = 122, kBonusPanelHeight = 62;
// Six rows run from 66 down to 66 - 5 * 27 = -69, which leaves room above the reminder, whose
// upper edge is at -192.
constexpr float kGuidesTop = 66, kGuideRow = 27;
// The guides reach a little wider than the side panels (to the copies' right edge, 435, and the screen's, 640),
// so a name and a multiplied pay of five digits read at the least type a 1024 x 768 screen reads (15).
constexpr float kGuideX = 544, kGuideWidth = 184;
constexpr int kGuideType = 15;
constexpr float kGuidePayWidth = 58;
constexpr float kNagY = -212;
// Where a new multiplier panel appears: over the middle of the hands, between the dice.
constexpr float kSpawnX = 142, kSpawnY = 96;
constexpr float kPanelSize = 120, kDieSize = 74;

// Each die rolls in from the right over the copies and comes to rest beside the other over the middle.
const std::vector<Vector3> kRollPath1 = {{600, 330, 0}, {380, 230, 0}, {170, 140, 0}, {20, 40, 0}};
const std::vector<Vector3> kRollPath2 = {{620, 250, 0}, {420, 120, 0}, {260, 20, 0}, {150, -30, 0}};
// Each orient path begins at the very point where its roll path ends, (20, 40) and (150, -30), so
// a die passing from one to the other does not jump. The ends at x 72 and 212 lie 70 px either
// side of kSpawnX and at the height of kSpawnY; move them together.
const std::vector<Vector3> kOrientPath1 = {{20, 40, 0}, {50, 80, 0}, {72, 96, 0}};
const std::vector<Vector3> kOrientPath2 = {{150, -30, 0}, {190, 40, 0}, {212, 96, 0}};
// The tumbles: eight quick turns each (4.6 s and 4.4 s), then the second-long turn to the rolled face.
const std::vector<DiceRotation> kTumble1 = {{{90, 0, 40}, 0.5f},  {{0, 90, -35}, 0.5f}, {{90, 90, 30}, 0.55f},
                                            {{0, -90, 25}, 0.55f}, {{-90, 0, -30}, 0.6f}, {{90, 0, 20}, 0.6f},
                                            {{0, 90, -15}, 0.65f}, {{90, 0, 10}, 0.65f}};
// The turns grow from 0.45 s to 0.65 s, so the die seems to slow down. The total is 0.2 s shorter
// than the first die's, so tumbles started together do not end together.
const std::vector<DiceRotation> kTumble2 = {{{0, 90, -40}, 0.45f}, {{90, 0, 35}, 0.5f},  {{-90, 90, -30}, 0.5f},
                                            {{0, 90, 25}, 0.55f},  {{90, 0, -25}, 0.55f}, {{0, -90, 20}, 0.6f},
                                            {{90, 0, -15}, 0.6f},  {{0, 90, 10}, 0.65f}};

// The guides' categories: the deuces games' top rows, and every other game's.
constexpr std::array<R, 6> kDeucesGuides = {R::RoyalFlush_NoWild, R::FourW, R::RoyalFlush_Wild, R::FiveK, R::StraightFlush, R::FourOfAKind};
// Both lists need the same length: BuildGuides picks one of them through a single reference, and
// arrays of different sizes are different types, so the choice would not compile.
constexpr std::array<R, 6> kGuides = {R::RoyalFlush, R::StraightFlush, R::FourOfAKind, R::FullHouse, R::Flush, R::Straight};

// The bets are written out in this text, as in the Static panel's caption, and not built from
// kMaximumBet and kBonusBet, so a change of those constants has to be carried into the words by
// hand.
constexpr const char* kDicePage =
    "Bet 10 credits a hand (BET PER HAND up to 5 and once more, or BET MAX) to arm the dice. An armed round may "
    "roll two dice before the deal or before the draw: the sum, 2 to 12, multiplies the pays of every hand for "
    "that round. 8 rounds in 48 roll. The multiplier of your last game glows beside the hands until the next deal.";

Engine::UI::TextStyle Bold(int size, Color color = Color::white()) {
  return {.size = size, .color = color, .style = Engine::FontStyle::Bold, .shadow = true};
}

// Pictures take no pointer hits. Many lie in a layer over the hands, where one that did could
// swallow clicks meant for the card buttons beneath it.
Engine::Image* Picture(GameObject* parent, const std::string& name, const char* sprite, const Engine::UI::Place& place, Color colour) {
  Engine::Image* image = Engine::UI::NewImage(parent, name, sprite, place, colour);
  image->raycastTarget = false;
  return image;
}

Engine::Text* Words(GameObject* parent, const std::string& name, const std::string& text, const Engine::UI::Place& place,
                    const Engine::UI::TextStyle& style) {
  Engine::Text* label = Engine::UI::NewText(parent, name, text, place, style);
  label->raycastTarget = false;
  return label;
}

// ---- hand places -----------------------------------------------------------------------------------------------

HandPlace LutteramPlace(int hand, int) {
  const float centre = (kHandsLeft + kHandsRight) / 2;
  if (hand == 0) return {centre, kMainY, kMainCard};
  const int copy = hand - 1;
  // Even copies go left and odd ones right, two to a row: hand 4 is copy 3, so it goes right, in
  // row 1, at y 178. kCopyRowY has two rows, so only hands 0 to 4 have a place.
  return {centre + (copy % 2 == 0 ? -kCopyHalfGap : kCopyHalfGap), kCopyRowY[copy / 2], kCopyCard};
}

// ---- the side column -------------------------------------------------------------------------------------------

std::string Times(int m) { return "x" + std::to_string(m); }

// The big multiplier that appears over the hands and flies to the dice panel.
Engine::Prefab MultiplierPanel(int m) {
  // The builder lambda outlives this call, so m is captured by value; a reference would dangle by
  // the time the panel is made.
  return {"Multiplier" + std::to_string(m), [m](GameObject& root) {
            Engine::RectTransform::On(root).sizeDelta = {kPanelSize, kPanelSize * 0.7f};
            // The negative inset lets the fire reach 18 px past the panel on each side. It is made
            // first so that the back and the number draw over it.
            Picture(&root, "Fire", "ui_glow", Engine::UI::Fill(-18), kFire.WithAlpha(0.8f));
            Picture(&root, "Back", "ui_round", Engine::UI::Fill(), kPanel);
            Words(&root, "Value", Times(m), Engine::UI::Fill(4), Bold(48, kGold));
          }};
}

// The last game's multiplier, glowing on the dice panel until the next deal.
Engine::Prefab MultiplierGlow(int m) {
  // Built at the dice panel's size, 160 x 84, so when laid on the panel it covers it edge to edge.
  return {"Glow" + std::to_string(m), [m](GameObject& root) {
            // Opaque, so a bet change that shows the dice panel again leaves the glow readable over it.
            Engine::RectTransform::On(root).sizeDelta = {kColumnWidth, kDicePanelHeight};
            Picture(&root, "Back", "ui_round", Engine::UI::Fill(), kPanel.WithAlpha(1));
            Picture(&root, "Glow", "ui_glow", Engine::UI::Fill(6), kGold.WithAlpha(0.55f));
            Words(&root, "Value", Times(m), Engine::UI::Fill(2), Bold(44, kGold));
          }};
}

GameObject* Panel(GameObject* parent, const std::string& name, float y, float height, const std::string& text, int size,
                  Color words = Color::white()) {
  Engine::Image* back = Picture(parent, name, "ui_round", At(kColumnX, y, kColumnWidth, height), kPanel);
  Words(back->gameObject(), "Text", text, Engine::UI::Fill(4), Bold(size, words));
  return back->gameObject();
}

void BuildSidePanel(GameObject* layer, LutteramGameStateController& controller) {
  // Fills the whole layer, so the positions of its children count from the canvas centre like the
  // constants above.
  GameObject* side = Engine::UI::NewRect(layer, "SidePanel", Engine::UI::Fill())->gameObject();
  controller.lutteramLogo = Words(side, "Logo", "LUTTERAM", At(kColumnX, kLogoY, kColumnWidth, 34), Bold(26, kGold))->gameObject();
  // Stands in the logo's exact place, so the two are readable only one at a time; the controller
  // gets both to switch.
  controller.lastGamePlayed = Words(side, "LastGame", "LAST GAME", At(kColumnX, kLogoY, kColumnWidth, 34), Bold(22, kGold))->gameObject();
  GameObject* dice = Panel(side, "Dice", kDicePanelY, kDicePanelHeight, "DICE\nx2 TO x12", 18, kGold);
  controller.diceSidePanel = dice;
  controller.staticSidePanel = Panel(side, "Static", kBonusPanelY, kBonusPanelHeight, "BET 10 A HAND\nFOR THE DICE", 15);
  // Shares its place with the Static panel and, made later, covers it when both are on.
  controller.activeSidePanel = Panel(side, "Active", kBonusPanelY, kBonusPanelHeight, "DICE ARMED!", 20, kFire);
  GameObject* spawn = side->CreateChild("MultiplierSpawn");
  spawn->transform.localPosition = {kSpawnX, kSpawnY, 0};
  controller.multiplierSpawn = spawn;
  // Emptied first because the loop below relies on appending from index 0.
  controller.multiplierPanels.clear();
  controller.multiplierGlows.clear();
  // The index in both lists is the multiplier itself, so element 7 reads x7. Two dice give 2 to
  // 12; the entries for 0 and 1 keep index and multiplier equal.
  for (int m = 0; m <= 12; ++m) {
    controller.multiplierPanels.push_back(MultiplierPanel(m));
    controller.multiplierGlows.push_back(MultiplierGlow(m));
  }
  controller.multiplierGlowScale = {1, 1, 1};
}

// A guide's caption: the category's name, the two royals of the deuces games told apart.
std::string GuideCaption(R category) {
  // These two are caught before the general lookup so that each royal names its kind; every other
  // category takes the evaluator's name.
  if (category == R::RoyalFlush_NoWild) return "Natural Royal";
  if (category == R::RoyalFlush_Wild) return "Wild Royal";
  return std::string(EvalManagerBehaviour::GetHandName(category));
}

// Makes one row per category, with a name, a pay and flames, and ties them together in a guide
// component that the guides manager keeps in its list.
void BuildGuides(GameObject* layer, GameType type) {
  GameObject* holder = Engine::UI::NewRect(layer, "Guides", Engine::UI::Fill())->gameObject();
  auto* guides = holder->AddComponent<LutteramHandGuidesInterfaceBehaviour>();
  guides->bUpdateBetNumbers = false;
  const bool deuces = type == GameType::Deuces || type == GameType::DeucesWildBonus;
  const auto& categories = deuces ? kDeucesGuides : kGuides;
  for (size_t i = 0; i < categories.size(); ++i) {
    const float y = kGuidesTop - static_cast<float>(i) * kGuideRow;
    Engine::Image* row = Picture(holder, ToString(categories[i]), "ui_pill", At(kGuideX, y, kGuideWidth, kGuideRow - 3), kPanel);
    GameObject* flames = Picture(row->gameObject(), "Flames", "ui_glow", Engine::UI::Fill(-4), kFire.WithAlpha(0.85f))->gameObject();
    // First among the row's children, so the name and the pay draw over the fire.
    flames->SetSiblingIndex(0);
    // The name leaves room for a multiplied pay of five digits at the right; both condensed, neither shrinks.
    Words(row->gameObject(), "Name", GuideCaption(categories[i]), Engine::UI::Fill(7, 0, kGuidePayWidth + 4, 0),
          {.size = kGuideType, .color = Color::white(), .align = Engine::TextAnchor::MiddleLeft, .style = Engine::FontStyle::Bold,
           .font = "DejaVuSansCondensed"});
    // The left inset is 184 - 58 - 6 = 120 and the right one 6, which leaves exactly
    // kGuidePayWidth, 58 px, for the number.
    Engine::Text* pay = Words(row->gameObject(), "Pay", "", Engine::UI::Fill(kGuideWidth - kGuidePayWidth - 6, 0, 6, 0),
                              {.size = kGuideType, .color = kGold, .align = Engine::TextAnchor::MiddleRight, .style = Engine::FontStyle::Bold,
                               .font = "DejaVuSansCondensed"});
    auto* guide = row->gameObject()->AddComponent<LutteramHandGuideBehaviour>();
    guide->Hand = categories[i];
    guide->equalLabel = pay;
    guide->equalBG = row->gameObject();
    guide->flames = flames;
    // Rows are appended from top to bottom, so list order and screen order agree; a step through
    // the list moves down the column.
    guides->HandGuides.emplace_back(guide);
  }
}

void BuildBetMaxNag(GameObject* layer, LutteramPlayScreenInterface& screen) {
  Engine::Image* nag = Picture(layer, "BetMaxNag", "ui_round", At(kColumnX, kNagY, kColumnWidth, 40), kFire.WithAlpha(0.9f));
  screen.betMaxMessage = Words(nag->gameObject(), "Text", "", Engine::UI::Fill(2), {.size = 15, .style = Engine::FontStyle::Bold, .bestFit = true, .shadow = true});
  // The message is a child of this object, so the screen's ShowNag switches background and words
  // together.
  screen.betMaxNag = nag->gameObject();
}

// ---- the dice and their paths ----------------------------------------------------------------------------------

Engine::Prefab DieTemplate() {
  return {"Die", [](GameObject& root) {
            Engine::RectTransform::On(root).sizeDelta = {kDieSize, kDieSize};
            auto* dice = root.AddComponent<LutteramDice>();
            Engine::Image* face = Picture(&root, "Model", "ui_round", Engine::UI::Fill(), kDieFace);
            dice->diceTransform = face->gameObject();
            const float s = kDieSize / 4;
            // Index 0 is the centre, 1 and 2 the top corners, 3 and 4 the middle of the sides, 5
            // and 6 the bottom corners. Code that lights pips by index depends on this order: a
            // five is 0, 1, 2, 5 and 6.
            const std::array<Engine::Vector2, 7> places = {{{0, 0}, {-s, s}, {s, s}, {-s, 0}, {s, 0}, {-s, -s}, {s, -s}}};
            for (size_t i = 0; i < places.size(); ++i) {
              dice->pips[i] = Picture(face->gameObject(), "Pip" + std::to_string(i), "ui_circle",
                                      At(places[i].x, places[i].y, kDieSize / 6, kDieSize / 6), kPip)
                                  ->gameObject();
            }
          }};
}

Engine::Ref<LutteramDicePath> Path(GameObject* parent, const std::string& name, const std::vector<Vector3>& points) {
  GameObject* object = parent->CreateChild(name);
  // One child per point, in the order of travel. They are made before the component is added, so
  // it finds them in place from its first moment.
  for (size_t i = 0; i < points.size(); ++i) object->CreateChild("Point" + std::to_string(i))->transform.localPosition = points[i];
  return object->AddComponent<LutteramDicePath>();
}

void BuildDice(GameObject* layer, LutteramGameStateController& controller) {
  // Fills the layer, so the path points count from the canvas centre; a shifted parent would move
  // all four paths.
  GameObject* dice = Engine::UI::NewRect(layer, "Dice", Engine::UI::Fill())->gameObject();
  controller.diceParent = dice;
  controller.diceTemplate = DieTemplate();
  controller.diceRollPath1 = Path(dice, "RollPath1", kRollPath1);
  controller.diceRollPath2 = Path(dice, "RollPath2", kRollPath2);
  controller.diceOrientPath1 = Path(dice, "OrientPath1", kOrientPath1);
  controller.diceOrientPath2 = Path(dice, "OrientPath2", kOrientPath2);
  controller.dice1Rotation = kTumble1;
  controller.dice2Rotation = kTumble2;
}

// ---- flames ----------------------------------------------------------------------------------------------------

void BuildFlames(const TableParts& parts) {
  // Goes through the dealer's hands, so it works for any number of them, but they must already
  // have their views. A hand without one, or with a view of another kind, gets no flames.
  for (const Engine::Ref<Hand>& ref : parts.dealer->Hands) {
    auto* view = ref ? dynamic_cast<LutteramHandInterface*>(ref->GetInterface()) : nullptr;
    if (view == nullptr) continue;
    // A blaze along the top of the cards, as tall as most of a card, whatever the hand's size.
    const Engine::Vector2 size = Engine::RectTransform::On(*view->gameObject()).sizeDelta;
    // For a hand 100 px tall the glow is 80 tall and centred 42 above the middle, so it runs from
    // 2 to 82, 32 px past the top edge; 20 px stick out at each side.
    GameObject* flames =
        Picture(view->gameObject(), "Flames", "ui_glow", At(0, size.y * 0.42f, size.x + 40, size.y * 0.8f), kFire.WithAlpha(0.95f))->gameObject();
    flames->SetSiblingIndex(0);
    // Dark until LutteramHandInterface::OnSetMultiplier gets a multiplier above 1.
    flames->SetActive(false);
    view->flames = flames;
  }
}

// ---- the pick board's forcing buttons --------------------------------------------------------------------------

void BuildForcing(GameObject& game) {
  auto* pick = game.GetComponent<LutteramPickScreen>();
  GameObject* board = pick != nullptr ? pick->pickScreenPanel.Get() : nullptr;
  GameObject* band = board != nullptr ? board->Find("Forcing") : nullptr;
  // Without a pick screen, its panel or a Forcing band there, nothing is built; LutteramPickScreen
  // treats its unset buttons as absent.
  if (band == nullptr) return;
  // Makes a button with a state component. LutteramPickScreen::ConfigureButtons adds the handlers
  // that step the dice, and it wires only the references already filled when it runs.
  const auto button = [band](const char* name, const std::string& caption, float x) {
    Engine::Button* b = Engine::UI::NewButton(band, name, "ui_button_gold", caption, At(Anchor::Left, x, 0, 190, 40), {},
                                              {.size = 18, .style = Engine::FontStyle::Bold, .shadow = true});
    return b->gameObject()->AddComponent<CoreButtonState>();
  };
  pick->diceRollTypeButton = button("RollType", LutteramPickScreen::RollTypeCaption(0), 110);
  pick->dice1Button = button("Die1", LutteramPickScreen::DieCaption(1, 0), 310);
  pick->dice2Button = button("Die2", LutteramPickScreen::DieCaption(2, 0), 510);
}

// ---- the help's texts ------------------------------------------------------------------------------------------

void BindHelp(GameObject* canvas) {
  GameObject* help = canvas->Find("Help");
  auto* screen = help != nullptr ? help->GetComponent<LutteramHelpScreen>() : nullptr;
  GameObject* page = help != nullptr ? help->Find("Page0") : nullptr;
  if (screen == nullptr || page == nullptr) return;
  screen->gameReturnFormatText = "This game returns {0}% with the best play.";
  screen->deucesFormatText = "{0}";
  // Under the page's text, over its buttons.
  screen->gameReturnText = Words(page, "Return", "", At(0, -140, 860, 26), {.size = 18, .color = kGold});
  screen->deucesText = Words(page, "Deuces", "", At(0, -168, 860, 26), {.size = 18});
}

// ---- sounds ----------------------------------------------------------------------------------------------------

LutteramAudioManager* AddAudio(GameObject& game) {
  using Engine::AudioClip;
  auto* audio = game.AddComponent<LutteramAudioManager>();
  audio->FireStartSound = AudioClip::Named("lutteram_fire_start");
  audio->DiceRollSound = AudioClip::Named("lutteram_dice_roll");
  audio->MultiplierAwardSound = AudioClip::Named("lutteram_multiplier_award");
  audio->MultiplierAppearSound = AudioClip::Named("lutteram_multiplier_appear");
  audio->FireSideSound = AudioClip::Named("lutteram_fire_side");
  audio->BonusMusic = AudioClip::Named("lutteram_bonus_music");
  audio->LutteramMan = AudioClip::Named("lutteram_man");
  // Counts start at 1 and the list at 0, so the sound for 3 hands is at index 2.
  for (int i = 1; i <= kHands; ++i) audio->SelectHandSound.push_back(AudioClip::Named("lutteram_hands_" + std::to_string(i)));
  // Runs to the maximum plus the bonus, the most a hand can carry; as above, the sound for bet n
  // is at index n - 1.
  for (int i = 1; i <= kMaximumBet + kBonusBet; ++i) audio->BetPerHandSound.push_back(AudioClip::Named("lutteram_bet_" + std::to_string(i)));
  audio->looseSound = AudioClip::Named("lutteram_lose");
  // The clips are separate fields, so an array of their addresses lets the loop fill them in
  // order: clip1 gets lutteram_win_1, clip14 gets lutteram_win_14.
  Engine::AudioClip* clips[] = {&audio->clip1, &audio->clip2,  &audio->clip3,  &audio->clip4,  &audio->clip5,
                                &audio->clip6, &audio->clip7,  &audio->clip8,  &audio->clip9,  &audio->clip10,
                                &audio->clip11, &audio->clip12, &audio->clip13, &audio->clip14};
  for (size_t i = 0; i < std::size(clips); ++i) *clips[i] = AudioClip::Named("lutteram_win_" + std::to_string(i + 1));
  audio->dealtWinnerSound = AudioClip::Named("lutteram_dealt_winner");
  return audio;
}

// ---- the design ------------------------------------------------------------------------------------------------

void Finish(const TableParts& parts, GameType type) {
  auto* controller = parts.game->GetComponent<LutteramGameStateController>();
  auto* screen = dynamic_cast<LutteramPlayScreenInterface*>(parts.screen);
  // Without this game's controller and screen nothing is added, since the side panel, the dice and
  // the reminder write into them.
  if (controller == nullptr || screen == nullptr) return;
  GameObject* layer = Engine::UI::NewRect(parts.canvas, "Lutteram", Engine::UI::Fill())->gameObject();
  // Over the hands, under the bar, the windows and the pop-ups.
  if (GameObject* hands = parts.canvas->Find("Hands")) layer->SetSiblingIndex(hands->GetSiblingIndex() + 1);
  // Within the layer later pieces draw over earlier ones, so the dice, made last, roll over the
  // side column and the reminder.
  BuildSidePanel(layer, *controller);
  BuildGuides(layer, type);
  BuildBetMaxNag(layer, *screen);
  BuildDice(layer, *controller);
  BuildFlames(parts);
  BuildForcing(*parts.game);
  BindHelp(parts.canvas);
}

// Names the class for each role of the table. Finish and its builders look several of these
// classes up again by type; with another controller or screen here, Finish would stop before
// adding anything.
void UseLutteramKinds(Table::TableDesign& design) {
  Table::TableKinds& kinds = design.kinds;
  kinds.controller = Table::Adds<LutteramGameStateController>();
  kinds.bets = [](GameObject& game) -> BettingSystem* {
    auto* bets = game.AddComponent<LutteramBettingSystem>();
    // Part of the full bet that the screen's reminder works out, so it must be set before the pay
    // table is announced.
    bets->BonusBetPerHand = kBonusBet;
    // The dice reach the pays only through the per-hand multipliers.
    bets->bPermitPerHandMultipliers = true;
    return bets;
  };
  kinds.panel = Table::Adds<LutteramBettingSystemInterface>();
  kinds.dealer = Table::Adds<LutteramDealingSystem>();
  kinds.handView = Table::Adds<LutteramHandInterface>();
  kinds.screen = Table::Adds<LutteramPlayScreenInterface>();
  kinds.seePays = Table::Adds<LutteramSeePaysTable>();
  kinds.help = Table::Adds<LutteramHelpScreen>();
  kinds.pickScreen = Table::Adds<LutteramPickScreen>();
  kinds.audio = [](GameObject& game) -> Common::Core::Audio::AudioManagerBehaviour* { return AddAudio(game); };
}

}  // namespace

// One hand count and six paytable families. The same design supplies the table's tabs and the
// lookup from scene name to family, so a family added here reaches both.
Common::Core::UI::GameMenuDesign LutteramChooser() {
  using T = GameType;
  return {.game = Common::Core::Game::Lutteram,
          .tabs = Common::Core::UI::GameVariants::Tabs({kHands}, {T::Jacks, T::Bonus, T::DoubleBonus, T::DoubleDoubleBonus,
                                                                  T::TripleDoubleBonus, T::Deuces})};
}

Table::TableDesign LutteramTableDesign(GameType type) {
  Table::TableDesign design;
  design.game = Common::Core::Game::Lutteram;
  design.title = "LUTTERAM POKER";
  design.hands = kHands;
  design.maximumBetPerHand = kMaximumBet;
  const auto families = StandardPaytables::Of(type);
  design.paytables = {families.begin(), families.end()};
  design.paysHeading = Common::Core::UI::GameVariants::PaysHeading(type);
  design.chooserTabs = LutteramChooser().tabs;
  design.felt = kFelt;
  design.accent = kGold;
  design.place = LutteramPlace;
  // Levels run from 0 to 3, so the last one is LutteramPlayScreenInterface::kTurboLevel; change
  // both together.
  design.speedLevels = 4;  // the three times per card, then turbo
  design.scrollingSeePays = true;
  design.featureHelpPages = {{"THE DICE", kDicePage}};
  UseLutteramKinds(design);
  // Captured by value, because finish is called after this function has returned. The type is
  // passed on because the guides depend on it.
  design.finish = [type](const TableParts& parts) { Finish(parts, type); };
  return design;
}

void BuildLutteramRoot(Engine::Scene& scene) {
  // The scene's name picks the family; a name that matches no variant gives a Jacks table.
  const auto variant = Common::Core::UI::GameVariants::OfScene(LutteramChooser(), scene.name());
  Table::BuildPokerTable(scene, LutteramTableDesign(variant ? variant->family : GameType::Jacks));
}

void RegisterScenes() { Engine::Addressables::RegisterScene(kLutteramRoot, BuildLutteramRoot); }

}  // namespace Poker::Lutteram
