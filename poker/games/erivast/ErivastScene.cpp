// Erivast Poker's table: the split-bet table with three hands, the two bonus windows between the copies and the
// first hand, the knights between the copies, and the game's own clips.
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/io/Addressables.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "poker/games/erivast/ErivastAudioManager.h"
#include "poker/games/erivast/ErivastBonusHandInterface.h"
#include "poker/games/erivast/ErivastBonusRoundManager.h"
#include "poker/games/erivast/ErivastDealingSystem.h"
#include "poker/games/erivast/ErivastGameStateManagerBehaviour.h"
#include "poker/games/erivast/ErivastHand.h"
#include "poker/games/erivast/ErivastKnightController.h"
#include "poker/games/erivast/ErivastNormalHand.h"
#include "poker/games/erivast/ErivastPlayScreenInterfaceBehaviour.h"
#include "poker/games/erivast/ErivastScenes.h"
#include "poker/games/erivast/ErivastSeePaysTable.h"
#include "poker/games/erivast/ErivastSplitBetBettingSystem.h"
#include "poker/games/erivast/ErivastStandardSplitHandInterfaceBehaviour.h"
#include "poker/games/table/PokerTable.h"
#include "poker/games/table/TableDesign.h"

namespace Poker::Erivast {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::UI::At;

// ---- designer values (canvas pixels of 1280 x 720, y up, origin at the centre)
constexpr Color kGold = Color::FromBytes(255, 215, 90);
constexpr Color kFelt = Color::FromBytes(120, 40, 50);
// The fourth byte is the alpha: 215 of 255 lets about 16 percent of the table show through.
constexpr Color kWindowBack = Color::FromBytes(20, 10, 30, 215);
constexpr Color kBannerBack = Color::FromBytes(10, 10, 20, 230);
constexpr Color kKnightDim = Color::FromBytes(90, 80, 80);
// The copies at the top corners of the hands' area, the knights between them.
constexpr float kCopyX[] = {-30, 490}, kCopyY = 250, kCopyCardHeight = 64;
// 230 is the midpoint of the copies at -30 and 490. Four knights 54 apart stand at 149, 203, 257
// and 311, with 8 pixels between neighbours.
constexpr float kKnightsX = 230, kKnightsY = 250, kKnightWidth = 46, kKnightHeight = 62, kKnightStep = 54;
// The two windows side by side between the copies and the first hand; an enlarged one covers the middle of the
// table over the first hand (whose cards fade meanwhile).
constexpr float kWindowX[] = {27, 429}, kWindowY = 106, kWindowWidth = 384, kWindowHeight = 196;
// 228 is the midpoint of the two window positions, 27 and 429. At scale 1.9 a window measures
// about 730 by 372, reaching from -137 to 593 across, still inside the canvas edge at 640.
constexpr float kEnlargedX = 228, kEnlargedY = 30, kEnlargedScale = 1.9f;
// The rows lie at 44, -10 and -64. With cards 46 high that leaves 8 pixels between rows, and the
// lowest ends at -87, inside the window's lower edge at -98.
constexpr float kBonusCardHeight = 46, kBonusRowStep = 54, kBonusFirstRowY = 44;
// Five cards centred on -82 reach from about -169 to 5, and the banner from 21 to 187. Wider cards
// or a wider banner would close that gap of about 16 pixels.
constexpr float kBonusCardsX = -82, kBannerX = 104, kBannerWidth = 166, kBannerHeight = 42;
using Table::kLeastType;
constexpr float kCardAspect = 150.0f / 210.0f, kCardGap = 1.08f;
constexpr int kKnights = 4;
constexpr int kBetClips = 8;  // one per ladder step, the bonus step of Bet All Hands included

// The numbers are written out in the text, so a change to the bets, the trigger or the number of
// hands has to be carried over here and to the rows built in BuildWindow.
constexpr const char* kHuntPage =
    "With all three hands at 5, BET ONE or BET ALL HANDS adds the bonus bet of 5 a hand (BET MAX plays it at once). "
    "With the bonus bet on, two or more royal cards (ten to ace) of one suit dealt to the first hand start the royal "
    "hunt in that suit: six bonus hands keep those cards and draw after your draw, three in round one and three in "
    "round two. A royal card of the suit found in round one is carried into the round-two hand below it. Bonus "
    "hands pay as maximum-bet hands.";

Engine::UI::TextStyle Style(int size, Color color = Color::white(),
                            Engine::TextAnchor align = Engine::TextAnchor::MiddleCenter) {
  return {.size = size, .color = color, .align = align, .style = Engine::FontStyle::Bold, .shadow = true};
}

// One bonus hand of a window: five small backs and the result banner at their right.
ErivastHand* BuildBonusHand(GameObject* window, int index, int round, int row) {
  // A card 46 high is about 32.9 wide, and the gap factor puts the centres about 35.5 apart.
  const float height = kBonusCardHeight, width = height * kCardAspect, step = width * kCardGap;
  const float y = kBonusFirstRowY - kBonusRowStep * static_cast<float>(row);
  GameObject* object =
      Engine::UI::NewRect(window, "BonusHand" + std::to_string(index), At(0, y, kWindowWidth - 8, height))->gameObject();
  auto* hand = object->AddComponent<ErivastHand>();
  hand->HandIndex = index;
  // FadeUnusedCards compares its argument with this round and ignores calls meant for the other
  // one.
  hand->bonusRound = round;
  auto* view = object->AddComponent<ErivastBonusHandInterface>();
  for (int slot = 0; slot < 5; ++slot) {
    // Slot 2 sits on kBonusCardsX itself; slot 0 lies two steps to its left, at about -153.
    const float x = kBonusCardsX + (static_cast<float>(slot) - 2) * step;
    Engine::Button* card = Engine::UI::NewButton(object, "Card" + std::to_string(slot), "card_back", "", At(x, 0, width, height));
    // The cards are for show: the held ones are set by the dealer, so the player cannot press
    // them.
    card->interactable = false;
    // Buttons are added in slot order because the hand addresses its view's cards by slot.
    view->cardButtons.emplace_back(card);
  }
  Engine::Button* banner = Engine::UI::NewButton(object, "Banner", "ui_pill", "", At(kBannerX, 0, kBannerWidth, kBannerHeight));
  banner->image()->color = view->indicatorRedColor;
  banner->image()->raycastTarget = false;
  // The disabled colour repeats the red, so the banner keeps its look when the button is disabled.
  banner->colors.disabledColor = view->indicatorRedColor;
  // The name at the least type a 1024 x 768 screen reads, condensed so the longest keeps to the banner's width.
  view->handIndicatorLabel = Engine::UI::NewText(banner->gameObject(), "Name", "", Engine::UI::Fill(6, 20, 6, 1), Style(kLeastType));
  view->handIndicatorLabel->font = "DejaVuSansCondensed";
  // The insets split the 42-pixel banner into two lines: 20 and 1 leave the name 21 pixels, 1 and
  // 21 leave the win 20.
  view->winIndicatorLabel = Engine::UI::NewText(banner->gameObject(), "Win", "", Engine::UI::Fill(6, 1, 6, 21), Style(15, kGold));
  view->handIndicatorObject = banner;
  return hand;
}

// A window with its title, its indicator rows and its three hands; answers the window.
GameObject* BuildWindow(GameObject* canvas, int round, ErivastDealingSystem& dealer, ErivastBonusRoundManager& manager) {
  const std::string name = round == 1 ? "BonusOne" : "BonusTwo";
  // The round must be 1 or 2, as it picks the position by round - 1.
  Engine::Image* back = Engine::UI::NewImage(canvas, name, "ui_panel", At(kWindowX[round - 1], kWindowY, kWindowWidth, kWindowHeight),
                                             kWindowBack);
  back->raycastTarget = false;
  GameObject* window = back->gameObject();
  Engine::UI::NewText(window, "Title", round == 1 ? "ROYAL HUNT - ROUND 1" : "ROYAL HUNT - ROUND 2",
                      At(0, kWindowHeight / 2 - 14, kWindowWidth, 22), Style(15, kGold))->raycastTarget = false;
  for (int row = 0; row < 3; ++row) {
    // Round one gets indices 3 to 5 and round two 6 to 8. Hands in the same row belong together: a
    // royal card found by hand 3 is carried to hand 6.
    const int index = (round == 1 ? 3 : 6) + row;
    ErivastHand* hand = BuildBonusHand(window, index, round, row);
    (round == 1 ? dealer.bonusHandsOne : dealer.bonusHandsTwo)[static_cast<size_t>(row)] = hand;
  }
  // The rows over the hands: what the bonus bet does while it is off, that a hunt may start while it is on.
  Engine::Image* betMax = Engine::UI::NewImage(window, "BetMax", "ui_pill", At(0, -6, kWindowWidth - 40, 46), kBannerBack);
  betMax->raycastTarget = false;
  Engine::UI::NewText(betMax->gameObject(), "Text", "BET 10 A HAND FOR THE ROYAL HUNT", Engine::UI::Fill(4), Style(15, kGold))
      ->raycastTarget = false;
  Engine::Image* hunt = Engine::UI::NewImage(window, "Hunt", "ui_pill", At(0, -6, kWindowWidth - 40, 46), kBannerBack);
  hunt->raycastTarget = false;
  Engine::UI::NewText(hunt->gameObject(), "Text", "2 ROYALS OF ONE SUIT START THE HUNT", Engine::UI::Fill(4), Style(kLeastType, kGold))
      ->raycastTarget = false;
  // Both rows occupy the same place, so they go into separate lists that let the manager show one
  // without the other.
  manager.betMaxIndicators.emplace_back(betMax->gameObject());
  manager.huntBeginsIndicators.emplace_back(hunt->gameObject());
  return window;
}

std::shared_ptr<const Engine::AnimatorController> KnightController() {
  auto c = std::make_shared<Engine::AnimatorController>();
  c->AddState("Idle", 1, true);
  // These names must match the controller's kForward entries letter for letter, since it plays
  // states by name.
  for (const char* state : {"Knight_2", "Knight_3", "Knight_4", "Knight_5"}) c->AddState(state, 0.5f);
  // Knight_5 has no reverse of its own; GetReverseAnimationName answers Knight_4_rev for it.
  for (const char* state : {"Knight_2_rev", "Knight_3_rev", "Knight_4_rev"}) c->AddState(state, 0.4f);
  return c;
}

// The stage a knight state stands at: Knight_2 lights the first knight, Knight_5 all four; a reverse none.
int LitKnights(const std::string& state) {
  // A length of 8 lets Knight_2 to Knight_5 through and keeps out Idle and the longer reverse
  // names. The last character gives the number: '2' minus '1' is 1 lit knight, '5' minus '1' is 4.
  if (state.size() == 8 && state.rfind("Knight_", 0) == 0) return state[7] - '1';
  return 0;
}

void BuildKnights(GameObject* canvas, ErivastKnightController& controller) {
  GameObject* row = Engine::UI::NewRect(canvas, "Knights", At(kKnightsX, kKnightsY, kKnightStep * kKnights, kKnightHeight))->gameObject();
  // One controller serves the four animators; it is shared as const, so no knight can alter it for
  // the others.
  auto controllerShape = KnightController();
  for (int k = 0; k < kKnights; ++k) {
    // Subtracting 1.5 centres the row: the offsets are -81, -27, 27 and 81.
    const float x = (static_cast<float>(k) - (kKnights - 1) / 2.0f) * kKnightStep;
    Engine::Image* knight = Engine::UI::NewImage(row, "Knight" + std::to_string(k), "ui_round", At(x, 0, kKnightWidth, kKnightHeight), kKnightDim);
    knight->raycastTarget = false;
    Engine::UI::NewText(knight->gameObject(), "Figure", "\u265E", Engine::UI::Fill(), Style(34))->raycastTarget = false;
    auto* animator = knight->gameObject()->AddComponent<Engine::Animator>();
    animator->controller = controllerShape;
    // The handler keeps a Ref, not a bare pointer, so it can tell when the image has gone and do
    // nothing.
    const Engine::Ref<Engine::Image> picture = knight;
    // Each knight colours itself by its own k, captured by value because the loop variable ends
    // before the handler runs. In Knight_3 two are lit, so knights 0 and 1 turn gold and 2 and 3
    // stay dim.
    animator->stateEntered.Add([picture, k](const std::string& state) {
      if (Engine::Image* image = picture.Get()) image->color = LitKnights(state) > k ? kGold : kKnightDim;
    });
    // The order matters: the controller times its states by the first knight in this list.
    controller.knights.emplace_back(animator);
  }
}

void BuildBonus(const Table::TableParts& parts) {
  auto* dealer = dynamic_cast<ErivastDealingSystem*>(parts.dealer);
  // With a dealer of another kind nothing of the hunt is built.
  if (dealer == nullptr) return;
  GameObject* holder = parts.game->CreateChild("Hunt");
  // The manager has to exist before the windows, because BuildWindow adds its indicator rows to it
  // and its hands to the dealer.
  auto* manager = holder->AddComponent<ErivastBonusRoundManager>();
  manager->bonusObjectEnlargedScale = {kEnlargedScale, kEnlargedScale, 1};
  // Both windows grow into the same place, so an enlarged one would cover the other if both were
  // enlarged at once.
  manager->bonusObjectOneEnlargedPosition = {kEnlargedX, kEnlargedY, 0};
  manager->bonusObjectTwoEnlargedPosition = {kEnlargedX, kEnlargedY, 0};
  manager->bonusObjectOne = BuildWindow(parts.canvas, 1, *dealer, *manager);
  manager->bonusObjectTwo = BuildWindow(parts.canvas, 2, *dealer, *manager);
  dealer->bonusRoundManager = manager;
  dealer->bettingSystem = dynamic_cast<ErivastSplitBetBettingSystem*>(parts.bets);
  auto* knights = holder->AddComponent<ErivastKnightController>();
  BuildKnights(parts.canvas, *knights);
}

ErivastAudioManager* MakeAudio(GameObject& game) {
  auto* audio = game.AddComponent<ErivastAudioManager>();
  using Clip = Engine::AudioClip;
  // The clip numbered n stands at index n - 2, the same offset the knight stages use.
  audio->trumpets = {Clip::Named("erivast_trumpet_2"), Clip::Named("erivast_trumpet_3"), Clip::Named("erivast_trumpet_4"),
                     Clip::Named("erivast_trumpet_5")};
  audio->bonusHandsMove = Clip::Named("erivast_window_move");
  // There is one clip for each state the knight controller can play, under the state's own name,
  // which is what the controller hands to PlayKnightSync.
  for (const char* state : {"Knight_2", "Knight_3", "Knight_4", "Knight_5", "Knight_2_rev", "Knight_3_rev", "Knight_4_rev"}) {
    audio->knightSync.push_back(Clip::Named(state));
  }
  for (int i = 0; i < kBetClips; ++i) audio->betSounds.push_back(Clip::Named("erivast_bet_" + std::to_string(i)));
  for (int i = 0; i < 14; ++i) audio->categorySounds.push_back(Clip::Named("erivast_category_" + std::to_string(i)));
  audio->looseSound = Clip::Named("erivast_lose");
  audio->dealtWinAllHeld = Clip::Named("erivast_all_held");
  // Separate sources let one sound stop or run out without cutting the others off.
  audio->trumpetSource = game.AddComponent<Engine::AudioSource>();
  audio->cheeringSource = game.AddComponent<Engine::AudioSource>();
  audio->cheeringSource->clip = Clip::Named("erivast_cheering");
  // The cheering loops, so it goes on until something stops it, such as a press of Jam.
  audio->cheeringSource->loop = true;
  audio->allHeldSource = game.AddComponent<Engine::AudioSource>();
  audio->knightSource = game.AddComponent<Engine::AudioSource>();
  // A second source that is already set is kept; one is added just when it is missing.
  if (!audio->Source2) audio->Source2 = game.AddComponent<Engine::AudioSource>();
  return audio;
}

void UseErivastKinds(Table::TableDesign& design) {
  Table::TableKinds& kinds = design.kinds;
  kinds.manager = Table::Adds<ErivastGameStateManagerBehaviour>();
  // The betting system needs its limits set as soon as it is added, so it has a function of its
  // own. The written return type turns the derived pointer into the base pointer the function is
  // to answer.
  kinds.bets = [](GameObject& game) -> BettingSystem* {
    auto* bets = game.AddComponent<ErivastSplitBetBettingSystem>();
    bets->MaximumBetPerHand = kMaximumBet;
    bets->BonusBetPerHand = kBonusBet;
    bets->BonusBetCanBeAppliedSeparately = false;
    return bets;
  };
  kinds.dealer = Table::Adds<ErivastDealingSystem>();
  kinds.hand = Table::Adds<ErivastNormalHand>();
  kinds.handView = Table::Adds<ErivastStandardSplitHandInterfaceBehaviour>();
  kinds.screen = Table::Adds<ErivastPlayScreenInterfaceBehaviour>();
  kinds.seePays = Table::Adds<ErivastSeePaysTable>();
  // Audio also has its own function, because the clips and sources must be filled in after the
  // component is added.
  kinds.audio = MakeAudio;
}

}  // namespace

