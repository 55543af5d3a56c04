// Vornic Bonus Streak's scenes. Sections: designer values - types and paytables - hand places - badges and
// effects - the table's own objects - the design - registration.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/io/Addressables.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "foundation/catalogue/GameData.h"
#include "poker/core/bets/BetControl.h"
#include "poker/core/cards/PokerFamilies.h"
#include "poker/core/paytables/PaytableValues.h"
#include "poker/games/table/PokerTable.h"
#include "poker/games/table/TableBuild.h"
#include "poker/games/vornic/VornicGameStateController.h"
#include "poker/games/vornic/VornicNoSplitHandInterfaceBehaviour.h"
#include "poker/games/vornic/VornicScenes.h"
#include "poker/games/vornicbonusstreak/VornicBonusStreakAudioManager.h"
#include "poker/games/vornicbonusstreak/VornicBonusStreakCompleteBetHandBettingSystem.h"
#include "poker/games/vornicbonusstreak/VornicBonusStreakDealingSystem.h"
#include "poker/games/vornicbonusstreak/VornicBonusStreakEventListener.h"
#include "poker/games/vornicbonusstreak/VornicBonusStreakHand.h"
#include "poker/games/vornicbonusstreak/VornicBonusStreakInitialBetPrompt.h"
#include "poker/games/vornicbonusstreak/VornicBonusStreakPlayScreen.h"
#include "poker/games/vornicbonusstreak/VornicBonusStreakScenes.h"
#include "poker/games/vornicbonusstreak/VornicBonusStreakSeePays.h"
#include "shell/menu/GameVariants.h"

namespace Poker::VornicBonusStreak {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::UI::Anchor;
using Engine::UI::At;
using T = GameType;
using Table::HandPlace;
using Table::TableDesign;
using Table::TableParts;
using Listener = VornicBonusStreakEventListener;

// ---- designer values -------------------------------------------------------------------------------------------

constexpr Color kGold = Color::FromBytes(255, 215, 90);
constexpr Color kFelt = Color::FromBytes(150, 230, 200);
constexpr int kCoinsPerHand = 5;
constexpr int kBonusCoinsPerHand = 5;  // 10 a hand switches the streaks on
constexpr float kBadgeColumn = 1.05f;  // the badge column left of the cards, in card heights
constexpr int kRootHands = 3;  // the chooser's first tab, lit before any choice
// In hand units (cards 170 high): the multiplier badges before their queue position's scale, the next-hand
// star and the max-bet badge at scale 1, and the firework before its scale of 100.
constexpr Engine::Vector2 kBadgeSize{130, 84};
// Large enough that "12X" may not fit the badge's 130 units, which Label allows for by letting its
// text overflow.
constexpr int kBadgeFont = 70;
constexpr Engine::Vector2 kNextHandSize{26, 26};
constexpr Engine::Vector2 kMaxBetSize{84, 46};
constexpr float kFireworkSize = 1.6f;
constexpr float kFireworkTurn = 0.7f;  // seconds of one burst
// The pays window's streak section: its names ("Royal Flush No Deuces" at the least type) and "2X, 4X, 8X, 10X,
// 12X".
constexpr Vornic::SectionWidths kStreakSection{.names = 205, .values = 250};

Engine::UI::TextStyle Bold(int size, Color color = Color::white()) {
  return {.size = size, .color = color, .style = Engine::FontStyle::Bold, .shadow = true};
}

// ---- types and paytables ---------------------------------------------------------------------------------------

constexpr T kTypes[] = {T::Jacks,           T::BonusDeluxe,       T::Bonus,  T::DoubleBonus,
                        T::DoubleDoubleBonus, T::TripleDoubleBonus, T::Deuces, T::DeucesWildBonus};

}  // namespace

// The copy is made once and lives as long as the program, so callers may keep the reference. Its
// order is that of the chooser's variants, as both read kTypes.
const std::vector<GameType>& StreakGameTypes() {
  static const std::vector<GameType> types(std::begin(kTypes), std::end(kTypes));
  return types;
}

// Keeps the order in which the streak table first names the families and drops those without a
// paytable. Jacks at ten hands has rows for F0SF2 and F0SF3, so it gives those two when both have
// one. An empty result means the type is not offered: ChooserTabs and RegisterScenes both test for
// that.
std::vector<GameFamily> StreakPaytables(GameType type, int hands) {
  std::vector<GameFamily> families;
  for (GameFamily family : VornicBonusStreakTable::FamiliesWithRows(type, hands)) {
    if (PaytableValues::GetPaytable(family)) families.push_back(family);
  }
  return families;
}