Table::TableDesign ErivastTableDesign() {
  Table::TableDesign design;
  design.game = Common::Core::Game::Erivast;
  design.title = "ERIVAST POKER";
  design.hands = kMainHands;
  design.maximumBetPerHand = kMaximumBet;
  design.paytables = {GameFamily::F0SF0, GameFamily::F0SF1, GameFamily::F0SF3};  // 9/6, 9/5, 8/5 Jacks or Better
  design.felt = kFelt;
  design.accent = kGold;
  design.featureHelpPages = {{"THE ROYAL HUNT", kHuntPage}};
  design.seePaysCoins = 2;
  design.seePaysExtraColumn = "BONUS HAND";
  design.place = [](int hand, int hands) {
    if (hand == 0) return Table::DefaultHandPlace(hand, hands);
    // Hands 1 and 2 take the places at -30 and 490. kCopyX has two entries, so a further main hand
    // would need another one, or this would read past its end.
    return Table::HandPlace{kCopyX[hand - 1], kCopyY, kCopyCardHeight};
  };
  UseErivastKinds(design);
  // The hunt is added once the table's parts exist, since it needs the dealer, the betting system
  // and the canvas. The function captures nothing, so it does not depend on the local design that
  // is returned by value.
  design.finish = [](const Table::TableParts& parts) {
    BuildBonus(parts);
    if (auto* seePays = dynamic_cast<ErivastSeePaysTable*>(parts.seePays)) seePays->TakeWindowColumns();
  };
  return design;
}

void BuildErivastRoot(Engine::Scene& scene) { Table::BuildPokerTable(scene, ErivastTableDesign()); }

// This stores the builder under the scene's key; the design is made afresh each time
// BuildErivastRoot runs.
void RegisterScenes() { Engine::Addressables::RegisterScene(kErivastRoot, BuildErivastRoot); }

}  // namespace Poker::Erivast