// ---- hand places -----------------------------------------------------------------------------------------------

HandPlace StreakPlace(int hand, int hands) {
  // The shared layout decides where and how large the cards are; the scale then ties hand units to
  // that card height. Cards 85 high on the table give 85 / 170 = 0.5, so a badge 130 wide in hand
  // units shows 65 wide.
  HandPlace place = Vornic::MultiplierPlace(hand, hands, kBadgeColumn);
  place.scale = place.cardHeight / kHandUnitsCardHeight;
  place.originX = 0;  // the badges' places count from the cards' left edge
  return place;
}

// ---- badges and effects ----------------------------------------------------------------------------------------

namespace {

// The tests run from the highest threshold down, so the first that fits wins: 10 and up red, 7 to
// 9 purple, 4 to 6 blue, below that green. A streak of 2, 4, 8, 10, 12 therefore runs green, blue,
// purple, red, red.
const char* BadgeSprite(int m) {
  return m >= 10 ? "ui_button_red" : m >= 7 ? "ui_button_purple" : m >= 4 ? "ui_button_blue" : "ui_button_green";
}

GameObject& Sized(GameObject& root, Engine::Vector2 size) {
  Engine::RectTransform::On(root).sizeDelta = size;
  return root;
}

// Takes no pointer hits: the badges lie close to the cards, and as raycast targets they could take
// presses meant for what is beneath them.
Engine::Image* PlainImage(GameObject& root, const char* sprite, Color colour = Color::white()) {
  auto* image = root.AddComponent<Engine::Image>();
  image->SetSprite(sprite);
  image->color = colour;
  image->raycastTarget = false;
  return image;
}

void Label(GameObject& root, const std::string& text, int size, Color colour = Color::white()) {
  Engine::Text* label = Engine::UI::NewText(&root, "Value", text, Engine::UI::Fill(), Bold(size, colour));
  // A label wider than its badge runs over the edge instead of wrapping; the break in MAX BET is
  // the one written in its text.
  label->horizontalOverflow = Engine::HorizontalWrapMode::Overflow;
  label->raycastTarget = false;
}

// The multiplier is captured by value, because the builder runs when the prefab is instantiated,
// after this call has returned.
Engine::Prefab Badge(int m) {
  return {"Multiplier" + std::to_string(m), [m](GameObject& root) {
            PlainImage(Sized(root, kBadgeSize), BadgeSprite(m));
            Label(root, std::to_string(m) + "X", kBadgeFont);
          }};
}

Engine::Prefab NextHandBadge() {
  return {"NextHandBadge", [](GameObject& root) { PlainImage(Sized(root, kNextHandSize), "ui_star", kGold); }};
}

Engine::Prefab MaxBetBadge() {
  return {"MaxBetBadge", [](GameObject& root) {
            PlainImage(Sized(root, kMaxBetSize), "ui_button_gold");
            Label(root, "MAX\nBET", 19, Color::FromBytes(60, 30, 0));
          }};
}

// A star that bursts out and fades, over and over, until the controller destroys it.
Engine::Prefab Firework() {
  // The burst is a child, and the animation changes that child alone. The root's own scale stays
  // free for the controller: 1.6 units at a scale of 100 make a box 160 units wide.
  return {"Firework", [](GameObject& root) {
            Sized(root, {kFireworkSize, kFireworkSize});
            Engine::Image* burst = Engine::UI::NewImage(&root, "Burst", "ui_star", Engine::UI::Fill(), kGold);
            burst->raycastTarget = false;
            auto controller = std::make_shared<Engine::AnimatorController>();
            Engine::AnimatorState& state = controller->AddState("Burst", kFireworkTurn, true);
            state.sample = [](GameObject& object, float t) {
              // Size, turn and fade share one t. At 0 the star is 0.3 of its box and opaque; at
              // 0.5 it is 0.9, turned 45 degrees, with alpha 0.75; at 1 it is 1.5, turned 90
              // degrees and invisible, so the loop restarts after the star has gone.
              const float s = 0.3f + 1.2f * t;
              object.transform.localScale = {s, s, 1};
              object.transform.localEulerAngles = {0, 0, 90 * t};
              if (auto* image = object.GetComponent<Engine::Image>()) image->color.a = 1 - t * t;
            };
            burst->gameObject()->AddComponent<Engine::Animator>()->controller = controller;
          }};
}

void Dress(Listener& listener) {
  // Both lists are indexed by the multiplier itself, hence one entry more than the highest. The
  // loop begins at 2, so 0 and 1 keep empty entries: 1X has no badge. A streak list with a value
  // above kHighestMultiplier would find no entry here.
  listener.multiplierPrefabs.assign(Listener::kHighestMultiplier + 1, {});
  listener.activeMultiplierSprites.assign(Listener::kHighestMultiplier + 1, {});
  for (int m = 2; m <= Listener::kHighestMultiplier; ++m) {
    listener.multiplierPrefabs[static_cast<size_t>(m)] = Badge(m);
    // The multiplier in force glows gold.
    listener.activeMultiplierSprites[static_cast<size_t>(m)] = Engine::Sprite::Named("ui_button_gold");
  }
  listener.nextHandMultiplierBadge = NextHandBadge();
  listener.maxBetBadge = MaxBetBadge();
  listener.fireworkExplosion = Firework();
}

// ---- the table's own objects -----------------------------------------------------------------------------------

// A glow that breathes round Bet Max while the bonus bet is off.
GameObject* BetMaxPulse(const TableParts& parts) {
  // A table without that button gets no glow, and the null is passed on to the listener as it
  // stands.
  GameObject* betMax = parts.canvas->Find("Bar/BetMax");
  if (betMax == nullptr) return nullptr;
  Engine::Image* glow = Engine::UI::NewImage(betMax, "Pulse", "ui_glow", Engine::UI::Fill(-14, -14, -14, -14), kGold);
  glow->raycastTarget = false;
  // First among the button's children, so that the others are drawn over the glow.
  glow->gameObject()->SetSiblingIndex(0);
  auto controller = std::make_shared<Engine::AnimatorController>();
  Engine::AnimatorState& state = controller->AddState("Pulse", 1.0f, true);
  state.sample = [](GameObject& object, float t) {
    // Swings between 0 and 0.9 about 0.45: brightest at t = 0.25, gone at 0.75. It is 0.45 at both
    // ends, so the loop has no jump.
    if (auto* image = object.GetComponent<Engine::Image>()) image->color.a = 0.45f + 0.45f * std::sin(t * 6.2831853f);
  };
  glow->gameObject()->AddComponent<Engine::Animator>()->controller = controller;
  glow->gameObject()->SetActive(false);
  return glow->gameObject();
}

// The game type's name where GAME OVER stands, in turns with it while the bonus bet is on.
Engine::Text* GameTypeLabel(const TableParts& parts, GameType type) {
  Engine::Text* label = Engine::UI::NewText(parts.canvas, "GameType", Common::Core::UI::GameVariants::PaysHeading(type),
                                            Engine::UI::Fill(), Bold(26, kGold));
  // Replaces the fill layout given at creation, so the label takes the place of GAME OVER; the two
  // must not show at once.
  Table::PlaceLikeGameOver(parts, *label->gameObject());
  label->resizeTextForBestFit = true;
  label->resizeTextMaxSize = 26;
  label->raycastTarget = false;
  return label;
}

// The first thing a player reads at the table: how the streaks are switched on, where GAME OVER comes later
// (clear of the hands and of the trainer's panel). Any press takes it away.
void BetPrompt(const TableParts& parts) {
  Engine::Image* panel = Engine::UI::NewImage(parts.canvas, "BetPrompt", "ui_panel", Engine::UI::Fill());
  Table::PlaceLikeGameOver(parts, *panel->gameObject());
  // Panel and text both let presses through, so the press that dismisses the prompt can also reach
  // a control beneath it.
  panel->raycastTarget = false;
  Engine::UI::NewText(panel->gameObject(), "Text", "BET 10 A HAND FOR BONUS STREAKS!", Engine::UI::Fill(8, 4, 8, 4),
                      Bold(18, kGold))
      ->raycastTarget = false;
  panel->gameObject()->AddComponent<VornicBonusStreakInitialBetPrompt>();
}

Engine::Ref<Engine::AudioSource> NewSource(GameObject& game, const char* name) {
  return game.CreateChild(name)->AddComponent<Engine::AudioSource>();
}

Common::Core::Audio::AudioManagerBehaviour* Audio(GameObject& game) {
  auto* audio = game.AddComponent<VornicBonusStreakAudioManager>();
  // The clips share the game's prefix: clip("win") asks for vornicbonusstreak_win.
  const auto clip = [](const char* name) { return Engine::AudioClip::Named(std::string("vornicbonusstreak_") + name); };
  audio->dealtWinAllHeldClip = clip("all_held_win");
  audio->multiAppearsClip = clip("streak_appears");
  audio->multiIncreaseClip = clip("streak_maxed");
  audio->multiSlideLow = clip("slide_low");
  audio->multiSlideMid = clip("slide_mid");
  audio->multiSlideHigh = clip("slide_high");
  audio->winClipNoMulti = clip("win");
  audio->winClipWithMulti = clip("win_multiplied");
  audio->fastDealClip = clip("fast_draw");
  // Separate sources let a win sound start while a streak or draw sound is still playing.
  audio->dealtWinAllHeldSource = NewSource(game, "AllHeldSound");
  audio->multiSource = NewSource(game, "StreakSound");
  audio->winSource = NewSource(game, "WinSound");
  audio->fastDealSource = NewSource(game, "FastDrawSound");
  return audio;
}

std::vector<Common::Core::UI::HelpDesign::Page> HelpPages(int hands) {
  // The opening sentences come from the shared table for these three controls and this hand count;
  // the rest is fixed text. Its 5 coins, 5 bonus coins and 12X repeat values held elsewhere and do
  // not follow them when they change.
  const std::string bets = Table::BetHelpText({BetControl::SelectHands, BetControl::BetPerHand, BetControl::BetMax}, hands);
  return {
      {"HOW TO PLAY",
       bets + " BET PER HAND adds a hand at a time, then a coin a hand up to 5, then the 5 bonus coins that switch "
              "the streaks on.\n\nPress DEAL: the bottom hand is dealt and copied into every other hand. Touch the "
              "cards you want to keep, then press DRAW (press it again to draw faster)."},
      {"BONUS STREAKS",
       "With the bonus coins bet, a listed win starts a streak at that hand: multipliers for the same hand in the "
       "next games, shown in the column beside it. Each deal moves them down; the lowest, large, multiplies that "
       "game's win.\n\nA listed win while a streak runs raises every coming multiplier to 12X. The pays window "
       "lists each win's streak. In tracked play streaks are kept for your next visit."},
      {"THE TRAINER",
       "In training play the light beside the cards rates your hold: green is the best hold, yellow close, red a "
       "costly one. A red hold is refused once so you can think again.",
       true}};
}

// One tab per hand count, in the order of kStreakHandCounts, so the three-hand tab comes first, as
// kRootHands expects. A type with no paytable at that count still gets its variant, with false as
// the third argument, so the tabs keep the same length.
std::vector<Common::Core::UI::GameMenuDesign::Tab> ChooserTabs() {
  std::vector<Common::Core::UI::GameMenuDesign::Tab> tabs;
  for (int hands : kStreakHandCounts) {
    std::vector<Common::Core::UI::GameMenuDesign::Variant> variants;
    for (T type : kTypes) variants.emplace_back(hands, type, !StreakPaytables(type, hands).empty());
    tabs.emplace_back(std::move(variants));
  }
  return tabs;
}

}  // namespace

// ---- the design ------------------------------------------------------------------------------------------------

TableDesign VornicBonusStreakTableDesign(int hands, GameType type) {
  TableDesign design;
  design.game = Common::Core::Game::VornicBonusStreak;
  design.title = "BONUS STREAK";
  design.hands = hands;
  design.paytables = StreakPaytables(type, hands);
  design.maximumBetPerHand = kCoinsPerHand;
  design.felt = kFelt;
  design.accent = kGold;
  design.mainBetChip = false;  // the badge column stands where other tables show the bet
  design.copyBetChips = false;
  design.paysHeading = Common::Core::UI::GameVariants::PaysHeading(type);
  design.seePaysRows = 13;
  // Taken from the same widths that AddNextHandSection gets below, so that the window grows with
  // its streak section.
  design.seePaysExtraWidth = kStreakSection.Total();
  design.chooserTabs = ChooserTabs();
  design.helpPages = HelpPages(hands);
  design.place = StreakPlace;
  design.kinds.controller = Table::Adds<Vornic::VornicGameStateController>();
  // The bonus coins are kept apart from maximumBetPerHand, which counts the paying coins alone.
  // With five hands the full bet is 5 x 5 coins plus 5 x 5 bonus coins, 50 in all.
  design.kinds.bets = [](GameObject& game) -> BettingSystem* {
    auto* bets = game.AddComponent<VornicBonusStreakCompleteBetHandBettingSystem>();
    bets->BonusBetPerHand = kBonusCoinsPerHand;
    bets->bPermitPerHandMultipliers = true;  // each hand's final win is multiplied by its streak
    bets->IgnoreBonusInPayTables = true;     // the bonus coins buy streaks, not a higher pay column
    return bets;
  };
  design.kinds.dealer = Table::Adds<VornicBonusStreakDealingSystem>();
  design.kinds.hand = Table::Adds<VornicBonusStreakHand>();
  design.kinds.handView = Table::Adds<Vornic::VornicNoSplitHandInterfaceBehaviour>();
  design.kinds.screen = Table::Adds<VornicBonusStreakPlayScreen>();
  design.kinds.seePays = Table::Adds<VornicBonusStreakSeePays>();
  design.kinds.audio = Audio;
  // Needs the finished parts, since the streak controller is tied to the screen, the game state
  // controller and the pays window. The type is captured by value because the design outlives this
  // function.
  design.finish = [type](const TableParts& parts) {
    Vornic::AddWinIndicatorButtons(parts);
    // The cast reaches the class chosen in kinds.screen above. With another screen class there,
    // the label and the button sprites are left out and the table is still built.
    if (auto* screen = dynamic_cast<VornicBonusStreakPlayScreen*>(parts.screen)) {
      screen->gameTypeInfoLabel = GameTypeLabel(parts, type);
      screen->drawButtonEnabled = Engine::Sprite::Named("ui_button_orange");
      screen->drawButtonDisabled = Engine::Sprite::Named("ui_button_red");
    }
    GameObject* feature = Engine::UI::NewRect(parts.canvas, "VornicBonusStreak", Engine::UI::Fill())->gameObject();
    auto* listener = feature->AddComponent<Listener>();
    // Relies on kinds.controller having added it to the game object; listener and controller then
    // point at each other.
    auto* controller = parts.game->GetComponent<Vornic::VornicGameStateController>();
    listener->GSController = controller;
    controller->Listener = listener;
    Dress(*listener);
    Vornic::AddLogos(*listener, parts, "BONUS\nSTREAKS ON", "BET 10 A HAND\nFOR STREAKS");
    listener->betMaxPulseGraphic = BetMaxPulse(parts);
    if (auto* seePays = dynamic_cast<VornicBonusStreakSeePays*>(parts.seePays)) {
      // GetMultTextFor reads the streaks through this link; without it the rows would read 1X.
      seePays->listener = listener;
      Vornic::AddNextHandSection(*seePays, "STREAK", kStreakSection);
    }
    // Comes last so that the prompt is drawn over the game type label, which stands in the same
    // place.
    BetPrompt(parts);
  };
  return design;
}

void BuildVornicBonusStreakTable(Engine::Scene& scene, int hands, GameType type) {
  Table::BuildPokerTable(scene, VornicBonusStreakTableDesign(hands, type));
}

Common::Core::UI::GameMenuDesign VornicBonusStreakChooser() {
  return {.game = Common::Core::Game::VornicBonusStreak, .tabs = ChooserTabs(), .accent = kGold};
}

void BuildVornicBonusStreakRoot(Engine::Scene& scene) {
  // The root opens as the player's last choice; the hands' units follow its hand count, so the design is made
  // for it rather than changed by the table.
  const auto chosen = Common::Core::UI::GameVariants::OfScene(VornicBonusStreakChooser(), scene.name());
  // The stored choice is looked up under this scene's name. Its family field carries the game
  // type, as it is passed on as one.
  if (chosen) {
    BuildVornicBonusStreakTable(scene, chosen->handCount, chosen->family);
  } else {
    BuildVornicBonusStreakTable(scene, kRootHands, GameType::Jacks);
  }
}

// ---- registration ----------------------------------------------------------------------------------------------

void RegisterScenes() {
  using Common::Core::GameData;
  constexpr auto game = Common::Core::Game::VornicBonusStreak;
  Engine::Addressables::RegisterScene(kVornicBonusStreakRoot, BuildVornicBonusStreakRoot);
  for (int hands : kStreakHandCounts) {
    // The plain hand-count scene plays Jacks or Better. The builder is stored and runs when the
    // scene is built, so hands is captured by value; a reference to the loop variable would
    // dangle.
    Engine::Addressables::RegisterScene(GameData::GetSingleSceneName(game, hands), [hands](Engine::Scene& scene) {
      BuildVornicBonusStreakTable(scene, hands, GameType::Jacks);
    });
    for (T type : kTypes) {
      // The chooser applies the same test, so that a variant it offers has a scene behind it. It
      // is made at registration: the paytables have to be available by then, or the type gets no
      // scene.
      if (StreakPaytables(type, hands).empty()) continue;
      const std::string name =
          GameData::GetGameFamilySceneName(game, PokerFamilies::GetSceneNameFamilySuffix(type), hands);
      Engine::Addressables::RegisterScene(name, [hands, type](Engine::Scene& scene) {
        BuildVornicBonusStreakTable(scene, hands, type);
      });
    }
  }
}

}  // namespace Poker::VornicBonusStreak
